/*
 * Checks who counts as a target and who is hit: the registry's searches for the nearest opponent
 * around an object and ahead of it, the shapes of attacks, and the targets that a skill's areas
 * yield. The fixture turns a found object into its id, with 0 for nobody, so the tests compare
 * numbers. The first test rebuilds both players for each rule, while the second lets one world
 * grow and its answers change from step to step.
 */
#include <functional>

#include "characters/char_animator.h"
#include "characters/skills/skill_targets.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

constexpr float kSight = 20;

class TargetTest : public WorldTest {
protected:
    int Nearest(int oid = kLocalID) { return IdOf(registry->GetNearObject(oid, kSight)); }
    int Ahead(int oid = kLocalID) { return IdOf(registry->GetForwardNearObject(kForward, oid, kSight)); }
    static int IdOf(const Shared<ObjectData>& object) { return object ? object->nOID : 0; }
};

TEST_F(TargetTest, PlayerKillingRules) {
    LayGround();
    game->gameData.pkLimitLevel = 30;
    // The steps below capture these two by reference, so a step acts on the players made for the
    // case that runs it.
    Shared<PlayerData> me;
    Shared<PlayerData> other;
    const auto joinParty = [&] {
        me->List_PartyMembers.emplace_back(MakeShared<PartyMember>())->Member_PID = other->nPID;
    };
    const auto joinGuild = [&] { me->GID = other->GID = 9; };
    const auto confuse = [&] { me->objectData->AddBuffState(BSF_CHAOS); };
    const auto protect = [&] { other->objectData->SetGState(CGSF_PK_CANT); };
    const auto bothInFreeZone = [&] {
        me->objectData->animator->isFreePKZone = other->objectData->animator->isFreePKZone = true;
    };
    const auto lowerMyLevel = [&] { me->objectData->status.level = 29; };
    const auto lowerTheirLevel = [&] { other->objectData->status.level = 29; };

    // Steps run in order on two players of level 30, the other one 3 units ahead. The searches
    // differ in two rows: a guild mate is passed over by the nearest search but still found ahead,
    // and someone behind is found by the nearest search only. Level 29 falls below the limit of
    // 30; confusion lifts the limit for my own level, not for theirs.
    const struct {
        const char* name;
        std::vector<std::function<void()>> steps;
        bool isNearest, isAhead;
    } cases[] = {
        {"hostile", {}, true, true},
        {"option off", {[&] { me->AutoPkOption = 0; }}, false, false},
        {"party", {joinParty}, false, false},
        {"party allowed", {joinParty, [&] { me->SetPkModeTypeFlag(PMTF_PARTY); }}, true, true},
        {"party, confused", {joinParty, confuse}, true, true},
        {"guild", {joinGuild}, false, true},
        {"guild allowed", {joinGuild, [&] { me->SetPkModeTypeFlag(PMTF_GUILD); }}, true, true},
        {"guild applicant", {joinGuild, [&] { other->G_Rank = GR_JOIN_REQUEST; }}, true, true},
        {"safe zone", {[&] { other->objectData->animator->isSafeZone = true; }}, false, false},
        {"protected", {protect}, false, false},
        {"protected, free zone", {protect, bothInFreeZone}, true, true},
        {"invisible", {[&] { other->objectData->SetGState(CGSF_INVISIBLE_GM); }}, false, false},
        {"I am too low", {lowerMyLevel}, false, false},
        {"I am too low, confused", {lowerMyLevel, confuse}, true, true},
        {"they are too low, confused", {lowerTheirLevel, confuse}, false, false},
        {"cloaked", {[&] { me->objectData->AddBuffState(BSF_CLOAKING); }}, false, false},
        {"catapult", {[&] { me->objectData->AddBuffState(BSF_TRANSFORM_CARAPULT); }}, false, false},
        {"behind me", {[&] { other->objectData->gameObject->SetPosition({0, 0, -3}); }}, true, false},
        {"cut off", {[&] { other->objectData->gameObject->SetPosition(kIsland); }}, false, false},
    };
    for (const auto& c : cases) {
        registry->RemovePlayerAll();
        me = AddLocalPlayer();
        other = AddPlayer(2, {0, 0, 3});
        me->AutoPkOption = 1;
        me->objectData->status.level = other->objectData->status.level = 30;
        for (const auto& step : c.steps) step();
        EXPECT_EQ(Nearest() == 2, c.isNearest) << c.name;
        EXPECT_EQ(Ahead() == 2, c.isAhead) << c.name;
    }
}

