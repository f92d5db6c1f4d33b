#include "sandbox/features/workshop.h"

#include <algorithm>
#include <map>

#include "data/tables/game_data_table.h"
#include "data/tables/skill_table.h"
#include "data/util/item_rules.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_item_enchant_infoData;
using TXGameTable::XML_GameData_item_grade_infoData;

constexpr int kLegend = 5;
constexpr int kHero = 6;
constexpr int kMostDecomposed = 20;
constexpr int kShards = 10222;
constexpr int kEssences = 10227;
// The enchant rates are in millionths.
constexpr int kEnchantRateToChance = 100;

using Entry = Workshop::Entry;

std::vector<Entry> ReadEntries(PacketReader& request, int count) {
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        Entry& entry = entries.emplace_back();
        entry.uid = request.ReadLong();
        request.ReadByte();
        request.ReadShort();
        entry.count = request.ReadInt32();
    }
    return entries;
}

std::vector<Entry> ReadCountedEntries(PacketReader& request) {
    return ReadEntries(request, request.ReadByte());
}

bool IsWorn(const Item& item) {
    return item.inventory == IT_WEAR;
}

bool IsLocked(const Item& item) {
    return (item.bits & IB_LOCKED) != 0;
}

bool IsEquipment(const XML_Item& row) {
    return row.main_type == "ic_Weapon" || row.main_type == "ic_Armor" || row.main_type == "ic_Accessory";
}

int Total(const std::vector<Entry>& entries) {
    int total = 0;
    for (const Entry& entry : entries) total += entry.count;
    return total;
}

// The item reference of the answers.
Packet& WithReference(Packet& packet, const Item& item) {
    return packet.Long(item.uid).Byte(item.inventory).Short(item.slot);
}

std::string FamilyOf(const XML_Item& row) {
    if (row.main_type == "ic_Armor") return "armor";
    return row.main_type == "ic_Accessory" ? "accessory" : "weapon";
}

std::string ScrollKind(const XML_Item& row, ITEM_PROTOCOL code) {
    const std::string kind = "isc_" + FamilyOf(row) + "_enchant_scroll";
    if (code == IP_ENCHANT_BLESS) return kind + "_bless";
    return code == IP_ENCHANT_ANCIENT ? kind + "_ancient" : kind;
}

const Registration<Workshop> kWorkshop;

struct Kit {
    int index;
    int count;
};
constexpr Kit kWorkshopKit[] = {
    {103, 1},     // a helmet of the third grade
    {13011, 5},   // blessed weapon scrolls, in two stacks, the small one first taken, so that an enchant that
    {13011, 1},   // needs two scrolls takes from both
    {13021, 3},   // ancient weapon scrolls
    {13052, 10},  // protection stones
    {13031, 50},  // weapon float stones
    {13032, 30},  // armour float stones, for the helmet
    {13055, 5},   // inheritance scrolls
};
constexpr int kSkilledWeaponLevel = 3;
// Plain weapons of the lowest grades, for the level-up's pick by grade.
constexpr int kBundleGrades = 2;
constexpr int kBundleCopies = 2;

}  // namespace

Workshop::Workshop(GameServer& gameServer) : Feature(gameServer) {
    for (const int code : {IP_ENCHANT, IP_ENCHANT_BLESS, IP_ENCHANT_ANCIENT}) {
        server.Route(C2G_ITEM, code, [this, code](Player& player, PacketReader& request) {
            Enchant(player, request, static_cast<ITEM_PROTOCOL>(code));
        });
    }
    On(C2G_ITEM, IP_LEVEL_UP, &Workshop::LevelUp);
    On(C2G_ITEM, IP_COMPOUND_2, &Workshop::Compose);
    On(C2G_ITEM, IP_DECOMPOSITION_ITEM, &Workshop::Decompose);
    On(C2G_ITEM, IP_INHERITANCE, &Workshop::Inherit);
}

Item Workshop::Plain(int index, int count) const {
    return Item{.uid = server.roster.NewId(), .index = index, .count = count};
}

