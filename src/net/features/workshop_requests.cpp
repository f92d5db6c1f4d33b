/*
 * Sends the requests that level, enchant, promote, combine, reroll, decompose, unbind and inherit
 * items. Levelling, enchanting and promotion start from a shared opening that names the kind of
 * item; the others write their items directly after the sub-code or a leading byte. Material lists
 * go out either with their own length or after a count that the caller supplies. The item records
 * are read and never changed here.
 */
#include "base/log.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/item_protocol.h"

namespace halcyra {
namespace {

// The start of the requests that level, enchant or promote an item.
Request Upgrade(ITEM_PROTOCOL code, const ItemData& item) {
    // Weapon is the fallback: an item whose maintype is neither armour nor accessory is sent as
    // LBT_WEAPON.
    LEVELUP_BASE_TYPE baseType = LBT_WEAPON;
    if (item.maintype == INVEN_TAB_TYPE::ARMOR) baseType = LBT_ARMOR;
    if (item.maintype == INVEN_TAB_TYPE::ACCESSORY) baseType = LBT_ACCESSORY;
    Request request(C2G_ITEM, code);
    // Byte comes from WritePacketHelper, which knows nothing of items, so the request has a name
    // and Item is called on it in a separate statement.
    request.Byte(baseType);
    return request.Item(item);
}

}  // namespace

// After the shared opening come the level, nLastValue and the counted materials. An empty list
// still writes its length, 0. The result is whatever Send reports.
bool Network_Send::C2G_Item_Levelup_Request(const ItemData& src_item, int level, int nLastValue, const ItemList& list) {
    Request request = Upgrade(IP_LEVEL_UP, src_item);
    request.Byte(level).Int32(nLastValue);
    return request.CountedStacks(list).Send();
}

// The caller picks the sub-code, so several kinds of enchant can share this body.
bool Network_Send::C2G_Item_Enchant_Request(ITEM_PROTOCOL protocol, const ItemData& src_item,
                                            const ItemList& maprh_list, const ItemList& scroll_list, int scroll_count) {
    LogDebug("ENCHANT = {}MARPH = {}/ Scroll = {}", src_item.itemEnchat_Level, maprh_list.size(), scroll_count);
    Request request = Upgrade(protocol, src_item);
    // The two lists are counted differently: the first by its own length, the second by
    // scroll_count, which is written as given and not compared with scroll_list. With two entries
    // in maprh_list and a scroll_count of 1, the bytes run 2, two stacks, 1, then the scrolls.
    request.CountedStacks(maprh_list).Byte(scroll_count);
    return request.Stacks(scroll_list).Send();
}

void Network_Send::C2G_Item_Promotion_Request(const ItemData& src_item, const ItemList& ston_list, int ston_count) {
    Request request = Upgrade(IP_GRADE_UP, src_item);
    // Stacks writes no length, so this byte is the one count of the stones in the body.
    request.Byte(ston_count);
    request.Stacks(ston_list).Send();
}

void Network_Send::C2G_Item_Compose_Request(const ItemData& data, const ItemData& raw_data) {
    Request(C2G_ITEM, IP_COMPOUND).Item(data).Item(raw_data).Send();
}

// The same body as C2G_Item_Compose_Request under another sub-code.
void Network_Send::C2G_Item_Compose_Request2(const ItemData& data, const ItemData& raw_data) {
    Request(C2G_ITEM, IP_COMPOUND_2).Item(data).Item(raw_data).Send();
}

void Network_Send::C2G_Item_OptionChange_All(const ItemData& data) {
    Request(C2G_ITEM, IP_SUB_OPTION_CHANGE_ALL).Item(data).Send();
}

void Network_Send::C2G_Item_OptionChange_Select(const ItemData& data, int slot_number) {
    Request(C2G_ITEM, IP_SUB_OPTION_CHANGE_SELECT).Item(data).Byte(slot_number).Send();
}

void Network_Send::C2G_Item_Transcend(const ItemData& data, const ItemData& raw_data) {
    Request(C2G_ITEM, IP_TRANSCEND).Item(data).Item(raw_data).Send();
}

void Network_Send::C2G_Item_Transcend_Upper(const ItemData& main, const ItemData& sub, const ItemData& stone) {
    // The wire order is main, stone, sub, unlike the parameters. All three have the same type, so
    // the compiler would not notice a swap.
    Request(C2G_ITEM, IP_TRANSCEND_UPPER).Item(main).Item(stone).Item(sub).Send();
}

// Takes ids and places as plain numbers, so the caller needs no ItemData; the item comes first,
// then the stone.
void Network_Send::C2G_Item_Signature_SkillUP(int64_t itemUID, int itemInven, int itemSlot, int64_t stoneUID,
                                              int stoneInven, int stoneSlot) {
    Request(C2G_ITEM, IP_SIGNATURE_SKILL_UP)
        .Item(itemUID, itemInven, itemSlot)
        .Item(stoneUID, stoneInven, stoneSlot)
        .Send();
}

void Network_Send::C2G_Item_Decomposition_Packet(ITEM_DECOMPOSITION_TYPE type, const ItemList& dataList) {
    Request request(C2G_ITEM, IP_DECOMPOSITION);
    request.Byte(type);
    request.CountedStacks(dataList).Send();
}

void Network_Send::C2G_Item_Decomposition(const ItemList& itemList) {
    Request request(C2G_ITEM, IP_DECOMPOSITION_ITEM);
    // Fixed at 1 here, where C2G_Item_Decomposition_Packet writes the caller's type under its own
    // sub-code.
    request.Byte(1);
    request.CountedStacks(itemList).Send();
}

void Network_Send::C2G_Relase_Vested(const ItemData& vestedItem, const ItemList& scroll) {
    Request request(C2G_ITEM, IP_RELEASE_VESTED);
    // This fixed byte belongs to the layout: without it the item's fields would start one byte
    // early.
    request.Byte(0);
    request.Item(vestedItem).CountedStacks(scroll).Send();
}

bool Network_Send::C2G_Request_Item_Inheritance(const ItemData& mainitemData, const ItemData& materialItem,
                                                const ItemList& scrollDataList) {
    // The main item must come before the material, since only their order tells them apart.
    // Without scrolls the body ends in a count of 0.
    return Request(C2G_ITEM, IP_INHERITANCE).Item(mainitemData).Item(materialItem).CountedStacks(scrollDataList).Send();
}

}  // namespace halcyra
