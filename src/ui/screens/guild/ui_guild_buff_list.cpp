/*
 * Draws the guild's buff slots and turns their buttons into requests to the server. The list reads
 * four slot levels from the local player's guild and hands each row its slot and level; the row
 * looks up that level and the next in the buff table and keeps both, with their prices, for its
 * buttons. A buy or upgrade click first checks funds and conditions, then opens a question box,
 * and only the box's callback sends the request. So setData must run before a row's buttons are of
 * use.
 */
#include "ui/screens/guild/ui_guild_buff_list.h"

#include <array>

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "net/protocol/item_codes.h"
#include "ui/screens/common/purse.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_guild_buff_info;
using TXGameTable::XML_GameData_Table;

enum Message : int {
    kAlreadyCarried = 20075,
    kUpgradeQuestion = 20113,
    kTooLittleGold = 20122,
    kTooLittleDiamonds = 20123,
    kGuildLevel = 20129,
    kBuyQuestion = 20137,
};

// Inline colour tags, red and green in RRGGBBAA order; NeededLevel closes them with [-].
constexpr std::string_view kUnreached = "[FF0000FF]";
constexpr std::string_view kReached = "[37FF1CFF]";

Shared<GuildData> OwnGuild() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->guildData : nullptr;
}

// The guild level that the next level needs, coloured by whether the guild has it.
std::string NeededLevel(const XML_GameData_guild_buff_info& next) {
    const Shared<GuildData> guild = OwnGuild();
    // Reaching the limit exactly is enough: with limit_level 5, a guild at level 5 gets green and
    // one at level 4 red. Without a guild the text is red.
    const bool isReached = guild && guild->Level >= next.limit_level;
    return std::string(isReached ? kReached : kUnreached) + "(길드 Lv." + std::to_string(next.limit_level) + ")[-]";
}

}  // namespace

HALCYRA_COMPONENT(UIGuildBuffListItem);
HALCYRA_COMPONENT(UIGuildBuffList);

void UIGuildBuffListItem::Describe(Type<UIGuildBuffListItem>& type) {
    type.Base<TouchEffects<>>();
    type.Field("nameLabel", &UIGuildBuffListItem::nameLabel);
    type.Field("infoLabel", &UIGuildBuffListItem::infoLabel);
    type.Field("nextinfoLabel", &UIGuildBuffListItem::nextinfoLabel);
    type.Field("effectLabel", &UIGuildBuffListItem::effectLabel);
    type.Field("icon", &UIGuildBuffListItem::icon);
    type.Field("upBtn", &UIGuildBuffListItem::upBtn);
    type.Field("upGoldCostLabel", &UIGuildBuffListItem::upGoldCostLabel);
    type.Field("upRedCostLabel", &UIGuildBuffListItem::upRedCostLabel);
    type.Field("payRoot", &UIGuildBuffListItem::payRoot);
    type.Field("payGoldLabel", &UIGuildBuffListItem::payGoldLabel);
    type.Field("payPointLabel", &UIGuildBuffListItem::payPointLabel);
    type.Field("onlyUpBtn", &UIGuildBuffListItem::onlyUpBtn);
    type.Field("onlyupGoldCostLabel", &UIGuildBuffListItem::onlyupGoldCostLabel);
    type.Field("onlyupRedCostLabel", &UIGuildBuffListItem::onlyupRedCostLabel);
    type.Field("onlyBuy", &UIGuildBuffListItem::onlyBuy);
    type.Field("onlyPayGoldLabel", &UIGuildBuffListItem::onlyPayGoldLabel);
    type.Field("onlyPayPointLabel", &UIGuildBuffListItem::onlyPayPointLabel);
    type.Method("buyGoldBuff", &UIGuildBuffListItem::buyGoldBuff);
    type.Method("buyPointBuff", &UIGuildBuffListItem::buyPointBuff);
    type.Method("sendBuyBuffGold", &UIGuildBuffListItem::sendBuyBuffGold);
    type.Method("sendBuyBuffPoint", &UIGuildBuffListItem::sendBuyBuffPoint);
    type.Method("upgradeBuff", &UIGuildBuffListItem::upgradeBuff);
    type.Method("sendUpgradeBuff", &UIGuildBuffListItem::sendUpgradeBuff);
}