// Two weapons of each grade of the character's class, one bound and one whose signature skill has grown, plain ones
// of the lowest grades, and the materials of each upgrade. They take free bag places after the starting bag.
void Workshop::OnCreate(Character& character) {
    if (!givesKit) return;
    const Inventory& inventory = Get<Inventory>();
    const auto place = [&](Item item) {
        item.slot = inventory.FreeSlot(character);
        if (item.slot != 0) character.items.push_back(item);
    };
    const auto signature = FindRow(Table<XML_Skill_Table>().skill, [&](const XML_Skill& skill) {
        return skill._default == XML_Skill::kRage && skill.class_type == character.pcClass;
    });
    for (int grade = 1; grade <= kHero; ++grade) {
        const auto weapon = FindRow(Table<XML_Item_Table>().item, [&](const XML_Item& row) {
            return row.main_type == "ic_Weapon" && row.userclass == character.pcClass && row.grade == grade;
        });
        if (!weapon) continue;
        Item bound = Plain(weapon->index);
        bound.bits = IB_VESTED;
        place(bound);
        Item skilled = Plain(weapon->index);
        if (signature) {
            skilled.skill = signature->index;
            skilled.skillLevel = kSkilledWeaponLevel;
        }
        place(skilled);
        if (grade <= kBundleGrades) {
            for (int copy = 0; copy < kBundleCopies; ++copy) place(Plain(weapon->index));
        }
    }
    for (const auto [index, count] : kWorkshopKit) place(Plain(index, count));
}

bool Workshop::IsRefused(Player& player) const {
    if (refusal == 0) return false;
    Refuse(player, refusal);
    return true;
}

void Workshop::Refuse(Player& player, int text) {
    player.Send(Packet(G2C_MESSAGE).Int32(text));
}

Row<XML_GameData_item_grade_infoData> Workshop::GradeOf(const Item& item) const {
    const XML_Item& row = RowOf(item);
    return FindRow(Table<XML_GameData_Table>().ItemGrades(), [&](const XML_GameData_item_grade_infoData& grade) {
        return grade.grade == row.grade && grade.item_main_type == row.main_type;
    });
}

Row<XML_GameData_item_enchant_infoData> Workshop::EnchantRow(int enchantLevel) const {
    return FindRow(Table<XML_GameData_Table>().ItemEnchants(), &XML_GameData_item_enchant_infoData::enchant_level,
                   enchantLevel);
}

int Workshop::LevelCap(const Item& item) const {
    const auto grade = GradeOf(item);
    return (grade ? grade->levelup_max_level : 0) + item.transcendCount * server.Constant("gct_item_transcend_info", 2);
}

template <class Fits>
bool Workshop::AreHeld(Player& player, const std::vector<Entry>& entries, Fits fits) const {
    std::map<int64_t, int> counts;
    for (const Entry& entry : entries) {
        const Item* item = Inventory::Find(player.character, entry.uid);
        if (!item || entry.count < 0 || !fits(*item)) return false;
        if ((counts[entry.uid] += entry.count) > item->count) return false;
    }
    return true;
}

void Workshop::Spend(Player& player, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (Item* item = Inventory::Find(player.character, entry.uid); item && entry.count > 0) {
            Get<Inventory>().Consume(player, *item, entry.count);
        }
    }
}

void Workshop::Remove(Player& player, int64_t uid) {
    if (Item* item = Inventory::Find(player.character, uid)) Get<Inventory>().Consume(player, *item, item->count);
}

// The family word of the scrolls and stones that fit an item: "weapon", "armor" or "accessory".
void Workshop::Enchant(Player& player, PacketReader& request, ITEM_PROTOCOL code) {
    if (IsRefused(player)) return;
    request.ReadByte();  // the item's kind, which its row tells as well
    const Item* target = Inventory::ReadReference(player, request);
    const std::vector<Entry> stones = ReadCountedEntries(request);
    const std::vector<Entry> scrolls = ReadEntries(request, request.ReadByte());
    if (!target) return Refuse(player, kMissingText);
    const int64_t uid = target->uid;
    const XML_Item& row = RowOf(*target);
    const auto grade = GradeOf(*target);
    const auto next = EnchantRow(target->enchant + 1);
    if (!grade) return Refuse(player, kMissingText);
    if (!next || target->enchant >= grade->enchant_max_level) return Refuse(player, kAtTheCapText);

    const bool isAncient = code == IP_ENCHANT_ANCIENT;
    const std::string scrollKind = ScrollKind(row, code);
    const auto isScroll = [&](const Item& item) { return RowOf(item).sub_type == scrollKind; };
    const auto isStone = [&](const Item& item) { return RowOf(item).sub_type == "isc_maphr"; };
    if (!AreHeld(player, scrolls, isScroll)) return Refuse(player, kTooFewScrollsText);
    if (!AreHeld(player, stones, isStone)) return Refuse(player, kTooFewStonesText);
    if (Total(scrolls) < (isAncient ? next->cost_scroll_ancient : next->cost_scroll)) {
        return Refuse(player, kTooFewScrollsText);
    }
    if (!Get<Inventory>().Take(player, kGold, next->cost_gold)) return Refuse(player, kTooLittleGoldText);
    const bool isProtected = !stones.empty() && Total(stones) >= next->cost_maphr;
    Spend(player, scrolls);
    Spend(player, stones);

    Item& item = *Inventory::Find(player.character, uid);
    if (server.Chance((isAncient ? next->ancient_enchant_prob : next->enchant_prob) / kEnchantRateToChance)) {
        ++item.enchant;
    } else if (!isProtected) {
        item.enchant = std::max(item.enchant - 1, 0);
    }
    Packet answer(G2C_ITEM);
    WithReference(answer.Byte(code).Int32(player.oid), item).Byte(item.enchant).Byte(0);
    if (!IsWorn(item)) return player.Send(answer);
    // Others see the enchant of a worn weapon.
    world.Broadcast(player, answer);
    Get<Attributes>().Refresh(player);
}

