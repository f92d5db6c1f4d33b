/*
 * Gives typed access to the sub-tables of the game-data table and builds the data derived from
 * them. The rows sit two levels deep: tabledata holds XML_GameData entries, these hold lists of
 * holders, and a holder has the list of rows. The accessors differ only in the two member pointers
 * they pass to SubTable, and the Find methods search what the accessors return. Complete needs
 * tabledata to be filled first; it then checks keys, lists the open events and resolves the
 * bonuses of guardian collections.
 */
#include "data/tables/game_data_table.h"

#include "base/describe.h"
#include "data/tables/attribute_keys.h"

namespace halcyra::TXGameTable {
namespace {

// Holder and T are deduced from the two member pointers. The second pointer must belong to the
// holder type named by the first, so pairing a list with a foreign holder does not compile.
template <class Holder, class T>
const std::vector<T>& SubTable(const XML_GameData_Table& table, std::vector<Holder> XML_GameData::* holders,
                               std::vector<T> Holder::* rows) {
    // The inner call goes from tabledata to the list of holders, and the outer one from there to
    // the rows.
    return HeldRows(HeldRows(table.tabledata, holders), rows);
}

// Turns the text keys of one collection into attribute codes, so that users of the row need not
// look the keys up again. A collection with no keys ends up with an empty list, and one with all
// three slots in use gets three codes.
void ResolveBonuses(XML_GameData_guardian_collection_infoData& collection) {
    // Makes a second run replace the codes; without it they would be appended again.
    collection.optionindexList.clear();
    for (const std::string& key : collection.attr_type) {
        // Stopping, not skipping, keeps the code at position i next to attr_value[i]. For the keys
        // A, empty, B the list holds just the code of A; skipping the gap would put B's code at
        // position 1, beside the value of the empty slot.
        if (key.empty()) break;
        collection.optionindexList.push_back(AttributeCodeOf(key));
    }
}

}  // namespace

void XML_GameData_Table::Describe(Type<XML_GameData_Table>& type) {
    type.Base<XML_Base>();
    type.Field("tabledata", &XML_GameData_Table::tabledata);
}

// Runs on the filled table and may run again, since both derived lists are cleared before they are
// rebuilt.
void XML_GameData_Table::Complete() {
    // These are the columns that FindTeleport and FindLevel search by. With a repeated key, two
    // rows would compete for the same lookup.
    WarnOfRepeatedKeys(Teleports(), &XML_GameData_map_teleport::index);
    WarnOfRepeatedKeys(Levels(), &XML_GameData_level_exp::level);
    eventDataList.clear();
    // The loop variable has to be a reference, because the address taken below must be that of the
    // row in the table. A copy would be gone after each pass.
    for (const auto& guide : SystemGuides()) {
        if (guide.event_code == RZ_Network::EVENT_OPEN) eventDataList.emplace_back(&guide);
    }

    // Keeps the two front() calls below off empty vectors, where they are undefined. Work added
    // after this return would be skipped for a table without guardian collections, so unrelated
    // steps belong above it.
    if (GuardianCollections().empty()) return;
    // Goes through the members directly because the accessor returns const rows, and resolving has
    // to write to them. The path repeats the one in GuardianCollections(), so the two must be
    // changed together.
    for (auto& collection : tabledata.front().guardian_collection_info.front().guardian_collect_info) {
        ResolveBonuses(collection);
    }
}

// Matches the text in const_type. The numbers of the row found are then read with Value, which
// counts from 1.
Row<XML_GameData_general_const_value> XML_GameData_Table::FindConstant(std::string_view key) const {
    return FindRow(Constants(), &XML_GameData_general_const_value::const_type, key);
}

// The argument is matched against the index column and is not a position in Teleports(). A row
// with index 12 can stand anywhere in the list.
Row<XML_GameData_map_teleport> XML_GameData_Table::FindTeleport(int index) const {
    return FindRow(Teleports(), &XML_GameData_map_teleport::index, index);
}

// Searches the level column, so the rows need not start at level 1 or be sorted.
Row<XML_GameData_level_exp> XML_GameData_Table::FindLevel(int level) const {
    return FindRow(Levels(), &XML_GameData_level_exp::level, level);
}

const std::vector<XML_GameData_map_teleport>& XML_GameData_Table::Teleports() const {
    return SubTable(*this, &XML_GameData::map_teleport, &XML_GameData_map::tel);
}

const std::vector<XML_GameData_general_const_value>& XML_GameData_Table::Constants() const {
    return SubTable(*this, &XML_GameData::general_const_value, &XML_GameData_general::const_value);
}

const std::vector<XML_GameData_level_exp>& XML_GameData_Table::Levels() const {
    return SubTable(*this, &XML_GameData::level_up_exp, &XML_GameData_level::exp);
}

// Both pointers are called item_grade_info but name different members: the first is the list of
// holders in XML_GameData, the second the list of rows in the holder. Several accessors below
// repeat this pattern.
const std::vector<XML_GameData_item_grade_infoData>& XML_GameData_Table::ItemGrades() const {
    return SubTable(*this, &XML_GameData::item_grade_info, &XML_GameData_item_grade::item_grade_info);
}

const std::vector<XML_GameData_item_enchant_infoData>& XML_GameData_Table::ItemEnchants() const {
    return SubTable(*this, &XML_GameData::item_enchant_info, &XML_GameData_item_enchant::item_enchant_info);
}

// Item levels, not to be confused with Levels(), which returns the experience rows that FindLevel
// searches.
const std::vector<XML_GameData_levelup_infoData>& XML_GameData_Table::ItemLevels() const {
    return SubTable(*this, &XML_GameData::item_levelup_info, &XML_GameData_item_levelup::item_levelup_info);
}

// Each row covers all six grades of an option, so a caller picks the row first and the grade
// afterwards through Min and Max.
const std::vector<XML_GameData_item_sub_attr_infoData>& XML_GameData_Table::ItemOptions() const {
    return SubTable(*this, &XML_GameData::item_sub_attr_info, &XML_GameData_item_sub_attr_info::item_sub_attr);
}

const std::vector<XML_GameData_gold_dungeonData>& XML_GameData_Table::GoldDungeons() const {
    return SubTable(*this, &XML_GameData::gold_dungeon_info, &XML_GameData_gold_dungeon_info::gold_dungeon);
}

const std::vector<XML_GameData_exp_dungeonData>& XML_GameData_Table::ExpDungeons() const {
    return SubTable(*this, &XML_GameData::exp_dungeon_info, &XML_GameData_exp_dungeon_info::exp_dungeon);
}

const std::vector<XML_GameData_day_dungeonData>& XML_GameData_Table::DayDungeons() const {
    return SubTable(*this, &XML_GameData::day_dungeon_info, &XML_GameData_day_dungeon_info::day_dungeon);
}

const std::vector<XML_GameData_raid_dungeonData>& XML_GameData_Table::RaidDungeons() const {
    return SubTable(*this, &XML_GameData::raid_dungeon_info, &XML_GameData_raid_dungeon_info::raid_dungeon);
}

const std::vector<XML_GameData_equip_dungeonData>& XML_GameData_Table::EquipDungeons() const {
    return SubTable(*this, &XML_GameData::equip_dungeon_info, &XML_GameData_equip_dungeon_info::equip_dungeon);
}

const std::vector<XML_GameData_infinityTower_dungeonData>& XML_GameData_Table::InfinityTowerFloors() const {
    return SubTable(*this, &XML_GameData::infinitytower_dungeon_info,
                    &XML_GameData_infinitytower_dungeon_info::infinitytower_dungeon);
}

// Has its own row type, separate from InfinityTowerFloors(), so the floors of the two towers can't
// be mixed up in a call.
const std::vector<XML_GameData_infinity_honor_dungeonData>& XML_GameData_Table::HonorTowerFloors() const {
    return SubTable(*this, &XML_GameData::infinity_honor_dungeon_info,
                    &XML_GameData_infinity_honor_dungeon_info::infinity_honor_dungeon);
}

const std::vector<XML_GameData_elite_dungeonData>& XML_GameData_Table::EliteDungeons() const {
    return SubTable(*this, &XML_GameData::elite_dungeon_info, &XML_GameData_elite_dungeon_info::elite_dungeon);
}

const std::vector<XML_GameData_shadow_dungeonData>& XML_GameData_Table::ShadowDungeons() const {
    return SubTable(*this, &XML_GameData::shadow_dungeon_info, &XML_GameData_shadow_dungeon_info::shadow_dungeon);
}

// combat_point is the holder's list of rows here. The rows have a member of the same name, which
// is a single int.
const std::vector<XML_GameData_CombatRateData>& XML_GameData_Table::CombatRates() const {
    return SubTable(*this, &XML_GameData::status_combat, &XML_GameData_CombatRateList::combat_point);
}

const std::vector<XML_GameData_guardian_grade_infoData>& XML_GameData_Table::GuardianGrades() const {
    return SubTable(*this, &XML_GameData::guardian_grade_info, &XML_GameData_Guardian_GradeList::guardian_grade_info);
}

const std::vector<XML_GameData_guardian_levelup_infoData>& XML_GameData_Table::GuardianLevels() const {
    return SubTable(*this, &XML_GameData::guardian_levelup_info,
                    &XML_GameData_Guardian_LevelupList::guardian_levelup_info);
}

// Read optionindexList from these rows only after Complete, which fills it.
const std::vector<XML_GameData_guardian_collection_infoData>& XML_GameData_Table::GuardianCollections() const {
    return SubTable(*this, &XML_GameData::guardian_collection_info,
                    &XML_GameData_Guardian_CollectionList::guardian_collect_info);
}

const std::vector<XML_GameData_pvpv_tier_infoData>& XML_GameData_Table::PvpTiers() const {
    return SubTable(*this, &XML_GameData::pvp_tier_info, &XML_GameData_pvpv_tier_info::pvp_tier_info);
}

// Returns all guides, whatever their event code. Complete picks the open events out of this list.
const std::vector<XML_GameData_System_Guide_Data>& XML_GameData_Table::SystemGuides() const {
    return SubTable(*this, &XML_GameData::system_guide, &XML_GameData_System_Guide_DataList::system_guide);
}

const std::vector<XML_GameData_achievement_levelup_info>& XML_GameData_Table::AchievementLevels() const {
    return SubTable(*this, &XML_GameData::achievement_levelup_info,
                    &XML_GameData_achievement_levelup_infoList::achievement_levelup);
}

const std::vector<XML_GameData_attendance_week_info>& XML_GameData_Table::WeekAttendance() const {
    return SubTable(*this, &XML_GameData::attendance_week_info,
                    &XML_GameData_attendance_week_infoList::attendance_week);
}

const std::vector<XML_GameData_attendance_month_info>& XML_GameData_Table::MonthAttendance() const {
    return SubTable(*this, &XML_GameData::attendance_month_info,
                    &XML_GameData_attendance_month_infoList::attendance_month);
}

// These rows carry a time in minutes on top of the shared reward fields, which the weekly and
// monthly rows lack.
const std::vector<XML_GameData_attendance_keep_connection_info>& XML_GameData_Table::ConnectionRewards() const {
    return SubTable(*this, &XML_GameData::attendance_keep_connection_info,
                    &XML_GameData_attendance_keep_connection_infoList::attendance_keep_connection);
}

const std::vector<XML_GameData_guild_level_info>& XML_GameData_Table::GuildLevels() const {
    return SubTable(*this, &XML_GameData::guild_level_info, &XML_GameData_guild_level_infoList::guild_level);
}

const std::vector<XML_GameData_guild_buff_info>& XML_GameData_Table::GuildBuffs() const {
    return SubTable(*this, &XML_GameData::guild_buff_info, &XML_GameData_guild_buff_infoList::guild_buff);
}

const std::vector<XML_GameData_guild_donation_info>& XML_GameData_Table::GuildDonations() const {
    return SubTable(*this, &XML_GameData::guild_donation_info, &XML_GameData_guild_donation_infoList::guild_donation);
}

const std::vector<XML_GameData_guild_raid_dungeon_info>& XML_GameData_Table::GuildRaids() const {
    return SubTable(*this, &XML_GameData::guild_raid_dungeon_info,
                    &XML_GameData_guild_raid_dungeon_infoList::guild_raid_dungeon);
}

// The enchant level is a position inside a row, not a row of its own.
const std::vector<XML_GameData_item_decomposition_info>& XML_GameData_Table::Decompositions() const {
    return SubTable(*this, &XML_GameData::item_decomposition_info,
                    &XML_GameData_item_decomposition_infoList::item_decomposition);
}

const std::vector<XML_GameData_server_info>& XML_GameData_Table::Servers() const {
    return SubTable(*this, &XML_GameData::server_info, &XML_GameData_server_infoList::server_info);
}

const std::vector<XML_GameData_castle_info>& XML_GameData_Table::Castles() const {
    return SubTable(*this, &XML_GameData::castle_info, &XML_GameData_castle_infoList::castle);
}

const std::vector<XML_GameData_castle_object_info>& XML_GameData_Table::CastleObjects() const {
    return SubTable(*this, &XML_GameData::castle_object_info, &XML_GameData_castle_object_infoList::castle_object);
}

// The holder's rune_level is a list of rows, while rune_level inside a row is the number of the
// level.
const std::vector<XML_GameData_rune_info>& XML_GameData_Table::RuneLevels() const {
    return SubTable(*this, &XML_GameData::rune_info, &XML_GameData_rune_infoList::rune_level);
}

// The same double use of a name applies to rune_type: a list in the holder, an int in the row.
const std::vector<XML_GameData_rune_typeinfo>& XML_GameData_Table::RuneTypes() const {
    return SubTable(*this, &XML_GameData::rune_type_info, &XML_GameData_rune_typeinfoList::rune_type);
}

const std::vector<XML_GameData_etc_count_info>& XML_GameData_Table::Counters() const {
    return SubTable(*this, &XML_GameData::etc_count_info, &XML_GameData_etc_count_infoList::etc_count);
}

}  // namespace halcyra::TXGameTable
