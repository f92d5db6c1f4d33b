/*
 * Builds the client's item requests: a C2G_ITEM header with a protocol code, then the fields in
 * the order of the chained calls, then Send. The methods return nothing and leave the items
 * themselves unchanged. Both shop purchases share one request, and the single and the bundled sale
 * share one code.
 */
#include "base/log.h"
#include "modes/quests/quest_manager.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/item_protocol.h"

namespace halcyra {

void Network_Send::C2G_ITEM_Packet(ITEM_PROTOCOL protocol, int Src_Inventory, int Src_SlotNumber, int Target_Inventory,
                                   int Target_SlotNumber) {
    Request(C2G_ITEM, protocol)
        .Byte(Src_Inventory)
        .Short(Src_SlotNumber)
        .Byte(Target_Inventory)
        .Short(Target_SlotNumber)
        .Send();
}

void Network_Send::C2G_ITEM_USE_Packet(int64_t iid, int inventory, int slot_Number, int index) {
    // Quests hear of the use before the request goes out, without waiting for the server's answer.
    // They get the item index, which the request itself does not carry.
    QuestManager::instance->itemUse(index);
    Request(C2G_ITEM, IP_USE).Item(iid, inventory, slot_Number).Send();
}

void Network_Send::C2G_ITEMBUY_SHOP_Packet(int npc_oid, int store_index, int goods_index, int num) {
    constexpr int kKindsOfGoods = 1;
    Request(C2G_ITEM, IP_BUY_STORE)
        .Int32(npc_oid)
        .Int32(store_index)
        .Byte(kKindsOfGoods)
        .Int32(goods_index)
        .Int32(num)
        .Send();
}

void Network_Send::C2G_ITEMBUY_NPCSHOP_Packet(int /*npc_oid*/, int store_index, int goods_index, int num) {
    // The NPC's id is dropped and 0 is sent in its place; otherwise this is the plain shop
    // purchase.
    C2G_ITEMBUY_SHOP_Packet(0, store_index, goods_index, num);
}

void Network_Send::C2G_ITEM_SELL_Packet(int SellCount, int64_t iid, int inventory, int slot_Number, int count) {
    Request request(C2G_ITEM, IP_SELL);
    request.Byte(SellCount);
    request.Item(iid, inventory, slot_Number).Int32(count).Send();
    LogDebug("Selling {} of item {}", count, iid);
}

void Network_Send::C2G_ITEM_SELL_BUNDLE_Packet(const ItemList& list) {
    Request(C2G_ITEM, IP_SELL).CountedStacks(list).Send();
}

void Network_Send::C2G_INVENSLOT_EXTEND_Packet(int slot_count) {
    Request(C2G_ITEM, IP_EXSLOT).Short(slot_count).Send();
}

void Network_Send::C2G_Item_Lock(const ItemData& data) {
    // For an item of the GENERAL tab nothing is sent.
    if (data.maintype == INVEN_TAB_TYPE::GENERAL) return;
    // Sends the wanted state, the opposite of the present one: 0 for a locked item, 1 for an
    // unlocked one.
    Request(C2G_ITEM, IP_LOCK).Item(data).Byte(!data.IsLocked()).Send();
}

}  // namespace halcyra
