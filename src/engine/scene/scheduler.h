// Runs the routines and delayed calls of all components. Game code reaches it through Component.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace halcyra {

class Component;

// A started routine, together with the routines that it awaits inline.
//
// The frame's walk reads every task, and resumes most of them: what it reads of each lies together after the block's
// counts, and what a wait holds beyond its deadlines is looked at only when the wait has it.
struct Task {
    // A delayed call goes on while its node is hidden.
    enum class Kind : uint8_t { Routine, DelayedCall };

    bool ended = false;
    bool running = false;
    Kind kind = Kind::Routine;
    // Whether `condition` and `awaited` hold anything.
    bool asks = false;
    bool awaits = false;
    // Since which frame the innermost coroutine (`resumePoint`) waits, and for what.
    int64_t waitFrame = 0;
    double gameDeadline = 0;
    double realDeadline = 0;
    std::coroutine_handle<> resumePoint;
    Routine routine;

    std::function<bool()> condition;
    std::weak_ptr<Task> awaited;
    std::weak_ptr<Task> self;
    Component* owner = nullptr;
    std::string name;
    std::vector<std::weak_ptr<Task>> waiters;
};

class Scheduler {
public:
    // Runs the first step.
    RoutineHandle Start(Component& owner, Task::Kind kind, std::string name, Routine routine);
    static void Stop(Task& task);
    void ResumeDue();

private:
    static bool Due(Task& task);
    static void Resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace halcyra
