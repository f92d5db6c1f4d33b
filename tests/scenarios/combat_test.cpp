// The world's creatures and the fights with them, online and in the client's own dungeons.
#include "sandbox/features/combat.h"
#include "characters/ai/guardian_ai.h"
#include "characters/ai/monster_ai.h"
#include "characters/ai/support_group.h"
#include "characters/char_animator.h"
#include "data/util/nodes.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/ui/world_follower.h"
#include "net/network_send.h"
#include "net/protocol/world_protocols.h"
#include "presentation/effects/projectiles.h"
#include "presentation/options/option_manager.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/monsters.h"
#include "sandbox/features/teleports.h"
#include "scenarios/field_scenario.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/controls/ui_skill_slot.h"
#include "world/loot/item_drop_item.h"

namespace halcyra::test {
namespace {

constexpr int kCanyon = 4;
constexpr int kCrypt = 11;
constexpr int kWolf = 104;
constexpr int kGraveSkeleton = 203;
// Serves twice: as the skill that is cast and as the number under which its burn is then looked up
// on the monster.
constexpr int kBurningSkill = 141;
constexpr int kSilence = 101104;
constexpr int kTotem = 301;

// The totem that the soul eater's skill called up, or none yet.
Shared<ObjectData> OwnTotem() {
    // Both the kind and the owner must match, so a totem of somebody else's does not count. The
    // pointer is empty until the totem has come and again once it has gone, so callers test it
    // before they read from it.
    for (const auto& [oid, object] : ObjectManager::instance->objectList()) {
        if (object->charID == kTotem && object->ownerID() == LocalObject()->nOID) return object;
    }
    return {};
}

// Monsters come in two ways here. Those spawned through the server's world have an actor there,
// and the tests can read its health; those from MakeMonster are built in the client's own
// registry, and the tests read the client's status for them.
class CombatScenario : public FieldScenario {
protected:
    void EnterMeadow(int level = 10, int pcClass = 0) { StandInMeadow({.pcClass = pcClass, .level = level}); }

    // With nothing in the way.
    Shared<ObjectData> SpawnInTheOpen(int npcIndex, float distance) {
        const Vec3 here = LocalObject()->Position();
        // Tries up to 36 directions around the hero, beginning at yaw 0 rather than where the
        // camera looks, and takes the first whose straight line over the navigation mesh meets
        // nothing. The rushes of the lancer and the flight of the shell need such a line.
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const Vec3 there = here + FromYaw(static_cast<float>(degrees)) * kForward * distance;
            if (Navigation::Mesh().Raycast(here, there)) continue;
            return AwaitBody(Server().world.Spawn(npcIndex, ServerPlayer().zone, there).oid);
        }
        // Throwing ends the test here, rather than letting it run on with a monster behind an
        // obstacle.
        throw Error("nowhere open");
    }

    static float DistanceFromMe(const ObjectData& object) {
        return Distance(LocalObject()->Position(), object.Position());
    }

    static CharAnimator& Me() { return *LocalObject()->animator; }

    // Of the client's time.
    double TimeSince(const std::function<void()>& action) {
        // Reads the stepped clock on both sides of the action, so the result is what the steps
        // within the action added to it, to the nearest frame when the action waits for a
        // condition.
        const double start = steppedClock.Seconds();
        action();
        return steppedClock.Seconds() - start;
    }

    // As the client's own dungeons make their monsters.
    Shared<ObjectData> MakeMonster(int npcIndex, Vec3 place) {
        ObjectManager& registry = *ObjectManager::instance;
        const Shared<ObjectData> monster = registry.CreateDummyMonster(registry.GetUID(), npcIndex, place);
        if (!monster) throw Error("no room for the monster");
        // The brain is added after the body has loaded, and gets its object in the same statement,
        // before the next frame runs. The two steps then let it start before the test goes on.
        WaitUntil([&] { return monster->isLoadingComplete; }, "the monster's body");
        monster->gameObject->Add<MonsterAI>()->objectData = monster;
        Step(2);
        return monster;
    }

    // A point that far from `from` that can be walked to.
    static std::optional<Vec3> WalkableAt(Vec3 from, float distance) {
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const Vec3 point = from + FromYaw(static_cast<float>(degrees)) * kForward * distance;
            // The point is snapped to ground within one unit, so the result may lie up to a unit
            // nearer or farther than asked: a distance of 23 gives about 22 to 24.
            const std::optional<Vec3> ground = Navigation::Mesh().Sample(point, 1);
            // Ground alone is not enough: a partial path would mean an island that cannot be
            // reached from the start, and a monster or hero put there could never walk back.
            if (ground && Navigation::Mesh().FindPath(from, *ground).status == NavPath::Status::Complete) return ground;
        }
        return std::nullopt;
    }

