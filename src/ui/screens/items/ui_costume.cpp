/*
 * Runs the wardrobe screen with its two lists, owned costumes and goods on sale, beside a figure
 * that can try goods on. Taps change one of three states, the tab, the item on the detail page or
 * the goods tried on, and the Show methods bring the frames and stat lines in step with it. Update
 * polls the detail page, since it can close by itself. The Refresh methods redraw single entries
 * when an item, a lock or a mail changes.
 */
#include "ui/screens/items/ui_costume.h"

#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/store_table.h"
#include "data/util/item_kinds.h"
#include "engine/ui/label.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/screens/items/ui_store_popup_buy_item.h"
#include "world/avatar/outfit.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kCostumeGoods = 3;
constexpr int kMainStore = 1;
constexpr const char* kOwnedText = "보유중";
constexpr const char* kInMailboxText = "우편수령대기중";

// Without a local player the list is empty, so OnDestroy can call this at any time.
ItemList OwnedCostumes() {
    ItemList items = LocalPlayer() ? LocalPlayer()->itemList.Values() : ItemList{};
    std::erase_if(items, [](const Shared<ItemData>& item) { return item->maintype != INVEN_TAB_TYPE::COSTUME; });
    return items;
}

std::vector<Row<XML_Store_Goods>> CostumeGoodsFor(int pcClass) {
    std::vector<Row<XML_Store_Goods>> found;
    // Only the first store row is searched, and goods must match both the store type and the
    // player's class.
    const auto store = FirstRow(GetTable<XML_Store_Table>()->store);
    if (!store) return found;
    for (const XML_Store_Goods& goods : store->Goods()) {
        if (goods.store_type == kCostumeGoods && goods.chartype == pcClass) found.emplace_back(&goods);
    }
    return found;
}

}  // namespace

HALCYRA_COMPONENT(UICostume);

void UICostume::Describe(Type<UICostume>& type) {
    type.Base<DressingScreen>();
    type.Field("tabs", &UICostume::tabs);
    type.Field("itemgrid", &UICostume::itemgrid);
    type.Field("storeGrid", &UICostume::storeGrid);
    type.Field("iteminfopage", &UICostume::iteminfopage);
    type.Field("storePopup", &UICostume::storePopup);
    type.Field("statTextLabel", &UICostume::statTextLabel);
    type.Field("statValueLabel", &UICostume::statValueLabel);
    type.Field("statBg", &UICostume::statBg);
    type.Field("fitting", &UICostume::fitting).Optional();
    type.Method("clickTab", &UICostume::clickTab);
    type.Method("ClickReBtn", &UICostume::ClickReBtn);
}

void UICostume::OnStart() {
    // The steps below read the player's mail and outfit, so nothing is built without a player.
    if (!LocalPlayer()) return;
    SelectTab(tabs, curTab);
    SetCharacter();
    SetIteminfo();
    SetStoreItemList();
    UpdateUIInvenCount();
    refreshcoustumeicon();
}

void UICostume::Update() {
    DressingScreen::Update();
    ShowPicked();
    const bool shown = iteminfopage && iteminfopage->GetNode().ActiveSelf();
    // The room is laid out only when the page has opened or closed. While pageShown_ is unset it
    // equals neither state, so the first frame always does it.
    if (shown == pageShown_ || !fitting) return;
    pageShown_ = shown;
    fitting->Reflow();
}

void UICostume::OnDestroy() {
    // Leaving the screen counts as having seen the costumes, so their new marks go.
    for (const Shared<ItemData>& costume : OwnedCostumes()) costume->IsNewItem = false;
}

// --- Redrawing ---

void UICostume::RefreshItem(int64_t itemuid) {
    const auto slot = itemiconList.Find(&UIInventoryItem::itemuid, itemuid);
    // A new costume gets its slot when its tab is next chosen.
    if (!slot) return SetStoreItemList();
    // Setting the slot's own record again redraws it with the present state; the goods that hold
    // this item are marked as owned as well.
    slot->SetItem(slot->data);
    MarkGoods(slot->data->index(), kOwnedText);
}

void UICostume::RefreshLock(int64_t itemUid) {
    // The item is looked up again among the player's items, so both the slot and the open page get
    // the current record.
    const Shared<ItemData> item = FindOwnedItem(itemUid);
    if (!item) return;
    if (const auto slot = itemiconList.Find(&UIInventoryItem::itemuid, itemUid)) slot->SetItem(item);
    if (iteminfopage->IsShowing(itemUid)) ShowPage(item);
}

void UICostume::RefreshMail(int itemindex) {
    MarkGoods(itemindex, kInMailboxText);
}

// --- Taps ---

void UICostume::clickTab(const std::string& name) {
    // Going to the store closes the detail page and clears the stats. Coming back rebuilds the
    // owned list and dresses the figure in its real outfit, which also ends a fitting.
    if (!SwitchTab(tabs, curTab, name)) return;
    if (curTab == kStoreTab) {
        iteminfopage->ClickClose();
        SetStoreItemList();
        ShowStats({});
    } else {
        SetIteminfo();
        ClickReBtn();
    }
}

