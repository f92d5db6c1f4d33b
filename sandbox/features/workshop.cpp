/*
 * Handles the item requests of a player: each handler reads the references and material lists off
 * the packet, checks them against the bag and the game tables, takes the price, spends the
 * materials, changes the item and answers. The checks come before the price, so a refusal leaves
 * the bag as it was. The item is kept by its id across the spending and looked up again, because
 * pointers into the bag may not outlive a change to it. The constructor ties the request codes to
 * the handlers, and OnCreate fills a new character's bag with things to try them on. Setting
 * refusal stops the handlers before they read anything.
 */
#include "sandbox/features/workshop.h"

#include <algorithm>
#include <map>

#include "data/tables/attribute_keys.h"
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

// The lowest grade that can be decomposed, and the last that a promotion takes.
constexpr int kLegend = 5;
// The highest grade here: a compose refuses it, and a transcend needs it.
constexpr int kHero = 6;
// The limit counts the entries of a request, not the pieces in the stacks.
constexpr int kMostDecomposed = 20;
// Decomposing grade 5 gives shards; grade 6 gives essences instead.
constexpr int kShards = 10222;
constexpr int kEssences = 10227;
// The enchant rates are in millionths.
constexpr int kEnchantRateToChance = 100;
// Chances are drawn in ten-thousandths, so 35 percent becomes 3500.
constexpr int kPercentToChance = 100;

using Entry = Workshop::Entry;

// An entry is laid out like an item reference, with the count after it. The inventory and slot are
// read only to move the reader on, since the id alone finds the stack. A count of zero or less
// gives an empty list.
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

// The sum means something only once AreHeld has passed the list, as that turns away negative
// counts, which would otherwise lower the total.
int Total(const std::vector<Entry>& entries) {
    int total = 0;
    for (const Entry& entry : entries) total += entry.count;
    return total;
}

// The item reference of the answers.
Packet& WithReference(Packet& packet, const Item& item) {
    // The same order and widths as the reference at the head of a list entry: the id, then the
    // inventory, then the slot.
    return packet.Long(item.uid).Byte(item.inventory).Short(item.slot);
}

// Whatever is neither armour nor an accessory counts as a weapon, so callers that need real
// equipment check that themselves. The words are parts of sub_type names and must match the
// table's spelling.
std::string FamilyOf(const XML_Item& row) {
    if (row.main_type == "ic_Armor") return "armor";
    return row.main_type == "ic_Accessory" ? "accessory" : "weapon";
}

// Builds the one sub_type that is accepted: a blessed enchant of a helmet asks for
// "isc_armor_enchant_scroll_bless", a plain one for the same name without the ending.
std::string ScrollKind(const XML_Item& row, ITEM_PROTOCOL code) {
    const std::string kind = "isc_" + FamilyOf(row) + "_enchant_scroll";
    if (code == IP_ENCHANT_BLESS) return kind + "_bless";
    return code == IP_ENCHANT_ANCIENT ? kind + "_ancient" : kind;
}

const Registration<Workshop> kWorkshop;

// One stack of the kit: the item's index in the item table and how many it holds.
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
    {13054, 5},   // release scrolls
    {13050, 5},   // transcend stones
    {13051, 3},   // upper transcend stones
    {13041, 10},  // grade-up stones for weapons, armour and accessories
    {13042, 4},  {13043, 4}, {13053, 5},  // signature skill-up stones
};
// The level given to the signature skill of the second weapon of each grade.
constexpr int kSkilledWeaponLevel = 3;
// Plain weapons of the lowest grades, for the level-up's pick by grade.
constexpr int kBundleGrades = 2;
// Two copies for each of two grades make up to four plain weapons, all of them made separately.
constexpr int kBundleCopies = 2;
// A weapon of this grade at its level cap, which a promotion takes.
constexpr int kPromotableGrade = 2;

}  // namespace

