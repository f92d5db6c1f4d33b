// The engine's own bookkeeping for the scene tree: holders, hook lists, receivers and what waits to be freed.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scheduler.h"

namespace halcyra {

// Every node hangs under one hidden top. Its children are holders: one for each loaded scene, one for the nodes
// that survive scene loads, and an inactive one for templates. The children of holders count as roots.
class World {
public:
    World();
    ~World();
    static World& Current();

    Node& Top() { return *top_; }
    Node& Kept() { return *kept_; }
    Node& Templates() { return *templates_; }
    Node& ActiveScene() { return activeScene_ ? *activeScene_ : *kept_; }
    std::vector<Ref<Node>> LoadedScenes() const;
    // Turns a tree that was built among the templates into a loaded scene, which runs its hooks.
    void AddScene(Node& scene, bool makeActive);
    void RemoveScene(Node& scene);
    void RemoveAllScenes();

    Scheduler& Routines() { return scheduler_; }
    LiveList<Component>& Ticking(int tick) { return ticking_[tick]; }
    void QueueStart(Component& component) { pendingStarts_.emplace_back(component); }

    void AddReceiver(Component& component);
    void RemoveReceiver(Component& component);
    std::vector<Component*> ActiveReceivers(std::string_view method);

    void DestroyAtEndOfFrame(Object& object) { doomed_.emplace_back(object); }
    void DestroyAfter(Node& node, float seconds);
    void FreeAtEndOfFrame(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

    // The steps of a frame.
    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    void EndFrame();

    // The end of the run: the last hooks, and then the memory.
    void End();
    void Free();

private:
    Node& AddHolder(std::string name);
    void RunTick(Component::Tick tick, std::string_view name, void (Component::*hook)());

    Node* top_;
    Node* kept_;
    Node* templates_;
    Ref<Node> activeScene_;

    Scheduler scheduler_;
    std::array<LiveList<Component>, Component::kTickCount> ticking_;
    std::vector<Ref<Component>> pendingStarts_;

    // A broadcast looks up the classes that list the name, and then their instances.
    std::unordered_map<const ComponentType*, LiveList<Component>> instances_;
    std::unordered_map<std::string_view, std::vector<LiveList<Component>*>> receivers_;

    std::vector<Ref<Object>> doomed_;
    std::multimap<double, Ref<Node>> doomedAtTime_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace halcyra
