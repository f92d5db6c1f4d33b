#include "modes/dungeons/dungeon_base.h"

#include "data/records/player_data.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

// A mode whose one wave is the monsters that the test gives it, and that counts the clear checks.
class TestMode : public DungeonBase {
public:
    static void Describe(Type<TestMode>& type) { type.Base<DungeonBase>(); }

    void CheckGameEnd() override { ++clearChecks; }
    void Fight(std::vector<Shared<ObjectData>> wave) {
        monsterList_ = std::move(wave);
        isGameStart_ = true;
    }

    int clearChecks = 0;
};

class DungeonBaseTest : public WireTest {
protected:
    DungeonBaseTest() {
        // Without the game flow the mode does not wait for a map.
        game->GetNode().DestroyNow();
        AddLocalPlayer();
        mode = Node::Create("Dungeon")->Add<TestMode>();
        Step();
    }

    Ref<TestMode> mode;
};

// A monster that has died but is still on view keeps the wave going; the check comes once it is hidden.
TEST_F(DungeonBaseTest, TheClockRunsWhileTheLastDeadMonsterIsStillSeen) {
    const Shared<ObjectData> monster = AddMonster(-2000);
    mode->Fight({monster});
    RunFor(1);
    EXPECT_NEAR(mode->playTime, 1, 0.05);
    monster->SetGState(CGSF_DEAD);
    RunFor(1);
    EXPECT_NEAR(mode->playTime, 2, 0.05);
    EXPECT_EQ(mode->clearChecks, 0);
    monster->gameObject->SetActive(false);
    Step();
    const float stopped = mode->playTime;
    Step(3);
    EXPECT_EQ(mode->clearChecks, 4) << "every frame until the mode moves on";
    EXPECT_EQ(mode->playTime, stopped);
}

// A count-down that lands on 0 times out in the next frame, and the whole limit counts as played.
TEST_F(DungeonBaseTest, ACountDownTimesOutOnlyBelowZero) {
    const Shared<ObjectData> monster = AddMonster(-2000);
    mode->isReverseCount = true;
    mode->limitTime = 30;
    mode->playTime = static_cast<float>(2 * kFrameSeconds);
    mode->Fight({monster});
    Step(2);
    EXPECT_EQ(mode->playTime, 0);
    EXPECT_FALSE(mode->isTimeout);
    Step();
    EXPECT_TRUE(mode->isTimeout);
    EXPECT_TRUE(mode->isGameEnd);
    EXPECT_EQ(mode->playTime, 0);
    EXPECT_EQ(mode->realPlayerTime(), 30);
    EXPECT_FALSE(registry->GetObject(-2000)) << "the wave's monsters are taken away";
}

}  // namespace
}  // namespace halcyra::test
