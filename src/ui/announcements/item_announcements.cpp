// The screens that hear of the item answers, in the order in which they are told.
#include "net/features/item_announcements.h"

#include <algorithm>

#include "data/tables/item_table.h"
#include "data/util/item_kinds.h"
#include "data/util/message_names.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/controls/ui_potion_slot.h"
#include "ui/hud/controls/ui_signature_slot.h"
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
#include "ui/screens/items/ui_costume.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/screens/progress/ui_rune.h"
#include "ui/screens/social/ui_friend_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_receive.h"

namespace halcyra::ItemAnnouncements {
namespace {

// The pad has two buttons for each kind of potion.
constexpr int kFirstHpSlot = 0;
// Each number is the first of a pair: slots 0 and 1 hold HP potions, 2 and 3 hold MP potions.
constexpr int kFirstMpSlot = 2;

// Existing is not enough: a hidden bag fails this test too. Callers that must reach a hidden bag
// test the instance alone.
bool IsBagShown() {
    return UIInventory::instance && UIInventory::instance->Shown();
}

// Null when there is no book manager, and also when the manager has no page, so callers test the
// result once.
Ref<UIGuardianInfoPage> GuardianPage() {
    return UIGuardianBookManager::instance ? UIGuardianBookManager::instance->guardianinfoPage : nullptr;
}

// Three places learn of it: the HUD, the menu's list of marked tabs and the bag itself. Each is
// tested alone, so the menu can hold the mark while no bag exists.
void MarkTabAsNew(INVEN_TAB_TYPE tab) {
    if (UIGame::instance) UIGame::instance->OnRecvNewInfo("inventory", true, true);
    if (UIGameMenu::instance) {
        // A tab is listed once. A second item for a tab already marked finds a count of 1 and adds
        // nothing, so the list does not grow with every item.
        std::vector<INVEN_TAB_TYPE>& marked = UIGameMenu::instance->invenNewIconList;
        if (std::ranges::count(marked, tab) == 0) marked.push_back(tab);
    }
    if (UIInventory::instance) UIInventory::instance->newIconInfoSet(tab, true);
}

void TellTowerTickets(const ItemData& item) {
    if (item.sub_type == "isc_infinity_tower_dungeon_mop_up_ticket" && UIChallengeTown::instance) {
        UIChallengeTown::instance->OnRecvInfinitytowerTicketData();
    }
}

// Pieces and summon tickets each have their own counter on the page; an item of any other sub type
// changes neither.
void TellGuardianCounts(const ItemData& item) {
    const Ref<UIGuardianInfoPage> page = GuardianPage();
    if (page && item.sub_type == "isc_guardian_piece") page->OnRecvRefreshPieceData();
    if (page && item.sub_type == "isc_guardian_summon_ticket") page->OnRecvRefreshTicketData();
}

// Cards are listed in two places, the guardian page and the guardian store, and both lists are set
// again together.
void TellCardLists() {
    if (const Ref<UIGuardianInfoPage> page = GuardianPage()) page->SetInvenotryItemList();
    if (UIGuardianStore::instance) UIGuardianStore::instance->SetInvenotryItemList();
}

// The first blacksmith page that lists the tab refreshes its list.
void TellBlacksmith(INVEN_TAB_TYPE tab, int64_t itemUID) {
    const Ref<UIBlackSmith> smith = UIBlackSmith::instance;
    if (!smith) return;
    // A page counts only if it exists, is shown and has this tab selected. The member pointer is a
    // parameter because each page class declares its own tabStatusNum.
    const auto lists = [tab](const auto& page, auto tabNumber) {
        return page && page->Shown() && (*page).*tabNumber == static_cast<int>(tab);
    };
    // The chain stops at the first match, so at most one page refreshes, with compose asked before
    // level-up, enchant and decomposition.
    if (lists(smith->uiCompose, &UIBlackSmith_Compose::tabStatusNum)) {
        smith->uiCompose->SetUISourceitemList();
    } else if (lists(smith->uiLevelup, &UIBlackSmith_Levelup::tabStatusNum)) {
        smith->uiLevelup->SetUIRawsitemList();
    } else if (lists(smith->uiEnchant, &UIBlackSmith_Enchant::tabStatusNum)) {
        smith->uiEnchant->SetUIRawsitemList();
    } else if (lists(smith->uiDecomposition, &UIBlackSmith_Decomposition::tabStatusNum)) {
        // This page alone is given the item's UID.
        smith->uiDecomposition->RefreshCurItemList(itemUID);
    }
}

// The workshop's shown tab keeps its materials and counters with the bag.
void TellWorkshopStock(int64_t itemUID, bool isGone) {
    // Unlike TellBlacksmith, no bag tab is compared here: whichever workshop tab is shown gets the
    // UID and whether the item is gone, and decides for itself.
    const Ref<UIBlackSmith> smith = UIBlackSmith::instance;
    if (const Ref<UIBlackSmithTab> tab = smith ? smith->ShownTab() : nullptr) tab->OnStockChanged(itemUID, isGone);
}

// A first slot of 2 refreshes slots 2 and 3. The range test covers a pad with fewer slots than
// that.
void RefreshPotionSlots(int firstSlot) {
    if (!UIGamePad::instance) return;
    const auto& slots = UIGamePad::instance->potionSlot;
    for (const int slot : {firstSlot, firstSlot + 1}) {
        if (InRange(slots, slot)) slots[slot]->RefreshSlotCount();
    }
}

// Each option is set to the value it already has, so the calls matter for what the setters do and
// not for a changed setting. Dropping them as redundant would lose that effect when a potion runs
// out.
void PickNextPotions() {
    const auto options = OptionManager::instance;
    options->SetHpPotionGradeOption(options->GetSystemOption(OptionManager::HPPOTIONGRADEOPTION));
    options->SetMpPotionGradeOption(options->GetSystemOption(OptionManager::MPPOTIONGRADEOPTION));
}

// The store flag is set before any item is added, and itemComplte is called once after the last
// one.
void ShowInResultWindow(UIRandomBoxResult& window, const ItemList& items, bool isFromStore) {
    window.isStoreRandom = isFromStore;
    // The UID is cleared on the shared ItemData itself, so whoever else holds these items sees 0
    // as well.
    for (const Shared<ItemData>& item : items) {
        // The window shows what was drawn, without the marks of an owned item.
        item->itemUID = 0;
        window.AddItem(item);
    }
    window.itemComplte();
    // Once isOverDirection is set, the items are added without starting the show again.
    if (!window.isOverDirection) window.StartDirection();
}

// The contents of boxes that were opened together are shown together.
void CollectInPopup(UIGame& hud, const ItemList& items) {
    // The popup is looked for only after this call, which may be what opens it. If it is still
    // absent, the counter stays as it was.
    hud.ClickOpenPopupItemReceive();
    if (!UIPopupReceive::instance) return;
    for (const Shared<ItemData>& item : items) {
        UIPopupReceive::instance->AddItemData(item);
        // Counts items, not answers. From 3, answers of one item each give 2, 1 and 0, and only
        // the last sets the list; one answer with three items does it at once.
        --hud.itemOverUsingCount;
    }
    if (hud.itemOverUsingCount < 1) UIPopupReceive::instance->SetItemList();
}

// The guardian store lists the cards held beside the bag's fill, which counts every item.
void TellGuardianStore(const ItemData& item) {
    // A card refreshes the store's card list and returns; anything else updates only the count of
    // the bag's fill.
    if (!UIGuardianStore::instance) return;
    if (IsGuardianCard(item)) return UIGuardianStore::instance->SetInvenotryItemList();
    UIGuardianStore::instance->UpdateUIInvenCount();
}

}  // namespace

// The three windows are called directly and the message goes out last for other listeners. Arrived
// calls this for money, and Removed calls it for every item.
void OnRecvMoney() {
    if (UIDungeon::instance) UIDungeon::instance->OnRecvMoney();
    if (UIDungeon_Window::instance) UIDungeon_Window::instance->OnRecvMoney();
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvMoney();
    CommonUtil::SendMSGObject(Messages::OnRecvMoney);
}

// Money takes no room in the bag, so it leaves the store and wardrobe counts alone and refreshes
// the money displays instead.
void Arrived(const ItemData& item) {
    if (item.maintype == INVEN_TAB_TYPE::MONEY) OnRecvMoney();
    if (UIInventory::instance) UIInventory::instance->RefrestUIEquip();
    if (item.maintype != INVEN_TAB_TYPE::MONEY) TellGuardianStore(item);
    if (item.maintype == INVEN_TAB_TYPE::COSTUME && UICostume::instance) UICostume::instance->RefreshItem(item.itemUID);
    if (item.maintype != INVEN_TAB_TYPE::MONEY && UICostume::instance) UICostume::instance->UpdateUIInvenCount(0);
}

void MarkedNew(const ItemData& item) {
    // Costumes have a menu of their own, so they mark that menu on the HUD and no tab of the bag.
    if (item.maintype != INVEN_TAB_TYPE::COSTUME) {
        MarkTabAsNew(BagTabOf(item));
    } else if (UIGame::instance) {
        UIGame::instance->UIMenuNewInfo(UI_TYPE::COSTUME, true, true);
    }
}

void RunesMayChange() {
    if (UIRune::instance) UIRune::instance->RefreshTypeNeedCount();
}

// The bag drops the item first, then the pages that list or count it are told. The tab and the UID
// come as separate arguments, and these, not the item's own fields, go to the bag and the
// blacksmith.
void Removed(const ItemData& item, INVEN_TAB_TYPE tab, int64_t itemUID) {
    if (UIInventory::instance) UIInventory::instance->RemoveItemData(itemUID);
    TellBlacksmith(tab, itemUID);
    TellWorkshopStock(itemUID, true);
    TellTowerTickets(item);
    // With a potion stack gone, the options are applied again for both kinds, whichever kind it
    // was.
    if (IsPotion(item)) PickNextPotions();
    TellGuardianCounts(item);
    // A card sets the card lists again, the store's included; other items, except money, only
    // change the store's count.
    if (IsGuardianCard(item)) {
        TellCardLists();
    } else if (item.maintype != INVEN_TAB_TYPE::MONEY && UIGuardianStore::instance) {
        UIGuardianStore::instance->UpdateUIInvenCount();
    }
    // The wardrobe's count of the bag follows what comes and goes, a costume bought there too.
    if (item.maintype != INVEN_TAB_TYPE::MONEY && UICostume::instance) UICostume::instance->UpdateUIInvenCount(0);
    // Not limited to money: each removal ends with the money displays refreshed.
    OnRecvMoney();
}

// The bag's count is updated only while it is shown, but the wardrobe and the guardian store only
// have to exist.
void BagResized() {
    if (IsBagShown()) UIInventory::instance->UpdateUIInvenCount(0);
    if (UICostume::instance) UICostume::instance->UpdateUIInvenCount(0);
    if (UIGuardianStore::instance) UIGuardianStore::instance->UpdateUIInvenCount();
}

// The stack is still there, so the workshop is told with false for isGone; Removed passes true.
void StackCountChanged(const Shared<ItemData>& item) {
    TellGuardianCounts(*item);
    TellTowerTickets(*item);
    TellWorkshopStock(item->itemUID, false);
    if (IsBagShown()) UIInventory::instance->ChangeItemData(item);
}

void StackGained(const ItemData& item) {
    MarkTabAsNew(item.maintype);
}

// The two effects are tested separately, so an item that has both refreshes all four slots. An
// item without an effect refreshes none.
void StackUsed(const ItemData& item) {
    if (item.item_Effect) {
        if (!item.item_Effect->iut_potion_hp_pt.empty()) RefreshPotionSlots(kFirstHpSlot);
        if (!item.item_Effect->iut_potion_mp_pt.empty()) RefreshPotionSlots(kFirstMpSlot);
    }
}

// Only costumes and guardian cards have lists to redraw here; other kinds pass through without
// effect.
void Rewritten(const ItemData& item) {
    if (item.maintype == INVEN_TAB_TYPE::COSTUME && UICostume::instance) UICostume::instance->RefreshItem(item.itemUID);
    if (IsGuardianCard(item)) TellCardLists();
}

// Both windows are told without a look at the item's kind, since only the UID is known here.
void LockChanged(int64_t itemUID) {
    if (UIInventory::instance) UIInventory::instance->RefreshLock(itemUID);
    if (UICostume::instance) UICostume::instance->RefreshLock(itemUID);
}

void BindChanged(const Shared<ItemData>& item) {
    if (IsBagShown()) UIInventory::instance->ChangeItemData(item);
}

// The slot is a part of the HUD that may be unset, so it is tested as well as the HUD.
void SignatureWeaponChanged(int64_t weaponUID) {
    if (UIGame::instance && UIGame::instance->sigSkillSlot) {
        UIGame::instance->sigSkillSlot->OnRecvActiveWeaponChange(weaponUID);
    }
}

void BoxOpened(const ItemList& items, bool isFromStore) {
    // A new result window is opened only if neither it nor the popup exists; a popup already there
    // goes on collecting.
    if (!UIRandomBoxResult::instance && !UIPopupReceive::instance && UIGameMenu::instance) {
        UIGameMenu::instance->OpenRandomBoxResult();
    }
    // Read again, because the call above may have just created the window. If there is still none,
    // the HUD's popup takes the items, and isFromStore is not used.
    if (UIRandomBoxResult::instance) {
        ShowInResultWindow(*UIRandomBoxResult::instance, items, isFromStore);
    } else if (UIGame::instance) {
        CollectInPopup(*UIGame::instance, items);
    }
}

}  // namespace halcyra::ItemAnnouncements
