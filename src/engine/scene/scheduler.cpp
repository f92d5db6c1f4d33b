#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/game_time.h"
#include "engine/scene/guard.h"

namespace halcyra {
namespace {

// Sums of frame lengths fall a hair short of the round numbers that routines wait for.
constexpr double kTimeSlack = 1e-5;

std::string_view PlaceOf(const Task& task) {
    return task.name.empty() ? std::string_view("(routine)") : task.name;
}

}  // namespace

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

RoutineHandle::operator bool() const {
    const auto task = task_.lock();
    // Many handles are asked every frame, long after their routines have gone: once the task is gone the handle lets
    // go of its block, so that the next question reads nothing but the handle. Nothing else can be done with it.
    if (!task) {
        task_.reset();
        return false;
    }
    return !task->ended;
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) Scheduler::Stop(*task);
}

Wait RoutineHandle::operator co_await() const {
    Wait wait = Until([handle = *this] { return !handle; });
    wait.awaited_ = task_;
    return wait;
}

bool Wait::await_suspend(Routine::Frame frame) {
    Task& task = *frame.promise().task;
    if (!task.ended && condition_ && condition_()) return false;
    if (const auto awaited = awaited_.lock()) awaited->waiters.push_back(task.weak_from_this());
    task.resumePoint = frame;
    task.waitFrame = Time::Frame();
    task.wait = std::move(*this);
    return true;
}

Wait Seconds(float seconds) {
    Wait wait;
    wait.gameDeadline_ = Time::Now() + seconds;
    return wait;
}

Wait RealSeconds(float seconds) {
    Wait wait;
    wait.realDeadline_ = Time::Real() + seconds;
    return wait;
}

Wait Until(std::function<bool()> condition) {
    Wait wait;
    wait.condition_ = std::move(condition);
    return wait;
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

RoutineHandle Scheduler::Start(Component& owner, Task::Kind kind, std::string name, Routine routine) {
    if (!routine.frame_) return {};
    // Tasks lie together in the order they were started, as the frame walks them.
    const auto task = std::allocate_shared<Task>(slots::Allocator<Task>());
    task->owner = &owner;
    task->kind = kind;
    task->name = std::move(name);
    task->resumePoint = routine.frame_;
    routine.frame_.promise().task = task.get();
    task->routine = std::move(routine);
    tasks_.push_back(task);
    owner.tasks_.push_back(task);
    Resume(*task);

    RoutineHandle handle;
    handle.task_ = task;
    return handle;
}

void Scheduler::Stop(Task& task) {
    if (!std::exchange(task.ended, true)) {
        std::erase_if(task.owner->tasks_, [&](const auto& owned) { return owned.get() == &task; });
    }
    // A routine that stops itself runs on to its next wait, and Resume lets go of it then.
    if (task.running) return;
    task.wait = {};
    task.routine = {};
}

void Scheduler::ResumeDue() {
    for (size_t i = 0, end = tasks_.size(); i < end; ++i) {
        Task& task = *tasks_[i];
        if (Due(task)) Resume(task);
    }
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

bool Scheduler::Due(Task& task) {
    const Wait& wait = task.wait;
    if (task.ended || task.waitFrame == Time::Frame()) return false;
    if (wait.gameDeadline_ > Time::Now() + kTimeSlack || wait.realDeadline_ > Time::Real() + kTimeSlack) return false;
    if (!wait.condition_) return true;

    bool met = false;
    task.running = true;
    const bool asked = Guarded(task.owner, PlaceOf(task), [&] { met = wait.condition_(); });
    task.running = false;
    if (!asked || task.ended) Stop(task);
    return met && !task.ended;
}

void Scheduler::Resume(Task& task) {
    task.running = true;
    task.resumePoint.resume();
    task.running = false;

    const bool finished = task.routine.frame_.done();
    if (finished) Guarded(task.owner, PlaceOf(task), [&] { task.routine.await_resume(); });
    if (finished || task.ended) Stop(task);
    if (!finished) return;
    // Those that wait for this routine go on in the same frame.
    for (const auto& weak : std::exchange(task.waiters, {})) {
        const auto waiter = weak.lock();
        if (waiter && !waiter->ended && waiter->wait.awaited_.lock().get() == &task && !waiter->running) {
            Resume(*waiter);
        }
    }
}

}  // namespace halcyra
