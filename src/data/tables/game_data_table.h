// The game-data table: thirty-seven small tables of constants and rules in one file.
#pragma once

#include <string_view>

#include "data/tables/game_data/holders.h"
#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

// Owns the whole tree of rows through tabledata and offers each sub-table as a flat, read-only
// list. The derived data is not kept in step by itself: after tabledata changes, the open events
// and the bonus codes are out of date until Complete runs again.
struct XML_GameData_Table : XML_Base {
    std::vector<XML_GameData> tabledata;

    // Built by Complete.
    std::vector<Row<XML_GameData_System_Guide_Data>> eventDataList;  // the guides that are open events

    // The rows of each sub-table; empty when the file lacks it.
    const std::vector<XML_GameData_map_teleport>& Teleports() const;
    // Rows are told apart by the text in const_type, so FindConstant is the usual way in.
    const std::vector<XML_GameData_general_const_value>& Constants() const;
    const std::vector<XML_GameData_level_exp>& Levels() const;
    const std::vector<XML_GameData_item_grade_infoData>& ItemGrades() const;
    const std::vector<XML_GameData_item_enchant_infoData>& ItemEnchants() const;
    const std::vector<XML_GameData_levelup_infoData>& ItemLevels() const;
    // Use Min and Max on a row to get the range for a grade from 1 to 6.
    const std::vector<XML_GameData_item_sub_attr_infoData>& ItemOptions() const;
    const std::vector<XML_GameData_gold_dungeonData>& GoldDungeons() const;
    const std::vector<XML_GameData_exp_dungeonData>& ExpDungeons() const;
    const std::vector<XML_GameData_day_dungeonData>& DayDungeons() const;
    const std::vector<XML_GameData_raid_dungeonData>& RaidDungeons() const;
    const std::vector<XML_GameData_equip_dungeonData>& EquipDungeons() const;
    const std::vector<XML_GameData_infinityTower_dungeonData>& InfinityTowerFloors() const;
    const std::vector<XML_GameData_infinity_honor_dungeonData>& HonorTowerFloors() const;
    const std::vector<XML_GameData_elite_dungeonData>& EliteDungeons() const;
    const std::vector<XML_GameData_shadow_dungeonData>& ShadowDungeons() const;
    const std::vector<XML_GameData_CombatRateData>& CombatRates() const;
    const std::vector<XML_GameData_guardian_grade_infoData>& GuardianGrades() const;
    const std::vector<XML_GameData_guardian_levelup_infoData>& GuardianLevels() const;
    // The attribute codes in these rows exist only once Complete has run.
    const std::vector<XML_GameData_guardian_collection_infoData>& GuardianCollections() const;
    const std::vector<XML_GameData_pvpv_tier_infoData>& PvpTiers() const;
    const std::vector<XML_GameData_System_Guide_Data>& SystemGuides() const;
    const std::vector<XML_GameData_achievement_levelup_info>& AchievementLevels() const;
    // Weekly and monthly rows have the same fields but different types, so code that serves both
    // can take the shared base XML_GameData_attendance.
    const std::vector<XML_GameData_attendance_week_info>& WeekAttendance() const;
    const std::vector<XML_GameData_attendance_month_info>& MonthAttendance() const;
    const std::vector<XML_GameData_attendance_keep_connection_info>& ConnectionRewards() const;
    const std::vector<XML_GameData_guild_level_info>& GuildLevels() const;
    const std::vector<XML_GameData_guild_buff_info>& GuildBuffs() const;
    const std::vector<XML_GameData_guild_donation_info>& GuildDonations() const;
    const std::vector<XML_GameData_guild_raid_dungeon_info>& GuildRaids() const;
    // In each row the yield is indexed by enchant level, from 0 to 40.
    const std::vector<XML_GameData_item_decomposition_info>& Decompositions() const;
    const std::vector<XML_GameData_server_info>& Servers() const;
    const std::vector<XML_GameData_castle_info>& Castles() const;
    const std::vector<XML_GameData_castle_object_info>& CastleObjects() const;
    const std::vector<XML_GameData_rune_info>& RuneLevels() const;
    const std::vector<XML_GameData_rune_typeinfo>& RuneTypes() const;
    const std::vector<XML_GameData_etc_count_info>& Counters() const;

    // The three lookups take the value of a key column, never a position in the list: const_type
    // here, then index and level.
    Row<XML_GameData_general_const_value> FindConstant(std::string_view key) const;
    Row<XML_GameData_map_teleport> FindTeleport(int index) const;
    // The row's value is the experience that fills the bar of this level alone, not a running
    // total.
    Row<XML_GameData_level_exp> FindLevel(int level) const;

    // Call it after tabledata has been filled and before eventDataList or optionindexList is read.
    // Repeated calls don't pile up entries.
    void Complete() override;

    // Binds tabledata only. eventDataList is left out because it is computed from the rows and is
    // not a column of the data.
    static void Describe(Type<XML_GameData_Table>& type);
};

}  // namespace halcyra::TXGameTable
