// Plays the whole client at random, as a careless player would, while the servers fail under it. It stops at the
// first logged error and at the first state that the player cannot leave.
//
// A player can leave a state when, within a bounded time of presses of Back and taps on what the screen offers, it
// comes home: standing in the world with the attack button free and a hero that walks at the keys, at the character
// list, or at the server select.
// Home is checked that way at fixed intervals, with the servers well again, so a box without a way out, a spinner
// that never ends and an input lock that stays all fail.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "support/core/logged_errors.h"
#include "support/core/paths.h"
#include "support/driver.h"

namespace halcyra::test {

// A frame of 64,007 bytes, from a hostile game server, whose handler refuses it.
Bytes FailingFrame();

struct RandomPlayOptions {
    uint64_t seed = 1;
    // Of the stepped clock, summed over relaunches.
    double gameSeconds = 120;
    // The mean time between two failures of the servers.
    double secondsBetweenFaults = 40;
    double secondsBetweenEscapes = 60;
    // How long the way home may take.
    double escapeSeconds = 45;
    // Prints each action as it happens.
    bool isTracing = false;
    // Reads HALCYRA_PLAY_SECONDS, HALCYRA_PLAY_SEED and HALCYRA_PLAY_TRACE over the given values, so that a long run
    // needs no new build.
    static RandomPlayOptions FromEnvironment(RandomPlayOptions defaults);
};

// How often each thing happened, for a test to see that the run did what it claims.
struct RandomPlayCounts {
    int taps = 0;
    int keys = 0;
    int backs = 0;
    int drags = 0;
    int texts = 0;
    int faults = 0;
    int escapes = 0;
    int relaunches = 0;
    int reconnects = 0;
    double secondsInWorld = 0;
};

class RandomPlay {
public:
    explicit RandomPlay(const RandomPlayOptions& options);
    ~RandomPlay();

    // Throws an Error that names the seed, the last actions and what the screen showed.
    void Run();

    const RandomPlayCounts& Counts() const { return counts_; }

private:
    enum class Fault { None, Drop, Down, Silent, WebDown, Flood };

    // A full launch starts at the logo and goes through the patch.
    void Launch(bool isFull);
    void Act();
    void ActAndCheck();
    void TapSomething();
    void TapAnywhere();
    void PressKeys();
    void DragSomething();
    // Into a field, which it first taps, or else heads for.
    void TypeSomething();
    bool FocusAField();
    bool TapAField();
    void FollowAWayToAField();
    void TapTowardsTheWorld();

    void FaultWhenDue();
    void StartFault();
    void EndFault();

    void EscapeWhenDue();
    void Escape();
    void TapAWayOut(int attempt);
    bool IsHome() const;
    // Whether the hero walks when told to; false also when there is no hero.
    bool CanWalk();
    bool IsInWorld() const;

    // After every action: a logged error fails, and a game that quit is launched again.
    void Check();
    // Adds the game time since the last call to what has been played.
    void Account();
    void Note(std::string action);
    [[noreturn]] void Fail(std::string_view why);

    // A widget that a finger would reach, and where.
    struct Target {
        Ref<Widget> widget;
        Vec2 place;
    };
    // From the back to the front.
    std::vector<Target> Reachable() const;
    std::string ReachableNames() const;
    double Uniform(double low, double high);
    bool Chance(double probability);
    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random_)];
    }

    RandomPlayOptions options_;
    std::mt19937_64 random_;
    TempDir folder_;
    LoggedErrors errors_;
    std::optional<Driver> game_;
    RandomPlayCounts counts_;

    double played_ = 0;
    double mark_ = 0;
    double nextFaultAt_ = 0;
    double faultEndsAt_ = 0;
    double nextEscapeAt_ = 0;
    double outOfWorldSince_ = 0;
    Fault fault_ = Fault::None;
    bool wasReconnecting_ = false;
    std::deque<std::string> trail_;
};

}  // namespace halcyra::test
