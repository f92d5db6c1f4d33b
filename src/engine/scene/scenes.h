// Loading and unloading scenes, which takes effect between frames, and searches across the loaded ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "engine/scene/node.h"

namespace halcyra {

enum class SceneMode { Single, Additive };

// A load or unload under way.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9F;

    float progress = 0;
    bool done = false;
    // The scene could not be read or built. An error is logged, and the loaded scenes stay.
    bool failed = false;
    // While this is set an asynchronous load stops at kReadyProgress, and those asked for later wait behind it.
    bool hold = false;
};

// A loaded scene answers to its whole path and to the last name in it, in any case.
namespace Scenes {

// Done at the end of this frame.
Shared<SceneLoad> Load(std::string path, SceneMode mode = SceneMode::Single);
// Built at the end of this frame, and shown at the end of the next.
Shared<SceneLoad> LoadAsync(std::string path, SceneMode mode = SceneMode::Single);
Shared<SceneLoad> Unload(std::string name);

bool Loading();
bool IsLoaded(std::string_view name);
// The last name in the path of the scene that new roots go into.
std::string ActiveName();
std::vector<Ref<Node>> Roots(std::string_view name);
// Those of all scenes, and those that survive scene loads.
std::vector<Ref<Node>> AllRoots();

// These walk every active node, so they are not for each frame. `FindNode` takes a name, or a name and a path below it.
Ref<Node> FindNode(std::string_view path);
std::vector<Ref<Node>> FindTagged(std::string_view tag);

// The node above everything. Only for searching.
const Node& Top();

template <class T>
Ref<T> FindComponent() {
    return Top().GetInTree<T>();
}

template <class T>
std::vector<Ref<T>> FindComponents() {
    return Top().GetAllInTree<T>();
}

// The engine's step between two frames.
void AdvanceLoads();

}  // namespace Scenes
}  // namespace halcyra
