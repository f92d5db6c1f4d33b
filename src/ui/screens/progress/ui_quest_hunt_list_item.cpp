/*
 * Draws one hunting quest from its achievement record and acts on its two buttons. The first
 * setData saves the template's own texts and sprites; after that each call overwrites the whole
 * row, either from the step's table row or from that saved look. It also sets mapindex and npcid,
 * which gotoQuest later uses as the target of the walk. Claiming sends the stored record and
 * leaves the row as drawn until setData is called again.
 */
#include "ui/screens/progress/ui_quest_hunt_list_item.h"

#include <algorithm>

#include "base/format.h"
#include "characters/char_animator.h"
#include "data/records/achievement_data.h"
#include "data/records/item_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "ui/hud/hud_helpers.h"
#include "ui/screens/progress/reward_pairs.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kLowestLevel = 1;

}  // namespace

HALCYRA_COMPONENT(UIQuestHuntListItem);

void UIQuestHuntListItem::Describe(Type<UIQuestHuntListItem>& type) {
    type.Field("titleLabel", &UIQuestHuntListItem::titleLabel);
    type.Field("descLabel", &UIQuestHuntListItem::descLabel);
    type.Field("levelLabel", &UIQuestHuntListItem::levelLabel);
    type.Field("fieldNameLabel", &UIQuestHuntListItem::fieldNameLabel);
    type.Field("progressLabel", &UIQuestHuntListItem::progressLabel);
    type.Field("clearSpr", &UIQuestHuntListItem::clearSpr);
    type.Field("fieldNameBackSpr", &UIQuestHuntListItem::fieldNameBackSpr);
    type.Field("progressBar", &UIQuestHuntListItem::progressBar);
    type.Field("moveBtn", &UIQuestHuntListItem::moveBtn);
    type.Field("rewardBtn", &UIQuestHuntListItem::rewardBtn);
    type.Field("itemiconlist", &UIQuestHuntListItem::itemiconlist);
    type.Method("gotoQuest", &UIQuestHuntListItem::gotoQuest);
    type.Method("RequestReward", &UIQuestHuntListItem::RequestReward);
}

// A hunting quest counts from one, so the page shows one less of both.
void UIQuestHuntListItem::setData(const Shared<AchievementData>& data) {
    // Taken once, before the first overwrite. On a later call the labels hold the previous quest's
    // texts, which must not pass for the template's.
    if (!template_) {
        template_ = Look{titleLabel->Text(),       descLabel->Text(),     levelLabel->Text(),
                         fieldNameLabel->Text(),   progressLabel->Text(), fieldNameBackSpr->SpriteName(),
                         progressBar->FillAmount()};
    }
    userAchieveData = data;
    const Row<XML_Achievement> row = GetTable<XML_Achievement_Table>()->Find(data->index());
    // A missing quest row and a missing step end alike, with a null step and the template's look.
    const Row<XML_Achievement_Step_info> step = row ? row->FindStep(data->step) : nullptr;
    if (step) {
        mapindex = step->map;
        npcid = step->need_index;
        titleLabel->SetText(step->name);
        descLabel->SetText(step->desc);
        // A step of the first levels would otherwise recommend levels below 1.
        const int lowest = std::max(kLowestLevel, step->level - ClientAchievementManager::kHuntLevelBand);
        // Were the band 5, a step of level 3 would show 1 to 8, and one of level 20 would show 15
        // to 25. Other level types get a blank.
        levelLabel->SetText(row->level_type == 1 ? Format("권장 Lv.{0} ~ {1}", lowest,
                                                          step->level + ClientAchievementManager::kHuntLevelBand)
                                                 : " ");
        // A record with Value 4 and MaxValue 11 shows 3 / 10 and fills the bar to 0.3.
        const int done = data->Value - 1;
        const int goal = data->MaxValue - 1;
        // A MaxValue of 1 leaves a goal of 0, which gives an empty bar instead of a division by
        // zero.
        progressBar->SetFillAmount(goal > 0 ? static_cast<float>(done) / static_cast<float>(goal) : 0);
        progressLabel->SetText(Format("{0} / {1}", done, goal));
        ShowField();
    } else {
        ShowStepless();
    }

    // Exactly one of the three is on: the clear mark once the reward is received, the claim button
    // when complete but unclaimed, the move button otherwise. They follow the record, so a row
    // without a step has one too.
    clearSpr->SetActive(data->isReward);
    rewardBtn->SetActive(data->isComplete && !data->isReward);
    moveBtn->SetActive(!data->isComplete && !data->isReward);

    // Switched off before the step is checked, so that a reused row without a step keeps no icons
    // from its last quest.
    for (const Ref<UIPopupItemIcon>& icon : itemiconlist) icon->SetActive(false);
    if (!step) return;
    const auto rewards = RewardPairs(step->reward_item_index, step->reward_item_num);
    // Stops at the shorter of the two lists: with four rewards and three icons the fourth is not
    // drawn, and with one reward the other icons stay off.
    for (size_t slot = 0; slot < rewards.size() && slot < itemiconlist.size(); ++slot) {
        auto item = MakeShared<ItemData>(rewards[slot].first);
        item->itemCount = rewards[slot].second;
        itemiconlist[slot]->SetActive(true);
        itemiconlist[slot]->SetIcon(item);
    }
}

// A step's map without a row shows the template's field.
void UIQuestHuntListItem::ShowField() {
    // Reads mapindex, so both callers set it first.
    if (const auto map = GetTable<TXGameTable::XML_Map_Table>()->Find(mapindex)) {
        fieldNameLabel->SetText(map->name);
        // The number is padded to two digits: a map_count of 7 gives field_image_07.
        fieldNameBackSpr->SetSprite(Format("field_image_{0:D2}", map->map_count));
    } else {
        fieldNameLabel->SetText(template_->fieldName);
        fieldNameBackSpr->SetSprite(template_->field);
    }
}

// Needs template_ filled, which setData does before it gets here. The zeroed npcid makes gotoQuest
// return at once, even where the move button is showing.
void UIQuestHuntListItem::ShowStepless() {
    mapindex = 0;
    npcid = 0;
    titleLabel->SetText(template_->title);
    descLabel->SetText(template_->desc);
    levelLabel->SetText(template_->level);
    progressLabel->SetText(template_->progress);
    progressBar->SetFillAmount(template_->fill);
    ShowField();
}

void UIQuestHuntListItem::gotoQuest() {
    if (npcid == 0) return;
    if (const Ref<CharAnimator> controller = LocalController()) controller->MoveNpcTask(npcid, mapindex);
    // The windows close even if there was no controller to start the walk.
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

void UIQuestHuntListItem::RequestReward() {
    if (userAchieveData) Network_Send::instance->C2G_Achievement_Reward(*userAchieveData);
}

}  // namespace halcyra
