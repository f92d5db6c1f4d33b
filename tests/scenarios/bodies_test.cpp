// How big the monsters' bodies are, against what their models draw: a fight must not put the hero inside a body.
#include <algorithm>
#include <vector>

#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh.h"
#include "sandbox/features/attributes.h"
#include "scenarios/field_scenario.h"

namespace halcyra::test {
namespace {

// The world bosses: the dragons of the canyon and the highlands, the lizard, the turtle, the scorpion queen and the
// fire dragon; and the dungeons' mimic king, ogre drillmaster and armoury warden.
constexpr int kBosses[] = {116, 125, 117, 118, 119, 120, 242, 245, 256};
constexpr int kBossRank = 2;
// About the hero's own width and height.
constexpr float kHeroRadius = 0.5f;
constexpr float kHeroHeight = 2.4f;

class BodiesScenario : public FieldScenario {
protected:
    // How far the drawn body reaches from its middle toward `direction`, in the strip where a hero standing that way
    // would be.
    static float DrawnReach(const ObjectData& object, Vec3 direction) {
        const Vec3 ahead = Normalized(Flat(direction));
        const Vec3 aside{ahead.z, 0, -ahead.x};
        const Vec3 middle = object.Position();
        float reach = 0;
        for (const Ref<SkinnedMesh>& mesh : object.gameObject->GetAllInTree<SkinnedMesh>()) {
            const auto pose = mesh->Bake();
            if (!pose) continue;
            const Node& node = mesh->GetNode();
            for (const Vertex& vertex : pose->Vertices()) {
                const Vec3 point = node.Position() + node.Rotation() * vertex.position - middle;
                if (point.y > kHeroHeight || std::abs(glm::dot(point, aside)) > kHeroRadius) continue;
                reach = std::max(reach, glm::dot(point, ahead));
            }
        }
        return reach;
    }

    static float BodyRadius(const ObjectData& object) {
        return object.gameObject->Get<CharacterCollider>()->radius * object.gameObject->LocalScale().x;
    }
};

// A boss turns its face to whom it fights, so its face, jaws and claws must lie within its body.
TEST_F(BodiesScenario, EveryBossBodyTakesInWhatItDrawsBeforeItsFace) {
    StandInMeadow({});
    const Vec3 aside = Ahead(25);
    for (const TXGameTable::XML_Npc& row : GetTable<TXGameTable::XML_Npc_Table>()->npc) {
        if (row.hclass != "monster" || row.boss != kBossRank) continue;
        const Shared<ObjectData> monster = AwaitBody(Server().world.Spawn(row.index, ServerPlayer().zone, aside).oid);
        // Out of the pose it comes into view with.
        monster->animator->animator->Play("idle");
        Step(2);
        EXPECT_LE(DrawnReach(*monster, monster->gameObject->Forward()), BodyRadius(*monster))
            << row.index << " " << row.name;
        Server().world.Remove(*Server().world.Find(monster->nOID));
        Step(2);
    }
}

// A melee hero walks up to the boss, a ranged one holds his ground and the boss comes to him: either way each stands
// outside the boss's body, and the boss's claws and jaws, as it strikes from where it stands, stop at the hero's own.
class BossFightScenario : public BodiesScenario, public testing::WithParamInterface<int> {};

TEST_P(BossFightScenario, AutoBattleAgainstALargeBossKeepsTheHeroOutsideItsBody) {
    StandInMeadow({.pcClass = GetParam(), .level = 50});
    Server().Get<sandbox::Monsters>().areFrozen = false;
    for (sandbox::Npc* npc : Server().world.Npcs()) Server().world.Remove(*npc);
    Tap("Btn_Auto");
    auto& attributes = Server().Get<sandbox::Attributes>();
    for (const int bossIndex : kBosses) {
        SCOPED_TRACE(bossIndex);
        const Shared<ObjectData> boss = SpawnAhead(bossIndex, 9);
        sandbox::Actor& onServer = *Server().world.Find(boss->nOID);
        bool hasStruck = false;
        bool hasBeenStruck = false;
        float closest = 100;
        float deepest = -100;
        int measured = 0;
        Vec3 before{};
        for (double seconds = 0; seconds < 12; seconds += 0.1) {
            Wait(0.1);
            hasBeenStruck = hasBeenStruck || ServerPlayer().hp < ServerPlayer().stats[A_MAX_HP];
            // Neither may fall, so that the fight goes on as long as the test looks.
            attributes.SetHp(ServerPlayer(), ServerPlayer().stats[A_MAX_HP]);
            hasStruck = hasStruck || onServer.hp < onServer.stats[A_MAX_HP];
            attributes.SetHp(onServer, onServer.stats[A_MAX_HP]);
            // Where the two stand once they have met, rather than on the way, or as a skill throws one of them.
            const Vec3 apart = LocalObject()->Position() - boss->Position();
            const bool isStanding = Length(Flat(apart - before)) < 0.01f;
            before = apart;
            if (!hasStruck || !hasBeenStruck || !isStanding) continue;
            ++measured;
            closest = std::min(closest, Length(Flat(apart)) - BodyRadius(*boss));
            deepest = std::max(deepest, DrawnReach(*boss, apart) + kHeroRadius - Length(Flat(apart)));
        }
        EXPECT_TRUE(hasStruck) << "the hero fought";
        EXPECT_TRUE(hasBeenStruck) << "the boss fought";
        EXPECT_GE(measured, 10) << "moments in which the two stood and fought";
        EXPECT_GE(closest, 0) << "how far the hero stood outside the boss's collider";
        EXPECT_LE(deepest, 0) << "how far the boss's model reached into the hero";
        Server().world.Remove(onServer);
        Step(2);
    }
}

// The paladin and the gunner.
INSTANTIATE_TEST_SUITE_P(MeleeAndRanged, BossFightScenario, testing::Values(0, 3));

}  // namespace
}  // namespace halcyra::test