// The handlers that serve several codes are routed through lambdas that pass the code on, because
// the code picks the scroll, the cost or the branch and comes back in the answer. It is captured
// by value, as the loop variable is gone by the time a request arrives.
Workshop::Workshop(GameServer& gameServer) : Feature(gameServer) {
    for (const int code : {IP_ENCHANT, IP_ENCHANT_BLESS, IP_ENCHANT_ANCIENT}) {
        server.Route(C2G_ITEM, code, [this, code](Player& player, PacketReader& request) {
            Enchant(player, request, static_cast<ITEM_PROTOCOL>(code));
        });
    }
    On(C2G_ITEM, IP_LEVEL_UP, &Workshop::LevelUp);
    On(C2G_ITEM, IP_GRADE_UP, &Workshop::Promote);
    On(C2G_ITEM, IP_COMPOUND_2, &Workshop::Compose);
    for (const int code : {IP_SUB_OPTION_CHANGE_ALL, IP_SUB_OPTION_CHANGE_SELECT}) {
        server.Route(C2G_ITEM, code, [this, code](Player& player, PacketReader& request) {
            ChangeOptions(player, request, static_cast<ITEM_PROTOCOL>(code));
        });
    }
    for (const int code : {IP_TRANSCEND, IP_TRANSCEND_UPPER}) {
        server.Route(C2G_ITEM, code, [this, code](Player& player, PacketReader& request) {
            Transcend(player, request, static_cast<ITEM_PROTOCOL>(code));
        });
    }
    On(C2G_ITEM, IP_SIGNATURE_SKILL_UP, &Workshop::LevelSignatureSkill);
    On(C2G_ITEM, IP_DECOMPOSITION_ITEM, &Workshop::Decompose);
    On(C2G_ITEM, IP_INHERITANCE, &Workshop::Inherit);
    On(C2G_ITEM, IP_RELEASE_VESTED, &Workshop::ReleaseBinding);
}

Item Workshop::Plain(int index, int count) const {
    Item item{.uid = server.roster.NewId(), .index = index, .count = count};
    const XML_Item& row = RowOf(item);
    // Seeded with the item's own id, so the options follow from the id, and two items of the same
    // index can still differ.
    RandomSource random(static_cast<uint64_t>(item.uid));
    if (IsEquipment(row)) Get<Inventory>().DrawOptions(item, row, random);
    return item;
}

Item Workshop::AtItsCap(int index, int transcendCount) const {
    Item item = Plain(index);
    // Must be set before the cap is worked out, since LevelCap counts the transcends.
    item.transcendCount = transcendCount;
    item.level = LevelCap(item);
    return item;
}

// Two weapons of each grade of the character's class, one bound and one whose signature skill has grown, plain ones
// of the lowest grades, the materials of each upgrade, and weapons at their level cap: one to promote, and two of the
// highest grade to transcend, one of them already transcended up to the limit so that the upper transcend can be
// tried. They take free bag places after the starting bag.
void Workshop::OnCreate(Character& character) {
    if (!givesKit) return;
    const Inventory& inventory = Get<Inventory>();
    // Slot 0 stands for no free place; the item is then left out, so a small bag gets the first
    // part of the kit. The slot is asked for anew each time because the item placed before has
    // taken one.
    const auto place = [&](Item item) {
        item.slot = inventory.FreeSlot(character);
        if (item.slot != 0) character.items.push_back(item);
    };
    // May find nothing for a class; the second weapon of each grade is then as plain as the rest.
    const auto signature = FindRow(Table<XML_Skill_Table>().skill, [&](const XML_Skill& skill) {
        return skill._default == XML_Skill::kRage && skill.class_type == character.pcClass;
    });
    std::map<int, int> weaponOfGrade;
    for (int grade = 1; grade <= kHero; ++grade) {
        const auto weapon = FindRow(Table<XML_Item_Table>().item, [&](const XML_Item& row) {
            return row.main_type == "ic_Weapon" && row.userclass == character.pcClass && row.grade == grade;
        });
        // A grade without a weapon for the class is passed over and gets no entry in the map,
        // which is why the map is asked with contains further down.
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
            // Plain is called for each copy, so that each has an id of its own; requests name
            // items by id.
            for (int copy = 0; copy < kBundleCopies; ++copy) place(Plain(weapon->index));
        }
        weaponOfGrade[grade] = weapon->index;
    }
    for (const auto [index, count] : kWorkshopKit) place(Plain(index, count));
    // The index operator of a map adds missing keys, so the check has to come first, or an item of
    // index 0 would be made.
    if (weaponOfGrade.contains(kPromotableGrade)) place(AtItsCap(weaponOfGrade[kPromotableGrade]));
    if (weaponOfGrade.contains(kHero)) {
        place(AtItsCap(weaponOfGrade[kHero]));
        // The count equals the limit of the normal transcend, which is where Transcend begins to
        // ask for the upper one. The level is the higher cap that those transcends give, as
        // Transcend also needs the item at its cap.
        place(AtItsCap(weaponOfGrade[kHero], server.Constant("gct_item_transcend_info", 1)));
    }
}

