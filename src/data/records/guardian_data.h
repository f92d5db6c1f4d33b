// One guardian, owned or only shown: its table row and the stats of its level.
#pragma once

#include <array>
#include <string>

#include "base/checked.h"
#include "data/records/main_stat.h"

namespace halcyra {

namespace TXGameTable {
struct XML_Guardian;
}

class GuardianData {
public:
    // Makes this an unowned guardian of level 1. Both return false, and change nothing, without a row.
    bool setTableData(Row<TXGameTable::XML_Guardian> row);
    bool SetGuardianIndex(int guardianIndex);

    int level() const { return level_; }
    // Also recomputes the stats.
    void SetLevel(int level);
    int battlePoint() const;

    int index = 0;
    int exp = 0;
    bool ishave = false;
    bool isSlotEquip = false;
    std::array<MainStat, 4> mainStats;

    std::string name;
    int name_index = 0;
    int grade = 0;
    int gradeup_guardian_index = 0;
    int item_index = 0;  // its card
    int skill_index = 0;
    int ui_skillicon_type = 0;
    int transform = 0;
    std::string path;
    float scale = 0;
    int distance = 0;
    int distance_min = 0;
    int attack_distance = 0;
    float skill_scale = 0;
    std::string atlasname;
    std::string guardianicon;
    int iconeffect = 0;

private:
    int level_ = 0;
};

}  // namespace halcyra
