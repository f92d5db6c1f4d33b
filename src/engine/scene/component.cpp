/*
 * Takes a component through its stages and keeps its routines, delayed calls and tick lists in
 * step with them. CreateIfDue and CatchUp compare the state that is due with the one recorded and
 * run a hook only on a difference; StartIfDue completes a start that CatchUp queued. Finish runs
 * the closing hooks, and Bury then hands the object to the World, to be freed at the end of the
 * frame. Routines and delayed calls share one task list and are told apart by kind.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <map>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace halcyra {
namespace {

using Tasks = std::vector<std::shared_ptr<Task>>;

// Built at the first call, so that static initialisers in other source files can register in
// whatever order they run. std::less<> lets a string_view be looked up without building a string.
std::map<std::string, const ComponentType*, std::less<>>& RegisteredTypes() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

// Without a name, all of that kind.
Tasks Select(const Tasks& tasks, Task::Kind kind, std::optional<std::string_view> name = {}) {
    Tasks selected;
    std::ranges::copy_if(tasks, std::back_inserter(selected),
                         [&](const auto& task) { return task->kind == kind && (!name || task->name == *name); });
    return selected;
}

void StopAll(const Tasks& tasks) {
    for (const auto& task : tasks) Scheduler::Stop(*task);
}

Routine CallOnce(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine CallForever(float firstSeconds, float periodSeconds, std::function<void()> call) {
    // Deadlines are counted from the first, so that late frames do not add up.
    for (double due = Time::Now() + firstSeconds;; due += periodSeconds) {
        // With a first deadline of 11 and a period of 0.5, a resume at 11.1 waits 0.4 and so still
        // aims at 11.5.
        co_await Seconds(static_cast<float>(due - Time::Now()));
        call();
    }
}

std::function<void()> CallByName(Component& component, std::string method) {
    // A wrong name fails here, when the call is requested, and not later, when it falls due.
    if (!component.Description().FindMethod(method)) {
        throw Error(fmt::format("{} lists no method '{}'", component.Description().Name(), method));
    }
    return [&component, method = std::move(method)] { component.Call(method); };
}

RoutineHandle StartCall(Component& owner, std::string name, Routine call) {
    if (!owner.Alive()) return {};
    return World::Current().Routines().Start(owner, Task::Kind::DelayedCall, std::move(name), std::move(call));
}

}  // namespace

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> RegisteredComponentTypes() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : RegisteredTypes()) types.push_back(type);
    return types;
}

bool RegisterComponentType(std::string_view name, const ComponentType& type) noexcept {
    // An earlier entry of the same name stays, and the answer is then false. Only the address is
    // stored, so the type must live as long as the registry is used.
    return RegisteredTypes().emplace(name, &type).second;
}

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) CatchUp();
}

void Component::Remove() {
    World::Current().DestroyAtEndOfFrame(*this);
}

void Component::RemoveNow() {
    // Finish must come before the check of Alive: OnDestroy may destroy the node and bury this
    // component with it, and a second Bury would free it twice.
    if (!Finish() || !Alive()) return;
    std::erase(node_->components_, this);
    Bury();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    if (!node_->Active() || stage_ == Stage::Finished) {
        LogDebug("{} on {} is not active and starts no routine", Description().Name(), node_->Path());
        return {};
    }
    return World::Current().Routines().Start(*this, Task::Kind::Routine, std::move(name), std::move(routine));
}

RoutineHandle Component::RestartRoutine(std::string name, Routine routine) {
    StopRoutine(name);
    return StartRoutine(std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    // An empty name selects the unnamed routines, not all of them.
    StopAll(Select(tasks_, Task::Kind::Routine, name));
}

void Component::StopAllRoutines() {
    StopAll(Select(tasks_, Task::Kind::Routine));
}

bool Component::RoutineRunning(std::string_view name) const {
    return !Select(tasks_, Task::Kind::Routine, name).empty();
}

RoutineHandle Component::CallAfter(float seconds, std::string method) {
    return StartCall(*this, method, CallOnce(seconds, CallByName(*this, method)));
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return StartCall(*this, {}, CallOnce(seconds, std::move(call)));
}

RoutineHandle Component::CallEvery(float firstSeconds, float periodSeconds, std::string method) {
    return StartCall(*this, method, CallForever(firstSeconds, periodSeconds, CallByName(*this, method)));
}

void Component::CancelCalls(std::string_view method) {
    StopAll(Select(tasks_, Task::Kind::DelayedCall, method));
}

void Component::CancelAllCalls() {
    StopAll(Select(tasks_, Task::Kind::DelayedCall));
}

bool Component::CallPending(std::string_view method) const {
    return !Select(tasks_, Task::Kind::DelayedCall, method).empty();
}

bool Component::Call(std::string_view method, const Argument& argument) {
    const MethodInfo* info = Alive() ? Description().FindMethod(method) : nullptr;
    // A failure inside the method is logged and the answer is still true, since it tells only
    // whether the method was found.
    if (info) Guarded(this, info->name, [&] { info->Call(Address(), argument); });
    return info != nullptr;
}

void Component::Update() {
    DropTick(kUpdate);
}

void Component::LateUpdate() {
    DropTick(kLateUpdate);
}

void Component::FixedUpdate() {
    DropTick(kFixedUpdate);
}

void Component::DropTick(Tick tick) {
    // Reached when a class does not override the hook. The bit keeps SetTicking from adding the
    // component again, even after it is hidden and shown: kLateUpdate is 1, so its bit has the
    // value 2.
    droppedTicks_ |= 1 << tick;
    World::Current().Ticking(tick).Remove(*this);
}

void Component::SetTicking(bool ticking) {
    for (const Tick tick : {kUpdate, kLateUpdate, kFixedUpdate}) {
        if (droppedTicks_ & 1 << tick) continue;
        LiveList<Component>& list = World::Current().Ticking(tick);
        ticking ? list.Add(*this) : list.Remove(*this);
    }
}

void Component::RunHook(std::string_view name, void (Component::*hook)()) {
    Guarded(this, name, [&] { (this->*hook)(); });
}

void Component::CreateIfDue() {
    if (stage_ != Stage::Waiting || !node_->Active()) return;
    // Creating blocks a second entry from within OnCreate and makes CatchUp hold back OnShow. The
    // check after the hook leaves Finished in place if OnCreate removed the component.
    stage_ = Stage::Creating;
    World::Current().AddReceiver(*this);
    RunHook("OnCreate", &Component::OnCreate);
    if (stage_ == Stage::Creating) stage_ = Stage::Created;
}

// Runs whichever of OnShow and OnHide the present state calls for.
void Component::CatchUp() {
    if (!node_->Active()) StopAllRoutines();
    const bool show = enabled_ && node_->Active() && (stage_ == Stage::Created || stage_ == Stage::Started);
    // Recorded before a hook runs, so that a hook which leads back here compares with the new
    // state.
    if (std::exchange(shown_, show) == show) return;
    if (show && stage_ == Stage::Created) {
        World::Current().QueueStart(*this);
    } else {
        SetTicking(show);
    }
    show ? RunHook("OnShow", &Component::OnShow) : RunHook("OnHide", &Component::OnHide);
}

void Component::StartIfDue() {
    if (!shown_ || stage_ != Stage::Created) return;
    // Stage and lists are set before the hook. If OnStart disables the component, CatchUp takes it
    // off the lists; joining them afterwards would leave a hidden component ticking.
    stage_ = Stage::Started;
    SetTicking(true);
    RunHook("OnStart", &Component::OnStart);
}

// Runs the last hooks. Answers false when that has happened before.
bool Component::Finish() {
    // With Finished set first, CatchUp finds that the component may not be shown and runs OnHide
    // if it was, and no new routine can start.
    const Stage reached = std::exchange(stage_, Stage::Finished);
    if (reached == Stage::Finished) return false;
    StopAllRoutines();
    CatchUp();
    // A component still waiting never ran OnCreate, so it gets no OnDestroy.
    if (reached != Stage::Waiting) {
        World::Current().RemoveReceiver(*this);
        RunHook("OnDestroy", &Component::OnDestroy);
    }
    return true;
}

void Component::Bury() {
    Expire();
    // Delayed calls outlast Finish and may hold a reference to this component, so they must end
    // here. The walk uses a copy in case stopping a task alters the list.
    StopAll(Tasks(tasks_));
    World::Current().FreeAtEndOfFrame(std::unique_ptr<Object>(this));
}

}  // namespace halcyra
