/*
 * Carries out what players ask of their items: wearing, using, selling and locking them, and
 * enlarging the bag. Each request finds its item through Inventory and checks it before anything
 * changes. Uses are looked up in uses_ by the item's sub-type, and the handler's answer decides
 * whether one piece is consumed. Wearing moves items between IT_BASE and IT_WEAR, after which Move
 * has Attributes work the stats out anew. WearBestGear rearranges a character's items directly and
 * sends no packets.
 */
#include "sandbox/features/bag.h"

#include <algorithm>
#include <map>
#include <vector>

#include "net/protocol/etc_protocol.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

const Registration<Bag> kBag;

// Rows of the system-string table that say why a request was refused.
constexpr int kWornText = 6302;
constexpr int kCannotUseText = 6305;
constexpr int kTooManyText = 6306;
constexpr int kLockedText = 20085;

// Sends only the row's number, not the words.
void Refuse(Player& player, int text) {
    player.Send(Packet(G2C_MESSAGE).Int32(text));
}

// The first worn slot of an item's kind; SN_BASE for one that cannot be worn.
int SlotOf(const XML_Item& row) {
    // The table writes st_ where the enumeration has sn_. A name that matches no slot falls back
    // to SN_BASE, which callers take as not wearable.
    return ParseEnum<SLOT_NUMBER>(ReplaceAll(row.slot_type, "st_", "sn_")).value_or(SN_BASE);
}

// The second slot of a pair is the number right after the first, which PutOn and WearBestGear rely
// on.
bool ComesInPairs(int slot) {
    return slot == SN_EARRING || slot == SN_RING;
}

// Binds once; an item already bound sends nothing. The packet names the item's place, so inventory
// and slot must be set before the call.
void Bind(Player& player, Item& item) {
    if (item.bits & IB_VESTED) return;
    item.bits |= IB_VESTED;
    Packet bound(G2C_ITEM);
    player.Send(bound.Byte(IP_VESTED).Long(item.uid).Byte(item.inventory).Short(item.slot).Byte(0).Int32(item.bits));
}

}  // namespace

Bag::Bag(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ITEM, IP_MOVEINVEN, &Bag::Move);
    On(C2G_ITEM, IP_USE, &Bag::UseItem);
    On(C2G_ITEM, IP_SELL, &Bag::Sell);
    On(C2G_ITEM, IP_LOCK, &Bag::Lock);
    On(C2G_ITEM, IP_EXSLOT, &Bag::Extend);
    On(C2G_ETC, ETCP_UPDATE_GENDER_BIT, &Bag::ShowCostume);

    AddUse("isc_potion", std::bind_front(&Bag::Drink, this));
    AddUse("isc_buff", std::bind_front(&Bag::TakeElixir, this));
    // What Send returns decides whether the scroll is used up.
    AddUse("isc_teleport_scroll",
           [this](Player& player, const XML_Item&) { return Get<Teleports>().Send(player, Teleports::kTown); });
    // The points stand two tables away: the item's use effect leads to the book's row, whose first
    // value is the number to add.
    AddUse("isc_skill_point_book", [this](Player& player, const XML_Item& book) {
        Get<Attributes>().AddSkillPoints(player,
                                         FirstRow(FirstRow(book.use_effect)->iut_skill_point_book)->effect_value_01);
        return true;
    });
}

