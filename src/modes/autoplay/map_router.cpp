/*
 * Picks the exit of the current map that leads to a target map by searching depth-first behind
 * each exit and comparing how many tries the searches took. GetTeleportPos resets the shared
 * search lists before each exit, and FindMap fills them as it recurses.
 */
#include "modes/autoplay/map_router.h"

#include <algorithm>
#include <limits>

#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"

namespace halcyra {

bool MapRouter::GetTeleportPos(int currentMap, int targetMap, Vec3& pos) {
    pos = kZero;
    if (currentMap == targetMap) return false;
    const auto row = GetTable<TXGameTable::XML_Portal_Table>()->FindByMap(currentMap);
    if (!row) return false;

    size_t best = std::numeric_limits<size_t>::max();
    bool found = false;
    for (const TXGameTable::XML_Portal_Data& exit : row->Destinations()) {
        pathMap = {currentMap};
        branch_ = {currentMap};
        // Ties keep the exit that is listed first.
        if (FindMap(currentMap, exit.map, targetMap) && pathMap.size() < best) {
            best = pathMap.size();
            pos = {exit.pos_x, exit.pos_y, exit.pos_z};
            found = true;
        }
    }
    pathMap.clear();
    branch_.clear();
    return found;
}

bool MapRouter::FindMap(int currMap, int nextMap, int endMap) {
    if (nextMap == endMap) return true;
    if (std::ranges::find(branch_, nextMap) != branch_.end()) return false;
    const auto row = GetTable<TXGameTable::XML_Portal_Table>()->FindByMap(nextMap);
    if (!row) return false;

    branch_.push_back(nextMap);
    bool reached = false;
    for (const TXGameTable::XML_Portal_Data& exit : row->Destinations()) {
        if (exit.map == currMap) continue;
        // Entries stay after a failed try. If the second exit tried from the first neighbour hits
        // the target, the count is 1 + 2 = 3; a direct exit scores 1.
        pathMap.push_back(nextMap);
        if (FindMap(nextMap, exit.map, endMap)) {
            reached = true;
            break;
        }
    }
    // Leaving the branch lets a later one pass through this map again.
    branch_.pop_back();
    return reached;
}

}  // namespace halcyra