// A slot at level 3 finds row 3 as currBuffinfo and row 4 as upgradeinfo. At the highest level
// upgradeinfo stays null, and where the table has no row for the current level, as before a first
// upgrade, currBuffinfo does. The null tests below choose prices, buttons and texts by this.
void UIGuildBuffListItem::setData(int slotnum, int buff_level) {
    // Cleared first, because the row may be drawn again with another level and a lookup that finds
    // nothing assigns nothing.
    currBuffinfo = nullptr;
    upgradeinfo = nullptr;
    slotNum = slotnum;
    curBuff_level = buff_level;
    for (const auto& row : GetTable<XML_GameData_Table>()->GuildBuffs()) {
        if (row.buff_slot != slotnum) continue;
        if (row.buff_level == buff_level) currBuffinfo = &row;
        if (row.buff_level == buff_level + 1) upgradeinfo = &row;
    }
    if (currBuffinfo) {
        costGold = currBuffinfo->buy_gold;
        costPoint = currBuffinfo->buy_guild_point;
        for (const Ref<Label>& label : {payGoldLabel, onlyPayGoldLabel}) {
            label->SetText(CommonUtil::ConvertValueStringFormat(costGold));
        }
        for (const Ref<Label>& label : {payPointLabel, onlyPayPointLabel}) {
            label->SetText(CommonUtil::ConvertValueStringFormat(costPoint));
        }
        icon->SetSprite(currBuffinfo->icon_name);
    }
    if (upgradeinfo) {
        costUpGold = upgradeinfo->cost_upgrade_gold;
        costUpRed = upgradeinfo->cost_upgrade_diamond;
        for (const Ref<Label>& label : {upGoldCostLabel, onlyupGoldCostLabel}) {
            label->SetText(CommonUtil::ConvertValueStringFormat(costUpGold));
        }
        for (const Ref<Label>& label : {upRedCostLabel, onlyupRedCostLabel}) {
            label->SetText(CommonUtil::ConvertValueStringFormat(costUpRed));
        }
        icon->SetSprite(upgradeinfo->icon_name);
    }

    const Shared<GuildMember> own = GuildManager::instance->PlayerGuildMemberData;
    const bool mayUpgrade = own && own->Rank >= GR_HEAD_KNIGHT;
    // At most one layout is shown: buying alone, upgrading alone, or both together through upBtn
    // and payRoot. A head knight sees both while a current and a next level exist, only buying at
    // the top level and only upgrading before the first level; a lower rank sees buying or
    // nothing.
    onlyBuy->SetActive(currBuffinfo && (!mayUpgrade || !upgradeinfo));
    upBtn->SetActive(mayUpgrade && currBuffinfo && upgradeinfo);
    payRoot->SetActive(mayUpgrade && currBuffinfo && upgradeinfo);
    onlyUpBtn->SetActive(mayUpgrade && !currBuffinfo && upgradeinfo);

    const std::string level = std::to_string(buff_level);
    if (currBuffinfo) {
        nameLabel->SetText("Lv." + level + " " + currBuffinfo->desc);
        infoLabel->SetText(currBuffinfo->ui_desc);
        nextinfoLabel->SetText(upgradeinfo ? "Lv." + std::to_string(buff_level + 1) + " " + upgradeinfo->desc +
                                                 NeededLevel(*upgradeinfo)
                                           : "");
        effectLabel->SetText(upgradeinfo ? upgradeinfo->ui_desc : "");
    } else if (upgradeinfo) {
        // This branch presents the first level in place of a current one; its needed guild level
        // goes into the name, and the texts for a following level are emptied.
        nameLabel->SetText("Lv.1 " + upgradeinfo->desc + NeededLevel(*upgradeinfo));
        infoLabel->SetText(upgradeinfo->ui_desc);
        nextinfoLabel->SetText("");
        effectLabel->SetText("");
    }
}

