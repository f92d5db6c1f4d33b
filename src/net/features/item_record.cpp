/*
 * Turns the server's run of item fields into a record and later writes that record onto an item.
 * Read takes the leading fields and hands over to ReadGrowth for the rest, ending with the sockets
 * when the caller says they are there. ApplyTo copies the values and then derives the battle point
 * and limits. The fields carry no names or tags, so the order and width of the reads are the
 * format itself.
 */
#include "net/features/item_record.h"

#include "data/util/battle_points.h"
#include "data/util/item_rules.h"
#include "net/packet_reader.h"

namespace halcyra {

ItemRecord ItemRecord::Read(PacketReader& packet, Sockets sockets) {
    ItemRecord record;
    record.index = packet.ReadInt32();
    record.itemUID = packet.ReadLong();
    // One byte of the run goes unused. Without the skip, itemBit and the fields behind it would be
    // read one byte early.
    packet.Skip(1);
    record.itemBit = packet.ReadInt32();
    record.itemCount = packet.ReadInt32();
    record.inventory = packet.ReadByte();
    record.slotNum = packet.ReadShort();
    record.itemData = packet.ReadInt32();
    record.ReadGrowth(packet, sockets);
    return record;
}

void ItemRecord::ReadGrowth(PacketReader& packet, Sockets sockets) {
    itemGrade = packet.ReadByte();
    itemLevel = packet.ReadByte();
    itemTrans_Count = packet.ReadByte();
    itemTrans_Bonus = packet.ReadByte();
    itemExp = packet.ReadInt32();
    itemEnchat_Level = packet.ReadByte();
    itemProperty_Level = packet.ReadByte();
    for (ItemOption& option : options) {
        option.attr = packet.ReadByte();
        option.value = packet.ReadInt32();
    }
    Skill_Index = packet.ReadInt32();
    Skill_level = packet.ReadByte();
    Skill_Bonus = packet.ReadByte();
    // Nothing read here tells whether sockets follow, so the caller must know. On this return
    // socketContents stays as it was, which is empty for a fresh record.
    if (sockets == Sockets::Absent) return;
    socketContents = decltype(ItemData::sockets){};
    for (int64_t& socket : *socketContents) socket = packet.ReadLong();
}

void ItemRecord::ApplyTo(ItemData& item) const {
    item.SetIndex(index);
    item.itemUID = itemUID;
    item.itemBit = itemBit;
    item.itemCount = itemCount;
    item.SetInventory(inventory);
    item.slotNum = slotNum;
    item.itemData = itemData;
    item.itemGrade = itemGrade;
    item.itemLevel = itemLevel;
    item.itemTrans_Count = itemTrans_Count;
    item.itemTrans_Bonus = itemTrans_Bonus;
    item.itemExp = itemExp;
    item.itemEnchat_Level = itemEnchat_Level;
    item.itemProperty_Level = itemProperty_Level;
    item.options = options;
    item.Skill_Index = Skill_Index;
    item.Skill_level = Skill_level;
    item.Skill_Bonus = Skill_Bonus;
    if (socketContents) item.sockets = *socketContents;

    // Runs after the copies because it works on the whole item. The limits below use item.grade,
    // which is a different field from the itemGrade copied above.
    item.BattlePoint = CommonUtil::GetItemBattlePoint(item);
    item.itemLevelMAX = CommonUtil::GetItemLevel_Max(item.grade, itemTrans_Count);
    item.itemEnchantMax = CommonUtil::GetItemEnchant_Max(item.grade);
}

}  // namespace halcyra