bool Workshop::IsRefused(Player& player) const {
    // Zero means that no refusal is set. Handlers call this first, so the rest of the request
    // stays unread.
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
        // Both must match, because costs and caps differ by kind of item as well as by grade. The
        // result is empty when no row fits, and callers test it before they read a cost.
        return grade.grade == row.grade && grade.item_main_type == row.main_type;
    });
}

// The row is looked up by the exact enchant level. Enchant asks for the level to be reached, while
// inheritance and release ask for the level that an item already has, and the result is empty past
// the last row.
Row<XML_GameData_item_enchant_infoData> Workshop::EnchantRow(int enchantLevel) const {
    return FindRow(Table<XML_GameData_Table>().ItemEnchants(), &XML_GameData_item_enchant_infoData::enchant_level,
                   enchantLevel);
}

// Each transcend up to the limit adds its levels, and each one beyond it those of an upper transcend.
int Workshop::LevelCap(const Item& item) const {
    // With a grade cap of 30, a limit of 5, 2 levels for each normal transcend and 1 for each
    // upper one, an item with 7 transcends has 30 + 5 * 2 + 2 * 1 = 42. Without a grade row the
    // base is 0, so handlers test the row on its own.
    const auto grade = GradeOf(item);
    const int limit = server.Constant("gct_item_transcend_info", 1);
    const int normal = std::min(item.transcendCount, limit);
    return (grade ? grade->levelup_max_level : 0) + normal * server.Constant("gct_item_transcend_info", 2) +
           (item.transcendCount - normal) * server.Constant("gct_item_transcend_info", 5);
}

// Changes nothing, so it can be called before the price is taken. An empty list passes, and so
// does a count of zero; a handler that needs an amount compares Total with the cost as well.
template <class Fits>
bool Workshop::AreHeld(Player& player, const std::vector<Entry>& entries, Fits fits) const {
    std::map<int64_t, int> counts;
    for (const Entry& entry : entries) {
        const Item* item = Inventory::Find(player.character, entry.uid);
        if (!item || entry.count < 0 || !fits(*item)) return false;
        // The sum is kept by id over the whole list. A stack of 5 that is named twice with 3 each
        // passes at 3 and fails at 6, although each entry would pass alone.
        if ((counts[entry.uid] += entry.count) > item->count) return false;
    }
    return true;
}

// Expects a list that AreHeld has accepted. Each entry looks its stack up anew, since an entry
// before it may have changed the bag, and entries of zero are passed over.
void Workshop::Spend(Player& player, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (Item* item = Inventory::Find(player.character, entry.uid); item && entry.count > 0) {
            Get<Inventory>().Consume(player, *item, entry.count);
        }
    }
}

// Takes the whole stack, whatever its count; an id that is no longer in the bag does nothing.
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
    // Kept for the lookup after the spending, when the target pointer may be stale. The row
    // belongs to the table, not to the bag, and can be used to the end.
    const int64_t uid = target->uid;
    const XML_Item& row = RowOf(*target);
    const auto grade = GradeOf(*target);
    // The row of the next level holds the price and the rate of getting there: an item at +4 is
    // charged by row 5.
    const auto next = EnchantRow(target->enchant + 1);
    if (!grade) return Refuse(player, kMissingText);
    // Either the enchant table or the grade may end first, and both count as the cap.
    if (!next || target->enchant >= grade->enchant_max_level) return Refuse(player, kAtTheCapText);

    // Only the ancient scroll has a cost and a rate of its own. A blessed enchant uses the plain
    // ones and differs in the scroll it takes and the code it answers with.
    const bool isAncient = code == IP_ENCHANT_ANCIENT;
    const std::string scrollKind = ScrollKind(row, code);
    const auto isScroll = [&](const Item& item) { return RowOf(item).sub_type == scrollKind; };
    const auto isStone = [&](const Item& item) { return RowOf(item).sub_type == "isc_maphr"; };
    // Kind and possession are checked first and the amount afterwards; a failure of either gives
    // the same text.
    if (!AreHeld(player, scrolls, isScroll)) return Refuse(player, kTooFewScrollsText);
    if (!AreHeld(player, stones, isStone)) return Refuse(player, kTooFewStonesText);
    if (Total(scrolls) < (isAncient ? next->cost_scroll_ancient : next->cost_scroll)) {
        return Refuse(player, kTooFewScrollsText);
    }
    // Comes after all other checks because it is the first step that changes anything: nothing has
    // to be given back when it fails.
    if (!Get<Inventory>().Take(player, kGold, next->cost_gold)) return Refuse(player, kTooLittleGoldText);
    // The list must not be empty, or a level whose stone cost is 0 would be protected without any
    // stone. Too few stones do not stop the enchant; they just do not protect.
    const bool isProtected = !stones.empty() && Total(stones) >= next->cost_maphr;
    Spend(player, scrolls);
    Spend(player, stones);

    Item& item = *Inventory::Find(player.character, uid);
    // A rate of 300000 millionths becomes 3000 ten-thousandths, which is 30 percent.
    if (server.Chance((isAncient ? next->ancient_enchant_prob : next->enchant_prob) / kEnchantRateToChance)) {
        ++item.enchant;
    } else if (!isProtected) {
        // An unprotected failure costs one level, so +4 becomes +3, while +0 stays at +0.
        item.enchant = std::max(item.enchant - 1, 0);
    }
    // The new enchant travels in the answer itself, so no record is sent before it.
    Packet answer(G2C_ITEM);
    WithReference(answer.Byte(code).Int32(player.oid), item).Byte(item.enchant).Byte(0);
    if (!IsWorn(item)) return player.Send(answer);
    // Others see the enchant of a worn weapon.
    world.Broadcast(player, answer);
    // The worn item's enchant has changed, so the player's attributes have to be worked out again.
    Get<Attributes>().Refresh(player);
}

