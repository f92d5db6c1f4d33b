// The game's constants, taken from the game-data table once that has loaded.
#pragma once

#include <map>

namespace halcyra {

class GameDataInfo {
public:
    // The lowest level that takes part in player killing; -1 where there is no such limit.
    int PkLimitLevel() const { return isPkLimit ? pkLimitLevel : -1; }

    int pkLimitLevel = 0;
    bool isPkLimit = true;

    // Entries a day.
    int gold_dungeon_defalut_count = 0;
    int exp_dungeon_defalut_count = 0;
    int day_dungeon_defalut_count = 0;
    int equip_dungeon_defalut_count = 0;
    int raid_dungeon_default_count = 0;
    int infinitytower_dungeon_count = 0;
    int infinity_honor_dungeon_count = 0;
    int pvp_dungeon_count = 0;
    int shadow_dungeon_count = 0;
    int elite_dungeon_count = 0;

    int PartTelCoolTime = 0;
    int transcend_limit_count = 0;
    int transcend_level = 0;
    int transcend_upper_level = 0;

    std::map<int, int> class_HitRageList;  // by class

    int inventory_default_num = 0;
    int inventory_max_num = 0;
    int inventory_expand_price = 0;
    int inventory_expand_count = 0;
};

}  // namespace halcyra
