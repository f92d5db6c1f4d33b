/*
 * Works out the fighting values of players, monsters and copied players from the data tables. For
 * a player, class row, worn items and passive skills are added into one XML_ClassData, and
 * WriteSum then turns that sum into the object's status. Additions by attribute go through
 * ApplyItemSatus, which finds the field to raise in kSummedStats. Monsters skip the summing and
 * take their values straight from their table row.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/npc_table.h"
#include "data/tables/skill_table.h"
#include "data/util/attributes.h"
#include "data/util/item_rules.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Ties an attribute code to the field that collects it and, where there is one, to the status
// field that receives the total. Both are member pointers, so one loop can serve all the stats.
struct SummedStat {
    int code;
    int XML_ClassData::* sum;
    // Where the sum goes as it is; empty for a stat that is worked out otherwise or left out.
    int BaseStats::* stat = nullptr;
};

// A code with no entry here is ignored when summing. Of the entries without a status field,
// WriteSum uses max HP and MP with their rates and the base run speed; the others can be read from
// the sum that getStatusPlayer returns.
constexpr SummedStat kSummedStats[] = {
    {A_MOVE_SPEED_BASE_RUN, &XML_ClassData::move_speed_base_run},
    {A_MOVE_SPEED_BASE_WALK, &XML_ClassData::move_speed_base_run},
    {A_MAX_HP, &XML_ClassData::max_hp},
    {A_MAX_HP_PER, &XML_ClassData::max_hp_per},
    {A_MAX_MP, &XML_ClassData::max_mp},
    {A_MAX_MP_PER, &XML_ClassData::max_mp_per},
    {A_MP_REDUCED_PER, &XML_ClassData::mp_reduced_per},
    {A_HP_ABSORB, &XML_ClassData::hp_absorb},
    {A_RECOVERY_HP, &XML_ClassData::recovery_hp},
    {A_RECOVERY_MP, &XML_ClassData::recovery_mp},
    {A_STUN_RESIST, &XML_ClassData::stun_resist},
    {A_SLOW_RESIST, &XML_ClassData::slow_resist},
    {A_SKILL_COOLTIME_DEC, &XML_ClassData::skill_cooltime_dec},
    {A_MOVE_SPEED, &XML_ClassData::move_speed, &BaseStats::move_speed},
    {A_ATTACK_SPEED, &XML_ClassData::attack_speed, &BaseStats::attack_speed},
    {A_PHYSICAL_DMG, &XML_ClassData::physical_dmg, &BaseStats::physical_dmg},
    {A_PHYSICAL_DMG_PER, &XML_ClassData::physical_dmg_per, &BaseStats::physical_dmg_per},
    {A_MAGIC_DMG, &XML_ClassData::magic_dmg, &BaseStats::magic_dmg},
    {A_MAGIC_DMG_PER, &XML_ClassData::magic_dmg_per, &BaseStats::magic_dmg_per},
    {A_PHYSICAL_AC, &XML_ClassData::physical_ac, &BaseStats::physical_ac},
    {A_PHYSICAL_AC_PER, &XML_ClassData::physical_ac_per, &BaseStats::physical_ac_per},
    {A_MAGIC_AC, &XML_ClassData::magic_ac, &BaseStats::magic_ac},
    {A_MAGIC_AC_PER, &XML_ClassData::magic_ac_per, &BaseStats::magic_ac_per},
    {A_DMG_ALL_PER, &XML_ClassData::dmg_all_per, &BaseStats::dmg_all_per},
    {A_DMG_ALL_REDUCED_PER, &XML_ClassData::dmg_all_reduced_per, &BaseStats::dmg_all_reduced_per},
    {A_DMG_DISREGARD, &XML_ClassData::dmg_disregard, &BaseStats::dmg_disregard},
    {A_DMG_FIXED_DECREASE, &XML_ClassData::dmg_fixed_decrease, &BaseStats::dmg_fixed_decrease},
    {A_CRITICAL_PROB, &XML_ClassData::critical_prob, &BaseStats::critical_prob},
    {A_CRITICAL_PROB_PER, &XML_ClassData::critical_prob_per, &BaseStats::critical_prob_per},
    {A_CRITICAL_PROB_RESIST, &XML_ClassData::critical_prob_resist, &BaseStats::critical_prob_resist},
    {A_CRITICAL_PROB_RESIST_PER, &XML_ClassData::critical_prob_resist_per, &BaseStats::critical_prob_resist_per},
    {A_CRITICAL_DMG, &XML_ClassData::critical_dmg, &BaseStats::critical_dmg},
    {A_CRITICAL_DMG_RESIST, &XML_ClassData::critical_dmg_resist, &BaseStats::critical_dmg_resist},
    {A_PENETRATE, &XML_ClassData::penetrate, &BaseStats::penetrate},
    {A_RESILIENCE, &XML_ClassData::resilience, &BaseStats::resilience},
    {A_ACCURACY, &XML_ClassData::accuracy, &BaseStats::accuracy},
    {A_ACCURACY_PER, &XML_ClassData::accuracy_per, &BaseStats::accuracy_per},
    {A_DODGE, &XML_ClassData::dodge, &BaseStats::dodge},
    {A_DODGE_PER, &XML_ClassData::dodge_per, &BaseStats::dodge_per},
    {A_GOLD_INC, &XML_ClassData::gold_inc, &BaseStats::gold_inc},
    {A_EXP_INC, &XML_ClassData::exp_inc, &BaseStats::exp_inc},
};

void AddByName(std::string_view key, int value, XML_ClassData& sum) {
    // Names are put in lower case first, so the spelling in the tables may differ in case.
    ObjectManager::ApplyItemSatus(CommonUtil::GetAttributeTextIndex(ToLower(key)), value, sum);
}

int BonusOf(int value, int rate) {
    // The product is formed in 64 bits, as rate times value can exceed an int. A rate equal to
    // kFullRate gives the whole value, half of it turns 250 into 125, fractions are dropped, and a
    // rate of zero or less gives no bonus.
    return rate > 0 ? static_cast<int>(int64_t{rate} * value / kFullRate) : 0;
}

void AddItem(const ItemData& item, XML_ClassData& sum) {
    if (const auto row = GetTable<XML_Item_Table>()->Find(item.index())) {
        // A main type that belongs to no tab is given the rates of the GENERAL kind.
        const INVEN_TAB_TYPE kind = CommonUtil::TabOfMainType(row->main_type).value_or(INVEN_TAB_TYPE::GENERAL);
        const int enchantRate = CommonUtil::EnchantRate(item.itemEnchat_Level, kind);
        const int levelRate = CommonUtil::LevelUpRate(item.itemLevel, kind);
        for (size_t i = 0; i < row->main.size(); ++i) {
            const int value = row->value[i];
            // Both bonuses are taken from the plain value and do not build on each other: 100 with
            // rates of a tenth and a fifth becomes 100 + 10 + 20 = 130, not 132.
            AddByName(row->main[i], value + BonusOf(value, enchantRate) + BonusOf(value, levelRate), sum);
        }
    }
    // Options count at face value, without enchant or level bonus, and even if the item has no
    // table row.
    for (const ItemOption& option : item.options) ObjectManager::ApplyItemSatus(option.attr, option.value, sum);
}

// The player's objectData must be set, because the class row is chosen by its level. The sum is a
// copy, so adding the items leaves the table untouched.
XML_ClassData SumOfClassAndItems(const PlayerData& player) {
    XML_ClassData sum =
        GetTable<XML_ClassDataTable>()->getStatus(player.charType.byClass, player.objectData->status.level);
    for (const Shared<ItemData>& item : player.activeItemList) AddItem(*item, sum);
    return sum;
}

int WithRate(int value, int rate) {
    // The rate counts in ten-thousandths: 2005 with a rate of 500 adds 100.25, cut to 100, and
    // gives 2105.
    return value + Truncate(static_cast<float>(value) * (static_cast<float>(rate) * 0.0001f));
}

// Leaves the object at full HP and MP.
void WriteSum(const XML_ClassData& sum, ObjectData& object) {
    CharacterStatus& status = object.status;
    // The base maxima have to be written before max_hp() and max_mp() are asked for the current
    // values below.
    status.base.max_hp = WithRate(sum.max_hp, sum.max_hp_per);
    status.base.max_mp = WithRate(sum.max_mp, sum.max_mp_per);
    status.cur_hp = status.max_hp();
    status.cur_mp = status.max_mp();
    for (const SummedStat& entry : kSummedStats) {
        if (entry.stat) status.base.*entry.stat = sum.*entry.sum;
    }
    // Has to follow the loop, which has just stored the base move speed that move_speed() draws
    // on. A base run speed of 50 with a move speed of 10000 comes to about 5, and 12000 makes it
    // about 6.
    object.runSpeed =
        static_cast<float>(sum.move_speed_base_run) * 0.1f * static_cast<float>(status.move_speed()) * 0.0001f;
}

}  // namespace

void ObjectManager::ApplyItemSatus(int attribute, int value, XML_ClassData& status) {
    // Adds to what is already there, so the same bonus applied twice counts twice.
    if (const auto entry = std::ranges::find(kSummedStats, attribute, &SummedStat::code);
        entry != std::end(kSummedStats)) {
        status.*entry->sum += value;
    }
}

XML_ClassData ObjectManager::getStatusPlayer(const PlayerData& player) {
    XML_ClassData sum = SumOfClassAndItems(player);
    // Passives are added here and not in SumOfClassAndItems, because ClonPlayer needs the sum
    // without them.
    for (const auto& [index, level] : player.PassiveSkillList) {
        for (const XML_Passive& passive : CommonUtil::PassivesOf(index, level)) {
            // Types and values are parallel lists, so value must be at least as long as attr_type.
            for (size_t i = 0; i < passive.attr_type.size(); ++i)
                AddByName(passive.attr_type[i], passive.value[i], sum);
        }
    }
    return sum;
}

void ObjectManager::ApplyStatusPlayer(PlayerData& player) {
    // The sum starts from the tables on every call, so applying it repeatedly does not pile
    // bonuses up.
    WriteSum(getStatusPlayer(player), *player.objectData);
}

void ObjectManager::ApplyStatusMonster(ObjectData& monster) {
    const auto row = GetTable<XML_Npc_Table>()->Find(monster.charID);
    // An unknown monster keeps the status it had.
    if (!row) return;

    BaseStats& stats = monster.status.base;
    stats.max_hp = row->max_hp;
    stats.physical_dmg = row->physical_dmg;
    stats.magic_dmg = row->magic_dmg;
    stats.physical_ac = row->physical_ac;
    stats.magic_ac = row->magic_ac;
    stats.critical_prob = row->critical_prob;
    stats.critical_dmg = row->critical_dmg;
    stats.accuracy = row->accuracy;
    stats.dodge = row->dodge;
    // Comes last, as the maximum depends on the base value set above.
    monster.status.cur_hp = monster.status.max_hp();
}

// Makes a player with the source's name, class, worn items and active skills, but not its
// passives. The copy uses the object passed in, or a new one if that is empty. The source must
// have its objectData.
Shared<PlayerData> ObjectManager::ClonPlayer(const PlayerData& source, Shared<ObjectData> object) {
    if (!object) object = MakeShared<ObjectData>();
    auto copy = MakeShared<PlayerData>();
    copy->szName = source.szName;
    copy->charType = source.charType;
    copy->objectData = object;
    // The link goes both ways: the copy holds the object, and from here on the object names the
    // copy as its player.
    object->SetPlayerData(copy);

    for (const Shared<ItemData>& worn : source.activeItemList) {
        // Worn items are built anew instead of shared, so a change to the copy's gear does not
        // reach the source. Their options are not carried over, though the sum below counts them
        // because it reads the source.
        auto item = MakeShared<ItemData>(worn->index());
        item->itemEnchat_Level = worn->itemEnchat_Level;
        item->itemLevel = worn->itemLevel;
        item->SetInventory(IT_WEAR);
        copy->activeItemList.push_back(item);
    }
    for (const auto& [index, skill] : source.ActiveSkillList) copy->AddToMySkillList(index, skill->level);

    // `object` may be the source's own, so everything is read before its status is replaced.
    const CharacterStatus original = source.objectData->status;
    const XML_ClassData sum = SumOfClassAndItems(source);
    // Clearing first keeps leftovers of the old status out of the copy; level, experience and
    // skill points are put back afterwards from the saved one.
    object->status = {};
    WriteSum(sum, *object);
    object->status.level = original.level;
    object->status.exp = original.exp;
    object->status.skill_point = original.skill_point;
    // MP is set to the maximum the source had before, while HP stays at the maximum WriteSum has
    // just worked out.
    object->status.cur_mp = original.max_mp();
    return copy;
}

}  // namespace halcyra
