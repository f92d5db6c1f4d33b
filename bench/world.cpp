// The figures of one player in the world: the bag and the HUD, a burst of movement packets, a crowd that fights, and
// the memory that map changes leave behind.
#include <malloc.h>

#include "bench/figures.h"
#include "engine/ui/interface.h"
#include "net/connector.h"
#include "net/protocol/packet_ids.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/monsters.h"
#include "sandbox/features/teleports.h"
#include "support/driver.h"
#include "support/enter_world.h"
#include "ui/screens/items/ui_inventory.h"
#include "world/object_manager.h"

namespace halcyra::bench {
namespace {

using sandbox::Actor;
using sandbox::Npc;

constexpr int kMeadow = 3;
const Vec3 kMeadowSpot{110, 0, 98};
constexpr int kHeroLevel = 30;
constexpr int kBagItems = 200;
// Weapons, armour and accessories: each takes a slot of its own.
constexpr int kLastGearIndex = 199;

constexpr int kCrowdPlayers = 100;
constexpr int kCrowdMonsters = 200;
// The crowds measured, as multiples of the smallest, each so many times in a row.
struct CrowdSize {
    int times;
    int tries;
};
constexpr CrowdSize kCrowdSizes[] = {{1, 3}, {4, 1}, {8, 1}};
// The crowd stands beside the hero, well within sight, so that the monsters pick on the crowd.
constexpr float kCrowdOffset = 8;
constexpr float kCrowdRadius = 11;
constexpr int kCrowdMonsterKinds[] = {101, 102, 103, 104, 105};
constexpr float kStrikeReach = 6;
// One in so many of a player's turns is a strike; the others move.
constexpr int kStrikeOdds = 3;
// The hero and the meadow's own creatures.
constexpr size_t kLeftInTheMeadow = 60;
constexpr int kWarmUpFrames = 30;
// Each member of a crowd takes a turn in so many frames; a crowd's frame is the median of the means of these turns.
constexpr int kTurnFrames = 15;
constexpr int kMeasuredTurns = 8;
constexpr int kBriefTurns = 2;

constexpr int kBurstBodies = 30;
constexpr int kSmallBurst = 2000;
constexpr int kLargeBurst = 20000;
constexpr int kQuietFrames = 20;
constexpr int kBurstTries = 3;

constexpr int kFewMapChanges = 5;
constexpr int kManyMapChanges = 50;
// Teleport rows of the game data: the town, the meadow and the canyon.
constexpr int kTeleports[] = {1, 3, 5};

class WorldBench {
public:
    WorldBench() : game_({.skipPatch = true}) {}

    void Enter() {
        test::EnterWorld(game_, test::Hero{.level = kHeroLevel, .prepare = [this](sandbox::Character& hero) {
                                               hero.map = kMeadow;
                                               hero.position = kMeadowSpot;
                                               FillBag(hero);
                                           }});
        Combat().isSteady = true;
        Monsters().areFrozen = true;
    }

    // Drawing stays off: the figure is the main thread's work, and the first picture would load the driver.
    void MeasureBagOpening(Figures& figures) {
        const double idle = IdleFrameSeconds();
        const double firstOpen = TimeBagOpening();
        CloseBag();
        const double secondOpen = TimeBagOpening();
        CloseBag();
        Figures::Note(fmt::format("bag of {} items: first opening {:.1f} ms, second {:.1f} ms; an idle frame {:.2f} ms",
                                  kBagItems, firstOpen * 1e3, secondOpen * 1e3, idle * 1e3));
        figures.Add("bag_open_frames", firstOpen / kFrameBudget);
    }

    void MeasureDrawCalls(Figures& figures, const std::filesystem::path& pictures) {
        TimeBagOpening();
        game_.Shot(pictures / "bag.png");
        const double paintStarted = ThreadSeconds();
        const size_t drawCalls = Interface::instance->PaintAll().Batches().size();
        const double painting = ThreadSeconds() - paintStarted;
        CloseBag();
        Figures::Note(
            fmt::format("the HUD with the bag open: {} draw calls, painted in {:.2f} ms", drawCalls, painting * 1e3));
        figures.Add("ui_draw_calls", static_cast<double>(drawCalls));
    }

