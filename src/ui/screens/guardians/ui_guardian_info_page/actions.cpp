// The guardian book's actions on the selected guardian and on guardian items: summon, auto-summon, the upgrade gate,
// the card list and its register-all, and the counts of pieces and tickets.
#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/guardians/held_cards.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_tab_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Turns button clicks into checks, warnings and requests, and turns the player's bag into the
// counts those checks use. A click takes the guardian's index from the selected cell, then asks
// the player's own records what is owned, slotted or out. The summon check relies on ticketCount
// and the upgrade gate on pieceList, so OnRecvRefreshTicketData and RefreshPieceData have to run
// after the bag changes and before the click. Bag items are told apart by sub_type, and their
// stack sizes are added up.
constexpr int kNotOwnedText = 20039;
constexpr int kNotInASlotText = 5021;
constexpr int kAlreadyOutText = 5016;
constexpr int kSummoningText = 5020;
constexpr int kNoTicketText = 5015;
constexpr int kAutoSummonText = 20078;
constexpr int kNoPieceText = 5014;
constexpr int kTopGradeText = 5012;
constexpr int kNextOwnedText = 5013;
constexpr int kMaxLevel = 30;
constexpr int kTopGrade = 6;
constexpr std::string_view kPiece = "isc_guardian_piece";
constexpr std::string_view kTicket = "isc_guardian_summon_ticket";

void CloseTutorial() {
    if (UITutorialBase::instance) UITutorialBase::instance->Close();
}

std::string PieceText(int total) {
    return "보유 가디언 조각: " + CommonUtil::ConvertValueStringFormat(total);
}

}  // namespace

// The first test that fails gives its own warning and ends the click, so the order decides which
// text the player sees: a guardian that is neither owned nor in a slot is reported as not owned.
void UIGuardianInfoPage::OnClickSummon() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !selectItem || !selectItem->guardianData) return;
    const int index = selectItem->guardianData->index;
    if (!player->GuardianList.Contains(index)) return CommonUtil::OpenWarningMsg(kNotOwnedText);
    if (std::ranges::count(player->UseGuardianList, index) == 0) return CommonUtil::OpenWarningMsg(kNotInASlotText);
    if (player->guardian_Index() == index) {
        CommonUtil::OpenWarningMsg(kAlreadyOutText);
        return CloseTutorial();
    }
    // ticketCount is the number last counted by OnRecvRefreshTicketData, which ShowSelection runs
    // for a newly selected guardian. Sending the request does not lower it here.
    if (ticketCount >= 1) {
        CommonUtil::OpenWarningMsg(kSummoningText);
        return Network_Send::instance->C2G_Guardian_Summon(index);
    }
    CommonUtil::OpenWarningMsg(kNoTicketText);
    CloseTutorial();
}

void UIGuardianInfoPage::OnClickAutoSummon() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The check image holds the state that is flipped: shown means on. OnShow sets it from the
    // player's flag, so that the first click after opening goes the right way.
    const bool isOn = autoSummonBtn->CheckImage && autoSummonBtn->CheckImage->ActiveSelf();
    player->guardian_autoSummonCheck = !isOn;
    if (autoSummonBtn->CheckImage) autoSummonBtn->CheckImage->SetActive(!isOn);
    if (!isOn) CommonUtil::OpenWarningMsg(kAutoSummonText);
    HalcyraManager::SaveUsedGuardian();
}

void UIGuardianInfoPage::ClickUpBtn() {
    if (!selectItem || !selectItem->guardianData) return;
    OpenUpgradeStep(selectItem->guardianData->index, LevelupPopupObj, GradeupPopupObj);
}

