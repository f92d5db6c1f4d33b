/*
 * Builds a pooled row for each event mission and a set of effects under each box, then keeps rows,
 * boxes and view in step with the achievement records. Missions, rows, boxes and captions are
 * matched by one shared position, and the effects under a box by their child index, so the order
 * laid down in OnCreate has to hold for all later calls. SetList draws the whole page and Refresh
 * a single mission; both go on to ShowCleared once all rewards are received. A claim starts in a
 * row, which calls back into FireEffect to play the touch on its box.
 */
#include "ui/screens/progress/ui_christmas_event.h"

#include "app/resources/resource_manager.h"
#include "data/records/achievement_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/nodes.h"
#include "engine/scene/game_time.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "modes/achievements/client_achievement_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_christmas_event_list_item.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

// The order has to match EFFECT_TYPE, because OnCreate adds the effects in this order and
// ShowEffect takes the enum value as the child index.
constexpr std::string_view kEffects[] = {
    "Assets/Design/Fx/Prefabs/UI_Eff/Christmas_box_touch.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Christmas_Glow_blue.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Christmas_Glow_blue02.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Christmas_Glow_yellow.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Christmas_Glow_yellow02.prefab",
};
constexpr float kTwinkleSeconds = 2.5F;

// The order of this list gives the position by which event_list, itemicon and itemCaptions are
// read.
const std::vector<Row<XML_Achievement>>& Missions() {
    return GetTable<XML_Achievement_Table>()->christmasEventList;
}

// The name of the mission's first step; the rows name the step under way, and the events have one.
std::string MissionName(const XML_Achievement& mission) {
    const auto& steps = mission.Steps();
    return steps.empty() ? std::string() : steps.front().name;
}

// A record that is complete but not rewarded still has its reward waiting.
bool IsReceived(const AchievementData& record) {
    return record.isComplete && record.isReward;
}

// The index counts from the box's first child, so the effects must be its first children. An index
// past the last child does nothing.
void ShowEffect(const Ref<Sprite>& icon, int effect, bool state) {
    const auto children = icon->GetNode().Children();
    if (effect < std::ssize(children)) children[effect]->SetActive(state);
}

}  // namespace

HALCYRA_COMPONENT(UIChristmas_Event);

void UIChristmas_Event::Describe(Type<UIChristmas_Event>& type) {
    type.Field("listRoot", &UIChristmas_Event::listRoot);
    type.Field("itemicon", &UIChristmas_Event::itemicon);
    type.Field("itemCaptions", &UIChristmas_Event::itemCaptions).Optional();
    type.Field("block", &UIChristmas_Event::block).Optional();
    type.Field("normalObj", &UIChristmas_Event::normalObj);
    type.Field("clearObj", &UIChristmas_Event::clearObj);
    type.Field("lastEffect", &UIChristmas_Event::lastEffect).Optional();
}

void UIChristmas_Event::OnCreate() {
    instance = this;
    event_list.clear();
    for (size_t i = 0; i < Missions().size(); ++i) {
        const Ref<Node> row = UIObjectPool::instance->OpenUI(UI_TYPE::UICHRISTMAS_EVENT_LISTITEM, &listRoot->GetNode());
        if (!row) continue;
        // Each new row goes to the front, while event_list grows at the back: missions 0, 1 and 2
        // stand as 2, 1, 0 under the grid but keep their own positions in the list.
        row->SetSiblingIndex(0);
        CommonUtil::InitTransform(row);
        event_list.push_back(row->Get<UIChristmas_Event_ListItem>());
    }
    listRoot->RepositionAndRewind();
    LineBoxesUpWithRows();
    // The bottom row's touch plays on its own box, as every other row's does on its box.
    if (lastEffect && !itemicon.empty() && itemicon.front()->GetNode().Parent()) {
        lastEffect->SetParent(itemicon.front()->GetNode().Parent());
        CommonUtil::InitTransform(lastEffect);
    }
    cleareffect = false;
    for (const Ref<Sprite>& icon : itemicon) {
        for (const std::string_view path : kEffects) {
            const Ref<Node> original = ResourceManager::instance->LoadEffect(path);
            // A missing effect keeps its place, so that the others stay at their own child index.
            const Ref<Node> effect =
                original ? Instantiate(original, &icon->GetNode()) : Node::Create(std::string(path), &icon->GetNode());
            CommonUtil::InitTransform(effect);
            effect->SetActive(false);
        }
    }
}

// FireEffect switches this node on and nothing switches it off afterwards, so without this line
// the touch could show again when the page is reopened.
void UIChristmas_Event::OnShow() {
    if (lastEffect) lastEffect->SetActive(false);
}

// This puts out the steady glows too, and OnShow does not light them again. Whoever shows the page
// has to call SetList, as the Christmas tab of UIConnectReward does.
void UIChristmas_Event::OnHide() {
    HideIconEffects();
}

void UIChristmas_Event::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The result can be used without a null check. A placeholder is made anew at each call and is not
// handed to the manager, so nothing written to it lasts.
Shared<AchievementData> UIChristmas_Event::RecordOf(int index) {
    if (Shared<AchievementData> record = ClientAchievementManager::instance->Find(index)) return record;
    auto placeholder = MakeShared<AchievementData>();
    placeholder->step = 1;
    placeholder->SetIndex(index);
    return placeholder;
}