    void MeasurePacketBurst(Figures& figures) {
        std::vector<int> bodies;
        bodies.reserve(kBurstBodies);
        for (int body = 0; body < kBurstBodies; ++body) {
            bodies.push_back(SpawnMonster(kCrowdMonsterKinds[0], Within(kCrowdRadius)).oid);
        }
        AwaitBodies(bodies);
        const double small = TimeBurst(bodies, kSmallBurst);
        const double large = TimeBurst(bodies, kLargeBurst);
        for (const int oid : bodies) Remove(oid);
        Run(10);
        Figures::Note(fmt::format("movement packets: {:.2f} ms for {}, {:.2f} ms for {}", small * 1e3, kSmallBurst,
                                  large * 1e3, kLargeBurst));
        figures.Add("packet_burst_growth", large / small);
    }

    // Each crowd is raised afresh around the hero and fought in for as long, so that the sizes are compared in the
    // same state of their fight; its cost is divided by the objects that the client holds. The small crowd, whose
    // data fits the caches, is slowed the most by other work on the machine, and counts with the least of its tries:
    // a disturbed try only lowers the growth. A crowd raised after a larger one is not the same: the client keeps
    // what the larger one needed, and the heap is scattered.
    void MeasureCrowd(Figures& figures) {
        Monsters().areFrozen = false;
        // What the allocator holds on to from earlier measures is no part of the crowd's peak.
        malloc_trim(0);
        ResetPeak();
        std::optional<double> peak;
        std::vector<CrowdCost> best;
        for (const auto [times, tries] : kCrowdSizes) {
            std::optional<CrowdCost> least;
            for (int attempt = 0; attempt < tries; ++attempt) {
                const CrowdCost cost = MeasureCrowdOf(times);
                if (!peak) peak = PeakMiB();
                if (!least || cost.PerObject() < least->PerObject()) least = cost;
                if (tries > 1) {
                    Figures::Note(fmt::format("crowd of {}, try {}: {:.2f} ms a frame", cost.objects, attempt + 1,
                                              cost.frame * 1e3));
                }
            }
            best.push_back(*least);
        }
        // What the largest crowd leaves behind that a frame still pays for once it has gone.
        const CrowdCost after = MeasureCrowdOf(kCrowdSizes[0].times);
        const CrowdCost& small = best.front();
        const CrowdCost& middle = best[1];
        const CrowdCost& large = best.back();
        for (const CrowdCost& crowd : best) {
            Figures::Note(
                fmt::format("crowd of {} objects ({:.0f} held by the client): {:.2f} ms a frame and {:.2f} ms of "
                            "painting ({} draw calls); {:.2f} us an object held",
                            crowd.objects, crowd.held, crowd.frame * 1e3, crowd.painting * 1e3, crowd.drawCalls,
                            crowd.PerObject() * 1e6));
            figures.Add(fmt::format("crowd_{}_frame_ms", crowd.objects), crowd.frame * 1e3);
        }
        Figures::Note(fmt::format("crowd of {} again, after that of {}: {:.2f} ms a frame and {:.2f} ms of painting",
                                  after.objects, best.back().objects, after.frame * 1e3, after.painting * 1e3));
        figures.Add(fmt::format("crowd_{}_after_{}_frame_ms", after.objects, best.back().objects), after.frame * 1e3);
        Figures::Note(fmt::format("the crowd of {} peaked at {:.0f} MiB", small.objects, *peak));
        figures.Add("crowd_frame_share", (small.frame + small.painting) / kFrameBudget);
        figures.Add("crowd_growth", large.PerObject() / small.PerObject());
        figures.Add(fmt::format("crowd_growth_at_{}", middle.objects), middle.PerObject() / small.PerObject());
        figures.Add("peak_mib", *peak);
    }

    // The smallest crowd and the largest, once each and over fewer turns, for a run under a simulator of the caches,
    // which is some fifty times slower: each crowd's frame alone, which swings too much to compare builds by.
    void MeasureCrowdBriefly(Figures& figures) {
        Monsters().areFrozen = false;
        measuredTurns_ = kBriefTurns;
        for (const int times : {kCrowdSizes[0].times, std::end(kCrowdSizes)[-1].times}) {
            const CrowdCost cost = MeasureCrowdOf(times);
            Figures::Note(fmt::format("crowd of {} objects ({:.0f} held by the client): {:.2f} ms a frame",
                                      cost.objects, cost.held, cost.frame * 1e3));
            figures.Add(fmt::format("crowd_{}_frame_ms", cost.objects), cost.frame * 1e3);
        }
    }

