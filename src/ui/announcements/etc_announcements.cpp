// The screens and the HUD that hear of the etc answers.
#include "net/features/etc_announcements.h"

#include <algorithm>

#include "base/log.h"
#include "data/records/item_data.h"
#include "data/util/system_text.h"
#include "ui/hud/controls/ui_message_box_revival.h"
#include "ui/hud/panels/ui_target_char_status.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_battle_solo.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/dungeons/ui_rank.h"
#include "ui/screens/guardians/ui_guardian_store.h"
#include "ui/screens/items/ui_costume.h"
#include "ui/screens/items/ui_event_store.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/items/ui_potion_store.h"
#include "ui/screens/items/ui_shadow_store.h"
#include "ui/screens/items/ui_store.h"
#include "ui/screens/progress/ui_achievement.h"
#include "ui/screens/progress/ui_skill.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_receive.h"

namespace halcyra::EtcAnnouncements {
namespace {

constexpr int kExpRecoveredText = 20221;

}  // namespace

void SkillPointsChanged() {
    if (UISkill::instance) UISkill::instance->OnRecvSkillPoint();
}

void AchievementGradeRose(int grade) {
    if (UIGame::instance) UIGame::CreateGradeUp(grade);
}

void AchievementGradeChanged() {
    if (UIAchievement::instance) UIAchievement::instance->RefresgGradelevel();
}

void LostExpRecovered(int recovered) {
    if (!UIMessageBox_Revival::instance) CommonUtil::OpenWarningMsg(kExpRecoveredText, recovered, false);
}

// The bag has the same switch: its face follows the answer too, or it would show the state before the tap.
void CostumeLookChanged() {
    if (UICostume::instance) UICostume::instance->refreshcoustumeicon();
    if (UIInventory::instance) UIInventory::instance->refreshcoustumeicon();
}

void RaidMatchingStarted(int raidIndex) {
    if (UIGame::instance) UIGame::instance->OnRaid_MatchStart(raidIndex);
}

void RaidMatchingCount(int members) {
    if (UIRaidSearchingBtn::instance) UIRaidSearchingBtn::instance->SetCurrMemberCount(members);
}

void RaidLeft() {
    if (UIGame::instance) {
        UIGame::instance->SetActive(true);
        UIGame::instance->SingleDungeonEnd();
        UIGame::instance->isPlayRaid = false;
    }
    if (UITimeCounter::instance) UITimeCounter::instance->CloseCount();
}

void RaidStarted(int raidIndex, std::optional<int> limitSeconds) {
    if (limitSeconds) {
        if (UITimeCounter::instance) UITimeCounter::instance->StartRaidCount(*limitSeconds, raidIndex);
        if (UIGame::instance) UIGame::instance->SetAutoBtn(false);
    }
    if (UIGame::instance) UIGame::instance->isPlayRaid = true;
}

bool IsSearchingForRaid() {
    return UIRaidSearchingBtn::instance && UIRaidSearchingBtn::instance->isSearching;
}

void DuelResultShown() {
    if (!UIGame::instance) return;
    UIGame::instance->isPvpRefreshClick = false;
    UIGame::instance->pvpRefreshDelay = 0;
}

// The popup is reached through the HUD; without either there is nothing to show the items in.
void RewardItemsArrived(const std::vector<std::pair<int, int>>& itemsAndCounts) {
    if (!UIGame::instance) return;
    UIGame::instance->ClickOpenPopupItemReceive();
    if (!UIPopupReceive::instance) return;
    for (const auto& [index, count] : itemsAndCounts) {
        auto item = MakeShared<ItemData>(index);
        item->itemCount = count;
        UIPopupReceive::instance->AddItemData(item);
    }
    UIPopupReceive::instance->SetItemList();
}

void ArenaOpponentsListed() {
    if (UIBattleSolo::instance) UIBattleSolo::instance->OnRecvPlayerListByPVP();
}

void BuyLimitChanged(int goodsIndex) {
    if (UIStoreWindowBase::instance) UIStoreWindowBase::instance->RefreshShopItem(goodsIndex);
    if (UIShadowStore::instance) UIShadowStore::instance->RefreshShopItem(goodsIndex);
    if (UIGuardianStore::instance) UIGuardianStore::instance->RefreshShopItem(goodsIndex);
    // The merchants' own shops too: a row left as drawn would offer goods bought up to their limit again.
    if (UIPotionStore::instance) UIPotionStore::instance->RefreshShopItem(goodsIndex);
    if (UIEventStore::instance) UIEventStore::instance->RefreshShopItem(goodsIndex);
}

void ArenaStandingChanged() {
    if (UIBattleSolo::instance) UIBattleSolo::instance->OnRecvPVPInfo();
}

void ArenaRankingChanged() {
    // The arena window's ranks come from the ranking: left as drawn, its own record would keep the place from before
    // the last duel, while the ranking popup over it shows the new one.
    if (UIBattleSolo::instance) {
        UIBattleSolo::instance->OnRecvPlayerListByPVP();
        UIBattleSolo::instance->OnRecvPVPInfo();
    }
    if (UIRank::instance) UIRank::instance->SetPvpRankList();
}

void LevelRankingChanged() {
    if (UIRank::instance) UIRank::instance->SetLevelRankList();
}

void PowerRankingChanged() {
    if (UIRank::instance) UIRank::instance->SetPowerRankList();
}

void LevelRankPage(std::vector<RankInfoLevel> rows) {
    if (!UIRank::instance) return;
    UIRank::instance->levelRankList = std::move(rows);
    UIRank::instance->SetLevelRankList();
}

void PowerRankPage(std::vector<RankInfoLevel> rows) {
    if (!UIRank::instance) return;
    UIRank::instance->powerRankList = std::move(rows);
    UIRank::instance->SetPowerRankList();
}

void TargetSheetArrived(const ObjectData& target) {
    if (!UIGameMenu::instance) return;
    UIGameMenu::instance->OpenMenu(UI_TYPE::UITARGETCHARSTATUS);
    if (UITargetCharStatus::instance) UITargetCharStatus::instance->setData(target);
}

}  // namespace halcyra::EtcAnnouncements