void UICostume::clickItemicon(Ref<UIInventoryItem> item) {
    ShowPage(item->data);
    ShowPicked();
}

void UICostume::ClickReBtn() {
    RestoreOutfit(LocalPlayer(), charObj);
    // Must be cleared before ShowTriedOn, which takes the frames off by comparing with it.
    triedOn_ = nullptr;
    ShowTriedOn();
    ShowStats({});
}

void UICostume::PreViewCostume(Row<XML_Store_Goods> goodsData) {
    // The first item of the goods decides what is tried on. If it is not a costume, the figure,
    // stats and frames stay as they are.
    const auto first = goodsData ? FirstRow(goodsData->Items()) : nullptr;
    if (!first) return;
    const auto costume = MakeShared<ItemData>(first->item_index);
    if (costume->maintype != INVEN_TAB_TYPE::COSTUME) return;
    // This record is made from the item table and is not in the player's list, so it has to be
    // given its player by hand.
    costume->playerData = LocalPlayer();
    ShowStats(costume->mainStats);
    triedOn_ = goodsData;
    ShowTriedOn();

    // A copy of the worn items, in which the new costume takes the place of the old one. The
    // player's real outfit is not changed by a fitting.
    ItemList outfit = LocalPlayer()->activeItemList;
    RemoveRecord(outfit, &ItemData::maintype, INVEN_TAB_TYPE::COSTUME);
    outfit.push_back(costume);
    costume->PreviewEquipItem(charObj, outfit, false, true);
}

void UICostume::openShopItemInfo(Ref<UIStoreItem> item) {
    storePopup->OpenItemInfo(item->goods_data, false, kMainStore);
    storePopup->Open();
}

// --- Steps ---

void UICostume::SetIteminfo() {
    itemiconList.Show(OwnedCostumes(), &UIInventoryItem::SetItem);
    itemgrid->RepositionAndRewind();
    // The rows may now stand for other items, so -1 forces the frames to be set again even if the
    // page still shows the same costume.
    pickedUid_ = -1;
    ShowPicked();
}

void UICostume::SetStoreItemList() {
    storeitemList.Show(CostumeGoodsFor(MyCharacter::Class()),
                       [](UIStoreItem& row, Row<XML_Store_Goods> goods) { row.SetData(goods, true); });
    // Marks go on after the rows are filled, because they replace the price. Mail comes last, so
    // an item that is both owned and in the mailbox shows the mailbox text.
    for (const Shared<ItemData>& costume : OwnedCostumes()) MarkGoods(costume->index(), kOwnedText);
    for (const Shared<MailData>& mail : LocalPlayer()->MailList) MarkGoods(mail->ItemIndex, kInMailboxText);
    ShowTriedOn();
    storeGrid->RepositionAndRewind();
    storePopup->ClickClose();
}

void UICostume::MarkGoods(int itemIndex, const std::string& state) {
    for (const Ref<UIStoreItem>& row : storeitemList) {
        // A match on one item in a bundle is enough, wherever it stands in it.
        if (FindRow(row->goods_data->Items(), &XML_Store_Item::item_index, itemIndex)) row->SetPossession(state);
    }
}

// The box starts hidden and comes back with the first used line, so an empty array, as clickTab
// passes, hides it. With one key set out of three, only that line is shown and the box shrinks to
// it.
void UICostume::ShowStats(const std::array<MainStat, 3>& stats) {
    statBg->SetActive(false);
    for (size_t i = 0; i < std::min(statTextLabel.size(), stats.size()); ++i) {
        const bool isUsed = !stats[i].key.empty();
        statTextLabel[i]->SetText(isUsed ? StatName(stats[i]) : "");
        At(statValueLabel, i)->SetText(isUsed ? StatText(stats[i], stats[i].value) : "");
        // An empty line takes no room in the box.
        statTextLabel[i]->SetActive(isUsed);
        if (isUsed) statBg->SetActive(true);
    }
    statBg->Reflow();
}

void UICostume::ShowPage(const Shared<ItemData>& item) {
    iteminfopage->SetInfo(item);
    iteminfopage->FitToContent();
}

void UICostume::ShowTriedOn() {
    // With nothing tried on the test is false for each row, which removes the frames.
    for (const Ref<UIStoreItem>& row : storeitemList) row->SetPicked(triedOn_ && row->goods_data == triedOn_);
}

void UICostume::ShowPicked() {
    // A closed page counts as 0. Comparing with the last value keeps the per-frame call from
    // Update cheap: the slots are walked only when the shown costume changes.
    const int64_t shown = iteminfopage->ActiveSelf() && iteminfopage->data ? iteminfopage->data->itemUID : 0;
    if (shown == pickedUid_) return;
    pickedUid_ = shown;
    for (const Ref<UIInventoryItem>& slot : itemiconList) slot->SetPicked(shown != 0 && slot->itemuid == shown);
}

}  // namespace halcyra