// An unfinished mission leaves its box untouched. A finished one glows yellow while the reward
// waits; once received, the box takes the picture of the first reward item of the mission's first
// step and glows blue. `position` must also lie within the missions, which both callers ensure by
// looping over them.
void UIChristmas_Event::DrawIcon(size_t position, const AchievementData& record, size_t firstHidden) {
    if (position >= itemicon.size() || !record.isComplete) return;
    const Ref<Sprite>& icon = itemicon[position];
    if (record.isReward) {
        const auto mission = Missions()[position];
        const auto& steps = mission->Steps();
        const auto item =
            steps.empty() ? nullptr : GetTable<XML_Item_Table>()->Find(steps.front().reward_item_index[0]);
        if (item) {
            if (UIGame::instance) icon->SetAtlas(UIGame::instance->GetAtlas(item->atlas));
            icon->SetSprite(item->itemicon);
        }
    }
    const auto children = icon->GetNode().Children();
    for (size_t i = firstHidden; i < children.size(); ++i) children[i]->SetActive(false);
    ShowEffect(icon, record.isReward ? GLOW_BLUE : GLOW_YELLOW, true);
}

// `refresh` matters only once all is received, when it starts the twinkling. A page without
// missions counts as cleared, since nothing in the loop says otherwise.
void UIChristmas_Event::SetList(bool refresh) {
    bool isCleared = true;
    for (size_t i = 0; i < Missions().size(); ++i) {
        const Shared<AchievementData> record = RecordOf(Missions()[i]->index);
        DrawIcon(i, *record, 0);
        if (i < itemCaptions.size()) itemCaptions[i]->SetText(MissionName(*Missions()[i]));
        if (i < event_list.size()) event_list[i]->SetData(record, static_cast<int>(i));
        if (!IsReceived(*record)) isCleared = false;
    }
    if (!isCleared) {
        normalObj->SetActive(true);
        clearObj->SetActive(false);
        return;
    }
    ShowCleared(refresh);
}

void UIChristmas_Event::Refresh(int index) {
    for (size_t i = 0; i < Missions().size(); ++i) {
        if (Missions()[i]->index != index) continue;
        const Shared<AchievementData> record = RecordOf(index);
        // A box that was just touched keeps its touch effect playing.
        DrawIcon(i, *record, 1);
        if (i < event_list.size()) event_list[i]->SetData(record, static_cast<int>(i));
    }
    // Judged by the records that the rows hold, not by a new lookup, so SetList must have filled
    // the rows before; a row without a record counts as not received.
    const bool isCleared = std::ranges::all_of(event_list, [](const Ref<UIChristmas_Event_ListItem>& row) {
        return row->userAchieveData && IsReceived(*row->userAchieveData);
    });
    if (!isCleared) {
        normalObj->SetActive(true);
        clearObj->SetActive(false);
        return;
    }
    ShowCleared(true);
}

void UIChristmas_Event::ShowCleared(bool twinkle) {
    // The flag lets the tween play the first time the cleared view appears and not at each later
    // redraw; OnCreate resets it.
    if (!cleareffect) {
        if (block) {
            block->SetEnabled(true);
            block->Restart();
        }
        cleareffect = true;
    }
    normalObj->SetActive(false);
    clearObj->SetActive(true);
    // Without the twinkle the steady glows lit by DrawIcon stay on; the routine begins by putting
    // them out.
    if (twinkle) RestartRoutine("TwinkleRoutine", TwinkleRoutine());
}

// `count` is the row's position. Position 0 plays lastEffect, which OnCreate moved onto the first
// box, and the others play the touch effect under their own box. A position outside the boxes does
// nothing.
void UIChristmas_Event::FireEffect(int count) {
    if (count == 0) {
        if (lastEffect) lastEffect->SetActive(true);
        return;
    }
    if (count > 0 && count < std::ssize(itemicon)) ShowEffect(itemicon[count], BOX_TOUCH, true);
}

// The list holds the last mission first, and its rows stand the other way up, the first mission on top. The boxes, each
// with its caption, trade places so that they read from left to right in the order in which the rows read downwards.
void UIChristmas_Event::LineBoxesUpWithRows() {
    // All holders are gathered before the first swap, so a box without one leaves the whole order
    // as it was and not half turned.
    std::vector<Ref<Node>> holders;
    for (const Ref<Sprite>& icon : itemicon) {
        const Ref<Node> box = icon->GetNode().Parent();
        const Ref<Node> holder = box ? box->Parent() : nullptr;
        if (!holder) return;
        holders.push_back(holder);
    }
    // Swaps from both ends inwards: of five boxes, 0 and 4 trade places, then 1 and 3, and 2
    // stays. Only positions on screen change, so itemicon keeps its indices. The test adds to
    // `left` and does not subtract from `right`, which would wrap for an empty list.
    for (size_t left = 0, right = holders.size(); left + 1 < right; ++left) {
        --right;
        const Vec3 position = holders[left]->LocalPosition();
        holders[left]->SetLocalPosition(holders[right]->LocalPosition());
        holders[right]->SetLocalPosition(position);
    }
}

void UIChristmas_Event::HideIconEffects() {
    for (const Ref<Sprite>& icon : itemicon) {
        for (Node* child : icon->GetNode().Children()) child->SetActive(false);
    }
}

// In each round a box has one of its two twinkle glows lit and the other put out. The wait is what
// hands control back; without it the loop would never let the frame end.
Routine UIChristmas_Event::TwinkleRoutine() {
    HideIconEffects();
    for (;;) {
        for (const Ref<Sprite>& icon : itemicon) {
            const bool isBlue = Random().Int(0, 2) == 0;
            ShowEffect(icon, GLOW_BLUE02, isBlue);
            ShowEffect(icon, GLOW_YELLOW02, !isBlue);
        }
        co_await Seconds(kTwinkleSeconds);
    }
}

}  // namespace halcyra
