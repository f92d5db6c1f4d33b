/*
 * Takes a snapshot of the nearby players who may be fought and shows it in a fixed set of labels
 * for a limited time. activePklist filters and sorts the players, fills the labels and starts two
 * timers; Update counts both down, refreshes the names and puts the list away. Each filled label's
 * node is named after its player's id, and that name is the link back to the player for redrawing,
 * searching and taps. Someone who comes into range later appears only after another press.
 */
#include "ui/screens/social/ui_ingame_pk_list.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "engine/scene/game_time.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "net/protocol/object_codes.h"
#include "presentation/effects/char_events.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kRange = 30;  // metres
// The list's lines and the gaps between them (the template's grid), and the backing's margin round them.
constexpr float kLineHeight = 28;
constexpr float kLineGap = 2;
constexpr float kBackingMargin = 4;
constexpr const char* kRadarEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/RadarPulse.prefab";

// A node name that is not a number gives an empty result, which equals no pid in FindLabel.
std::optional<int> LabelPid(const Ref<Label>& label) {
    return ParseNumber<int>(label->GetNode().Name());
}

bool MayBeListed(const PlayerData& own, const PlayerData& other) {
    const Shared<ObjectData> object = other.objectData;
    if (!object || object->HasState(CGSF_INVISIBLE_GM) || object->isDead() || !object->animator) return false;
    if (own.CheckPartyMember(other.nPID) || own.CheckGuildMember(other)) return false;
    // The bound is exclusive: a player at 29.9 metres is listed, one at exactly 30 is not.
    return other.distFromPlayer < kRange;
}

}  // namespace

HALCYRA_COMPONENT(UIIngamePkList);

void UIIngamePkList::Describe(Type<UIIngamePkList>& type) {
    type.Field("arrPkLabel", &UIIngamePkList::arrPkLabel);
    type.Field("grid", &UIIngamePkList::grid);
    type.Field("listBack", &UIIngamePkList::listBack).Optional();
    type.Field("pkRadarBtn", &UIIngamePkList::pkRadarBtn);
    type.Field("maxTime", &UIIngamePkList::maxTime);
    type.Field("coolTime", &UIIngamePkList::coolTime);
    type.Method("activePklist", &UIIngamePkList::activePklist);
    type.Method("clickpklistitem", &UIIngamePkList::clickpklistitem);
}

void UIIngamePkList::OnCreate() {
    instance = this;
    // The grid is hidden before the fit, because FitBacking shows the backing only while the grid
    // is active.
    grid->SetActive(false);
    FitBacking();
}

void UIIngamePkList::FitBacking() {
    if (!listBack) return;
    const auto shown = std::ranges::count_if(arrPkLabel, [](const Ref<Label>& label) { return label->ActiveSelf(); });
    // The labels keep their own active flags when the grid is hidden, so the count alone would
    // leave the backing on screen.
    listBack->SetActive(grid->ActiveSelf() && shown > 0);
    const float lines = static_cast<float>(shown);
    // Three lines give 3 * 28 + 2 * 2 + 2 * 4 = 96. With no lines, the max keeps the number of
    // gaps from becoming -1.
    listBack->SetHeight(lines * kLineHeight + std::max(lines - 1, 0.0f) * kLineGap + 2 * kBackingMargin);
}

// A listed player who dies stays in the list and turns red, since MayBeListed keeps the dead out
// only when the list is made.
void UIIngamePkList::ShowName(const Ref<Label>& label, const PlayerData& player) const {
    const bool isDead = player.objectData && player.objectData->isDead();
    label->SetText(Format(isDead ? "[ff0000]{0}[-]" : "[ffffff]{0}[-]", player.szName));
}

void UIIngamePkList::ShowList(bool shown) {
    const Ref<Node> list(&grid->GetNode());
    grid->SetActive(shown);
    // Dropped before it is pushed, so that showing a list that is already open does not enter it
    // twice.
    UIGameMenu::DropPopup(list);
    if (shown) UIGameMenu::PushPopup(list);
}