    // The crypt's goblins for hire, once they have come.
    std::vector<Ref<MonsterAI_Volunteer>> Volunteers() {
        std::vector<Ref<MonsterAI_Volunteer>> volunteers;
        // Searches the scene afresh at each poll, since the goblins arrive over several frames.
        // The count is checked as well as their data, because all_of holds for an empty list too.
        // Exactly three must come, or the wait fails after three seconds.
        WaitUntil(
            [&] {
                volunteers = Scenes::FindComponents<MonsterAI_Volunteer>();
                return volunteers.size() == 3 &&
                       std::ranges::all_of(volunteers, [](const auto& one) { return one->objectData != nullptr; });
            },
            "the support group", 3);
        return volunteers;
    }

    // For a fight of the player's own, the support group stays behind.
    void EnterCryptAlone() {
        TeleportTo(kCrypt);
        // Switched off after Volunteers has waited for the three of them; one that arrived later
        // would stay active and join the fight.
        for (const Ref<MonsterAI_Volunteer>& volunteer : Volunteers()) volunteer->GetNode().SetActive(false);
    }

    // Off the pad: what the client's own dungeons do when the player comes back.
    static void Revive(ObjectData& object) { object.SetGState(object.GState() & ~CGSF_DEAD); }
};

TEST_F(CombatScenario, CreaturesComeGlideAndGoAndTheirBodiesServeAgain) {
    EnterMeadow();
    sandbox::Npc& wolf = Server().world.Spawn(kWolf, ServerPlayer().zone, Ahead(4));
    // Copied now, because the wolf is removed from the server's world before its number is last
    // looked up on the client.
    const int oid = wolf.oid;
    const Shared<ObjectData> monster = AwaitBody(oid);
    // Kept so that the test can recognise the same node later, when the wolf has gone and another
    // has come.
    const Ref<Node> body = monster->animator->Model();

    // The camera's right is flattened and brought to unit length before it is scaled, so the goal
    // lies four units to the side along the ground, however the camera is tilted.
    const Vec3 goal = Ahead(4) + Normalized(Flat(Camera::Main()->GetNode().Right())) * 4.0f;
    Server().world.Move(wolf, goal, MF_RUN);
    Wait(0.3);
    const Vec3 halfway = monster->Position();
    EXPECT_GT(Distance(halfway, goal), 0.2f) << "it glides, it does not jump";
    Wait(3);
    EXPECT_LT(Distance(Flat(monster->Position()), Flat(goal)), 0.3f);
    EXPECT_TRUE(Navigation::Mesh().Sample(monster->Position(), 0.2f));

    Server().world.Remove(wolf);
    // One second falls inside the two for which a removed creature stays; the further 1.5 bring it
    // to 2.5 seconds, past them.
    Wait(1);
    EXPECT_TRUE(ObjectManager::instance->GetObject(oid)) << "a removed creature lingers for two seconds";
    Wait(1.5);
    EXPECT_FALSE(ObjectManager::instance->GetObject(oid));
    EXPECT_FALSE(body->ActiveSelf());

    const Shared<ObjectData> successor = SpawnAhead(kWolf);
    // The same node, not merely an equal one: the first wolf's model was switched off rather than
    // destroyed, and is handed to the next wolf.
    EXPECT_EQ(successor->animator->Model(), body);
    EXPECT_TRUE(body->ActiveSelf());
}

TEST_F(CombatScenario, OnlyTheNearestPlayersAreDrawn) {
    EnterMeadow();
    OptionManager::instance->UnitCount = 2;
    std::vector<int> others;
    // Arrival differs from nearness: index 0 stands at 6, index 1 at 2 and index 2 at 4. With room
    // for two, the last two are drawn; if the first to arrive were favoured, index 0 would show
    // and the test would fail.
    for (const int metres : {6, 2, 4}) {
        sandbox::Player& other = Server().AddScriptedPlayer(fmt::format("나그네{}", metres));
        Server().Get<sandbox::Teleports>().Send(other, ServerPlayer().zone, Ahead(static_cast<float>(metres)), 0);
        others.push_back(other.oid);
    }
    for (const int oid : others) AwaitBody(oid);
    const auto drawn = [&](size_t i) {
        // Looks the player up anew at each call, and so must not be asked about one who has
        // already left.
        return ObjectManager::instance->GetObject(others[i])->animator->Model()->ActiveSelf();
    };
    EXPECT_FALSE(drawn(0));
    EXPECT_TRUE(drawn(1));
    EXPECT_TRUE(drawn(2));

    // When the nearest leaves, the farthest is drawn in its place.
    Server().Leave(*Server().world.FindPlayer(ObjectManager::instance->GetObject(others[1])->nPID));
    // The place becomes free when the client drops the object, not when the server lets the player
    // go, so the wait is for the client. Two more steps let the choice of who is drawn be made
    // again.
    WaitUntil([&] { return !ObjectManager::instance->GetObject(others[1]); }, "the player to go", 3);
    Step(2);
    EXPECT_TRUE(drawn(0));
}

