/*
 * Builds items from the item table's rows, keeps them in a character's item list and reports
 * changes to the player's client. RowOf supplies the row, Make builds an item from it, and Place
 * gives it a slot in the list before Give reports it. Take checks the amount first and leaves the
 * work to Consume, which lowers counts or erases records. Bag, worn and money items share one list
 * and differ by their inventory field. Adding or erasing an item can move the others, so no
 * reference into the list may be kept across either.
 */
#include "sandbox/features/inventory.h"

#include <algorithm>

#include "data/tables/attribute_keys.h"
#include "data/tables/game_data_table.h"
#include "data/tables/skill_table.h"
#include "net/protocol/item_protocol.h"

namespace halcyra::sandbox {
namespace {

const Registration<Inventory> kInventory;

constexpr int kSocketCount = 6;

struct Gift {
    int index;
    int count;
};

// Generous, so that every screen has something to try. The spirit's card is the one that the client uses on its own
// at the first entry, so a new player owns the guardian that the book's guide teaches.
constexpr Gift kStartingBag[] = {
    {kGold, 100'000}, {kRedDiamond, 3000}, {kBlueDiamond, 1000}, {15001, 50}, {15101, 50}, {15201, 3}, {102, 1},
    {171, 1},         {13001, 10},         {13002, 10},          {13082, 5},  {13081, 3},  {11001, 3}, {11002, 2},
    {12011, 1},       {12055, 1},
};
static_assert(kStartingBag[std::size(kStartingBag) - 1].index == kStarterGuardianCard);
constexpr std::pair<int, SLOT_NUMBER> kStartingArmour[] = {{111, SN_CHEST}, {131, SN_BOOTS}};

bool IsMoney(const XML_Item& row) {
    return row.main_type == "ic_money";
}

// Picks the rate column that fits the item's main type. A missing rate row and any other main type
// give 0, so the item just keeps its base values.
template <class RateRow>
int GainOf(Row<RateRow> rates, const XML_Item& row) {
    if (!rates) return 0;
    if (row.main_type == "ic_Weapon") return rates->main_attr_up_per_by_weapon;
    if (row.main_type == "ic_Armor") return rates->main_attr_up_per_by_armor;
    return row.main_type == "ic_Accessory" ? rates->main_attr_up_per_by_accessory : 0;
}

// Carries the count that is left after the change, not the difference, so the item must be changed
// before this is called.
Packet CountPacket(ITEM_PROTOCOL code, DB_LLOG cause, const Item& item) {
    return Packet(G2C_ITEM)
        .Byte(code)
        .Byte(cause)
        .Long(item.uid)
        .Byte(item.inventory)
        .Short(item.slot)
        .Int32(item.count);
}

}  // namespace

void WriteItemRecord(Packet& packet, const Item& item, int grade, bool withSockets) {
    packet.Int32(item.index).Long(item.uid).Byte(0).Int32(item.bits).Int32(item.count);
    packet.Byte(item.inventory).Short(item.slot).Int32(0);
    packet.Byte(grade).Byte(item.level).Byte(item.transcendCount).Byte(item.transcendBonus).Int32(item.exp);
    packet.Byte(item.enchant).Byte(0);
    for (int i = 0; i < Item::kOptionCount; ++i) packet.Byte(item.optionCodes[i]).Int32(item.optionValues[i]);
    packet.Int32(item.skill).Byte(item.skillLevel).Byte(item.skillBonus);
    // Sockets are written as empty, one zero Long each; without withSockets the record ends at the
    // skill fields.
    for (int i = 0; withSockets && i < kSocketCount; ++i) packet.Long(0);
}

const XML_Item& Inventory::RowOf(int index) const {
    const auto row = Table<XML_Item_Table>().Find(index);
    if (!row) throw Error(Format("there is no item {0}", index));
    return *row;
}

// The item gets its uid here but no place: Place or OnCreate sets inventory and slot afterwards.
Item Inventory::Make(int index, int count) {
    const XML_Item& row = RowOf(index);
    Item item{.uid = server.roster.NewId(), .index = index, .count = count};
    DrawOptions(item, row);
    // The signature skill is the kRage row of the class that the item's row names. It is looked up
    // for any item but put on weapons only.
    const auto signature = FindRow(Table<XML_Skill_Table>().skill, [&](const XML_Skill& skill) {
        return skill._default == XML_Skill::kRage && skill.class_type == row.userclass;
    });
    if (signature && row.main_type == "ic_Weapon") {
        item.skill = signature->index;
        item.skillLevel = 1;
    }
    return item;
}

void Inventory::DrawOptions(Item& item, const XML_Item& row, RandomSource& random) const {
    std::vector<const XML_GameData_item_sub_attr_infoData*> choices;
    for (const auto& option : Table<XML_GameData_Table>().ItemOptions()) {
        if (option.slot_type == row.slot_type) choices.push_back(&option);
    }
    // A grade brings one line fewer than its number: grade 1 none, grade 3 two, as long as
    // kOptionCount and the options for the slot type allow it.
    for (int line = 0; line < std::min(row.grade - 1, Item::kOptionCount) && !choices.empty(); ++line) {
        const auto chosen = choices.begin() + random.Int(0, static_cast<int>(choices.size()));
        item.optionCodes[line] = AttributeCodeOf((*chosen)->attr);
        // The upper bound of Int is exclusive, hence the + 1 that lets the maximum itself be
        // drawn.
        item.optionValues[line] = random.Int((*chosen)->Min(row.grade), (*chosen)->Max(row.grade) + 1);
        // A chosen option leaves the list, so no table entry is drawn twice for one item.
        choices.erase(chosen);
    }
}

// Swaps the prefix and searches by sub type, so "payt_x" finds the item row whose sub type is
// "isc_x".
int Inventory::CurrencyOf(std::string_view paymentType) const {
    const auto row =
        FindRow(Table<XML_Item_Table>().item, &XML_Item::sub_type, ReplaceAll(paymentType, "payt_", "isc_"));
    return row ? row->index : 0;
}

Item* Inventory::Find(Character& character, int64_t uid) {
    const auto found = std::ranges::find(character.items, uid, &Item::uid);
    return found == character.items.end() ? nullptr : &*found;
}

Item* Inventory::FindAt(Character& character, int inventory, int slot) {
    const auto found = std::ranges::find_if(
        character.items, [&](const Item& item) { return item.inventory == inventory && item.slot == slot; });
    return found == character.items.end() ? nullptr : &*found;
}

// The request also names a place, which is read only to move the reader past it. The uid alone
// decides, and the place that the server holds stays the valid one.
Item* Inventory::ReadReference(Player& player, PacketReader& request) {
    const int64_t uid = request.ReadLong();
    request.ReadByte();
    request.ReadShort();
    return Find(player.character, uid);
}

// Worn pieces are left out, so that Take neither counts on them nor uses them up. Take's own
// search must keep the same condition.
int Inventory::Count(const Character& character, int index) {
    int count = 0;
    for (const Item& item : character.items) {
        if (item.index == index && item.inventory != IT_WEAR) count += item.count;
    }
    return count;
}

int Inventory::BagSize(const Character& character) const {
    return server.Constant("gct_inventory_default_num") + character.extraBagSlots;
}

// Bag slots count from 1, which leaves 0 free to mean that there is none. The lowest empty slot
// wins.
int Inventory::FreeSlot(Character& character) const {
    for (int slot = 1, size = BagSize(character); slot <= size; ++slot) {
        if (!FindAt(character, IT_BASE, slot)) return slot;
    }
    return 0;
}

Item* Inventory::Give(Player& player, int index, int count, DB_LLOG cause) {
    const XML_Item& row = RowOf(index);
    // Items that do not stack are made one by one, each with its own uid and option draw. The
    // result is that of the last one, and null for a count of 0.
    if (row.nps <= 1) {
        Item* last = nullptr;
        for (int i = 0; i < count; ++i) last = Give(player, Make(index), cause);
        return last;
    }

    std::vector<Item>& items = player.character.items;
    const auto stack = std::ranges::find(items, index, &Item::index);
    if (stack == items.end()) return Give(player, Make(index, std::min(count, row.nps)), cause);
    // A stack grows no further than the row's nps: with nps 100 and 95 owned, a gift of 10 adds 5.
    stack->count += std::min(count, row.nps - stack->count);
    player.Send(CountPacket(IP_PLUSNUM, cause, *stack));
    return &*stack;
}

// The packet is built from the placed record, since the slot is known only after Place.
Item* Inventory::Give(Player& player, Item item, DB_LLOG cause) {
    Item* placed = Place(player.character, item);
    if (placed) player.Send(RecordPacket(IP_INSERT, cause, *placed));
    return placed;
}

// Money goes to slot 0 of its own inventory and so fits even when the bag is full. Anything else
// needs a free slot; without one the list stays as it was and the result is null.
Item* Inventory::Place(Character& character, Item item) {
    const bool isMoney = IsMoney(RowOf(item.index));
    item.inventory = isMoney ? IT_MONEY : IT_BASE;
    item.slot = isMoney ? 0 : FreeSlot(character);
    return isMoney || item.slot != 0 ? &character.items.emplace_back(item) : nullptr;
}

// The whole amount is checked before the first item is touched, so a refusal changes nothing. A
// count of 0 succeeds and takes nothing.
bool Inventory::Take(Player& player, int index, int count) {
    if (count < 0 || Count(player.character, index) < count) return false;
    while (count > 0) {
        // Searched anew on each round, because Consume may have erased the item of the round
        // before. For three pieces that do not stack, the loop runs three times and erases one
        // each time.
        Item& item = *std::ranges::find_if(player.character.items, [&](const Item& owned) {
            return owned.index == index && owned.inventory != IT_WEAR;
        });
        const int taken = std::min(count, item.count);
        Consume(player, item, taken);
        count -= taken;
    }
    return true;
}

// A currency keeps its record at 0.
void Inventory::Consume(Player& player, Item& item, int count) {
    item.count -= std::min(count, item.count);
    if (item.count > 0 || item.inventory == IT_MONEY) return player.Send(CountPacket(IP_MINUSNUM, DLL_ITEM_USE, item));
    // The packet reads the item, so it has to be built before the record is erased.
    player.Send(
        Packet(G2C_ITEM).Byte(IP_DELETE).Byte(DLL_ITEM_USE).Long(item.uid).Byte(item.inventory).Short(item.slot));
    // The uid is copied into the lambda because item refers into the list that erase_if is
    // shifting.
    std::erase_if(player.character.items, [uid = item.uid](const Item& owned) { return owned.uid == uid; });
}

void Inventory::SendMoved(Player& player, const Item& item) const {
    player.Send(RecordPacket(IP_INSERT, DLL_ITEM_MOVE, item));
}

void Inventory::SendUpdate(Player& player, const Item& item) const {
    player.Send(RecordPacket(IP_UPDATE_INFO, DLL_ITEM_INSERT, item));
}

// Sends only the slots beyond the default number, which BagSize adds on the server's side.
void Inventory::SendBagSize(Player& player) const {
    player.Send(Packet(G2C_ITEM).Byte(IP_EXSLOT).Byte(1).Short(player.character.extraBagSlots));
}

// Every code but IP_INSERT carries the sockets, so SendMoved leaves them out while SendUpdate and
// OnLoad include them.
Packet Inventory::RecordPacket(int code, DB_LLOG cause, const Item& item) const {
    Packet packet(G2C_ITEM);
    WriteItemRecord(packet.Byte(code).Byte(cause), item, RowOf(item.index).grade, code != IP_INSERT);
    return packet;
}

void Inventory::OnCreate(Character& character) {
    const auto wear = [&](int index, int slot) {
        // This reference holds only until the next item is added, so the worn place is set at
        // once.
        Item& item = character.items.emplace_back(Make(index));
        item.inventory = IT_WEAR;
        item.slot = slot;
        item.bits = IB_VESTED;
    };
    const auto weapon = FindRow(Table<XML_Item_Table>().item, [&](const XML_Item& row) {
        return row.main_type == "ic_Weapon" && row.userclass == character.pcClass && row.grade == 1;
    });
    // The item table must have a grade 1 weapon for the character's class, and below a weapon
    // costume for it, as both rows are used without a test.
    wear(weapon->index, SN_WEAPON);
    for (const auto& [index, slot] : kStartingArmour) wear(index, slot);

    Place(character, Make(weapon->gradeup_item_index));
    const auto weaponCostume = FindRow(Table<XML_Item_Table>().item, [&](const XML_Item& row) {
        return row.sub_type == "isc_weapon_costume" && row.userclass == character.pcClass;
    });
    Place(character, Make(weaponCostume->index));
    for (const auto [index, count] : kStartingBag) Place(character, Make(index, count));
}

// The bag's size comes first: the client has no slots before it.
void Inventory::OnLoad(Player& player) {
    // Items whose index has no row are dropped before anything is sent, since RowOf would throw
    // for them in RecordPacket.
    std::erase_if(player.character.items, [&](const Item& item) { return !Table<XML_Item_Table>().Find(item.index); });
    SendBagSize(player);
    for (const Item& item : player.character.items) player.Send(RecordPacket(IP_LOAD, DLL_ITEM_INSERT, item));
}

void Inventory::AddStats(Character& character, Stats& stats) {
    for (const Item& item : character.WornItems()) AddItemStats(item, stats);
}

void Inventory::AddItemStats(const Item& item, Stats& stats) const {
    const auto& rules = Table<XML_GameData_Table>();
    const auto row = Table<XML_Item_Table>().Find(item.index);
    if (!row) return;
    // Both gains are shares of the base value and are added, not compounded: a value of 1000 with
    // gains of a tenth and a twentieth gives 1000 + 100 + 50 = 1150.
    const int enchantGain =
        GainOf(FindRow(rules.ItemEnchants(), &XML_GameData_item_enchant_infoData::enchant_level, item.enchant), *row);
    const int levelGain = GainOf(FindRow(rules.ItemLevels(), &XML_GameData_levelup_infoData::level, item.level), *row);
    for (size_t i = 0; i < row->main.size(); ++i) {
        const int value = row->value[i];
        stats.Add(row->main[i], value + Share(value, enchantGain) + Share(value, levelGain));
    }
    // Option lines count as drawn; enchanting and levelling do not raise them.
    for (int i = 0; i < Item::kOptionCount; ++i) stats.Add(item.optionCodes[i], item.optionValues[i]);
}

}  // namespace halcyra::sandbox