    void MeasureMapChanges(Figures& figures) {
        Monsters().areFrozen = true;
        ChangeMaps(kFewMapChanges);
        const double few = SettledMiB();
        ChangeMaps(kManyMapChanges - kFewMapChanges);
        const double many = SettledMiB();
        Figures::Note(fmt::format("memory after {} map changes: {:.0f} MiB, after {}: {:.0f} MiB", kFewMapChanges, few,
                                  kManyMapChanges, many));
        figures.Add("memory_growth", many / few);
    }

private:
    // The starting kit, and the sample gear in turn until the bag holds kBagItems, each in a slot of its own.
    void FillBag(sandbox::Character& hero) {
        sandbox::Inventory& inventory = Server().Get<sandbox::Inventory>();
        std::vector<int> gear;
        for (int index = 1; index <= kLastGearIndex; ++index) {
            if (Server().Table<XML_Item_Table>().Find(index)) gear.push_back(index);
        }
        const auto inBag = [](const sandbox::Item& item) { return item.inventory == IT_BASE && item.slot > 0; };
        const int held = static_cast<int>(std::ranges::count_if(hero.items, inBag));
        hero.extraBagSlots += std::max(0, kBagItems - inventory.BagSize(hero));
        for (int item = held; item < kBagItems; ++item) {
            sandbox::Item made = inventory.Make(gear[static_cast<size_t>(item) % gear.size()]);
            made.slot = inventory.FreeSlot(hero);
            hero.items.push_back(made);
        }
    }

    void CloseBag() {
        game_.Back();
        Run(kQuietFrames);
    }

    // Main-thread seconds of a frame in which nothing happens.
    double IdleFrameSeconds() {
        Run(kQuietFrames);
        const double before = game_.frameSeconds;
        Run(kQuietFrames);
        return (game_.frameSeconds - before) / kQuietFrames;
    }

    // From the tap on the bag's button until the bag stands complete, less the frames that the tap itself takes.
    double TimeBagOpening() {
        const double idle = IdleFrameSeconds();
        const double before = game_.frameSeconds;
        const double startedAt = game_.steppedClock.Seconds();
        game_.Tap("Btn_inventory");
        game_.WaitUntil([] { return static_cast<bool>(UIInventory::instance); }, "the bag");
        Run(2);
        const double frames = (game_.steppedClock.Seconds() - startedAt) / test::Player::kFrameSeconds;
        const double opening = game_.frameSeconds - before - idle * (frames - 1);
        if (game_.Sees("가방 안내")) game_.Tap("확인");
        return opening;
    }

    double TimeBurst(const std::vector<int>& bodies, int packetCount) {
        double fastest = 1e9;
        for (int attempt = 0; attempt < kBurstTries; ++attempt) {
            const double idle = IdleFrameSeconds();
            sandbox::Player& hero = Hero();
            for (int packet = 0; packet < packetCount; ++packet) {
                const Actor& body = *Server().world.Find(bodies[static_cast<size_t>(packet) % bodies.size()]);
                const Vec3 step = body.position + Vec3(static_cast<float>(packet % 7) * 0.1f, 0, 0);
                hero.Send(
                    sandbox::Packet(G2C_NPCMOVE).Int32(body.oid).Short(MF_RUN).Position(step).Facing(body.facing));
            }
            game_.Step();
            if (Connector::Instance()->queueCount < packetCount) throw Error("the burst did not arrive in one frame");
            fastest = std::min(fastest, game_.lastFrameSeconds - idle);
            Run(kQuietFrames);
        }
        return fastest;
    }

    // The newcomers stand around those already there, in a ring as crowded as the disc inside it, so that the crowd
    // grows by its area and not by its density.
    void AddCrowd(int players, int monsters) {
        const float inner = crowdRadius_;
        const int before = std::ssize(crowdPlayers_) + std::ssize(crowdMonsters_);
        crowdRadius_ = kCrowdRadius * std::sqrt(static_cast<float>(before + players + monsters) /
                                                static_cast<float>(kCrowdPlayers + kCrowdMonsters));
        std::vector<int> added;
        for (int monster = 0; monster < monsters; ++monster) {
            const int kind = kCrowdMonsterKinds[crowdMonsters_.size() % std::size(kCrowdMonsterKinds)];
            crowdMonsters_.push_back(SpawnMonster(kind, Within(crowdRadius_, inner)).oid);
            added.push_back(crowdMonsters_.back());
        }
        for (int player = 0; player < players; ++player) {
            const int number = std::ssize(crowdPlayers_);
            sandbox::Player& member =
                Server().AddScriptedPlayer(fmt::format("용병{}", number), number % (PC_SOULEATER + 1));
            member.keepsReceived = false;
            Server().Get<sandbox::Attributes>().SetLevel(member, kHeroLevel);
            Server().Get<sandbox::Teleports>().Send(member, Hero().zone, Within(crowdRadius_, inner));
            crowdPlayers_.push_back(member.oid);
            added.push_back(member.oid);
        }
        AwaitBodies(added);
    }