TEST_F(CombatScenario, ThePlayerStopsAtTheEdgeOfTheGround) {
    EnterMeadow();
    const auto walkFor = [&](double seconds) {
        const Vec3 start = LocalObject()->Position();
        Hold(Key{'W'}, seconds);
        // The straight line between the two ends, not the length of the path walked.
        return Distance(start, LocalObject()->Position());
    };
    // Forty seconds bring the hero to the edge, and how far he got does not matter. A second more
    // at the same key must then move him less than a tenth of a unit, so sliding along the edge
    // fails as well.
    walkFor(40);
    EXPECT_LT(walkFor(1), 0.1f);
    EXPECT_TRUE(Navigation::Mesh().Sample(LocalObject()->Position(), 0.1f));
}

TEST_F(CombatScenario, NobodyAttacksInASafeZone) {
    EnterWorld();
    ASSERT_TRUE(Me().isSafeZone);
    // The refusal goes to the chat.
    Tap("Buttons/Attack");
    Step(3);
    // No attack has begun and no target was taken either, so the refusal leaves nothing behind
    // that could start a fight later.
    EXPECT_FALSE(Me().IsRunningAttack());
    EXPECT_FALSE(Me().targetData());
}

TEST_F(CombatScenario, AComboDashesStrikesAndKillsWithLateResults) {
    EnterMeadow(10);
    Server().luck = sandbox::Luck::Always;
    // The server's results come 0.4 seconds late, so the combo has to go on from step to step
    // without waiting for them.
    Server().Get<sandbox::Combat>().answerDelay = 0.4;
    const Shared<ObjectData> monster = SpawnAhead(kWolf, 9);
    const sandbox::Actor& onServer = *Server().world.Find(monster->nOID);
    TapCharacter(*monster);
    Step(2);

    std::vector<int> steps;
    std::optional<float> reachAtFirstStep;
    // The finger goes down here and is lifted after the loop, so the button stays held through the
    // whole combo. The loop ends with the monster's death or after 900 frames, whichever comes
    // first.
    MoveFinger(0, TouchPhase::Began, PlaceOf("Buttons/Attack"));
    for (int frame = 0; frame < 900 && !monster->isDead(); ++frame) {
        Step();
        const int skill = Me().runningSkillNum;
        // Notes a skill when it changes. Frames without a skill are passed over and repeats are
        // merged, so 101, 101, 0, 102 is kept as 101, 102.
        if (skill != 0 && (steps.empty() || steps.back() != skill)) {
            steps.push_back(skill);
            if (!reachAtFirstStep) reachAtFirstStep = DistanceFromMe(*monster);
        }
    }
    MoveFinger(0, TouchPhase::Ended, PlaceOf("Buttons/Attack"));

    ASSERT_TRUE(monster->isDead());
    // Must come before the first three steps are sliced off below. It also means that a first step
    // was seen, and with it the distance that is read after.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_THAT(std::vector(steps.begin(), steps.begin() + 3), testing::ElementsAre(101, 102, 103));
    EXPECT_LT(*reachAtFirstStep, 3.5f) << "the first step waits for the dash";
    EXPECT_EQ(monster->status.cur_hp, 0);
    EXPECT_EQ(onServer.hp, 0);

    WaitUntil([] { return static_cast<bool>(Scenes::FindNode("drop_Coin")); }, "the loot", 1);
    const Ref<Node> coin = Scenes::FindNode("drop_Coin");
    const float restingDistance = Distance(coin->Position(), LocalObject()->Position());
    // The hero stands still meanwhile, so an unchanged distance means that the coin has not moved.
    // Within the second that follows it must be gone.
    Wait(2.8);
    ASSERT_TRUE(coin) << "it rests a while";
    EXPECT_NEAR(Distance(coin->Position(), LocalObject()->Position()), restingDistance, 0.01f);
    WaitUntil([] { return !Scenes::FindNode("drop_Coin"); }, "the loot to reach the player", 1);
}

