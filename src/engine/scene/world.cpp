/*
 * Keeps the scene tree and carries out the engine's steps on it. Components are reached through
 * lists, by tick or by class for broadcasts, and each tick is followed by the starts that it has
 * queued. Destruction asked for during a frame is put off: the objects wait in doomed_ until
 * EndFrame takes them down, and buried memory waits in graveyard_ until that is done. At the end
 * of the run End must come before Free, which buries the top itself.
 */
#include "engine/scene/world.h"

#include "engine/scene/engine.h"

namespace halcyra {

World::World() : top_(new Node("", nullptr)), kept_(&AddHolder("(kept)")), templates_(&AddHolder("(templates)")) {
    top_->holder_ = true;
    templates_->activeSelf_ = templates_->active_ = false;
    activeScene_ = AddHolder("(first scene)");
}

World::~World() = default;

World& World::Current() {
    return Engine::Current().GetWorld();
}

Node& World::AddHolder(std::string name) {
    auto* holder = new Node(std::move(name), top_);
    holder->holder_ = true;
    return *holder;
}

std::vector<Ref<Node>> World::LoadedScenes() const {
    std::vector<Ref<Node>> scenes = top_->ChildList();
    std::erase_if(scenes, [this](const Ref<Node>& holder) { return holder == kept_ || holder == templates_; });
    return scenes;
}

void World::AddScene(Node& scene, bool makeActive) {
    scene.holder_ = true;
    // Set before the move, because SetParent runs the scene's hooks, and these may ask for the
    // active scene.
    if (makeActive) activeScene_ = scene;
    scene.SetParent(top_);
}

void World::RemoveScene(Node& scene) {
    scene.DestroyNow();
    // The Ref is empty by now if it was the active scene that went. Another loaded scene then
    // takes its place, or a new holder if none is left.
    if (activeScene_) return;
    const auto remaining = LoadedScenes();
    activeScene_ = remaining.empty() ? AddHolder("(no scene)") : remaining.front();
}

void World::RemoveAllScenes() {
    // The active scene goes last, and takes with it the roots that the others' last hooks have made.
    for (const Ref<Node>& scene : LoadedScenes()) {
        if (scene != activeScene_) scene->DestroyNow();
    }
    if (activeScene_) activeScene_->DestroyNow();
}

void World::AddReceiver(Component& component) {
    const auto& methods = component.Description().Methods();
    if (methods.empty()) return;
    const auto [entry, firstOfItsClass] = instances_.try_emplace(&component.GetType());
    entry->second.Add(component);
    if (!firstOfItsClass) return;
    // Done once for each class. The pointer stays good because an unordered_map does not move its
    // elements, and the list stays registered when its last instance has gone.
    for (const MethodInfo& method : methods) receivers_[method.name].push_back(&entry->second);
}

void World::RemoveReceiver(Component& component) {
    const auto entry = instances_.find(&component.GetType());
    if (entry != instances_.end()) entry->second.Remove(component);
}

std::vector<Component*> World::ActiveReceivers(std::string_view method) {
    std::vector<Component*> active;
    const auto entry = receivers_.find(method);
    if (entry == receivers_.end()) return active;
    for (LiveList<Component>* instances : entry->second) {
        instances->ForEach([&](Component& component) {
            if (component.GetNode().Active()) active.push_back(&component);
        });
    }
    return active;
}

void World::DestroyAfter(Node& node, float seconds) {
    // A wait of 2 seconds from time 10 makes the node due in the first EndFrame at 12 or later. A
    // negative wait counts as none.
    doomedAtTime_.emplace(Time::Now() + (seconds > 0 ? seconds : 0), node);
}

void World::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        // The list is swapped out first, since a start may create components that queue their own.
        // The outer loop goes on until none is left.
        for (const Ref<Component>& component : std::exchange(pendingStarts_, {})) {
            if (component) component->StartIfDue();
        }
    }
}

void World::RunTick(Component::Tick tick, std::string_view name, void (Component::*hook)()) {
    ticking_[tick].ForEach([&](Component& component) { component.RunHook(name, hook); });
    RunPendingStarts();
}

void World::RunFixedUpdates() {
    RunTick(Component::kFixedUpdate, "FixedUpdate", &Component::FixedUpdate);
}

void World::RunUpdates() {
    RunTick(Component::kUpdate, "Update", &Component::Update);
}

void World::RunRoutines() {
    scheduler_.ResumeDue();
    RunPendingStarts();
}

void World::RunLateUpdates() {
    RunTick(Component::kLateUpdate, "LateUpdate", &Component::LateUpdate);
}

void World::EndFrame() {
    while (!doomedAtTime_.empty() && doomedAtTime_.begin()->first <= Time::Now()) {
        doomed_.emplace_back(doomedAtTime_.extract(doomedAtTime_.begin()).mapped());
    }
    // Nodes whose time has come have joined the others by now. Last hooks may doom more objects,
    // which land in the emptied list and are handled in the next round.
    while (!doomed_.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            if (const Ref<Node> node = object.As<Node>()) node->DestroyNow();
            if (const Ref<Component> component = object.As<Component>()) component->RemoveNow();
        }
    }
    // A destructor may bury more.
    while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void World::End() {
    for (Component* component : top_->ComponentsInTree(Node::Search::All)) {
        const bool created = component->stage_ != Component::Stage::Waiting;
        // Goes to components that have been created and that an earlier OnQuit has not destroyed.
        if (created && component->Alive()) component->RunHook("OnQuit", &Component::OnQuit);
    }
    // All hooks run while every Ref still holds. The top stays, inactive, for whatever a destructor still makes.
    top_->destroying_ = true;
    top_->RefreshActivity();
    while (top_->RunDestroyHooks()) {
    }
    // The tree is taken down after the destroy hooks have run, and EndFrame then frees what was
    // buried.
    RemoveAllScenes();
    kept_->DestroyChildrenNow();
    templates_->DestroyChildrenNow();
    EndFrame();
}

void World::Free() {
    top_->Bury();
    EndFrame();
}

}  // namespace halcyra
