/*
 * Fills the bar's labels from the local player's MoneyList and guild. OnShow fills them once and
 * registers the node for the OnRecvMoney message, which runs the same method again; OnDestroy
 * takes the registration back. The amounts are read afresh each time and none is kept here. The
 * shop methods open the store, one of them at a given tab.
 */
#include "ui/shell/ui_money_box.h"

#include "data/records/guild_data.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "ui/screens/items/ui_store.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr const char* kMileageTab = "4";

void ShowAmount(const Ref<Label>& label, int amount) {
    // Skipping an absent label lets one component serve templates that show different currencies.
    if (label) label->SetText(CommonUtil::ConvertValueStringFormat(amount));
}

// Of two items of one kind the later one counts.
int AmountOf(std::string_view subType) {
    // Stays 0 without a player or a matching item, so a label shows zero and not an old amount.
    int amount = 0;
    if (!LocalPlayer()) return amount;
    for (const Shared<ItemData>& money : LocalPlayer()->MoneyList) {
        // Replaces and does not add: entries of 100 and 250 with the same sub_type give 250.
        if (money->sub_type == subType) amount = money->itemCount;
    }
    return amount;
}

void OpenStoreIfClosed() {
    if (!UIStore::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
}

}  // namespace

HALCYRA_COMPONENT(UIMoney_Box);

void UIMoney_Box::Describe(Type<UIMoney_Box>& type) {
    type.Field("label_gold", &UIMoney_Box::label_gold).Optional();
    type.Field("label_cash", &UIMoney_Box::label_cash).Optional();
    type.Field("label_freeCash", &UIMoney_Box::label_freeCash).Optional();
    type.Field("label_friendshipPoint", &UIMoney_Box::label_friendshipPoint).Optional();
    type.Field("label_pkpoint", &UIMoney_Box::label_pkpoint).Optional();
    type.Field("label_guildCoin", &UIMoney_Box::label_guildCoin).Optional();
    type.Field("label_mileage", &UIMoney_Box::label_mileage).Optional();
    type.Field("label_guildGold", &UIMoney_Box::label_guildGold).Optional();
    type.Field("label_guildDia", &UIMoney_Box::label_guildDia).Optional();
    type.Method("OnRecvMoney", &UIMoney_Box::OnRecvMoney);
    type.Method("OpenShop", &UIMoney_Box::OpenShop);
    type.Method("gotoMileageShop", &UIMoney_Box::gotoMileageShop);
}

void UIMoney_Box::OnShow() {
    OnRecvMoney();
    // Registered after the first fill, which covers whatever changed before the bar could hear of
    // it.
    CommonUtil::AddSendMSGObject(Messages::OnRecvMoney, GetNode());
}

void UIMoney_Box::OnDestroy() {
    // Hiding does not undo the registration; this does.
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvMoney, GetNode());
}

void UIMoney_Box::OnRecvMoney() {
    ShowAmount(label_gold, AmountOf("isc_gold"));
    ShowAmount(label_cash, AmountOf("isc_red_diamond"));
    ShowAmount(label_freeCash, AmountOf("isc_blue_diamond"));
    ShowAmount(label_friendshipPoint, AmountOf("isc_friend_coin"));
    ShowAmount(label_pkpoint, AmountOf("isc_pk_point"));
    ShowAmount(label_guildCoin, AmountOf("isc_guild_coin"));
    ShowAmount(label_mileage, AmountOf("isc_mileage"));
    // A player without a guild, or no player at all, shows 0 for both guild funds.
    const Shared<GuildData> guild = LocalPlayer() ? LocalPlayer()->guildData : nullptr;
    ShowAmount(label_guildGold, guild ? guild->Gold : 0);
    ShowAmount(label_guildDia, guild ? guild->RedDiamond : 0);
}

void UIMoney_Box::OpenShop() {
    OpenStoreIfClosed();
    PlayUISound("UI_Button_Click_01");
}

void UIMoney_Box::gotoMileageShop() {
    OpenStoreIfClosed();
    // Checked again, since the store may still not exist after the call above; the tab is then
    // left alone.
    if (UIStore::instance) UIStore::instance->ChangeTab(kMileageTab);
}

}  // namespace halcyra