TEST_F(CombatScenario, InTheClientsDungeonMonstersChaseStrikeStunAndGoHome) {
    EnterMeadow();
    EnterCryptAlone();
    // The steps below rest on the client settling fights by itself, so the test stops here if the
    // crypt was not entered in that mode.
    ASSERT_TRUE(Network_Send::instance->singleMode());
    const Vec3 spawn = Ahead(8);
    const Shared<ObjectData> monster = MakeMonster(kGraveSkeleton, spawn);
    const int health = LocalObject()->status.cur_hp;

    // The skeleton starts eight units off. Once it is within 2.5 of the hero it has left its home
    // by some 5.5, so the later wait for its return cannot be met at once.
    WaitUntil([&] { return DistanceFromMe(*monster) < 2.5f; }, "the chase", 5);
    WaitUntil([&] { return static_cast<bool>(Me().runStunCoroutine); }, "a stunning blow", 20);
    EXPECT_LT(LocalObject()->status.cur_hp, health);
    WaitUntil([&] { return !Me().runStunCoroutine; }, "the end of the stun", 2);

    // Lured beyond its reach from home, it gives up and walks back.
    const std::optional<Vec3> faraway = WalkableAt(spawn, 23);
    ASSERT_TRUE(faraway);
    // Set down there at once rather than walked, so the skeleton finds its prey suddenly out of
    // reach and does not follow step by step.
    LocalObject()->gameObject->SetPosition(*faraway);
    WaitUntil([&] { return Distance(Flat(monster->Position()), Flat(spawn)) < 1.2f; }, "the way home", 20);
}

TEST_F(CombatScenario, InTheClientsDungeonTheClientWorksOutHitsAndPoisonAndDeath) {
    EnterMeadow();
    EnterCryptAlone();
    int requests = 0;
    // Takes the place of the server's answer to a skill and counts the requests. The monster loses
    // health while the count stays at zero, so the hit was worked out without the server.
    Server().Route(C2G_SKILL, SP_EXECUTE, [&](sandbox::Player&, PacketReader&) { ++requests; });
    const Shared<ObjectData> monster = MakeMonster(kGraveSkeleton, Ahead(2));
    const int health = monster->status.cur_hp;

    TapCharacter(*monster);
    Me().OnSkill(kBurningSkill);
    WaitUntil([&] { return monster->status.cur_hp < health; }, "the hit", 3);
    EXPECT_EQ(requests, 0);
    ASSERT_TRUE(monster->getBuffInfo(kBurningSkill)) << "the burn took";
    EXPECT_FALSE(monster->isDead());

    // Lowered only after the burn is known to have taken and the monster to have outlived the
    // blow, so what kills it next is the burn and not the strike.
    monster->status.cur_hp = 1;
    WaitUntil([&] { return monster->isDead(); }, "the poison to kill", 2);
    WaitUntil([&] { return !ObjectManager::instance->GetObject(monster->nOID); }, "the corpse to go", 4);

    // A blow that kills drops coins, as the server would drop loot.
    const Shared<ObjectData> weakling = MakeMonster(kGraveSkeleton, Ahead(2));
    // With one point left, a plain blow that does any damage kills, so the coin can be looked for
    // right after the first hit.
    weakling->status.cur_hp = 1;
    TapCharacter(*weakling);
    Me().OnAttack(false);
    WaitUntil([&] { return weakling->isDead(); }, "the killing blow", 3);
    EXPECT_TRUE(Scenes::FindNode("drop_Coin"));
    WaitUntil([&] { return !ObjectManager::instance->GetObject(weakling->nOID); }, "the corpse to go", 4);

    const Shared<ObjectData> killer = MakeMonster(kGraveSkeleton, Ahead(2));
    WaitUntil([&] { return DistanceFromMe(*killer) < 2.5f; }, "the second monster", 5);
    // Silenced, he cannot drink a potion before the next blow.
    LocalObject()->AddBuff(kSilence, 20, 1);
    ASSERT_TRUE(LocalObject()->HasBuffState(BSF_SILENCE));
    // Comes after the silence has been confirmed. The other way round, a potion could be drunk
    // between the two lines and the next blow would no longer kill.
    LocalObject()->status.cur_hp = 1;
    WaitUntil([] { return LocalObject()->isDead(); }, "the player's death", 10);
    // Without its brain the skeleton cannot strike the hero down again between his revival and the
    // checks of his health.
    killer->gameObject->Get<MonsterAI>()->SetEnabled(false);
    Step(3);
    EXPECT_TRUE(LocalObject()->animator->animator->GetBool(LocalObject()->animator->animator->ParameterId("IsDead")));
    Revive(*LocalObject());
    Step(3);
    EXPECT_EQ(LocalObject()->status.cur_hp, LocalObject()->status.max_hp());
    EXPECT_FALSE(LocalObject()->animator->animator->GetBool(LocalObject()->animator->animator->ParameterId("IsDead")));
}

TEST_F(CombatScenario, AutoBattleWalksBackWhenLuredAway) {
    EnterMeadow();
    // Nothing to fight on the way.
    for (sandbox::Npc* npc : Server().world.Npcs()) Server().world.Remove(*npc);
    // Longer than the two seconds for which removed creatures linger on the client, so auto battle
    // finds none of them when it starts.
    Wait(2.5);
    // Taken before auto battle is switched on, because the place where it was switched on is the
    // one the hero should come back to.
    const Vec3 start = LocalObject()->Position();
    Tap("Btn_Auto");
    Step(3);
    // Four units beyond his sight. Even if the snap to the ground takes one away, he is still
    // three beyond it.
    const std::optional<Vec3> lure = WalkableAt(start, OptionManager::instance->sightRange() + 4);
    ASSERT_TRUE(lure);
    LocalObject()->gameObject->SetPosition(*lure);
    WaitUntil([&] { return Distance(Flat(LocalObject()->Position()), Flat(start)) < 0.6f; }, "the walk back", 15);
}

