/*
 * Turns two answers about items from outside the bag into calls: a drop goes to the object manager
 * if the local player owns it, and a box's contents become temporary records that are announced
 * but put in no list here.
 */
#include "net/features/item_announcements.h"
#include "net/features/item_answers.h"
#include "net/packet_reader.h"
#include "world/object_manager.h"

namespace halcyra::ItemAnswers {
namespace {

ItemList ReadBoxContents(PacketReader& packet) {
    ItemList items;
    for (int left = packet.ReadShort(); left > 0; --left) {
        const auto item = MakeShared<ItemData>(packet.ReadInt32());
        item->itemCount = packet.ReadInt32();
        item->itemUID = packet.ReadLong();
        items.push_back(item);
    }
    return items;
}

}  // namespace

void Drop(PacketReader& packet) {
    packet.Skip(1);  // the kind of drop
    const int droppingOID = packet.ReadInt32();
    const int ownerOID = packet.ReadInt32();
    const int index = packet.ReadInt32();
    packet.Skip(4);
    // Answers for other owners are read and ignored.
    if (LocalObject() && LocalObject()->nOID == ownerOID) {
        ObjectManager::instance->CheckRewardItem(droppingOID, index, ownerOID);
    }
}

void RandomBoxResult(PacketReader& packet, bool isFromStore) {
    const ItemList items = ReadBoxContents(packet);
    // An empty box raises no announcement.
    if (!items.empty()) ItemAnnouncements::BoxOpened(items, isFromStore);
}

}  // namespace halcyra::ItemAnswers
