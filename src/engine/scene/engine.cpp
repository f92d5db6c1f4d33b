/*
 * Turns the movement of a clock into frames. RunFrame first settles the frame's times, then runs
 * updates, routines and the systems of each phase in a fixed order, and leaves the World's
 * clean-up and the scene loads to the end. Starts that fall due are run at the beginning and after
 * each system, so that later steps meet started components. The functions of Time and Random read
 * from the one current engine and throw when there is none.
 */
#include "engine/scene/engine.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/scene/game_time.h"
#include "engine/scene/global.h"
#include "engine/scene/guard.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace halcyra {
namespace {

// After a stall, game time skips no more than this, so that nothing leaps.
constexpr float kLongestFrame = 1.0F / 3;
// Makes up for rounding in the summed time: 0.0199995 seconds still count as a full step of 0.02,
// and the tiny shortfall is carried on as a negative rest.
constexpr double kStepSlack = 1e-6;

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(const Clock& clock, uint64_t randomSeed)
    : clock_(clock), startSeconds_(clock.Seconds()), random_(randomSeed), world_(std::make_unique<World>()) {
    // A constructor that throws runs no destructor, so the engine already running stays current.
    if (currentEngine) throw Error("an engine is running already");
    currentEngine = this;
}

Engine::~Engine() {
    // The globals go while the World still holds its memory and Current still answers, so their
    // destructors can use both.
    world_->End();
    DestroyGlobals();
    world_->Free();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) throw Error("no engine is running");
    return *currentEngine;
}

bool Engine::Exists() {
    return currentEngine != nullptr;
}

void Engine::RunFrame() {
    AdvanceTime();
    world_->RunPendingStarts();
    RunSystems(Phase::Input);
    RunFixedSteps();
    world_->RunUpdates();
    world_->RunRoutines();
    RunSystems(Phase::Animate);
    world_->RunLateUpdates();
    RunSystems(Phase::Late);
    if (drawing_) RunSystems(Phase::Draw);
    world_->EndFrame();
    Scenes::AdvanceLoads();
}

void Engine::AddSystem(Phase phase, std::string name, std::function<void()> run, int order) {
    auto& systems = systems_[static_cast<size_t>(phase)];
    // Inserting before the first higher order keeps equal orders in the order they were added:
    // with 0 and 5 present, another 0 lands between them. A list keeps its iterators valid, so a
    // system may add others while RunSystems walks.
    const auto later = std::ranges::find_if(systems, [order](const System& system) { return system.order > order; });
    systems.insert(later, {std::move(name), std::move(run), order});
}

void Engine::RunPendingStarts() {
    world_->RunPendingStarts();
}

void Engine::SetTimeScale(float scale) {
    // A negative scale and NaN both fail the comparison and become 0, which halts game time.
    time_.scale = scale > 0 ? scale : 0;
}

void Engine::AdvanceTime() {
    const double real = clock_.Seconds() - startSeconds_;
    const double elapsed = real - std::exchange(time_.real, real);
    // A stall of 2 seconds at scale 0.5 gives 1/3 * 0.5, about 0.167 seconds of game time, while
    // realDelta still reports 2.
    const double gameElapsed = std::min<double>(elapsed, kLongestFrame) * time_.scale;
    ++time_.frame;
    time_.now += gameElapsed;
    time_.delta = static_cast<float>(gameElapsed);
    time_.realDelta = static_cast<float>(elapsed);
    unsteppedSeconds_ += gameElapsed;
}

void Engine::RunFixedSteps() {
    // Inside the steps Delta must answer the step's length. A frame of 0.05 seconds runs two steps
    // and leaves 0.01 for the next frame; the frame's own delta is then put back for the updates.
    const float frameDelta = std::exchange(time_.delta, Time::kFixedStep);
    for (; unsteppedSeconds_ + kStepSlack >= Time::kFixedStep; unsteppedSeconds_ -= Time::kFixedStep) {
        world_->RunFixedUpdates();
        RunSystems(Phase::Fixed);
    }
    time_.delta = frameDelta;
}

void Engine::RunSystems(Phase phase) {
    for (const System& system : systems_[static_cast<size_t>(phase)]) {
        Guarded(system.name, system.run);
        world_->RunPendingStarts();
    }
}

float Time::Delta() {
    return Engine::Current().GetTime().delta;
}

float Time::RealDelta() {
    return Engine::Current().GetTime().realDelta;
}

double Time::Now() {
    return Engine::Current().GetTime().now;
}

double Time::Real() {
    return Engine::Current().GetTime().real;
}

int64_t Time::Frame() {
    return Engine::Current().GetTime().frame;
}

float Time::Scale() {
    return Engine::Current().GetTime().scale;
}

void Time::SetScale(float scale) {
    Engine::Current().SetTimeScale(scale);
}

DateTime Time::LocalNow() {
    return Engine::Current().GetClock().LocalNow();
}

int64_t Time::Ticks() {
    // Reads the clock directly, so unlike Real it moves within a frame and does not count from the
    // start of the run.
    return RoundHalfEven<int64_t>(Engine::Current().GetClock().Seconds() * TimeSpan::kSecond);
}

RandomSource& Random() {
    return Engine::Current().GetRandom();
}

}  // namespace halcyra