// RefuseWithoutMoney answers true when it has turned the player down, which ends the click before
// any question. The callback passes as a name, so it must match one registered in Describe.
void UIGuildBuffListItem::buyGoldBuff() {
    if (RefuseWithoutMoney("payt_gold", costGold)) return;
    AskToBuy("골드", costGold, "sendBuyBuffGold");
}

void UIGuildBuffListItem::buyPointBuff() {
    if (RefuseWithoutMoney("payt_guild_coin", costPoint)) return;
    AskToBuy("길드 포인트", costPoint, "sendBuyBuffPoint");
}

void UIGuildBuffListItem::sendBuyBuffGold() {
    Network_Send::instance->C2G_Guild_Buff_Buy(slotNum, PAYT_GOLD);
}

void UIGuildBuffListItem::sendBuyBuffPoint() {
    Network_Send::instance->C2G_Guild_Buff_Buy(slotNum, PAYT_GUILD_COIN);
}

// The guild pays here, so its own gold and diamonds are tested, then its level; the first shortage
// found gives the only message. Without a next level the click does nothing.
void UIGuildBuffListItem::upgradeBuff() {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild || !upgradeinfo) return;
    if (guild->Gold < costUpGold) return CommonUtil::OpenWarningMsg(kTooLittleGold);
    if (guild->RedDiamond < costUpRed) return CommonUtil::OpenWarningMsg(kTooLittleDiamonds);
    if (guild->Level < upgradeinfo->limit_level) {
        return CommonUtil::OpenWarningMsg(kGuildLevel, upgradeinfo->limit_level, false);
    }
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kUpgradeQuestion), "sendUpgradeBuff", &GetNode(),
                                 UIMessageBox_TwoButton::TwoButtonType::OK, "길드 버프 업그레이드");
}

void UIGuildBuffListItem::sendUpgradeBuff() {
    // The request names the level to reach: from level 3 it asks for 4.
    Network_Send::instance->C2G_Guild_Buff_Upgrade(slotNum, curBuff_level + 1);
}

// Refuses when the player already carries the buff of the current level; otherwise asks, and
// leaves the sending to the named callback.
void UIGuildBuffListItem::AskToBuy(std::string_view currency, int price, std::string_view callback) {
    const Shared<ObjectData> self = LocalObject();
    if (currBuffinfo && self && self->isHaveBuff(currBuffinfo->buff_index)) {
        return CommonUtil::OpenWarningMsg(kAlreadyCarried);
    }
    std::string amount = CommonUtil::ConvertValueStringFormat(price);
    // The currency text doubles as the test for gold, so this literal must stay the same as the
    // one buyGoldBuff passes.
    if (currency == "골드") amount += "원";
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kBuyQuestion, currency, amount), std::string(callback),
                                 &GetNode(), UIMessageBox_TwoButton::TwoButtonType::OK, "길드 버프 구매");
}

void UIGuildBuffList::Describe(Type<UIGuildBuffList>& type) {
    type.Field("listGrid", &UIGuildBuffList::listGrid);
}

void UIGuildBuffList::setData() {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild) return;
    // Slots count from 1 and the array from 0: slot 3 takes levels[2], which is Buff3, and its row
    // is named Slot3.
    const std::array<int, kSlots> levels = {guild->Buff1, guild->Buff2, guild->Buff3, guild->Buff4};
    const std::array<int, kSlots> slots = {1, 2, 3, 4};
    gbuffitemList.Show(
        slots, [&](UIGuildBuffListItem& row, int slot) { row.setData(slot, levels[static_cast<size_t>(slot - 1)]); },
        [](int slot) { return "Slot" + std::to_string(slot); });
    listGrid->RepositionAndRewind();
}

}  // namespace halcyra