TEST_F(TargetTest, PicksTheNearestLivingOpponentInSight) {
    const auto me = AddLocalPlayer();
    // Standing exactly at the sight distance is already out of reach.
    AddMonster(10, {0, 0, kSight});
    EXPECT_EQ(Nearest(), 0);

    AddMonster(11, {0, 0, 1})->serverState = CGSF_DEAD;
    AddMonster(12, {0, 0, 2})->isObject = true;
    AddMonster(13, {0, 0, 3})->castleObjectType = COI_TOWER;
    AddMonster(14, {0, 0, 4});
    AddMonster(15, {4, 0, 0});
    // 11 is dead and 12 is marked as an object, so the tower at 3 units wins until castle defense
    // rules it out. Then 14 and 15 are both 4 units away, and the one added first is expected.
    EXPECT_EQ(Nearest(), 13);
    me->IsCastleDefense = true;
    EXPECT_EQ(Nearest(), 14);
    // Seen from the monster the sides turn round: the tower 1 unit away is passed over for the
    // player 4 units away.
    EXPECT_EQ(Nearest(14), kLocalID);

    EXPECT_EQ(registry->GetObjects(kLocalID).size(), 5u);
    EXPECT_EQ(registry->GetObjects_Enemy(kLocalID).size(), 4u);
    EXPECT_THAT(registry->GetObjects_Our(kLocalID), testing::ElementsAre(me->objectData));

    // A body on its way is no target until it stands.
    const auto arriving = AddMonster(16, {0, 0, 0.5f});
    arriving->isStartLoading = true;
    EXPECT_EQ(Nearest(), 14);
    arriving->isLoadingComplete = true;
    EXPECT_EQ(Nearest(), 16);
}

TEST_F(TargetTest, HitShapesTurnWithTheirOwner) {
    const ObjectData& owner = *AddMonster(1, {10, 0, 10});
    const ObjectData& target = *AddMonster(2);
    owner.gameObject->SetRotation(FromYaw(90));
    // The sector reaches half its angle, 45 degrees, to either side, so 44 is in and 46 is out.
    // The circle's centre lies 5 units ahead, so it covers 4 to 6 units and leaves out the owner's
    // own spot. The rectangle is centred on the owner: 2 units ahead and behind, 1 to each side.
    const HitShape sector{.isCircle = true, .radius = 3, .angle = 90};
    const HitShape circleAhead{.isCircle = true, .radius = 1, .offset = 5};
    const HitShape rectangle{.width = 2, .height = 4};

    const struct {
        const HitShape& shape;
        float degreesOff, distance;
        bool isInside;
    } cases[] = {
        {sector, 44, 2.9f, true},     {sector, -46, 2.9f, false},   {sector, 0, 3.1f, false},
        {circleAhead, 0, 5.9f, true}, {circleAhead, 0, 0, false},   {rectangle, 0, 1.9f, true},
        {rectangle, 0, 2.1f, false},  {rectangle, 180, 1.9f, true}, {rectangle, 90, 1.1f, false},
    };
    for (const auto& c : cases) {
        // 90 is the owner's own yaw, so degreesOff counts from where it looks.
        target.gameObject->SetPosition(owner.Position() + FromYaw(90 + c.degreesOff) * kForward * c.distance);
        EXPECT_EQ(ObjectManager::IsIntersectsObject(owner, target, c.shape), c.isInside)
            << c.degreesOff << " " << c.distance;
    }
}

TEST_F(TargetTest, ASkillsAreasListEachTargetOnce) {
    const Shared<ObjectData> me = AddLocalPlayer()->objectData;
    const Shared<ObjectData> target = AddMonster(10, {0, 0, 2});
    // Nearer than the main target and inside the self circle, yet it has to stay off the list.
    AddMonster(11, {0, 0, 1});
    me->animator->SetTargetData(target);
    const auto area = [](E_SKILL_EFFECT_TARGET_TYPE kind) {
        XML_Skill_Effect_Area row;
        row.skill_effect_target_type = kind;
        row.skill_target_class = E_SKILL_TARGET_CLASS::stc_enemy;
        row.radius = 30;
        return row;
    };
    XML_Skill_Effect effect;
    effect.skill_target_info = {area(E_SKILL_EFFECT_TARGET_TYPE::sett_target),
                                area(E_SKILL_EFFECT_TARGET_TYPE::sett_target_circle),
                                area(E_SKILL_EFFECT_TARGET_TYPE::sett_self_circle)};
    // Without a skill row nothing but the main target fits the count, which the areas name three times.
    EXPECT_THAT(getSkillTarget(me, effect, 0), testing::ElementsAre(target));
}

}  // namespace
}  // namespace halcyra::test