// Without the popups in the template the gate only warns.
void UIGuardianInfoPage::OpenUpgradeStep(int gradedIndex, const Ref<Node>& levelup, const Ref<Node>& gradeup) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !selectItem || !selectItem->guardianData) return;
    // Level and grade are read from the player's own record, since the selected cell may hold a
    // record that only displays the guardian.
    const Shared<GuardianData> guardian = player->GuardianList.Get(selectItem->guardianData->index);
    if (!guardian) return CommonUtil::OpenWarningMsg(kNotOwnedText);
    // One stack of pieces is enough to pass, and the test covers both steps. It reads the list
    // built by RefreshPieceData, not the bag itself.
    if (pieceList.empty()) return CommonUtil::OpenWarningMsg(kNoPieceText);
    // Level 29 opens the level popup and ends here. Level 30 goes on to the grade tests: grade 5
    // may pass them, grade 6 is warned off.
    if (guardian->level() < kMaxLevel) {
        if (levelup) levelup->SetActive(true);
        return;
    }
    if (guardian->grade >= kTopGrade) return CommonUtil::OpenWarningMsg(kTopGradeText);
    const Row<XML_Guardian> row = GetTable<XML_Guardian_Table>()->Find(gradedIndex);
    // The guardian that grading up would give must not be owned already.
    if (row && player->GuardianList.Contains(row->gradeup_guardian_index)) {
        return CommonUtil::OpenWarningMsg(kNextOwnedText);
    }
    if (gradeup) gradeup->SetActive(true);
}

// The register popup skips a card whose guardian is held by the time its turn comes.
void UIGuardianInfoPage::AllUseGuardianCard() {
    guardinRegisterResult->UseNewCards(CurrentItemList);
}

void UIGuardianInfoPage::OpenGuardianDecompositionPage() {
    // Tested before anything is hidden: without the second page, hiding this one would leave
    // neither on view.
    if (!guardianDecompositionPage) return;
    guardianDecompositionPage->SetActive(true);
    SetActive(false);
}

void UIGuardianInfoPage::CloseGuardianDecompositionPage() {
    if (guardianDecompositionPage) guardianDecompositionPage->SetActive(false);
    SetActive(true);
}

void UIGuardianInfoPage::RefreshPieceData() {
    // Cleared first, because the loop appends and a second run would list the stacks twice.
    pieceList.clear();
    int total = 0;
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const auto& [uid, item] : player->itemList) {
            if (item->sub_type != kPiece) continue;
            // The list holds copies, so a later change to a bag item does not reach it until this
            // runs again.
            auto copy = MakeShared<ItemData>();
            copy->CopyData(*item);
            pieceList.push_back(copy);
            total += item->itemCount;
        }
    }
    pieceCountLabel->SetText(PieceText(total));
    // Smallest stack first: stacks of 5, 12 and 3 are listed as 3, 5, 12, and the label shows
    // their sum, 20.
    std::ranges::sort(pieceList, {}, &ItemData::itemCount);
    // A spent stack leaves the bag; the lists wait for the result to close, the count does not.
    ShowBagFill(*invencountLabel);
}

void UIGuardianInfoPage::OnRecvRefreshTicketData() {
    // Text and count are zeroed before the player is looked up, so that without a player no old
    // number stays. With stacks of 2 and 3 the label ends as "x5".
    ticketCountLabel->SetText("0");
    ticketCount = 0;
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    for (const auto& [uid, item] : player->itemList) {
        if (item->sub_type == kTicket) ticketCount += item->itemCount;
    }
    ticketCountLabel->SetText(fmt::format("x{}", ticketCount));
}

// Adds up the pieces for the label without touching pieceList, so the upgrade gate still depends
// on RefreshPieceData.
void UIGuardianInfoPage::SetInvenotryItemList() {
    int pieces = 0;
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const auto& [uid, item] : player->itemList) {
            if (item->sub_type == kPiece) pieces += item->itemCount;
        }
    }
    pieceCountLabel->SetText(PieceText(pieces));
    ShowHeldCards(CurrentItemList, _uiitemList, *itemListGrid, *invencountLabel);
}

}  // namespace halcyra
