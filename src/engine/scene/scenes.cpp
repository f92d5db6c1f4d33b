/*
 * Queues scene loads and unloads and carries them out in order when `AdvanceLoads` runs. A load is
 * first built as a template and then shown; a request that is not through stays at the front and
 * blocks those behind it. The caller follows its request through the shared `SceneLoad`. The
 * searches at the end walk the trees under the holders that are switched on.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/scene/global.h"
#include "engine/scene/guard.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace halcyra {
namespace {

struct Request {
    enum class Kind { Load, LoadAsync, Unload };

    Kind kind;
    std::string path;
    SceneMode mode;
    Shared<SceneLoad> state = MakeShared<SceneLoad>();
    // Empty until `Build` succeeds, which is how `Advance` tells the two stages of a load apart.
    Ref<Node> built;
};

// Hooks may append while `Advance` still holds a reference to the front request; a deque keeps
// that reference valid.
constexpr Global<std::deque<Request>> requests;

Shared<SceneLoad> Enqueue(Request::Kind kind, std::string path, SceneMode mode) {
    requests->push_back({kind, std::move(path), mode});
    return requests->back().state;
}

// "Levels/Town.scene" gives "Town".
std::string LastName(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

Ref<Node> FindScene(std::string_view name) {
    for (const Ref<Node>& scene : World::Current().LoadedScenes()) {
        if (EqualsIgnoringCase(LastName(scene->Name()), LastName(name))) return scene;
    }
    return {};
}

// Touches only the request, so a failure leaves the loaded scenes alone. The root is named after
// the path because `FindScene` matches on scene names.
void Build(Request& request) {
    request.state->failed = !Guarded("Loading the scene " + request.path, [&] {
        request.built = BuildTemplate(Global<TemplateSource>::Get().ReadScene(request.path));
        request.built->SetName(request.path);
    });
    request.state->progress = SceneLoad::kReadyProgress;
}

void Show(const Request& request) {
    World& world = World::Current();
    const bool single = request.mode == SceneMode::Single;
    // The old scenes go only now, when their replacement has been built.
    if (single) world.RemoveAllScenes();
    world.AddScene(*request.built, single);
}

// Answers whether the request is through.
bool Advance(Request& request) {
    if (request.kind == Request::Kind::Unload) {
        // A name that matches no scene still completes the request, without setting `failed`.
        if (const Ref<Node> scene = FindScene(request.path)) World::Current().RemoveScene(*scene);
        return true;
    }
    if (!request.built) {
        Build(request);
        if (request.state->failed) return true;
        // The next step finds `built` set, skips this block and goes on to show the scene.
        if (request.kind == Request::Kind::LoadAsync) return false;
    }
    if (request.state->hold) return false;
    Show(request);
    return true;
}

// Goes below inactive nodes too, but does not pass them to `visit`, which must not change the
// tree.
template <class Visit>
void VisitActiveNodes(Visit visit) {
    for (const Ref<Node>& root : Scenes::AllRoots()) {
        root->VisitTree([&](Node& node) {
            if (node.Active()) visit(node);
        });
    }
}

}  // namespace

Shared<SceneLoad> Scenes::Load(std::string path, SceneMode mode) {
    return Enqueue(Request::Kind::Load, std::move(path), mode);
}

Shared<SceneLoad> Scenes::LoadAsync(std::string path, SceneMode mode) {
    return Enqueue(Request::Kind::LoadAsync, std::move(path), mode);
}

Shared<SceneLoad> Scenes::Unload(std::string name) {
    return Enqueue(Request::Kind::Unload, std::move(name), SceneMode::Additive);
}

// Takes at most as many requests as were queued at the start, and stops at the first that is not
// through. Failed ones are also marked done and removed, so callers must check `failed` as well.
void Scenes::AdvanceLoads() {
    // What a new scene asks for in its first hooks waits for the next frame.
    for (size_t due = requests->size(); due > 0 && Advance(requests->front()); --due) {
        requests->front().state->progress = 1;
        requests->front().state->done = true;
        requests->pop_front();
    }
}

bool Scenes::Loading() {
    return !requests->empty();
}

bool Scenes::IsLoaded(std::string_view name) {
    return static_cast<bool>(FindScene(name));
}

std::string Scenes::ActiveName() {
    return LastName(World::Current().ActiveScene().Name());
}

std::vector<Ref<Node>> Scenes::Roots(std::string_view name) {
    const Ref<Node> scene = FindScene(name);
    return scene ? scene->ChildList() : std::vector<Ref<Node>>();
}

std::vector<Ref<Node>> Scenes::AllRoots() {
    std::vector<Ref<Node>> roots;
    for (const Node* holder : Top().Children()) {
        // The children of the top node are holders, and the roots lie one level below. A holder
        // that is switched off hides all its roots.
        if (holder->ActiveSelf()) roots.insert(roots.end(), holder->Children().begin(), holder->Children().end());
    }
    return roots;
}

Ref<Node> Scenes::FindNode(std::string_view path) {
    const size_t slash = path.find('/');
    Ref<Node> found;
    VisitActiveNodes([&](Node& node) {
        if (found || node.Name() != path.substr(0, slash)) return;
        // "Menu/Tabs/Bag" looks for "Tabs/Bag" under each active node named "Menu" until one has
        // it. Once something is found, the rest of the walk does nothing.
        found = slash == std::string_view::npos ? node : node.Find(path.substr(slash + 1));
    });
    return found;
}

std::vector<Ref<Node>> Scenes::FindTagged(std::string_view tag) {
    std::vector<Ref<Node>> tagged;
    VisitActiveNodes([&](Node& node) {
        if (node.Tag() == tag) tagged.emplace_back(node);
    });
    return tagged;
}

const Node& Scenes::Top() {
    return World::Current().Top();
}

}  // namespace halcyra