TEST_F(CombatScenario, AGuardianFollowsAndCastsItsSkill) {
    constexpr int kGoat = 11;
    EnterMeadow();
    // As the answer to a summons does.
    LocalPlayer()->ChangeGuardian(kGoat);
    // The guardian's brain may not exist yet, so it is tested before its loading flag is read.
    WaitUntil([] { return LocalPlayer()->guardianAi() && LocalPlayer()->guardianAi()->isLoadingComplete; },
              "the guardian", 3);
    const Ref<Node> guardian = LocalPlayer()->guardianObject;
    const std::optional<Vec3> elsewhere = WalkableAt(LocalObject()->Position(), 8);
    ASSERT_TRUE(elsewhere);
    LocalObject()->gameObject->SetPosition(*elsewhere);
    WaitUntil([&] { return Distance(guardian->Position(), *elsewhere) < 4; }, "the guardian to follow", 5);

    const Shared<ObjectData> monster = SpawnAhead(kWolf, 3);
    const sandbox::Actor& onServer = *Server().world.Find(monster->nOID);
    const int health = onServer.hp;
    TapCharacter(*monster);
    LocalPlayer()->guardianAi()->OnSkill();
    WaitUntil([] { return LocalPlayer()->guardianAi()->isRunningSkill(); }, "the guardian's skill", 3);
    // Read from the server's actor, so the guardian's hit has to reach the server and not merely
    // be shown on the client.
    WaitUntil([&] { return onServer.hp < health; }, "its hit", 3);
}

TEST_F(CombatScenario, ASummonedTotemShootsTheTargetUntilItsTimeIsUp) {
    constexpr int kSoulEater = 4;
    constexpr int kSoulSkill = 551;
    EnterMeadow(10, kSoulEater);
    EnterCryptAlone();
    const Shared<ObjectData> monster = MakeMonster(kGraveSkeleton, Ahead(4));
    // The skeleton stays where it is and strikes nobody, which leaves the totem a still target and
    // the hero undisturbed.
    monster->gameObject->Get<MonsterAI>()->SetEnabled(false);
    TapCharacter(*monster);
    Me().OnSkill(kSoulSkill);

    WaitUntil([&] { return OwnTotem() && OwnTotem()->isLoadingComplete; }, "the totem", 3);
    // Copied while the totem is there; once its time is up, OwnTotem gives nothing to read the
    // number from.
    const int oid = OwnTotem()->nOID;
    EXPECT_LE(oid, -5000);
    const int health = monster->status.cur_hp;
    WaitUntil([&] { return monster->status.cur_hp < health; }, "the totem's bolt", 4);
    WaitUntil([&] { return !ObjectManager::instance->GetObject(oid); }, "the totem to go", 10);
}

// Online the server calls the totem up: it stands beside its owner, shoots his target with his might and goes in time.
TEST_F(CombatScenario, TheServersTotemStandsBesideItsOwnerAndShootsHisTarget) {
    EnterMeadow(30, 4);
    Server().Get<sandbox::Combat>().isSteady = true;
    constexpr int kGiant = 124;
    const Shared<ObjectData> giant = SpawnAhead(kGiant, 4);
    TapCharacter(*giant);
    Tap("05");

    WaitUntil([&] { return OwnTotem() && OwnTotem()->isLoadingComplete; }, "the totem", 3);
    const int oid = OwnTotem()->nOID;
    EXPECT_TRUE(OwnTotem()->gameObject->Active());
    EXPECT_LE(Distance(Flat(OwnTotem()->Position()), Flat(LocalObject()->Position())), 2.1f);
    EXPECT_TRUE(OwnTotem()->isObject) << "no monster to fight";

    const sandbox::Actor& served = *Server().world.Find(giant->nOID);
    // Taken after the totem has loaded, so what the giant lost before that does not count towards
    // the hundred points.
    const int health = served.hp;
    Wait(3);
    EXPECT_GT(health - served.hp, 100) << "two bolts or more, with the owner's might";
    EXPECT_EQ(ServerPlayer().hp, ServerPlayer().stats[A_MAX_HP]) << "the bolts miss the owner";
    WaitUntil([&] { return !ObjectManager::instance->GetObject(oid); }, "the totem to go", 8);
}

