/*
 * Stores the player's map id and derives the map flags from its table row; an id without a row
 * changes mapID_ alone.
 */
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"

namespace halcyra {

void PlayerData::SetMapID(int mapID) {
    mapID_ = mapID;
    const auto map = GetTable<XML_Map_Table>()->Find(mapID);
    if (!map) return;

    isPvpMap_ = map->pvp == 1;
    currentMapSubType = map->map_sub_type;
    curWorldBossState = map->world_boss;
    isSinggleMap = map->IsSinglePlay();
    isRaid = map->map_sub_type == "mst_raid_dungeon";
    isGuildRaid = map->map_sub_type == "mst_guild_raid_dungeon";
    isTradeTaxDec = map->trade_tax_dec == 1;
}

}  // namespace halcyra