void Workshop::LevelUp(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    request.ReadByte();
    const Item* target = Inventory::ReadReference(player, request);
    request.ReadByte();   // the level that the client worked out, which the server works out itself
    request.ReadInt32();  // and the experience left over
    const std::vector<Entry> materials = ReadCountedEntries(request);
    // An empty list is refused here, since AreHeld would let it pass and the level-up would go
    // through with no material.
    if (!target || materials.empty() || std::ssize(materials) > CommonUtil::DEF_ITEM_LEVELUP_RAWS_LIMIT) {
        return Refuse(player, kMissingText);
    }
    const int64_t uid = target->uid;
    const XML_Item& row = RowOf(*target);
    const auto grade = GradeOf(*target);
    // The cap includes the item's transcends, so a transcended item can be levelled further than
    // its grade alone allows.
    const int cap = LevelCap(*target);
    if (!grade) return Refuse(player, kMissingText);
    if (target->level >= cap) return Refuse(player, kAtTheCapText);

    const std::string stoneKind = "isc_floatstone_" + FamilyOf(row);
    // The target may not feed itself, as it is needed after the materials are gone. Worn and
    // locked items are kept from being used up; what is left must be of the target's main type or
    // a float stone of its family.
    const auto fits = [&](const Item& item) {
        const XML_Item& material = RowOf(item);
        return item.uid != uid && !IsLocked(item) && !IsWorn(item) &&
               (material.main_type == row.main_type || material.sub_type == stoneKind);
    };
    if (!AreHeld(player, materials, fits)) return Refuse(player, kMissingText);
    int exp = 0;
    int gold = 0;
    for (const Entry& entry : materials) {
        // The lookup cannot fail here, because AreHeld has found every entry and nothing has been
        // spent yet.
        const XML_Item& material = RowOf(*Inventory::Find(player.character, entry.uid));
        exp += material.item_levelup_exp * entry.count;
        gold += material.item_levelup_gold * entry.count;
    }
    if (!Get<Inventory>().Take(player, kGold, gold)) return Refuse(player, kTooLittleGoldText);
    Spend(player, materials);

    Item& item = *Inventory::Find(player.character, uid);
    item.exp += exp;
    // With 100 experience for each level, an item at level 3 with 250 reaches level 5 and keeps
    // 50. The test for a positive amount matters: with 0 the loop would carry the item straight to
    // its cap.
    while (grade->item_exp_per_level > 0 && item.level < cap && item.exp >= grade->item_exp_per_level) {
        item.exp -= grade->item_exp_per_level;
        ++item.level;
    }
    // At the cap the experience left over is dropped, so none is stored towards a level that a
    // later transcend may open.
    if (item.level >= cap) item.exp = 0;
    Packet answer(G2C_ITEM);
    player.Send(WithReference(answer.Byte(IP_LEVEL_UP), item).Byte(item.level).Int32(item.exp).Byte(0));
    if (IsWorn(item)) Get<Attributes>().Refresh(player);
}
// Draws a whole new item of the target index but copies over only the lines that are empty, which
// have code 0. If the first two lines are filled and the third is not, just the third is taken
// from the draw. The id, level, enchant and transcends stay.
void Workshop::RaiseGrade(Item& item, int index) {
    const Item drawn = Get<Inventory>().Make(index);
    item.index = index;
    for (int line = 0; line < Item::kOptionCount; ++line) {
        if (item.optionCodes[line] != 0) continue;
        item.optionCodes[line] = drawn.optionCodes[line];
        item.optionValues[line] = drawn.optionValues[line];
    }
}

