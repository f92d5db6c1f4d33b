// Works out which exit of a map to walk to for reaching another map, from the portal table.
#pragma once

#include <vector>

#include "base/math.h"

namespace halcyra {

class MapRouter {
public:
    // The exit of `currentMap` whose search reaches `targetMap` after the fewest tries; false when already there or
    // when no exit leads there. `pos` is zero then.
    bool GetTeleportPos(int currentMap, int targetMap, Vec3& pos);
    // One step of the depth-first search: whether the maps beyond `nextMap`, reached from `currMap`, lead to `endMap`.
    bool FindMap(int currMap, int nextMap, int endMap);

    // The maps appended during one search, failed branches included: the count that ranks the exits.
    std::vector<int> pathMap;

private:
    // The maps between the start and the step being tried. A map that is on it already is refused, so that a loop in
    // the table ends the branch instead of recursing for ever.
    std::vector<int> branch_;
};

}  // namespace halcyra
