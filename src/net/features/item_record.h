// The run of fields in which the server describes one owned item.
#pragma once

#include <optional>

#include "data/records/item_data.h"

namespace halcyra {

class PacketReader;

// Reading and applying are two steps, so that a short packet changes no item.
struct ItemRecord {
    enum class Sockets { Absent, Present };

    static ItemRecord Read(PacketReader& packet, Sockets sockets);
    // The part from the grade on, for packets that have other fields in front of it.
    void ReadGrowth(PacketReader& packet, Sockets sockets);
    // Also works out the item's battle point and limits.
    void ApplyTo(ItemData& item) const;

    int index = 0;
    int64_t itemUID = 0;
    int itemBit = 0;
    int itemCount = 0;
    uint8_t inventory = IT_BASE;
    uint16_t slotNum = 0;
    int itemData = 0;

    uint8_t itemGrade = 0;
    uint8_t itemLevel = 0;
    uint8_t itemTrans_Count = 0;
    uint8_t itemTrans_Bonus = 0;
    int itemExp = 0;
    uint8_t itemEnchat_Level = 0;
    uint8_t itemProperty_Level = 0;
    decltype(ItemData::options) options;
    int Skill_Index = 0;
    uint8_t Skill_level = 0;
    uint8_t Skill_Bonus = 0;
    // Without them an item keeps the ones it has.
    std::optional<decltype(ItemData::sockets)> socketContents;
};

}  // namespace halcyra