// A promotion always succeeds: the item becomes the next grade's under the same id.
void Workshop::Promote(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    request.ReadByte();  // the stones' family, which the item's row tells as well
    const Item* target = Inventory::ReadReference(player, request);
    const std::vector<Entry> stones = ReadEntries(request, request.ReadByte());
    if (!target || !IsEquipment(RowOf(*target))) return Refuse(player, kMissingText);
    const XML_Item& row = RowOf(*target);
    const auto grade = GradeOf(*target);
    // Grade 5 is the last that passes and becomes grade 6. An index of 0 means that the row leads
    // to no further item, and an item below its own cap has to be levelled first.
    if (!grade || row.grade > kLegend || row.gradeup_item_index == 0 || target->level < LevelCap(*target)) {
        return Refuse(player, kMissingText);
    }
    const std::string stoneKind = "isc_grade_up_stone_" + FamilyOf(row);
    const auto isStone = [&](const Item& item) { return RowOf(item).sub_type == stoneKind; };
    // The total is needed beside AreHeld, which would accept an empty list.
    if (!AreHeld(player, stones, isStone) || Total(stones) < grade->gradeup_cost_gradeup_stone) {
        return Refuse(player, kMissingText);
    }
    const int64_t uid = target->uid;
    const int next = row.gradeup_item_index;
    if (!Get<Inventory>().Take(player, kGold, grade->gradeup_cost_gold)) return Refuse(player, kTooLittleGoldText);
    Spend(player, stones);

    Item& item = *Inventory::Find(player.character, uid);
    RaiseGrade(item, next);
    // The index and the options have changed, and the answer carries only the new index, so the
    // full record goes out first.
    Get<Inventory>().SendUpdate(player, item);
    Packet answer(G2C_ITEM);
    player.Send(WithReference(answer.Byte(IP_GRADE_UP), item).Int32(next).Int32(0));
    if (IsWorn(item)) Get<Attributes>().Refresh(player);
}

void Workshop::Compose(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    const Item* main = Inventory::ReadReference(player, request);
    const Item* material = Inventory::ReadReference(player, request);
    // Naming the same item twice would use up the item that is to be raised, and the lookup
    // afterwards would find nothing.
    if (!main || !material || main == material || IsWorn(*material) || IsLocked(*material)) {
        return Refuse(player, kMissingText);
    }
    const XML_Item& row = RowOf(*main);
    const auto grade = GradeOf(*main);
    // The two must share main type and grade; they need not be the same item or of the same class.
    const bool isPair = RowOf(*material).main_type == row.main_type && RowOf(*material).grade == row.grade;
    // Each item is measured against its own cap, so a material with transcends needs the higher
    // level that they allow.
    const bool areCapped = main->level >= LevelCap(*main) && material->level >= LevelCap(*material);
    if (!grade || !isPair || !areCapped || row.grade >= kHero || row.gradeup_item_index == 0) {
        return Refuse(player, kMissingText);
    }
    const int64_t uid = main->uid;
    const int64_t materialUID = material->uid;
    if (!Get<Inventory>().Take(player, kGold, grade->compound_cost_gold)) return Refuse(player, kTooLittleGoldText);
    // The material goes before the draw and is lost on a failure too, as is the gold.
    Remove(player, materialUID);

    Item& item = *Inventory::Find(player.character, uid);
    // This rate is passed on as it stands, without the division that the enchant rates need.
    const bool isComposed = server.Chance(grade->compound_prob);
    if (isComposed) {
        RaiseGrade(item, row.gradeup_item_index);
        Get<Inventory>().SendUpdate(player, item);
    }
    Packet answer(G2C_ITEM);
    // The last number tells the client whether the compose succeeded; on a failure the main item
    // is unchanged and no record precedes the answer.
    player.Send(WithReference(answer.Byte(IP_COMPOUND_2), item).Int32(0).Int32(0).Int32(isComposed ? 1 : 0));
    if (isComposed && IsWorn(item)) Get<Attributes>().Refresh(player);
}