// Reads and writes the items in place, without adding or removing any, so the pointers gathered
// here stay valid. The caller must see to refreshing the stats and telling the client.
void Bag::WearBestGear(Character& character) const {
    // Scores an item by the battle points of its own stats alone, apart from the rest of the
    // character.
    const auto pointsOf = [&](const Item& item) {
        Stats stats;
        Get<Inventory>().AddItemStats(item, stats);
        return Get<Attributes>().BattlePoint(stats.Totals());
    };
    std::map<int, std::vector<Item*>> bySlot;
    for (Item& item : character.items) {
        // Items kept anywhere but in the bag or on the body are not considered.
        if (item.inventory != IT_BASE && item.inventory != IT_WEAR) continue;
        const XML_Item& row = Get<Inventory>().RowOf(item.index);
        const bool isGear =
            row.main_type == "ic_Weapon" || row.main_type == "ic_Armor" || row.main_type == "ic_Accessory";
        const int first = SlotOf(row);
        if (!isGear || first == SN_BASE) continue;
        if (row.userclass != XML_Item::kAnyClass && row.userclass != character.pcClass) continue;
        bySlot[first].push_back(&item);
    }
    for (auto& [first, items] : bySlot) {
        // The best first; on a tie what is worn stays.
        std::ranges::stable_sort(items, std::greater{}, [&](const Item* item) {
            return std::pair(pointsOf(*item), item->inventory == IT_WEAR);
        });
        // Two items stay for earrings and rings, one for other kinds, or fewer when there are not
        // that many.
        const size_t kept = std::min<size_t>(items.size(), ComesInPairs(first) ? 2 : 1);
        // Worn items that did not make the cut; their slots are the ones to be given up. With
        // rings A and B worn and C in the bag, ranked C, A, B, only B is listed, and C takes its
        // slot.
        std::vector<Item*> leaving;
        for (size_t i = kept; i < items.size(); ++i) {
            if (items[i]->inventory == IT_WEAR) leaving.push_back(items[i]);
        }
        for (size_t i = 0; i < kept; ++i) {
            Item& item = *items[i];
            if (item.inventory == IT_WEAR) continue;
            const int bagSlot = item.slot;
            int slot = first;
            // With the first slot of a pair taken, the second is tried before anything has to
            // leave.
            if (ComesInPairs(first) && Inventory::FindAt(character, IT_WEAR, first)) slot = first + 1;
            if (Inventory::FindAt(character, IT_WEAR, slot)) {
                // The slot is held by something outside this list, such as an item of another
                // class, so the new one stays in the bag.
                if (leaving.empty()) continue;
                // Every slot of the kind is taken: a worn item that is not kept gives its slot up.
                Item& replaced = *leaving.back();
                leaving.pop_back();
                slot = replaced.slot;
                replaced.inventory = IT_BASE;
                // The two trade places, so the swap needs no free bag slot.
                replaced.slot = bagSlot;
            }
            item.inventory = IT_WEAR;
            item.slot = slot;
            item.bits |= IB_VESTED;
        }
    }
}

void Bag::Move(Player& player, PacketReader& request) {
    const int fromInventory = request.ReadByte();
    const int fromSlot = request.ReadShort();
    const int toInventory = request.ReadByte();
    const int toSlot = request.ReadShort();

    // Only moves between bag and body are carried out; other pairs of places change nothing.
    Item* item = Inventory::FindAt(player.character, fromInventory, fromSlot);
    if (item && fromInventory == IT_BASE && toInventory == IT_WEAR) {
        PutOn(player, *item, toSlot);
    } else if (item && fromInventory == IT_WEAR && toInventory == IT_BASE) {
        // The slot the client asked for is not used: the item goes to the free slot found here,
        // and a result of 0 leaves it worn.
        if (const int slot = Get<Inventory>().FreeSlot(player.character)) TakeOff(player, *item, slot);
    }
    Get<Attributes>().Refresh(player);
}

void Bag::PutOn(Player& player, Item& item, int slot) {
    Character& character = player.character;
    const XML_Item& row = Get<Inventory>().RowOf(item.index);
    const int first = SlotOf(row);
    if (first == SN_BASE || (row.userclass != XML_Item::kAnyClass && row.userclass != character.pcClass)) return;
    // Only the second slot of a pair can be chosen; a request for any other slot lands in the
    // first.
    if (!ComesInPairs(first) || slot != first + 1) slot = first;

    // Must be looked up before the item moves, or the search could find the item itself.
    Item* replaced = Inventory::FindAt(character, IT_WEAR, slot);
    const int bagSlot = item.slot;
    const int twinSlot = slot == first ? first + 1 : first;
    item.inventory = IT_WEAR;
    item.slot = slot;
    // A client takes off the first item of the same kind when told of a new one, which would be the twin.
    if (!ComesInPairs(first) || !Inventory::FindAt(character, IT_WEAR, twinSlot)) {
        Packet worn(G2C_ITEM);
        world.Broadcast(player,
                        worn.Byte(IP_PUTON).Int32(player.oid).Long(item.uid).Int32(item.index).Byte(item.enchant));
    }
    // Costumes are not bound by wearing them.
    if (row.main_type != "ic_costume") Bind(player, item);
    Get<Inventory>().SendMoved(player, item);
    if (!replaced) return;
    replaced->inventory = IT_BASE;
    // The replaced item takes the bag slot just left, so a swap works even with a full bag.
    replaced->slot = bagSlot;
    Get<Inventory>().SendMoved(player, *replaced);
}

void Bag::TakeOff(Player& player, Item& item, int bagSlot) {
    item.inventory = IT_BASE;
    item.slot = bagSlot;
    world.Broadcast(player, Packet(G2C_ITEM).Byte(IP_PUTOFF).Int32(player.oid).Long(item.uid).Int32(item.index));
    Get<Inventory>().SendMoved(player, item);
}

