// One dungeon map serves every mode: its children, named by map index, each carry one mode, and the one of the map
// being entered is switched on. A map of no mode switches none on.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class DungeonModes : public Component {
private:
    void OnCreate() override;
};

}  // namespace halcyra
