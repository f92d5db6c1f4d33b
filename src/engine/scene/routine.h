// Routines: coroutines that a component owns and that wait across frames.
//
//     Routine UITipBox::ShowTip(int textIndex) {   // parameters by value; never a lambda that captures
//         co_await NextFrame();
//         co_await Seconds(2);                     // or RealSeconds
//         co_await Until([this] { return answered; });
//         co_await FadeOut();                      // inline: it stops when this routine does
//         co_await StartRoutine(FadeOut());        // on its own: it outlives this routine
//     }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/slots.h"

namespace halcyra {

struct Task;
class Wait;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        // Frames lie together in slots of their size, so that a frame's resumptions read them in sequence.
        static void* operator new(size_t size) { return slots::Take(size); }
        static void operator delete(void* frame, size_t size) noexcept { slots::Give(frame, size); }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return !frame_; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// A started routine. It tests false once the routine has finished or was stopped, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    explicit operator bool() const;
    // Does nothing for a routine that has ended.
    void Stop() const;
    Wait operator co_await() const;

private:
    friend class Scheduler;

    // Let go of once the task has gone (see operator bool).
    mutable std::weak_ptr<Task> task_;
};

// What a routine waits for.
class [[nodiscard]] Wait {
public:
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class RoutineHandle;
    friend class Scheduler;
    friend Wait Seconds(float seconds);
    friend Wait RealSeconds(float seconds);
    friend Wait Until(std::function<bool()> condition);

    double gameDeadline_ = 0;
    double realDeadline_ = 0;
    std::function<bool()> condition_;
    std::weak_ptr<Task> awaited_;
};

// A wait for the next frame. It holds nothing, so that the frames of routines that wait a frame at a time keep no room
// for what other waits hold; it stands for a Wait wherever one is asked for.
class [[nodiscard]] NextFrameWait {
public:
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    void await_resume() const {}

    operator Wait() const { return {}; }  // NOLINT(google-explicit-constructor)
};

inline NextFrameWait NextFrame() {
    return {};
}
// A wait of zero or less ends next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// These ask at once, and then once in each frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

}  // namespace halcyra