void Bag::UseItem(Player& player, PacketReader& request) {
    const Item* item = Inventory::ReadReference(player, request);
    if (!item) return;
    // Its use may add items, and so move it.
    const int64_t uid = item->uid;
    const XML_Item& row = Get<Inventory>().RowOf(item->index);
    const auto use = uses_.find(row.sub_type);
    if (use == uses_.end()) return Refuse(player, kCannotUseText);
    // A handler that returns false, such as Drink for a dead player, costs nothing.
    if (!use->second(player, row)) return;
    // Looked up again by uid; if the use itself removed the item, there is nothing left to
    // consume.
    if (Item* used = Inventory::Find(player.character, uid)) Get<Inventory>().Consume(player, *used, 1);
}

// Where the client plays by itself it also heals by itself, when it sees the count fall.
bool Bag::Drink(Player& player, const XML_Item& potion) {
    if (player.IsDead()) return false;
    // Returns true without healing, so that the potion is still consumed and the client sees the
    // count fall.
    if (server.IsSinglePlay(player.zone)) return true;
    const auto effect = FirstRow(potion.use_effect);
    // SetHp clamps: a potion of 300 at 900 of 1000 health leaves 1000, and the rest is lost.
    for (const auto& health : effect->iut_potion_hp_pt) Get<Attributes>().SetHp(player, player.hp + health.value[0]);
    for (const auto& mana : effect->iut_potion_mp_pt) Get<Attributes>().SetMp(player, player.mp + mana.value[0]);
    return true;
}

bool Bag::TakeElixir(Player& player, const XML_Item& elixir) {
    const auto effect = FirstRow(FirstRow(elixir.use_effect)->iut_buff);
    Get<Buffs>().Give(player, effect->buff_index, effect->buff_level);
    return true;
}

// What can be sold is sold; the last refusal is told.
void Bag::Sell(Player& player, PacketReader& request) {
    int proceeds = 0;
    int refusal = 0;
    for (int entries = request.ReadByte(); entries > 0; --entries) {
        Item* item = Inventory::ReadReference(player, request);
        // The count is read before the entry is judged, because a refused entry must still be read
        // whole for the next one to start in the right place.
        const int count = request.ReadInt32();
        if (const int reason = SaleRefusal(item, count)) {
            refusal = reason;
            continue;
        }
        // The price is added before Consume, which may take the last piece away. Three pieces at
        // 50 add 150, and the gold for all entries is given once, after the loop.
        proceeds += count * Get<Inventory>().RowOf(item->index).sell_price;
        Get<Inventory>().Consume(player, *item, count);
    }
    if (proceeds > 0) Get<Inventory>().Give(player, kGold, proceeds, DLL_ITEM_SELL);
    if (refusal != 0) Refuse(player, refusal);
}

// Returns 0 for an item that may be sold, otherwise the text to show. The missing item is ruled
// out first, as the later checks read from it; it shares its text with a count outside 1 to the
// stack's size.
int Bag::SaleRefusal(const Item* item, int count) {
    if (!item || count < 1 || count > item->count) return kTooManyText;
    if (item->inventory != IT_BASE) return kWornText;
    return (item->bits & IB_LOCKED) ? kLockedText : 0;
}

void Bag::Lock(Player& player, PacketReader& request) {
    Item* item = Inventory::ReadReference(player, request);
    const bool locks = request.ReadByte() != 0;
    if (!item) return;
    // Changes the one bit and leaves the others, such as IB_VESTED, as they are. SaleRefusal is
    // what reads it here.
    item->bits = static_cast<int>(locks ? item->bits | IB_LOCKED : item->bits & ~IB_LOCKED);
    Packet answer(G2C_ITEM);
    player.Send(
        answer.Byte(IP_LOCK).Long(item->uid).Byte(item->inventory).Short(item->slot).Byte(locks).Int32(item->bits));
}

void Bag::Extend(Player& player, PacketReader& request) {
    const int slots = request.ReadShort();
    // The price is that of the usual step, or else of each slot.
    const int units = slots == server.Constant("gct_inventory_expand_count") ? 1 : slots;
    // If the usual step were 10, asking for 10 slots would cost one price and asking for 3 would
    // cost three.
    const int price = units * server.Constant("gct_inventory_expand_price");
    Inventory& inventory = Get<Inventory>();
    // The limit is checked before payment, so a request that goes past it costs no diamonds.
    if (inventory.BagSize(player.character) + slots > server.Constant("gct_inventory_max_num")) return;
    if (!inventory.Take(player, kRedDiamond, price)) return;
    player.character.extraBagSlots += slots;
    inventory.SendBagSize(player);
}

void Bag::ShowCostume(Player& player, PacketReader& request) {
    // Kept in the character as well as broadcast, so the choice outlasts this message.
    player.character.gender = request.ReadByte();
    world.Broadcast(player,
                    Packet(G2C_ETC).Byte(ETCP_UPDATE_GENDER_BIT).Int32(player.oid).Byte(player.character.gender));
}

}  // namespace halcyra::sandbox
