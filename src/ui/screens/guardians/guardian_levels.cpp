/*
 * Looks up a level's experience by scanning the table; the first row matching both grade and level
 * wins.
 */
#include "ui/screens/guardians/guardian_levels.h"

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"

namespace halcyra {

int GuardianLevelThreshold(int grade, int level) {
    for (const auto& row : GetTable<XML_GameData_Table>()->GuardianLevels()) {
        if (row.grade == grade && row.level == level) return row.exp;
    }
    return 0;
}

}  // namespace halcyra
