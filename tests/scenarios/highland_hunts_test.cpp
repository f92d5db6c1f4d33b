// The frost highlands' hunts, each fought as the main quest sends a hero of its level there: by one tap on the
// tracker's step, in the gear of the hero's bag, with auto battle and its potions, as a player would leave it.
#include <gmock/gmock.h>

#include <sstream>

#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "support/game_test.h"

namespace halcyra::test {
namespace {

struct Hunt {
    int level = 0;
    const char* step = "";
    // The step that follows, fought on from where the hunt leaves the hero.
    const char* then = nullptr;
};

void PrintTo(const Hunt& hunt, std::ostream* out) {
    *out << "Lv." << hunt.level << ' ' << hunt.step;
}

// The first hunt of each of the highlands' kinds at the level of the quest that sends the hero to it, and the
// giants' longest hunt, after which the hero goes on to the wyvern as he stands.
constexpr Hunt kHunts[] = {
    {28, "서리 늑대 처치"},
    {30, "얼음 거미 처치"},
    {40, "서리 골렘 처치"},
    {50, "빙벽의 거인 처치", "서리 비룡 크리오스 처치"},
};
constexpr int kClasses = 5;
// The walk from the town takes about a minute; the longest hunt, with it, under four.
constexpr double kPatienceSeconds = 300;

class HighlandHunt : public GameTest, public testing::WithParamInterface<std::tuple<Hunt, int>> {
protected:
    // The main quest's step, which the last step's end marks by the quest's being complete.
    static std::pair<int, bool> QuestStep() {
        const Shared<QuestData> quest = QuestManager::instance->currMainQuestData();
        return quest ? std::pair(quest->step(), quest->isComplete) : std::pair(-1, false);
    }
};

// A hero of the quest's level gets hurt in the pack that the hunting ground sets on him, but lives through the hunt.
TEST_P(HighlandHunt, AHeroOfTheQuestsLevelLivesThroughIt) {
    const auto& [hunt, pcClass] = GetParam();
    std::ostringstream ignored;
    Driver::Run(fmt::format("enter-world {} {}", pcClass, hunt.level), ignored);
    int lowest = ServerPlayer().hp;
    for (const char* task : {hunt.step, hunt.then}) {
        if (!task) break;
        for (double seconds = 0; !CanReach(task) && seconds < kPatienceSeconds; ++seconds) Wait(1);
        const auto step = QuestStep();
        Tap(task);
        double seconds = 0;
        for (; QuestStep() == step && seconds < kPatienceSeconds; ++seconds) {
            Wait(1);
            ASSERT_FALSE(ServerPlayer().IsDead()) << "class " << pcClass << " fell after " << seconds << " s of "
                                                  << task << " at " << Join(Texts(), " | ");
            lowest = std::min(lowest, ServerPlayer().hp);
        }
        EXPECT_NE(QuestStep(), step) << task << " is still on after " << seconds << " s";
        RecordProperty(task == hunt.step ? "hunt_seconds" : "then_seconds", static_cast<int>(seconds));
    }
    EXPECT_LT(lowest, ServerPlayer().stats[A_MAX_HP]) << "nothing bit the hero";
    RecordProperty("lowest_hp", lowest);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, HighlandHunt,
                         testing::Combine(testing::ValuesIn(kHunts), testing::Range(0, kClasses)),
                         [](const testing::TestParamInfo<std::tuple<Hunt, int>>& info) {
                             return fmt::format("Lv{}Class{}", std::get<0>(info.param).level, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace halcyra::test