TEST_F(CombatScenario, TheCryptsSupportGroupGoesAlongAndFightsAtThePlayersSide) {
    constexpr float kWalk = 12;
    EnterMeadow();
    TeleportTo(kCrypt);
    const std::vector<Ref<MonsterAI_Volunteer>> volunteers = Volunteers();
    const Node& anchor = SupportGroupAI::instance->GetNode();

    const std::optional<Vec3> further = Navigation::Mesh().Sample(LocalObject()->Position() + kForward * kWalk, 1);
    ASSERT_TRUE(further);
    LocalObject()->gameObject->SetPosition(*further);
    WaitUntil([&] { return Distance(anchor.Position(), *further) <= 3; }, "the group to follow", 5);
    for (const Ref<MonsterAI_Volunteer>& volunteer : volunteers) {
        // A volunteer with a negative index has no numbered post and is measured from the player's
        // own place, with a looser reach of 3.3 against 0.4. The group's anchor has arrived by now
        // and the player stands still, so the post can be worked out once, before the wait.
        const Vec3 post = volunteer->posIndex < 0 ? *further : SupportGroupPos::instance->getPos(volunteer->posIndex);
        const float reach = volunteer->posIndex < 0 ? 3.3f : 0.4f;
        WaitUntil([&] { return Distance(Flat(volunteer->GetNode().Position()), Flat(post)) < reach; },
                  "a volunteer at its post", 8);
        EXPECT_FALSE(volunteer->target) << "the player is no prey of theirs";
    }

    // A skeleton without a brain, which strikes nobody.
    ObjectManager& registry = *ObjectManager::instance;
    // Made directly rather than with MakeMonster, which would give it a brain. So the player's
    // health must still be full at the end.
    const Shared<ObjectData> monster = registry.CreateDummyMonster(registry.GetUID(), kGraveSkeleton, Ahead(5));
    ASSERT_TRUE(monster);
    WaitUntil([&] { return monster->isLoadingComplete; }, "the skeleton's body");
    const int health = monster->status.cur_hp;
    WaitUntil([&] { return monster->status.cur_hp < health; }, "the volunteers' blows", 8);
    for (const Ref<MonsterAI_Volunteer>& volunteer : volunteers) EXPECT_EQ(volunteer->target, monster);
    WaitUntil([&] { return monster->isDead(); }, "the skeleton to fall", 10);
    EXPECT_EQ(LocalObject()->status.cur_hp, LocalObject()->status.max_hp());
}

TEST_F(CombatScenario, TheAttackChoosesAmongPlayersByThePlayerKillingRules) {
    EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) {
                    hero.map = kCanyon;
                    hero.position = {70, 0, 70};
                }});
    for (sandbox::Npc* npc : Server().world.Npcs()) Server().world.Remove(*npc);
    // Lets the removed creatures leave the client too, so the attack has just the three players to
    // choose from.
    Wait(2.5);
    const auto bring = [&](const std::string& name, float metres) {
        sandbox::Player& other = Server().AddScriptedPlayer(name);
        other.character.level = 30;
        Server().Get<sandbox::Teleports>().Send(other, ServerPlayer().zone, Ahead(metres), 0);
        return AwaitBody(other.oid);
    };
    const Shared<ObjectData> partner = bring("동료", 2);
    const Shared<ObjectData> guildMate = bring("길드원", 3);
    const Shared<ObjectData> stranger = bring("나그네", 4);
    PlayerData& me = *LocalPlayer();
    me.AutoPkOption = 1;
    me.List_PartyMembers.emplace_back(MakeShared<PartyMember>())->Member_PID = partner->nPID;
    // Gives both the same guild number, which is what makes them guild mates here.
    me.GID = guildMate->playerData()->GID = 7;

    const struct {
        int pkMode;
        Shared<ObjectData> target;
    } cases[] = {
        {0, stranger},
        {PMTF_PARTY, partner},
        {PMTF_GUILD, guildMate},
        {PMTF_PARTY | PMTF_GUILD, partner},
    };
    for (const auto& c : cases) {
        me.SetPkModeTypeFlag(c.pkMode);
        Me().StopSkill();
        // Clears what the last case chose; otherwise an old target could pass for the answer of
        // the next one.
        Me().clearTarget();
        Step();
        Tap("Buttons/Attack");
        Step(2);
        EXPECT_EQ(Me().targetData(), c.target) << c.pkMode;
    }
}

