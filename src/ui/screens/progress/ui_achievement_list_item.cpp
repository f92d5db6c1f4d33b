/*
 * Shows one achievement step with its progress, status and rewards, and sends the claim for it.
 * SetData keeps a copy of the entry, finds the step in the table and chooses where the progress
 * comes from: the entry's count, the player's present state or the main quests done. It sets
 * maxCount before calling SetCurrCount, which writes and divides by it. LateUpdate then keeps the
 * kinds that follow the player's present state current, while the others wait for the next
 * SetData.
 */
#include "ui/screens/progress/ui_achievement_list_item.h"

#include <algorithm>

#include "base/format.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/quest_table.h"
#include "data/util/battle_points.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/achievements/client_achievement_manager.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using Kind = ACHIEVEMENT_TYPE;
using TXGameTable::E_QUEST_TYPE;
using TXGameTable::XML_Quest2;
using TXGameTable::XML_Quest2_Table;

constexpr int kRewardRequestedText = 15;

int AchievementGrade() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->achievement_level : 0;
}

int MainQuestsOfChapter(int chapter) {
    const auto& quests = GetTable<XML_Quest2_Table>()->quest;
    return static_cast<int>(std::ranges::count_if(quests, [chapter](const XML_Quest2& quest) {
        return quest.quest_type == E_QUEST_TYPE::qt_main && quest.quest_chapter == chapter;
    }));
}

// The main quests done in the chapter that the step stands for.
int ChapterProgress(int chapter, int maxCount) {
    const Shared<QuestData> quest = QuestManager::instance->currMainQuestData();
    if (!quest || !quest->questInfo) return chapter > 1 ? maxCount : 0;
    // The sum takes quest numbers as running on through the chapters, and the current quest as not
    // yet done. With 10 main quests in each chapter and quest 14 current in chapter 2, chapter 2
    // has 14 - 1 - 10 = 3 done. Chapter 1 gets 14, clamped to 10, and chapter 3 gets 14 - 20 = -6,
    // clamped to 0.
    int done = quest->questNum() - (quest->questInfo->quest_chapter == chapter ? 1 : 0);
    for (int earlier = 1; earlier < chapter; ++earlier) done -= MainQuestsOfChapter(earlier);
    return std::clamp(done, 0, maxCount);
}

// Covers the kinds measured by what the player has now. For any other kind the empty result tells
// SetData to look elsewhere and LateUpdate to leave the row alone.
std::optional<int> PresentState(int kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::CH_LEVEL: return MyCharacter::Level();
        case Kind::CH_BATTLEPOWER: return static_cast<int>(CommonUtil::GetPlayerBattlePoint());
        case Kind::ACHIEVEMENT_GRADEUP: return AchievementGrade();
        default: return std::nullopt;
    }
}

}  // namespace

HALCYRA_COMPONENT(UIAchievementListItem);

void UIAchievementListItem::Describe(Type<UIAchievementListItem>& type) {
    type.Field("titleLabel", &UIAchievementListItem::titleLabel);
    type.Field("descLabel", &UIAchievementListItem::descLabel);
    type.Field("countLabel", &UIAchievementListItem::countLabel);
    type.Field("pointLabel", &UIAchievementListItem::pointLabel).Optional();
    type.Field("progressBar", &UIAchievementListItem::progressBar);
    type.Field("currStatusSpr", &UIAchievementListItem::currStatusSpr);
    type.Field("completeObj", &UIAchievementListItem::completeObj);
    type.Field("itemIconArr", &UIAchievementListItem::itemIconArr);
    type.Field("rewardGrid", &UIAchievementListItem::rewardGrid).Optional();
    type.Method("ClickReward", &UIAchievementListItem::ClickReward);
}

void UIAchievementListItem::SetCurrCount(int count) {
    currCount_ = count;
    countLabel->SetText(Format("{0:N0} / {1:N0}", currCount_, maxCount));
    // 30 of 40 fills the bar to 0.75; a maxCount of 0 leaves it empty.
    progressBar->SetFillAmount(maxCount > 0 ? static_cast<float>(currCount_) / maxCount : 0);
}