void Workshop::LevelUp(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    request.ReadByte();
    const Item* target = Inventory::ReadReference(player, request);
    request.ReadByte();   // the level that the client worked out, which the server works out itself
    request.ReadInt32();  // and the experience left over
    const std::vector<Entry> materials = ReadCountedEntries(request);
    if (!target || materials.empty() || std::ssize(materials) > CommonUtil::DEF_ITEM_LEVELUP_RAWS_LIMIT) {
        return Refuse(player, kMissingText);
    }
    const int64_t uid = target->uid;
    const XML_Item& row = RowOf(*target);
    const auto grade = GradeOf(*target);
    const int cap = LevelCap(*target);
    if (!grade) return Refuse(player, kMissingText);
    if (target->level >= cap) return Refuse(player, kAtTheCapText);

    const std::string stoneKind = "isc_floatstone_" + FamilyOf(row);
    const auto fits = [&](const Item& item) {
        const XML_Item& material = RowOf(item);
        return item.uid != uid && !IsLocked(item) && !IsWorn(item) &&
               (material.main_type == row.main_type || material.sub_type == stoneKind);
    };
    if (!AreHeld(player, materials, fits)) return Refuse(player, kMissingText);
    int exp = 0;
    int gold = 0;
    for (const Entry& entry : materials) {
        const XML_Item& material = RowOf(*Inventory::Find(player.character, entry.uid));
        exp += material.item_levelup_exp * entry.count;
        gold += material.item_levelup_gold * entry.count;
    }
    if (!Get<Inventory>().Take(player, kGold, gold)) return Refuse(player, kTooLittleGoldText);
    Spend(player, materials);

    Item& item = *Inventory::Find(player.character, uid);
    item.exp += exp;
    while (grade->item_exp_per_level > 0 && item.level < cap && item.exp >= grade->item_exp_per_level) {
        item.exp -= grade->item_exp_per_level;
        ++item.level;
    }
    if (item.level >= cap) item.exp = 0;
    Packet answer(G2C_ITEM);
    player.Send(WithReference(answer.Byte(IP_LEVEL_UP), item).Byte(item.level).Int32(item.exp).Byte(0));
    if (IsWorn(item)) Get<Attributes>().Refresh(player);
}
void Workshop::Compose(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    const Item* main = Inventory::ReadReference(player, request);
    const Item* material = Inventory::ReadReference(player, request);
    if (!main || !material || main == material || IsWorn(*material) || IsLocked(*material)) {
        return Refuse(player, kMissingText);
    }
    const XML_Item& row = RowOf(*main);
    const auto grade = GradeOf(*main);
    const bool isPair = RowOf(*material).main_type == row.main_type && RowOf(*material).grade == row.grade;
    const bool areCapped = main->level >= LevelCap(*main) && material->level >= LevelCap(*material);
    if (!grade || !isPair || !areCapped || row.grade >= kHero || row.gradeup_item_index == 0) {
        return Refuse(player, kMissingText);
    }
    const int64_t uid = main->uid;
    const int64_t materialUID = material->uid;
    if (!Get<Inventory>().Take(player, kGold, grade->compound_cost_gold)) return Refuse(player, kTooLittleGoldText);
    Remove(player, materialUID);

    Item& item = *Inventory::Find(player.character, uid);
    const bool isComposed = server.Chance(grade->compound_prob);
    if (isComposed) {
        // The next grade has one more option line, which is drawn; the others stay.
        const Item drawn = Get<Inventory>().Make(row.gradeup_item_index);
        item.index = row.gradeup_item_index;
        for (int line = 0; line < Item::kOptionCount; ++line) {
            if (item.optionCodes[line] != 0) continue;
            item.optionCodes[line] = drawn.optionCodes[line];
            item.optionValues[line] = drawn.optionValues[line];
        }
        Get<Inventory>().SendUpdate(player, item);
    }
    Packet answer(G2C_ITEM);
    player.Send(WithReference(answer.Byte(IP_COMPOUND_2), item).Int32(0).Int32(0).Int32(isComposed ? 1 : 0));
    if (isComposed && IsWorn(item)) Get<Attributes>().Refresh(player);
}