// One line, from 1, is drawn again among the options that the item's other lines do not have, or all of them are;
// a line may come out as it was. The new lines go out before the answer.
void Workshop::ChangeOptions(Player& player, PacketReader& request, ITEM_PROTOCOL code) {
    if (IsRefused(player)) return;
    const bool isOne = code == IP_SUB_OPTION_CHANGE_SELECT;
    const Item* target = Inventory::ReadReference(player, request);
    // The line number is in the request only when a single line is changed, so it must not be read
    // for the other code.
    const int line = isOne ? request.ReadByte() : 0;
    if (!target || !IsEquipment(RowOf(*target))) return Refuse(player, kMissingText);
    const XML_Item& row = RowOf(*target);
    const auto grade = GradeOf(*target);
    // An item has one line fewer than its grade, up to the number that a record can hold: grade 1
    // has none and is refused, grade 3 has two.
    const int lines = std::min(row.grade - 1, Item::kOptionCount);
    if (!grade || lines <= 0 || (isOne && (line < 1 || line > lines))) return Refuse(player, kMissingText);
    const int64_t uid = target->uid;
    const int cost = isOne ? grade->sub_option_change_select_cost_diamond : grade->sub_option_change_all_cost_diamond;
    if (!Get<Inventory>().Take(player, kRedDiamond, cost)) return Refuse(player, kTooFewDiamondsText);

    Item& item = *Inventory::Find(player.character, uid);
    if (!isOne) {
        // The old lines are cleared first, so that none is left standing beside the new draw.
        item.optionCodes = {};
        item.optionValues = {};
        Get<Inventory>().DrawOptions(item, row);
    } else {
        std::vector<const TXGameTable::XML_GameData_item_sub_attr_infoData*> choices;
        for (const auto& option : Table<XML_GameData_Table>().ItemOptions()) {
            const int optionCode = AttributeCodeOf(option.attr);
            // The line counts from 1 and the array from 0, hence the subtraction. The line being
            // changed is left out of the comparison, which is how its present option can be drawn
            // again.
            const auto taken = [&](int other) { return other != line - 1 && item.optionCodes[other] == optionCode; };
            bool isTaken = false;
            for (int other = 0; other < lines; ++other) isTaken = isTaken || taken(other);
            if (option.slot_type == row.slot_type && !isTaken) choices.push_back(&option);
        }
        // The draw needs at least one choice; when no option fits, the lines stay as they are.
        if (!choices.empty()) {
            // The upper bound is not part of the draw: three choices give 0 to 2. The value
            // therefore adds 1 to its maximum, so that a range of 10 to 15 is drawn with 10 and 16
            // and can reach 15.
            const auto* chosen = choices[server.random.Int(0, static_cast<int>(choices.size()))];
            item.optionCodes[line - 1] = AttributeCodeOf(chosen->attr);
            item.optionValues[line - 1] = server.random.Int(chosen->Min(row.grade), chosen->Max(row.grade) + 1);
        }
    }
    Get<Inventory>().SendUpdate(player, item);
    Packet answer(G2C_ITEM);
    WithReference(answer.Byte(code), item);
    if (isOne) answer.Byte(line);
    player.Send(answer);
    if (IsWorn(item)) Get<Attributes>().Refresh(player);
}

// Up to the limit a transcend stone is spent; beyond it an upper stone and a free copy of the item. The stones give
// the chance in whole percent. A failure spends the materials and keeps the count.
void Workshop::Transcend(Player& player, PacketReader& request, ITEM_PROTOCOL code) {
    if (IsRefused(player)) return;
    const bool isUpper = code == IP_TRANSCEND_UPPER;
    const Item* main = Inventory::ReadReference(player, request);
    const Item* stone = Inventory::ReadReference(player, request);
    // The third reference is read for the upper transcend alone; otherwise the pointer stays null
    // and its checks are skipped.
    const Item* copy = isUpper ? Inventory::ReadReference(player, request) : nullptr;
    if (!main || !stone || main == stone || !IsEquipment(RowOf(*main))) return Refuse(player, kMissingText);
    const int limit = server.Constant("gct_item_transcend_info", 1);
    const int most = limit + server.Constant("gct_item_transcend_info", 4);
    const int count = main->transcendCount;
    // The last test ties the code to the count. With a limit of 5 and 5 more beyond it, counts 0
    // to 4 need the normal code, 5 to 9 the upper one, and 10 is refused as the most.
    if (RowOf(*main).grade < kHero || main->level < LevelCap(*main) || count >= most || (count >= limit) != isUpper) {
        return Refuse(player, kMissingText);
    }
    if (RowOf(*stone).sub_type != (isUpper ? "isc_transcend_stone_upper" : "isc_transcend_stone")) {
        return Refuse(player, isUpper ? kNoUpperStoneText : kMissingText);
    }
    // The copy must be the same item by index, and not the main item itself, which would otherwise
    // be removed before it is raised.
    if (isUpper && (!copy || copy == main || copy->index != main->index || IsWorn(*copy) || IsLocked(*copy))) {
        return Refuse(player, kMissingText);
    }
    // The price of an upper transcend grows with each step. With a limit of 5 and a base of 1000,
    // the step from 5 costs 1000 and the step from 6 costs 2000.
    const int gold = isUpper ? server.Constant("gct_item_transcend_info", 6) * (count - limit + 1)
                             : server.Constant("gct_item_transcend_info", 3);
    const int64_t uid = main->uid;
    const int64_t stoneUID = stone->uid;
    const int64_t copyUID = copy ? copy->uid : 0;
    // Worked out before the stone is consumed, as its record may be gone afterwards.
    const int chance = RowOf(*stone).transcend_prob * kPercentToChance;
    if (!Get<Inventory>().Take(player, kGold, gold)) return Refuse(player, kTooLittleGoldText);
    Get<Inventory>().Consume(player, *Inventory::Find(player.character, stoneUID), 1);
    if (isUpper) Remove(player, copyUID);

    Item& item = *Inventory::Find(player.character, uid);
    const int before = item.transcendCount;
    if (server.Chance(chance)) {
        ++item.transcendCount;
        Get<Inventory>().SendUpdate(player, item);
    }
    Packet answer(G2C_ITEM);
    // The count after and the count before go out together; on a failure they are equal, which is
    // how the client can tell.
    player.Send(WithReference(answer.Byte(code), item).Int32(item.transcendCount).Int32(before));
}