void UIAchievementListItem::SetData(const UIAchievementData& data) {
    uiachieveData = data;
    const Row<XML_Achievement> row = GetTable<XML_Achievement_Table>()->Find(data.index());
    const Row<XML_Achievement_Step_info> step = row ? row->FindStep(data.step) : nullptr;
    // A step that the table lacks leaves the row blank rather than showing what it showed before.
    if (!step) {
        titleLabel->SetText("");
        descLabel->SetText("");
        achieveType = 0;
        maxCount = 0;
        SetCurrCount(0);
        completeObj->SetActive(false);
        for (const Ref<UIPopupItemIcon>& icon : itemIconArr) icon->SetActive(false);
        if (rewardGrid) rewardGrid->Reposition();
        return;
    }
    titleLabel->SetText(step->name);
    descLabel->SetText(step->desc);
    achieveType = row->achievement_type;

    int progress = data.count;
    maxCount = step->complete_count;
    if (const std::optional<int> state = PresentState(achieveType)) {
        // For these kinds the goal is need_index, not complete_count: a level step with need_index
        // 30 shows 25 / 30 at level 25.
        maxCount = step->need_index;
        progress = *state;
    } else if (static_cast<Kind>(achieveType) == Kind::QUEST_MAIN) {
        // For main quests the step number is also the chapter number, and the goal is the number
        // of main quests in that chapter.
        maxCount = MainQuestsOfChapter(data.step);
        progress = ChapterProgress(data.step, maxCount);
    }
    SetCurrCount(progress);
    if (pointLabel) pointLabel->SetText(Format("{0:N0}pt", step->complete_exp));

    currStatusSpr->SetActive(true);
    completeObj->SetActive(false);
    if (data.isComplete) {
        // Must come after SetCurrCount, which sets the bar from the count.
        progressBar->SetFillAmount(1);
        currStatusSpr->SetActive(false);
        // Only the last step with its reward taken reads as finished. An earlier step whose reward
        // is taken shows neither the status nor the claim.
        if (data.isReward && data.step == static_cast<int>(row->Steps().size())) {
            currStatusSpr->SetActive(true);
            currStatusSpr->SetSprite("font_complete");
            SetCurrCount(maxCount);
        } else if (!data.isReward) {
            completeObj->SetActive(true);
        }
    } else {
        currStatusSpr->SetSprite("font_progress");
    }

    // Each icon stands for its own slot of the step's rewards: an empty slot hides its icon, and the shown ones close
    // up in their order next to the claim.
    for (size_t slot = 0; slot < itemIconArr.size(); ++slot) {
        // A slot past the end of the step's rewards counts as empty, like one that holds index 0.
        const int index = slot < step->reward_item_index.size() ? step->reward_item_index[slot] : 0;
        itemIconArr[slot]->SetActive(index != 0);
        if (index == 0) continue;
        auto item = MakeShared<ItemData>(index);
        item->itemCount = step->reward_item_num[slot];
        itemIconArr[slot]->SetIcon(item);
    }
    if (rewardGrid) rewardGrid->Reposition();
}

void UIAchievementListItem::OnClickItem(bool MsgOff) {
    // The claim is sent with the tracker's current record, not the row's copy; without a record
    // nothing is sent and no message appears.
    const Shared<AchievementData> record = ClientAchievementManager::instance->Find(uiachieveData.index());
    if (!record) return;
    if (!MsgOff) CommonUtil::OpenWarningMsg(kRewardRequestedText);
    Network_Send::instance->C2G_Achievement_Reward(*record);
}

void UIAchievementListItem::LateUpdate() {
    // Redraws only the count and the bar; the goal stays as SetData left it.
    if (const std::optional<int> state = PresentState(achieveType)) SetCurrCount(*state);
}

}  // namespace halcyra
