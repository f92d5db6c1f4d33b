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

// What every wait notes in the task. Most waits are for a frame or a time: the task's condition and awaited routine are
// touched after this only when the wait or the one before it has one.
void Suspend(Task& task, std::coroutine_handle<> frame, double gameDeadline, double realDeadline) {
    task.resumePoint = frame;
    task.waitFrame = Time::Frame();
    task.gameDeadline = gameDeadline;
    task.realDeadline = realDeadline;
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
    auto awaited = awaited_.lock();
    if (awaited) awaited->waiters.push_back(task.self);
    Suspend(task, frame, gameDeadline_, realDeadline_);
    const bool asks = static_cast<bool>(condition_);
    if (asks || task.asks) task.condition = std::move(condition_);
    task.asks = asks;
    if (awaited) {
        task.awaited = awaited;
    } else if (task.awaits) {
        task.awaited.reset();
    }
    task.awaits = awaited != nullptr;
    return true;
}

bool NextFrameWait::await_suspend(Routine::Frame frame) {
    Task& task = *frame.promise().task;
    Suspend(task, frame, 0, 0);
    if (std::exchange(task.asks, false)) task.condition = nullptr;
    if (std::exchange(task.awaits, false)) task.awaited.reset();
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
    task->self = task;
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
    task.gameDeadline = task.realDeadline = 0;
    task.condition = nullptr;
    task.awaited.reset();
    task.asks = task.awaits = false;
    task.routine = {};
}

void Scheduler::ResumeDue() {
    // Ended tasks are passed to the back as the walk finds them, so that no second walk reads every task again. One
    // that ends after the walk has passed it goes at the next frame's walk; until then it is only marked as ended.
    size_t kept = 0;
    const auto keep = [&](size_t i) {
        if (tasks_[i]->ended) return;
        if (kept != i) std::swap(tasks_[kept], tasks_[i]);
        ++kept;
    };
    const size_t walked = tasks_.size();
    for (size_t i = 0; i < walked; ++i) {
        Task& task = *tasks_[i];
        if (Due(task)) Resume(task);
        keep(i);
    }
    // Those started during the walk wait for the next frame, behind the others.
    for (size_t i = walked; i < tasks_.size(); ++i) keep(i);
    tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(kept), tasks_.end());
}

bool Scheduler::Due(Task& task) {
    if (task.ended || task.waitFrame == Time::Frame()) return false;
    if (task.gameDeadline > Time::Now() + kTimeSlack || task.realDeadline > Time::Real() + kTimeSlack) return false;
    if (!task.asks) return true;

    bool met = false;
    task.running = true;
    const bool asked = Guarded(task.owner, PlaceOf(task), [&] { met = task.condition(); });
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
        if (waiter && !waiter->ended && waiter->awaited.lock().get() == &task && !waiter->running) {
            Resume(*waiter);
        }
    }
}

}  // namespace halcyra
