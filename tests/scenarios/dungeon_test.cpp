// The dungeons that the client plays by itself, from the menu to the result and back.
#include "characters/ai/monster_ai.h"
#include "characters/char_animator.h"
#include "modes/dungeons/dungeon_base.h"
#include "net/network_send.h"
#include "sandbox/features/dungeons.h"
#include "support/game_test.h"
#include "ui/screens/dungeons/ui_dungeon_result.h"

namespace halcyra::test {
namespace {

class DungeonScenario : public GameTest {
protected:
    sandbox::Dungeons& Dungeons() { return Server().Get<sandbox::Dungeons>(); }

    // Fights by auto battle until the result screen is up.
    void FightToTheResult() {
        WaitUntil([] { return static_cast<bool>(DungeonBase::instance); }, "the dungeon", 20);
        WaitUntil([] { return Network_Send::instance->singleMode(); }, "single mode");
        Wait(20);
        for (const auto& [oid, o] : ObjectManager::instance->objectList())
            if (o->gameObject && o->gameObject->Get<MonsterAI>())
                printf("DBG ai enabled %d sight %f target %d\n", o->gameObject->Get<MonsterAI>()->Enabled(),
                       o->gameObject->Get<MonsterAI>()->sightRange,
                       o->gameObject->Get<MonsterAI>()->target ? o->gameObject->Get<MonsterAI>()->target->nOID : 0);
        for (const auto& [oid, o] : ObjectManager::instance->objectList())
            printf("DBG pad %d run %d busy %d safe %d obj %d hp %d/%d pos %f %f active %d auto %d target %d\n",
                   LocalObject()->animator->isUsePad, static_cast<bool>(LocalObject()->animator->runAutoAttack),
                   LocalObject()->animator->IsRunningAttack(), LocalObject()->animator->isSafeZone, oid,
                   o->status.cur_hp, o->status.max_hp(), o->Position().x, o->Position().z,
                   o->gameObject ? o->gameObject->Active() : -1, LocalObject()->animator->isActiveAuto(),
                   LocalObject()->animator->targetData() ? LocalObject()->animator->targetData()->nOID : 0);
        WaitUntil([this] { return Sees("확인") && !Dungeons().reports.empty(); }, "the result", 240);
    }
};

TEST_F(DungeonScenario, GoldDungeonRunsToItsResult) {
    EnterWorld({.level = 30});
    Network_Send::instance->C2G_Enter_GoldDungeon_Packet(0);
    FightToTheResult();
    ASSERT_EQ(Dungeons().reports.size(), 1u);
    printf("DBG seconds %d amount %d dead %d\n", Dungeons().reports[0].seconds, Dungeons().reports[0].amount,
           LocalObject()->isDead());
    EXPECT_TRUE(Dungeons().reports[0].cleared);
    Tap("OK_Btn");
    WaitUntil([] { return !DungeonBase::instance; }, "the way out", 20);
    EXPECT_FALSE(Network_Send::instance->singleMode());
}

}  // namespace
}  // namespace halcyra::test
