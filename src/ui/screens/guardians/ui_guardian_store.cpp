/*
 * Sells the main store's guardian goods by tab, beside the guardian cards held, the bag's fill and
 * the latest announcements. A tab tap changes curTab, and SetList then filters the store's goods
 * by it and hands their positions to the NpcStore base. Extending the bag takes two steps:
 * ClickExtend asks through a money box, whose answer comes back by method name to
 * Check_InvenExtend, and that one sends the request or offers the way to the diamond store.
 */
#include "ui/screens/guardians/ui_guardian_store.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/store_table.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/guardians/held_cards.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_money.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// The main store, from which the guardian store sells its own kind of goods.
constexpr int kMainStore = 1;
// The store_type that a row of the main store must have to be listed here.
constexpr int kGuardianGoods = 7;
constexpr size_t kShownMessages = 5;
constexpr int kBagAtMostText = 5005;
constexpr int kExtendText = 20005;
constexpr int kShortOfDiamondsText = 20006;
constexpr int kRedDiamonds = 0;

}  // namespace

HALCYRA_COMPONENT(UIGuardianStore);

// The message boxes call back by name, so "Check_InvenExtend" and "GotoStore" must stay the same
// here and where the boxes are opened.
void UIGuardianStore::Describe(Type<UIGuardianStore>& type) {
    type.Base<NpcStore>();
    type.Field("tabs", &UIGuardianStore::tabs);
    type.Field("itemListGrid", &UIGuardianStore::itemListGrid);
    type.Field("invencountLabel", &UIGuardianStore::invencountLabel);
    type.Field("showTextLabel", &UIGuardianStore::showTextLabel);
    type.Field("noNewsLabel", &UIGuardianStore::noNewsLabel).Optional();
    type.Method("ClickTab", &UIGuardianStore::ClickTab);
    type.Method("ClickExtend", &UIGuardianStore::ClickExtend);
    type.Method("Check_InvenExtend", &UIGuardianStore::Check_InvenExtend);
    type.Method("GotoStore", &UIGuardianStore::GotoStore);
    type.Method("OpenGuardianUI", &UIGuardianStore::OpenGuardianUI);
}

void UIGuardianStore::OnCreate() {
    instance = this;
    // The store number must be set before SetList, which looks the store up by it.
    store_index = kMainStore;
    SelectTab(tabs, curTab - MAIN);
    SetShowTextMsg();
    SetList();
    SetInvenotryItemList();
}

void UIGuardianStore::OnDestroy() {
    // Cleared only while it still points here, so that a store created in the meantime keeps its
    // place.
    if (instance == this) instance = nullptr;
}

// The positions count through the whole goods list, not through the matches: if only the goods at
// 4 and 9 fit the tab, the list is {4, 9}. An unknown store leaves the former list standing.
void UIGuardianStore::SetList() {
    const auto store = GetTable<XML_Store_Table>()->Find(store_index);
    if (!store) return;
    std::vector<int> positions;
    const auto& goods = store->Goods();
    for (int position = 0; position < static_cast<int>(goods.size()); ++position) {
        if (goods[position].store_type == kGuardianGoods && goods[position].main_category == curTab) {
            positions.push_back(position);
        }
    }
    List(positions);
}

// A tab is named by its number, and stands at that place from the first.
void UIGuardianStore::ClickTab(const std::string& name) {
    int place = curTab - MAIN;
    // Tab numbers start at MAIN, which is 1, and places at 0: "3" asks for place 2, and curTab
    // becomes 3 again after the switch. A name that is no number falls back to the present tab.
    const int wanted = ParseNumber<int>(name).value_or(curTab) - MAIN;
    if (!SwitchTab(tabs, place, wanted)) return;
    curTab = place + MAIN;
    SetList();
}

void UIGuardianStore::SetInvenotryItemList() {
    ShowHeldCards(CurrentItemList, _uiitemList, *itemListGrid, *invencountLabel);
}

void UIGuardianStore::UpdateUIInvenCount() {
    ShowBagFill(*invencountLabel);
}

void UIGuardianStore::SetShowTextMsg() {
    const std::vector<std::string>& messages = ChatManager::instance->guardianStoreMsg;
    std::string text;
    const size_t shown = std::min(messages.size(), kShownMessages);
    // Walks back from the end, where the newest message stands: of 7 messages it takes 6, 5, 4, 3
    // and 2. As shown never exceeds the size, the index cannot fall below 0.
    for (size_t i = 0; i < shown; ++i) text += messages[messages.size() - 1 - i] + "\n";
    showTextLabel->SetText(text);
    if (noNewsLabel) noNewsLabel->SetActive(messages.empty());
}

void UIGuardianStore::ClickExtend() {
    const Shared<PlayerData> player = LocalPlayer();
    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    if (!player) return;
    if (player->MY_INVENTORY_COUNT >= rules.inventory_max_num) return CommonUtil::OpenWarningMsg(kBagAtMostText);
    UIMessageBox_Money::Open(kRedDiamonds,
                             CommonUtil::GetSystemStr(kExtendText, std::to_string(rules.inventory_expand_count)),
                             fmt::format("x {}", rules.inventory_expand_price), "Check_InvenExtend", &GetNode());
}

// Runs when the money box is answered, so the player and the bag's limit are checked anew: both
// may have changed while the box was open.
void UIGuardianStore::Check_InvenExtend() {
    const Shared<PlayerData> player = LocalPlayer();
    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    if (!player || player->MY_INVENTORY_COUNT >= rules.inventory_max_num) return;
    if (player->GetMyMoney(IMT_DIAMOND_RED) < static_cast<uint64_t>(rules.inventory_expand_price)) {
        UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kShortOfDiamondsText), "GotoStore", &GetNode());
        return;
    }
    // Only asks for the extension; neither the bag's count nor the diamonds are changed here.
    Network_Send::instance->C2G_INVENSLOT_EXTEND_Packet(rules.inventory_expand_count);
}

void UIGuardianStore::GotoStore() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
}

void UIGuardianStore::OpenGuardianUI() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::GURDIANBOOK);
}

}  // namespace halcyra
