/*
 * Shows one buff for sale and sends the request to buy it. SetStoreInfo must come first, because
 * the labels and the purchase both work from the row that it keeps. The checks here use the
 * client's copy of the player and the guild.
 */
#include "ui/screens/guild/ui_castle_buff_store_item.h"

#include "data/records/guild_data.h"
#include "data/records/player_data.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kMasterOnlyText = 40001;
constexpr int kTooFewDiamondsText = 40024;
constexpr int kBoughtText = 40025;
constexpr int kMainStore = 1;

}  // namespace

HALCYRA_COMPONENT(UICastleBuffStoreItem);

void UICastleBuffStoreItem::Describe(Type<UICastleBuffStoreItem>& type) {
    type.Field("nameLabel", &UICastleBuffStoreItem::nameLabel);
    type.Field("descLabel", &UICastleBuffStoreItem::descLabel);
    type.Field("moneyiconSpr", &UICastleBuffStoreItem::moneyiconSpr);
    type.Field("moneyValueLabel", &UICastleBuffStoreItem::moneyValueLabel);
    type.Field("icon", &UICastleBuffStoreItem::icon);
    type.Method("ClickBuyBtn", &UICastleBuffStoreItem::ClickBuyBtn);
}

void UICastleBuffStoreItem::SetStoreInfo(Row<TXGameTable::XML_Store_Goods> info) {
    curInfo = info;
    nameLabel->SetText(info->name);
    descLabel->SetText(info->desc);
    moneyiconSpr->SetSprite(CommonUtil::GetPriceIconName(info->payment_type));
    moneyValueLabel->SetText(CommonUtil::ConvertValueStringFormat(info->price));
    icon->SetSprite(info->icon);
}

// The guild pays with its red diamonds, whatever currency the row names. The screen does not wait for the answer.
void UICastleBuffStoreItem::ClickBuyBtn() {
    const Shared<PlayerData> player = LocalPlayer();
    // Until SetStoreInfo has given the item a row, or while there is no local player, a click does
    // nothing.
    if (!curInfo || !player) return;
    if (player->G_Rank != GR_MASTER) return CommonUtil::OpenWarningMsg(kMasterOnlyText);
    // A guild with exactly the price may buy: at a price of 500, 500 red diamonds pass and 499
    // bring up the warning. A master without guild data gets the same warning.
    if (!player->guildData || player->guildData->RedDiamond < curInfo->price) {
        return CommonUtil::OpenWarningMsg(kTooFewDiamondsText);
    }
    Network_Send::instance->C2G_ITEMBUY_SHOP_Packet(0, kMainStore, curInfo->index, 1);
    CommonUtil::OpenWarningMsg(kBoughtText, curInfo->name, false);
}

}  // namespace halcyra