void Workshop::Decompose(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    request.ReadByte();
    const std::vector<Entry> items = ReadCountedEntries(request);
    if (items.empty()) return Refuse(player, kMissingText);
    if (std::ssize(items) > kMostDecomposed) return Refuse(player, kTooManyText);
    const auto fits = [&](const Item& item) {
        const XML_Item& row = RowOf(item);
        return !IsWorn(item) && !IsLocked(item) && row.grade >= kLegend && IsEquipment(row);
    };
    if (!AreHeld(player, items, fits)) return Refuse(player, kMissingText);
    int cost = 0;
    int shards = 0;
    int essences = 0;
    for (const Entry& entry : items) {
        const Item& item = *Inventory::Find(player.character, entry.uid);
        const XML_Item& row = RowOf(item);
        const bool isHero = row.grade >= kHero;
        cost += isHero ? server.Constant("gct_general_2", 17) : server.Constant("gct_general_2", 18);
        const auto yield = FindRow(Table<XML_GameData_Table>().Decompositions(), [&](const auto& candidate) {
            return candidate.item_grade == row.grade && candidate.item_level == item.level;
        });
        const int epic = row.iconeffect == 1 ? 1 : 0;
        const int most = yield && InRange(yield->enchant, item.enchant) ? yield->enchant[item.enchant] : 0;
        // The row's most; an item that its rows give nothing for gives nothing.
        if (most > 0) (isHero ? essences : shards) += most + epic;
    }
    if (!Get<Inventory>().Take(player, kGold, cost)) return Refuse(player, kTooLittleGoldText);
    for (const Entry& entry : items) Remove(player, entry.uid);
    if (shards > 0) Get<Inventory>().Give(player, kShards, shards);
    if (essences > 0) Get<Inventory>().Give(player, kEssences, essences);
    player.Send(Packet(G2C_ITEM).Byte(IP_DECOMPOSITION_ITEM).Byte(0).Int32(shards).Int32(essences));
}

void Workshop::Inherit(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    const Item* main = Inventory::ReadReference(player, request);
    const Item* material = Inventory::ReadReference(player, request);
    const std::vector<Entry> scrolls = ReadCountedEntries(request);
    if (!main || !material || main == material || IsWorn(*material)) return Refuse(player, kMissingText);
    const XML_Item& row = RowOf(*main);
    const XML_Item& materialRow = RowOf(*material);
    const bool isAlike = materialRow.main_type == row.main_type && materialRow.slot_type == row.slot_type &&
                         materialRow.userclass == row.userclass && materialRow.grade <= row.grade;
    const bool isAhead = material->level > main->level || material->enchant > main->enchant;
    if (!isAlike || !isAhead) return Refuse(player, kMissingText);
    const auto cost = EnchantRow(std::max(material->enchant, 1));
    const int scrollCost = cost ? cost->cost_scroll_inheritance : 0;
    const auto isScroll = [&](const Item& item) { return RowOf(item).sub_type == "isc_inheritance_scroll"; };
    if (!AreHeld(player, scrolls, isScroll) || Total(scrolls) < scrollCost) {
        return Refuse(player, kTooFewInheritanceScrollsText);
    }
    const int64_t uid = main->uid;
    const int64_t materialUID = material->uid;
    const int level = material->level;
    const int exp = material->exp;
    const int enchant = material->enchant;
    if (!Get<Inventory>().Take(player, kGold, cost ? cost->cost_gold_inheritance : 0)) {
        return Refuse(player, kTooLittleGoldText);
    }
    Spend(player, scrolls);
    Remove(player, materialUID);

    Item& item = *Inventory::Find(player.character, uid);
    item.level = level;
    item.exp = exp;
    item.enchant = enchant;
    Get<Inventory>().SendUpdate(player, item);
    Packet answer(G2C_ITEM);
    player.Send(WithReference(answer.Byte(IP_INHERITANCE), item));
    if (IsWorn(item)) Get<Attributes>().Refresh(player);
}

}  // namespace halcyra::sandbox