// The stone gives the chance in whole percent, and the item's bonus adds to it; a failure raises the bonus.
void Workshop::LevelSignatureSkill(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    const Item* target = Inventory::ReadReference(player, request);
    const Item* stone = Inventory::ReadReference(player, request);
    if (!target || !stone || target == stone || target->skill == 0) return Refuse(player, kMissingText);
    const auto skill = Table<XML_Skill_Table>().Find(target->skill);
    if (!skill) return Refuse(player, kMissingText);
    // The number of the skill's level rows is its highest level: with 10 rows, a skill at 10 is
    // refused.
    if (target->skillLevel >= std::ssize(skill->Levels())) return Refuse(player, kAtTheCapText);
    const XML_Item& stoneRow = RowOf(*stone);
    if (stoneRow.sub_type != "isc_signature_skill_up_stone") return Refuse(player, kMissingText);
    const int64_t uid = target->uid;
    const int64_t stoneUID = stone->uid;
    // A stone of 30 percent and a bonus of 4 make 34 percent, or 3400 in ten-thousandths.
    const int chance = (stoneRow.signature_skill_up_prob + target->skillBonus) * kPercentToChance;
    // At least 1, so that a failure raises the next chance even when the item's row names no
    // bonus.
    const int failBonus = std::max(RowOf(*target).signature_skill_up_fail_bonus, 1);
    if (!Get<Inventory>().Take(player, kGold, server.Constant("gct_item_signature_skill_up_info", 1))) {
        return Refuse(player, kTooLittleGoldText);
    }
    Get<Inventory>().Consume(player, *Inventory::Find(player.character, stoneUID), 1);

    Item& item = *Inventory::Find(player.character, uid);
    const int before = item.skillLevel;
    if (server.Chance(chance)) {
        ++item.skillLevel;
    } else {
        item.skillBonus += failBonus;
    }
    // Level, earlier level and bonus are all in the answer, so no record goes out before it,
    // whether the draw succeeded or not.
    Packet answer(G2C_ITEM);
    player.Send(WithReference(answer.Byte(IP_SIGNATURE_SKILL_UP), item)
                    .Int32(item.skillLevel)
                    .Int32(before)
                    .Int32(item.skillBonus));
    if (IsWorn(item)) Get<Attributes>().Refresh(player);
}