    struct CrowdCost {
        int objects = 0;
        // Means over the measured frames.
        double held = 0;
        double frame = 0;
        double painting = 0;
        size_t drawCalls = 0;

        double PerObject() const { return frame / held; }
    };

    // A crowd of so many times the smallest, raised, fought in for kWarmUpFrames, measured over kMeasuredTurns, and
    // sent away again. The median of the turns passes over a turn that other work on the machine slowed.
    // Kept out of line, like CrowdFrame, so that a profiler can be told to count or dump around them.
    [[gnu::noinline]] CrowdCost MeasureCrowdOf(int times) {
        CrowdCost cost{.objects = (kCrowdPlayers + kCrowdMonsters) * times};
        AddCrowd(kCrowdPlayers * times, kCrowdMonsters * times);
        for (int frame = 0; frame < kWarmUpFrames; ++frame) CrowdFrame();
        // The first painting lays out every name plate's text.
        Interface::instance->PaintAll();
        std::vector<double> turns;
        double painting = 0;
        size_t held = 0;
        for (int turn = 0; turn < measuredTurns_; ++turn) {
            const double before = game_.frameSeconds;
            for (int frame = 0; frame < kTurnFrames; ++frame) {
                CrowdFrame();
                held += ObjectManager::instance->objectList().size();
                const double paintStarted = ThreadSeconds();
                cost.drawCalls = Interface::instance->PaintAll().Batches().size();
                painting += ThreadSeconds() - paintStarted;
            }
            turns.push_back((game_.frameSeconds - before) / kTurnFrames);
        }
        std::ranges::sort(turns);
        const size_t middle = turns.size() / 2;
        cost.frame = (turns[middle - 1] + turns[middle]) / 2;
        cost.painting = painting / (measuredTurns_ * kTurnFrames);
        cost.held = static_cast<double>(held) / (measuredTurns_ * kTurnFrames);
        RemoveCrowd();
        return cost;
    }

    // Each member of the crowd takes a turn every quarter of a second: it strikes the nearest monster within reach,
    // or runs somewhere else in the crowd.
    [[gnu::noinline]] void CrowdFrame() {
        const int turn = frame_++ % kTurnFrames;
        if (turn == 0) ReplaceTheFallen();
        for (size_t member = 0; member < crowdPlayers_.size(); ++member) {
            Actor* actor = Server().world.Find(crowdPlayers_[member]);
            if (!actor) continue;
            auto& player = *actor->AsPlayer();
            if (static_cast<int>(member % kTurnFrames) != turn) continue;
            if (player.IsDead()) {
                Combat().Revive(player);
            } else if (const Actor* victim = NearestMonster(player);
                       victim && Server().random.Int(0, kStrikeOdds) == 0) {
                Combat().Cast(player, test::BasicAttackOf(player.character.pcClass), victim->oid);
            } else if (!player.goal) {
                player.goal = Within(crowdRadius_);
            }
        }
        // The hero only looks on.
        sandbox::Player& hero = Hero();
        if (hero.IsDead()) Combat().Revive(hero);
        if (hero.hp < hero.stats[A_MAX_HP] / 2) Server().Get<sandbox::Attributes>().SetHp(hero, hero.stats[A_MAX_HP]);
        game_.Step();
    }

    // A monster that has fallen and been buried comes back as another of its kind, somewhere in the crowd.
    void ReplaceTheFallen() {
        for (size_t monster = 0; monster < crowdMonsters_.size(); ++monster) {
            if (Server().world.Find(crowdMonsters_[monster])) continue;
            const int kind = kCrowdMonsterKinds[monster % std::size(kCrowdMonsterKinds)];
            crowdMonsters_[monster] = SpawnMonster(kind, Within(crowdRadius_)).oid;
        }
    }