TEST_F(CombatScenario, WornEquipmentCostumesAndEnchantsShowOnAnotherPlayer) {
    constexpr int kSwordAndShield = 13;
    constexpr int kFestivalCostume = 501;
    EnterMeadow();
    sandbox::Player& knight = Server().AddScriptedPlayer("기사", PC_EXILESS);
    // The gear is changed before the knight is sent to the meadow, so his body is first built on
    // the client with the enchant and the costume already on him.
    for (sandbox::Item& item : knight.character.items) {
        if (item.index == kSwordAndShield) item.enchant = 10;
    }
    knight.character.items.push_back(
        {.uid = 990001, .index = kFestivalCostume, .inventory = IT_WEAR, .slot = SN_COSTUME});
    Server().Get<sandbox::Teleports>().Send(knight, ServerPlayer().zone, Ahead(3), 0);
    const Shared<ObjectData> other = AwaitBody(knight.oid);
    Wait(0.5);

    const Ref<Node> body = other->gameObject;
    std::vector<std::string> weapons;
    for (const Ref<Node>& holder : CommonUtil::FindChildTagAll(body, "WEAPON"))
        weapons.push_back(holder->Child(0)->Name());
    // Order does not matter but the number does: a third weapon model, or a missing one, fails.
    EXPECT_THAT(weapons, testing::UnorderedElementsAre("Exile_Weapon_01", "Exile_Sub_01"));
    EXPECT_TRUE(body->FindInTree("Enchant_Violet"));
    // The local player is of the same class, and wears no costume.
    const auto outfit = [](const Ref<Node>& character) {
        // Compares which mesh the body wears. The local hero is the yardstick, so he must be of
        // the knight's class, or the two would differ without any costume.
        return CommonUtil::FindChildTag(character, "BODY")->Get<SkinnedMesh>()->mesh;
    };
    EXPECT_NE(outfit(body), outfit(LocalObject()->gameObject));
}

TEST_F(CombatScenario, TheLancersThrustRushesInAndKnocksBack) {
    constexpr int kThrust = 211;
    // The thrust's reach and the wolf's body, in units.
    constexpr float kSpearReach = 2.8f + 0.5f;
    EnterMeadow(10, PC_LANCER);
    const Shared<ObjectData> monster = SpawnInTheOpen(kWolf, 6);
    TapCharacter(*monster);
    const Vec3 before = monster->Position();
    Me().OnSkill(kThrust);
    float nearest = DistanceFromMe(*monster);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // Followed frame by frame, because the knock-back drives the two apart again and the
        // distance at the end would hide how close the rush came.
        nearest = std::min(nearest, DistanceFromMe(*monster));
    }
    EXPECT_LT(nearest, kSpearReach) << "the rush, from where the spear's reach stopped the run up";
    EXPECT_NEAR(Distance(Flat(monster->Position()), Flat(before)), 3, 0.3f) << "the knock-back";
    // The client moves the wolf in its own picture, so its place is also compared with the
    // server's, to catch the two drifting apart.
    EXPECT_NEAR(Distance(Flat(monster->Position()), Flat(Server().world.Find(monster->nOID)->position)), 0, 0.3f);
}

// The rush ends where the two bodies meet: in front of a broad boss, not inside him.
TEST_F(CombatScenario, TheLancersThrustStopsAtTheBodyOfABroadBoss) {
    constexpr int kThrust = 211;
    constexpr int kChimera = 106;
    // The thrust's reach and the chimera's body, in units.
    constexpr float kSpearReach = 2.8f + 1.5f;
    EnterMeadow(10, PC_LANCER);
    const Shared<ObjectData> boss = SpawnInTheOpen(kChimera, 8);
    // Two bodies a quarter of a unit thick, and the chimera's reach towards its attacker.
    const float bodies = 0.5f + 1.5f;
    TapCharacter(*boss);
    Me().OnSkill(kThrust);
    float nearest = DistanceFromMe(*boss);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        nearest = std::min(nearest, Distance(Flat(LocalObject()->Position()), Flat(boss->Position())));
    }
    EXPECT_LT(nearest, kSpearReach) << "the rush, from where the spear's reach stopped the run up";
    EXPECT_GT(nearest, bodies - 0.05f) << "no deeper than the bodies' edges";
}

TEST_F(CombatScenario, TheSoulEaterGathersItsFlameAndPullsItsPrey) {
    constexpr int kGrasp = 521;
    constexpr int kFlame = 541;
    EnterMeadow(10, PC_SOULEATER);
    const Shared<ObjectData> monster = SpawnAhead(kWolf, 3.5f);
    TapCharacter(*monster);

    Me().OnSkill(kFlame);
    const auto playing = [] { return Me().animator->CurrentState().name; };
    WaitUntil([&] { return playing() == "Skill4_cast"; }, "the gathering", 1);
    // Counted from the frame in which the gathering was first seen to the frame of the throw, so
    // it can be off by about a frame, which the margin of 0.15 takes in.
    const double gathered = TimeSince([&] { WaitUntil([&] { return playing() == "Skill4"; }, "the throw", 3); });
    EXPECT_NEAR(gathered, 1.2, 0.15);
    // A skill asked for while another runs may be held back, so the grasp waits for the flame to
    // end. The distance is measured after that, just before the pull.
    WaitUntil([&] { return !Me().IsRunningAttack(); }, "the end of the skill", 3);

    Wait(1);
    const float distance = DistanceFromMe(*monster);
    Me().OnSkill(kGrasp);
    WaitUntil([&] { return DistanceFromMe(*monster) < distance - 0.3f; }, "the pull", 2);
}

