// Runs the routines and delayed calls of all components. Game code reaches it through Component.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace halcyra {

class Component;

// A started routine, together with the routines that it awaits inline.
struct Task : std::enable_shared_from_this<Task> {
    // A delayed call goes on while its node is hidden.
    enum class Kind { Routine, DelayedCall };

    Component* owner = nullptr;
    Kind kind = Kind::Routine;
    std::string name;
    Routine routine;

    // The innermost coroutine, and what it has waited for since which frame.
    std::coroutine_handle<> resumePoint;
    Wait wait;
    int64_t waitFrame = 0;

    std::vector<std::weak_ptr<Task>> waiters;
    bool running = false;
    bool ended = false;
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
