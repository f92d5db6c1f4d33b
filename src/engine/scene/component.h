// The base of everything that gives a node behaviour: hooks, routines and delayed calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/describe.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace halcyra {

class Component : public Object {
public:
    ~Component() override;

    // Not yet known inside a constructor.
    Node& GetNode() const { return *node_; }
    // Another component of the same node.
    template <class T>
    Ref<T> Get() const {
        return node_->Get<T>();
    }

    // Both are about the node.
    bool ActiveSelf() const { return node_->ActiveSelf(); }
    void SetActive(bool active) { node_->SetActive(active); }

    // A disabled component is created, but gets OnShow, OnStart and updates only once it is enabled.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Between OnShow and OnHide.
    bool Shown() const { return shown_; }

    // These take the component off its node: at the end of the frame, or at once.
    void Remove();
    void RemoveNow();

    // Runs the first step before it returns. On a node that is not active nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    // Stops those of that name first.
    RoutineHandle RestartRoutine(std::string name, Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool RoutineRunning(std::string_view name) const;

    // Delayed calls count game time. They go on while the node is hidden, and end with the component.
    // `method` is a name from the class's description.
    RoutineHandle CallAfter(float seconds, std::string method);
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallEvery(float firstSeconds, float periodSeconds, std::string method);
    void CancelCalls(std::string_view method);
    void CancelAllCalls();
    bool CallPending(std::string_view method) const;

    const ComponentType& GetType() const { return *type_; }
    const TypeInfo& Description() const { return type_->describe(); }
    // The whole object, to which the description's fields and methods apply.
    void* Address() { return dynamic_cast<void*>(this); }
    // Calls a described method and logs its failure. Answers false when the class lists no such method.
    bool Call(std::string_view method, const Argument& argument = {});

    // Runs once when a template has been built and bound, children first. Copies of the template do not get it.
    virtual void OnBuilt() {}

protected:
    Component();

    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnStart() {}
    virtual void OnHide() {}
    // The node's layer has changed while the component is shown. It must leave the tree as it is.
    virtual void OnLayerChange() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    // The application is ending; everything still exists.
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scheduler;
    friend class World;

    enum class Stage : uint8_t { Waiting, Creating, Created, Started, Finished };
    enum Tick : uint8_t { kUpdate, kLateUpdate, kFixedUpdate, kTickCount };

    // Override these, but never call them: each takes the component off the list of that hook.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();

    void CreateIfDue();
    void CatchUp();
    void StartIfDue();
    bool Finish();
    void Bury();
    void SetTicking(bool ticking);
    void DropTick(Tick tick);
    void RunHook(std::string_view name, void (Component::*hook)());

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<std::shared_ptr<Task>> tasks_;
    Stage stage_ = Stage::Waiting;
    bool enabled_ = true;
    bool shown_ = false;
    uint8_t droppedTicks_ = 0;
};

// A routine that is called by name, from a button or a message, is started under that name.
template <>
struct CallResult<Routine> {
    static void Take(Component& owner, std::string_view method, Routine&& routine) {
        owner.StartRoutine(std::string(method), std::move(routine));
    }
};

// Null for a name that no class has registered.
const ComponentType* FindComponentType(std::string_view name);
// Every registered class, by name.
std::vector<const ComponentType*> RegisteredComponentTypes();
bool RegisterComponentType(std::string_view name, const ComponentType& type) noexcept;

}  // namespace halcyra

// In the class's source file. It lets templates name the class.
#define HALCYRA_COMPONENT(Class)                            \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::halcyra::RegisterComponentType(#Class, ::halcyra::kComponentType<Class>)
