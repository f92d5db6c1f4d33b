/*
 * Passes changes of items and money on to the screens that exist, and broadcasts some of them by
 * message name. A screen's instance can be null, so it is tested before use and a missing screen
 * is skipped. Nothing here changes item records; the screens are asked to refresh, so callers
 * should have updated the records first.
 */
#include <algorithm>

#include "data/util/messages.h"
#include "net/features/item_answers.h"
#include "net/network_recv.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_compose.h"
#include "ui/screens/blacksmith/ui_black_smith_decomposition.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/screens/dungeons/ui_challenge_town.h"
#include "ui/screens/dungeons/ui_dungeon.h"
#include "ui/screens/dungeons/ui_dungeon_window.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/guardians/ui_guardian_store.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/progress/ui_rune.h"
#include "ui/screens/social/ui_friend_manager.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

void Network_Recv::OnRecvMoney() {
    if (UIDungeon::instance) UIDungeon::instance->OnRecvMoney();
    if (UIDungeon_Window::instance) UIDungeon_Window::instance->OnRecvMoney();
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvMoney();
    // Goes out even when none of the three screens exists.
    CommonUtil::SendMSGObject("OnRecvMoney");
}

namespace ItemAnswers {
namespace {

Ref<UIGuardianInfoPage> GuardianPage() {
    // Null if either the manager or its page is missing, so callers need one test.
    return UIGuardianBookManager::instance ? UIGuardianBookManager::instance->guardianinfoPage : nullptr;
}

}  // namespace

void MarkTabAsNew(INVEN_TAB_TYPE tab) {
    if (UIGame::instance) UIGame::instance->OnRecvNewInfo("inventory", true, true);
    if (UIGameMenu::instance) {
        std::vector<INVEN_TAB_TYPE>& marked = UIGameMenu::instance->invenNewIconList;
        // The test keeps a tab from entering the list twice when several items arrive in it.
        if (std::ranges::count(marked, tab) == 0) marked.push_back(tab);
    }
    if (UIInventory::instance) UIInventory::instance->newIconInfoSet(tab, true);
}

void AnnounceChange(int64_t itemUID) {
    CommonUtil::SendMSGObject("OnRecvChangeItem", itemUID);
}

// Sub-types other than the three named here pass through without a call.
void AnnounceStackChange(const ItemData& item) {
    if (item.sub_type == "isc_infinity_tower_dungeon_mop_up_ticket" && UIChallengeTown::instance) {
        UIChallengeTown::instance->OnRecvInfinitytowerTicketData();
    }
    const Ref<UIGuardianInfoPage> page = GuardianPage();
    if (page && item.sub_type == "isc_guardian_piece") page->OnRecvRefreshPieceData();
    if (page && item.sub_type == "isc_guardian_summon_ticket") page->OnRecvRefreshTicketData();
}

void AnnounceCardChange() {
    if (const Ref<UIGuardianInfoPage> page = GuardianPage()) page->SetInvenotryItemList();
    if (UIGuardianStore::instance) UIGuardianStore::instance->SetInvenotryItemList();
}

void AnnounceRemovalToBlacksmith(INVEN_TAB_TYPE tab, int64_t itemUID) {
    const Ref<UIBlackSmith> smith = UIBlackSmith::instance;
    if (!smith) return;
    // The pages keep their open tab in differently named fields, so the field is passed as a
    // member pointer. A page counts only if it exists, is shown and is on the removed item's tab.
    const auto lists = [tab](const auto& page, auto tabNumber) {
        return page && page->Shown() && (*page).*tabNumber == static_cast<int>(tab);
    };
    // The first match wins, so at most one page is refreshed.
    if (lists(smith->uiCompose, &UIBlackSmith_Compose::tabStatusNum)) {
        smith->uiCompose->SetUISourceitemList();
    } else if (lists(smith->uiLevelup, &UIBlackSmith_Levelup::tabStatusNum)) {
        smith->uiLevelup->SetUIRawsitemList();
    } else if (lists(smith->uiEnchant, &UIBlackSmith_Enchant::tabStatusNum)) {
        smith->uiEnchant->SetUIRawsitemList();
    } else if (lists(smith->uiDecomposition, &UIBlackSmith_Decomposition::curTabNum)) {
        // This page is given the uid of the removed item; the other three are not.
        smith->uiDecomposition->RefreshCurItemList(itemUID);
    }
}

void RefreshRunes() {
    if (UIRune::instance) UIRune::instance->RefreshTypeNeedCount();
}

}  // namespace ItemAnswers
}  // namespace halcyra
