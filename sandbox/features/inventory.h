// What a character owns: the starting kit, giving and taking items and money, and the stats of what is worn.
#pragma once

#include "base/random.h"
#include "data/tables/item_table.h"
#include "sandbox/feature.h"

namespace halcyra::sandbox {

inline constexpr int kGold = 14001;
inline constexpr int kRedDiamond = 14002;
inline constexpr int kBlueDiamond = 14003;
// A new character's guardian card that the client uses on its own at the first entry.
inline constexpr int kStarterGuardianCard = 12055;

// The item record of the item packets. An insert leaves the sockets out.
void WriteItemRecord(Packet& packet, const Item& item, int grade, bool withSockets);

class Inventory final : public Feature {
public:
    using Feature::Feature;

    // Throws for an unknown index.
    const XML_Item& RowOf(int index) const;
    // A new item that nobody owns yet, with its options and signature skill drawn.
    Item Make(int index, int count = 1);
    // Draws the option lines that the item's grade has.
    void DrawOptions(Item& item, const XML_Item& row) { DrawOptions(item, row, server.random); }
    // The same with another source, so that a draw can leave the server's luck as it was.
    void DrawOptions(Item& item, const XML_Item& row, RandomSource& random) const;
    // The currency of a "payt_" word; 0 for one that is not an item.
    int CurrencyOf(std::string_view paymentType) const;

    // Null when there is none. The pointer lasts until an item is added or removed.
    static Item* Find(Character& character, int64_t uid);
    static Item* FindAt(Character& character, int inventory, int slot);
    // Reads a request's item reference.
    static Item* ReadReference(Player& player, PacketReader& request);
    static int Count(const Character& character, int index);
    int BagSize(const Character& character) const;
    // 0 when the bag is full.
    int FreeSlot(Character& character) const;

    // Onto its stack, or into the bag. Gives the last item that grew or was added; null when the bag was full.
    // The causes that clients act on are DLL_ITEM_MONSTER_DROP, which they announce, and DLL_ITEM_MOVE.
    Item* Give(Player& player, int index, int count = 1, DB_LLOG cause = DLL_ITEM_INSERT);
    Item* Give(Player& player, Item item, DB_LLOG cause = DLL_ITEM_INSERT);
    // False, and nothing is taken, when there are fewer.
    bool Take(Player& player, int index, int count);
    void Consume(Player& player, Item& item, int count);

    // After a change of place, and after a change to anything else.
    void SendMoved(Player& player, const Item& item) const;
    void SendUpdate(Player& player, const Item& item) const;
    void SendBagSize(Player& player) const;

    void OnCreate(Character& character) override;
    void OnLoad(Player& player) override;
    void AddStats(Character& character, Stats& stats) override;
    // What one item gives while worn.
    void AddItemStats(const Item& item, Stats& stats) const;

private:
    Item* Place(Character& character, Item item);
    Packet RecordPacket(int code, DB_LLOG cause, const Item& item) const;
};

}  // namespace halcyra::sandbox
