// One run of the engine: it owns the scene tree, the clocks and every Global, and steps the frames.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "base/clock.h"
#include "base/random.h"

namespace halcyra {

class World;

// Where a system's work falls in a frame.
enum class Phase {
    Input,    // first of all
    Fixed,    // in each fixed step, after FixedUpdate
    Animate,  // after updates and routines
    Late,     // after LateUpdate
    Draw,     // only while drawing is on
};

struct FrameTime {
    int64_t frame = 0;
    double now = 0;
    double real = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
};

// At most one exists at a time.
class Engine {
public:
    // The clock must outlive the engine.
    Engine(const Clock& clock, uint64_t randomSeed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws when there is none.
    static Engine& Current();
    static bool Exists();

    // Covers the time that the clock has moved since the last frame.
    void RunFrame();

    // For the rest of the run. Within a phase, a lower order runs first. A Global calls this when it is made.
    void AddSystem(Phase phase, std::string name, std::function<void()> run, int order = 0);

    // Runs the OnStart hooks that are due. The frame does this between its steps; so does whoever handles a series
    // of events in one step.
    void RunPendingStarts();

    bool Drawing() const { return drawing_; }
    void SetDrawing(bool drawing) { drawing_ = drawing; }

    // Asks whoever runs the frames to stop.
    void Quit() { quitting_ = true; }
    bool Quitting() const { return quitting_; }

    const Clock& GetClock() const { return clock_; }
    const FrameTime& GetTime() const { return time_; }
    void SetTimeScale(float scale);
    RandomSource& GetRandom() { return random_; }
    World& GetWorld() { return *world_; }

private:
    struct System {
        std::string name;
        std::function<void()> run;
        int order;
    };

    void AdvanceTime();
    void RunFixedSteps();
    void RunSystems(Phase phase);

    const Clock& clock_;
    double startSeconds_;
    FrameTime time_;
    double unsteppedSeconds_ = 0;
    RandomSource random_;
    std::unique_ptr<World> world_;
    std::array<std::list<System>, 5> systems_;
    bool drawing_ = false;
    bool quitting_ = false;
};

}  // namespace halcyra