void Workshop::Decompose(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    request.ReadByte();
    const std::vector<Entry> items = ReadCountedEntries(request);
    if (items.empty()) return Refuse(player, kMissingText);
    // Checked before the bag is searched, with a text of its own that tells it from an unfit item.
    if (std::ssize(items) > kMostDecomposed) return Refuse(player, kTooManyText);
    const auto fits = [&](const Item& item) {
        const XML_Item& row = RowOf(item);
        // Grades below 5 are refused, and one unfit item refuses the whole request.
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
        // The yield depends on grade and exact level, and the enchant then picks the column within
        // the row.
        const auto yield = FindRow(Table<XML_GameData_Table>().Decompositions(), [&](const auto& candidate) {
            return candidate.item_grade == row.grade && candidate.item_level == item.level;
        });
        // Items with this icon effect give one piece more, but only where the table gives
        // something at all.
        const int epic = row.iconeffect == 1 ? 1 : 0;
        // The range test comes before the index is used, so an enchant beyond the columns gives 0,
        // as does a missing row.
        const int most = yield && InRange(yield->enchant, item.enchant) ? yield->enchant[item.enchant] : 0;
        // The row's most; an item that its rows give nothing for gives nothing.
        if (most > 0) (isHero ? essences : shards) += most + epic;
    }
    // The yields and the cost are summed up beforehand because the items are needed for them; they
    // are removed only once the gold is paid.
    if (!Get<Inventory>().Take(player, kGold, cost)) return Refuse(player, kTooLittleGoldText);
    for (const Entry& entry : items) Remove(player, entry.uid);
    // A kind with nothing to give is left out, while the answer names both amounts even when they
    // are 0.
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
    // The grades may differ in one direction: an item can inherit from its own grade or a lower
    // one.
    const bool isAlike = materialRow.main_type == row.main_type && materialRow.slot_type == row.slot_type &&
                         materialRow.userclass == row.userclass && materialRow.grade <= row.grade;
    // Being ahead in one of the two is enough, yet both are taken over: a main item at level 20
    // and +3 with a material at level 10 and +5 ends at level 10 and +5.
    const bool isAhead = material->level > main->level || material->enchant > main->enchant;
    if (!isAlike || !isAhead) return Refuse(player, kMissingText);
    // The price follows the material's enchant. A material at +0 is charged by the row of level 1,
    // and when there is no row the inheritance costs neither scrolls nor gold.
    const auto cost = EnchantRow(std::max(material->enchant, 1));
    const int scrollCost = cost ? cost->cost_scroll_inheritance : 0;
    const auto isScroll = [&](const Item& item) { return RowOf(item).sub_type == "isc_inheritance_scroll"; };
    if (!AreHeld(player, scrolls, isScroll) || Total(scrolls) < scrollCost) {
        return Refuse(player, kTooFewInheritanceScrollsText);
    }
    const int64_t uid = main->uid;
    const int64_t materialUID = material->uid;
    // Copied out here because the material is removed before its values are written to the main
    // item.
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
    // The answer names just the item, so the record that goes out first is what brings the new
    // level, experience and enchant.
    Get<Inventory>().SendUpdate(player, item);
    Packet answer(G2C_ITEM);
    player.Send(WithReference(answer.Byte(IP_INHERITANCE), item));
    if (IsWorn(item)) Get<Attributes>().Refresh(player);
}

// The bits go out as the bind answer does, before the answer that names the item.
void Workshop::ReleaseBinding(Player& player, PacketReader& request) {
    if (IsRefused(player)) return;
    request.ReadByte();
    const Item* target = Inventory::ReadReference(player, request);
    const std::vector<Entry> scrolls = ReadCountedEntries(request);
    // An item that is not bound is refused, so no scroll or gold is spent on it.
    if (!target || (target->bits & IB_VESTED) == 0 || !IsEquipment(RowOf(*target))) {
        return Refuse(player, kMissingText);
    }
    // Charged by the item's own enchant, with +0 counted as 1. Unlike an inheritance, a release
    // without a row is refused.
    const auto cost = EnchantRow(std::max(target->enchant, 1));
    if (!cost) return Refuse(player, kMissingText);
    const auto isScroll = [&](const Item& item) { return RowOf(item).sub_type == "isc_release_vested_scroll"; };
    if (!AreHeld(player, scrolls, isScroll)) return Refuse(player, kMissingText);
    // Separate from the check above so that too few scrolls get their own text, while wrong or
    // missing ones get the general one.
    if (Total(scrolls) < cost->cost_scroll_release_vested) return Refuse(player, kTooFewReleaseScrollsText);
    const int64_t uid = target->uid;
    if (!Get<Inventory>().Take(player, kGold, cost->cost_gold_release_vested)) {
        return Refuse(player, kTooLittleGoldText);
    }
    Spend(player, scrolls);

    Item& item = *Inventory::Find(player.character, uid);
    // Clears the binding alone; a lock or any other bit stays, and the whole set is sent next.
    item.bits &= ~IB_VESTED;
    Packet bits(G2C_ITEM);
    player.Send(WithReference(bits.Byte(IP_VESTED), item).Byte(0).Int32(item.bits));
    Packet answer(G2C_ITEM);
    player.Send(WithReference(answer.Byte(IP_RELEASE_VESTED), item));
}

}  // namespace halcyra::sandbox
