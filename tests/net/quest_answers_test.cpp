#include "data/tables/quest_table.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "net/network_send.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

constexpr uint8_t kQuest = 43;
constexpr uint8_t kGuide = 51;

class QuestAnswers : public WireTest {
protected:
    QuestAnswers() {
        UseTable<TXGameTable::XML_Quest2_Table>(R"(
          <quest index="1" quest_type="qt_main" next_quest="2">
            <task><task task_type="npc_kill" monster="101" monster_count="3"/></task></quest>
          <quest index="2" quest_type="qt_main"><task><task task_type="npc_talk" npc="1"/></task></quest>)");
        UseGameData(
            R"(<system_guide><system_guide index="4" restart="0"/><system_guide index="7" event_code="EVENT_OPEN"/>
                       </system_guide>)");
        AddLocalPlayer();
        QuestManager::instance->RemoveAll();
    }

    static Shared<QuestData> Held(int index) { return QuestManager::instance->FindQuest(index); }
    static const int* GuideState(int index) { return ObjectManager::instance->SystemGuideList.Find(index); }
};

TEST_F(QuestAnswers, StoredAndChangedQuestsReachTheQuestModel) {
    // QP_LOAD: type, index 1, step 1, not complete, value 2, not rewarded.
    Receive(kQuest, "00 01 01000000 01000000 00 02000000 00");
    ASSERT_TRUE(Held(1));
    EXPECT_EQ(Held(1)->step(), 1);
    EXPECT_EQ(Held(1)->getTask()->CurValue(), 2);
    EXPECT_TRUE(Sent(""));

    // QP_UPDATE_VALUE is read and dropped.
    Receive(kQuest, "02 01 01000000 01000000 00 03000000");
    EXPECT_EQ(Held(1)->getTask()->CurValue(), 2);

    // QP_UPDATE with the complete flag, then with the reward flag 2: rewarded, and no quest row has a reward.
    Receive(kQuest, "06 00000000 01 01000000 01000000 01 03000000 00");
    EXPECT_TRUE(Held(1)->isComplete);
    Receive(kQuest, "06 00000000 01 01000000 01000000 01 03000000 02");
    EXPECT_FALSE(Held(1));
    EXPECT_TRUE(Sent("1200 1b 01 01 02000000 00000000 00 00000000")) << "the accept of the next quest";
}

// Inside a run that the client plays, a quest that the server holds stays the server's: its follow-up is asked for
// and that one's first step told, for a quest started by the client alone would never be completed or rewarded.
TEST_F(QuestAnswers, AServersQuestRewardedInSingleModeAsksTheServerForTheNextOne) {
    Receive(kQuest, "00 01 01000000 01000000 01 03000000 00");
    Network_Send::instance->SetSingleMode(true);
    Receive(kQuest, "06 00000000 01 01000000 01000000 01 03000000 01");
    EXPECT_FALSE(Held(1));
    EXPECT_FALSE(Held(2)) << "not started by the client";
    EXPECT_TRUE(Sent("1200 1b 01 01 02000000 00000000 00 00000000")) << "the accept of the next quest";

    Receive(kQuest, "06 00000000 01 02000000 00000000 00 00000000 00");
    Step(2);
    EXPECT_TRUE(Sent("1200 1b 06 01 02000000 01000000 00 00000000")) << "the accept step told, not taken";
    EXPECT_EQ(Held(2)->step(), 0);
}

TEST_F(QuestAnswers, TheEndOfAnEmptyLoadAsksForTheFirstQuest) {
    Receive(kQuest, "07");
    Step();
    EXPECT_TRUE(Sent("1200 1b 01 01 01000000 00000000 00 00000000"));
}

TEST_F(QuestAnswers, GuideStatesAreKeptAndEventGuidesRunByThemselves) {
    Receive(kGuide, "00 04000000 00000000");
    Receive(kGuide, "00 04000000 01000000");
    EXPECT_EQ(*GuideState(4), 0) << "a second load changes nothing";
    Receive(kGuide, "01 04000000 01000000");
    EXPECT_EQ(*GuideState(4), 1);
    EXPECT_TRUE(Sent(""));

    Receive(kGuide, "01 07000000 00000000");
    EXPECT_TRUE(Sent("0800 21 03 07000000")) << "an open event completes at once";
    Receive(kGuide, "03 07000000 01000000");
    EXPECT_TRUE(Sent("0800 21 04 07000000")) << "and claims its reward";
    Receive(kGuide, "01 99000000 00000000");
    EXPECT_EQ(*GuideState(0x99), 0) << "a guide without a row is still kept";
    EXPECT_TRUE(Sent(""));
}

}  // namespace
}  // namespace halcyra::test
