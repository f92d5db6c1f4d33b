// Cut scenes that play on top of the loaded map: the opening, a map's entrance, a boss's ending and the scenes that
// quest rows name all come through `CutScene`; what differs between them is in `CutSceneInfo`.
#pragma once

#include <string>

#include "base/checked.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Bundle;
class Timeline;

// The node that directs the entrance and the ending of a guild raid.
inline constexpr const char* kGuildRaidDirector = "Guild_Raid_Dungeon_ALL";

// Where a cut scene is and what plays it.
struct CutSceneInfo {
    // The bundle without its extension; empty takes the scene's own bundle, "tb_scene_" and its name in lower case.
    std::string bundle;
    // A part of the scene's path in the bundle, or the name of a scene that is built in.
    std::string scene;
    // The node whose timeline plays the scene; empty takes the first timeline below the scene's roots.
    std::string director;
};

class CutScene {
public:
    // Takes the first scene of the bundle whose path holds the name, or the built-in scene of that name.
    // A name that matches nothing loads nothing, with a warning.
    Routine Load(CutSceneInfo info);
    // The timeline that plays the loaded scene, or none; a scene without one is unloaded at once.
    Ref<Timeline> FindDirector();
    // Until the director has started, unless it has played already, and stopped again.
    Routine WaitUntilPlayed();
    // Hides the HUD for as long as the director plays, then shows it and unloads the scene.
    Routine Watch();
    void Unload();

    bool IsLoaded() const { return !path_.empty(); }

    // Unloads a scene that another routine loaded: by its path in the bundle when that is loaded, else by its name.
    static void UnloadNamed(const CutSceneInfo& info);
    // The first scene whose path holds the name, without its extension; empty when there is none.
    static std::string FindInBundle(const Bundle& bundle, std::string_view name);

private:
    CutSceneInfo info_;
    std::string path_;
    Ref<Timeline> director_;
};

// The HUD and the overhead bars.
void ShowInterface(bool isShown);

}  // namespace halcyra