void UIIngamePkList::Update() {
    const bool isResting = curCoolTime > 0;
    if (isResting) curCoolTime -= Time::Delta();
    // isResting was read before the subtraction, so the button comes back in the frame after the
    // rest runs out. This stands before the early return because the rest goes on whether or not a
    // list is open.
    pkRadarBtn->SetActive(!isResting);
    if (curTime <= 0) return;
    // The back key puts the list away before its minute is up.
    if (!grid->ActiveSelf()) {
        curTime = 0;
        // The backing is switched separately from the grid, so it has to be fitted once more
        // before this branch stops running.
        FitBacking();
        return;
    }

    curTime -= Time::Delta();
    if (!nearPlayerList.empty() && grid->ActiveSelf()) {
        for (const Ref<Label>& label : arrPkLabel) {
            if (!label->ActiveSelf()) continue;
            const std::optional<int> pid = LabelPid(label);
            const Shared<PlayerData> player = pid ? ObjectManager::instance->GetPlayer(*pid) : nullptr;
            if (player) {
                ShowName(label, *player);
            } else {
                // The line goes when the object manager no longer knows the player. Distance is
                // not tested again, so a listed player who walks beyond the range keeps the line.
                label->SetActive(false);
                grid->Reposition();
            }
        }
    }
    if (curTime < 0) ShowList(false);
    FitBacking();
}

void UIIngamePkList::activePklist() {
    if (curCoolTime > 0) return;
    const Shared<ObjectData> ownObject = LocalObject();
    const Shared<PlayerData> own = LocalPlayer();
    if (!ownObject || !own) return;
    if (ownObject->animator && ownObject->animator->charEvent()) {
        ownObject->animator->charEvent()->CreateEffectObj(kRadarEffect, false, nullptr, 0, true);
    }

    ShowList(true);
    // The new result may be shorter than the last, so every label is hidden before the first ones
    // are filled.
    for (const Ref<Label>& label : arrPkLabel) label->SetActive(false);
    nearPlayerList.clear();
    for (const Shared<PlayerData>& other : ObjectManager::instance->otherList()) {
        if (MayBeListed(*own, *other)) nearPlayerList.push_back(other);
    }
    // Stable, so players at equal distance keep their order from otherList.
    std::ranges::stable_sort(nearPlayerList, {}, &PlayerData::distFromPlayer);

    // nearPlayerList keeps everyone found, while the labels show the nearest: with 12 players and
    // 8 labels, the last four get no line.
    const size_t shown = std::min(nearPlayerList.size(), arrPkLabel.size());
    for (size_t i = 0; i < shown; ++i) {
        const Ref<Label>& label = arrPkLabel[i];
        label->SetActive(true);
        ShowName(label, *nearPlayerList[i]);
        label->GetNode().SetName(std::to_string(nearPlayerList[i]->nPID));
        // Each filled label goes behind its siblings in turn, so the filled ones end up nearest
        // first, whatever order an earlier search left.
        label->GetNode().SetSiblingIndex(static_cast<int>(label->GetNode().Parent()->Children().size()));
    }
    grid->Reposition();
    FitBacking();
    curTime = maxTime;
    curCoolTime = coolTime;
}

// Hidden labels keep their last name and can match too. A label in use is found before such a
// leftover, because activePklist fills the labels from the front.
Ref<Label> UIIngamePkList::FindLabel(int pid) const {
    const auto found =
        std::ranges::find_if(arrPkLabel, [&](const Ref<Label>& label) { return LabelPid(label) == pid; });
    return found == arrPkLabel.end() ? nullptr : *found;
}

void UIIngamePkList::clickpklistitem(const std::string& name) {
    const std::optional<int> pid = ParseNumber<int>(name);
    if (!pid) return;
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(*pid);
    const Shared<ObjectData> own = LocalObject();
    if (player && player->objectData && own && own->animator) {
        own->animator->SetUserSelectTargetData(player->objectData);
    }
    const Ref<Label> label = FindLabel(*pid);
    if (label && !label->GetNode().Children().empty()) label->GetNode().Children().front()->SetActive(true);
}

// Only the label goes; nearPlayerList, and so NearPlayers, keeps the player until the next search.
void UIIngamePkList::RemovePlayer(int pid) {
    if (const Ref<Label> label = FindLabel(pid)) {
        label->SetActive(false);
        grid->Reposition();
    }
    FitBacking();
}

}  // namespace halcyra
