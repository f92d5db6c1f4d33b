// One dungeon map serves every mode: its children, named by map index, each carry one mode, and the one of the map
// being entered is switched on. A map of no mode switches none on.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class DungeonModes : public Component {
public:
    // The loaded scene's, if it picks its content by map; a destroyed one tests empty. Another map of this scene
    // needs the scene loaded again, for the modes are picked only when it is made.
    static inline Ref<DungeonModes> instance;

private:
    void OnCreate() override;
};

}  // namespace halcyra
