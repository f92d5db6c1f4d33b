// A scene that a quest row names, loaded over the map and unloaded when its timeline has played.
#pragma once

#include <string>

#include "base/checked.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Timeline;

class QuestScene {
public:
    // Takes the first scene of the row's bundle whose path holds the name, or the built-in scene of that name.
    // A name that matches nothing loads nothing.
    Routine Load(std::string bundle, std::string scene);
    // The timeline of the loaded scene, or none; a scene without one is unloaded at once.
    Ref<Timeline> FindDirector();
    Routine WaitUntilPlayed();
    void Unload();

    bool IsLoaded() const { return !path_.empty(); }

    // Unloads a scene that another routine loaded: by its path in the bundle when that is loaded, else by its name.
    static void UnloadNamed(const std::string& bundle, const std::string& scene);

private:
    std::string path_;
    Ref<Timeline> director_;
};

}  // namespace halcyra