TEST_F(CombatScenario, TheGunnersFireShellStrikesWhenItLands) {
    constexpr int kFireShell = 341;
    StandInMeadow({.pcClass = PC_GUNNER, .level = 10, .prepare = [](sandbox::Character& hero) {
                       hero.skills.push_back({.index = kFireShell, .level = 1});
                   }});
    Server().luck = sandbox::Luck::Always;
    const Shared<ObjectData> monster = SpawnInTheOpen(kWolf, 6);
    const sandbox::Actor& onServer = *Server().world.Find(monster->nOID);
    const int health = monster->status.cur_hp;
    TapCharacter(*monster);
    Me().OnSkill(kFireShell);

    const auto inFlight = [] { return !Scenes::FindComponents<ProjectileObject>().empty(); };
    WaitUntil(inFlight, "the shell", 1);
    int framesInFlight = 0;
    // Health is checked before each step, so the frame in which the shell vanishes ends the loop
    // without a check, and the blow may land in that very frame. The limit of 120 keeps a shell
    // that never lands from hanging the test.
    for (; inFlight() && framesInFlight < 120; ++framesInFlight) {
        EXPECT_EQ(monster->status.cur_hp, health) << "nothing lands before the shell";
        Step();
    }
    // More than three frames in the air, so a shell that lands as soon as it appears does not
    // pass.
    EXPECT_GT(framesInFlight, 3);
    Step(2);
    EXPECT_LT(monster->status.cur_hp, health) << "the blow lands with it";
    EXPECT_EQ(monster->status.cur_hp, onServer.hp);
    EXPECT_TRUE(monster->getBuffInfo(kFireShell)) << "and sets its target on fire";
}

// What the pad's button shows: its seconds, "R" while its skill waits, or nothing.
std::string SlotText(int slot) {
    const Ref<Label> label = UIGamePad::instance->skillSlot[slot]->cooltimeLabel;
    // A hidden label may still hold its last text, so it counts as empty.
    return label->GetNode().Active() ? std::string(label->Text()) : "";
}

// A skill tapped during another waits in one place: a later tap takes its place, a second tap on it withdraws it, and
// the button that waits reads "R". A stunned hero's taps are not taken at all.
TEST_F(CombatScenario, OneSkillWaitsBehindTheRunningOneAndNoneWhileStunned) {
    EnterMeadow(30, PC_GUNNER);
    const Shared<ObjectData> wolf = SpawnAhead(kWolf, 2);
    TapCharacter(*wolf);
    Step(2);
    // Counted from zero while the buttons count from one: the button 04 casts skills[3] and shows
    // its text in slot 3.
    const auto& skills = LocalPlayer()->UseSkillList;

    Tap("03");
    Step();
    // What follows has meaning only while a skill runs; otherwise the next tap would be cast at
    // once instead of waiting.
    ASSERT_TRUE(Me().IsRunningAttack());
    Tap("04");
    Step();
    EXPECT_EQ(Me().reserveSkill, skills[3]);
    EXPECT_EQ(SlotText(3), "R");
    Tap("02");
    Step();
    EXPECT_EQ(Me().reserveSkill, skills[1]) << "the later tap waits in its place";
    EXPECT_EQ(SlotText(1), "R");
    EXPECT_EQ(SlotText(3), "");
    Tap("02");
    Step();
    EXPECT_EQ(Me().reserveSkill, 0) << "a second tap withdraws it";
    EXPECT_EQ(SlotText(1), "");

    // The stun has to meet an idle hero, so that a refused tap is not mistaken for one that waits
    // behind the running skill.
    WaitUntil([] { return !Me().IsRunningAttack(); }, "the end of the first skill", 5);
    Me().Stun(1500);
    Tap("01");
    Step(2);
    EXPECT_FALSE(Me().IsRunningAttack());
    EXPECT_EQ(Me().reserveSkill, 0);
    // A cast sets the skill's time above zero, as the last wait shows, so zero means that it was
    // never used.
    EXPECT_EQ(LocalPlayer()->ActiveSkillList.Get(skills[0])->time, 0) << "the stunned hero's tap is not taken";
    // Outlasts the stun, so a tap that had been kept would have been cast by now.
    Wait(2);
    EXPECT_EQ(LocalPlayer()->ActiveSkillList.Get(skills[0])->time, 0) << "nor kept for the stun's end";
    Tap("01");
    WaitUntil([&] { return LocalPlayer()->ActiveSkillList.Get(skills[0])->time > 0; }, "the cast after the stun", 2);
}

}  // namespace
}  // namespace halcyra::test