    const Actor* NearestMonster(const Actor& player) const {
        const Actor* nearest = nullptr;
        float nearestDistance = kStrikeReach;
        for (const int oid : crowdMonsters_) {
            const Actor* monster = Server().world.Find(oid);
            if (!monster || monster->IsDead()) continue;
            const float distance = player.DistanceTo(monster->position);
            if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(monster, distance);
        }
        return nearest;
    }

    void RemoveCrowd() {
        for (const int oid : crowdMonsters_) Remove(oid);
        for (const int oid : crowdPlayers_) {
            if (Actor* actor = Server().world.Find(oid)) Server().Leave(*actor->AsPlayer());
        }
        crowdMonsters_.clear();
        crowdPlayers_.clear();
        crowdRadius_ = 0;
        // The client keeps what went out of sight for a while, in case it comes back.
        game_.WaitUntil([] { return ObjectManager::instance->objectList().size() <= kLeftInTheMeadow; },
                        "the crowd's departure");
        Run(10);
    }

    void ChangeMaps(int changes) {
        for (int change = 0; change < changes; ++change) {
            const int teleport = kTeleports[static_cast<size_t>(mapChanges_++) % std::size(kTeleports)];
            if (!Server().Get<sandbox::Teleports>().Send(Hero(), teleport))
                throw Error(fmt::format("there is no teleport row {}", teleport));
            game_.Step(2);
            test::WaitUntilInWorld(game_);
            game_.Step(2);
        }
    }

    // What the process holds after the frames that follow the last change, as the allocator left it: a trimmed heap
    // would hide what the allocator keeps but cannot use again.
    double SettledMiB() {
        Run(30);
        return ResidentMiB();
    }

    Npc& SpawnMonster(int npcIndex, Vec3 place) { return Server().world.Spawn(npcIndex, Hero().zone, place); }

    void Remove(int oid) {
        if (Actor* actor = Server().world.Find(oid)) Server().world.Remove(*actor);
    }

    void AwaitBodies(const std::vector<int>& oids) {
        game_.WaitUntil(
            [&] {
                return std::ranges::all_of(oids, [](int oid) {
                    const Shared<ObjectData> object = ObjectManager::instance->GetObject(oid);
                    return object && object->isLoadingComplete;
                });
            },
            "the crowd's bodies");
    }

    // A place between two distances from the crowd's centre, evenly over that ring.
    Vec3 Within(float outer, float inner = 0) {
        const float distance = std::sqrt(glm::mix(inner * inner, outer * outer, Server().random.Float()));
        const Vec2 way = Server().random.InUnitDisc();
        const Vec2 offset = glm::length(way) > 0 ? glm::normalize(way) * distance : Vec2(distance, 0);
        return kMeadowSpot + Vec3(kCrowdOffset, 0, 0) + Vec3(offset.x, 0, offset.y);
    }

    void Run(int frames) { game_.Step(frames); }

    sandbox::GameServer& Server() const { return const_cast<test::Driver&>(game_).Servers().game; }
    sandbox::Player& Hero() const {
        sandbox::Player* hero = Server().sessions.ClientPlayer();
        if (!hero) throw Error("the client is not in the world");
        return *hero;
    }
    sandbox::Combat& Combat() const { return Server().Get<sandbox::Combat>(); }
    sandbox::Monsters& Monsters() const { return Server().Get<sandbox::Monsters>(); }

    test::Driver game_;
    std::vector<int> crowdPlayers_;
    std::vector<int> crowdMonsters_;
    float crowdRadius_ = 0;
    int frame_ = 0;
    int mapChanges_ = 0;
    int measuredTurns_ = kMeasuredTurns;
};

}  // namespace

void MeasureCrowds(Figures& figures) {
    WorldBench bench;
    bench.Enter();
    bench.MeasureCrowd(figures);
}

void MeasureCrowdsBriefly(Figures& figures) {
    WorldBench bench;
    bench.Enter();
    bench.MeasureCrowdBriefly(figures);
}

void MeasureWorld(Figures& figures) {
    const test::TempDir pictures;
    WorldBench bench;
    bench.Enter();
    bench.MeasureBagOpening(figures);
    bench.MeasurePacketBurst(figures);
    // The crowd's peak is taken before anything has been drawn, which loads the driver; the crowd's paint lists
    // decode the sprite page, so that its decoding is part of the peak, as it is of the first screen after a launch.
    bench.MeasureCrowd(figures);
    bench.MeasureDrawCalls(figures, pictures.Path());
    bench.MeasureMapChanges(figures);
}

}  // namespace halcyra::bench
