/*
 * Kills monsters in a simulated world and checks that a running hunt quest counts one kill for
 * each monster credited to the local player. The fixture loads and starts one quest and builds
 * slimes whose animator runs a small state graph, with or without the death parameter. For each
 * graph the test marks two slimes dead, lets a second pass and reads the quest's counter.
 */
#include "characters/char_animator.h"
#include "data/tables/quest_table.h"
#include "engine/animation/animator.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

constexpr int kSlime = 101;
constexpr int kHunt = 1;

// The goal of 9 lies well above the two kills credited below, so the counter is read on an
// unfinished quest.
constexpr const char* kQuests = R"(
  <quest index="1" quest_type="qt_main">
    <task><task task_type="npc_kill" monster="101" monster_count="9"/></task></quest>)";

// Most bodies show death through "IsDead"; some have no such parameter.
constexpr std::string_view kWithDeath = R"(
<Controller>
  <Clip name="stand" length="1"/>
  <Parameter name="IsDead"/>
  <State name="idle" clip="stand" loop="true"/>
  <State name="Dead" clip="stand"/>
  <To state="Dead" when="IsDead"/>
</Controller>)";
constexpr std::string_view kWithoutDeath = R"(
<Controller>
  <Clip name="stand" length="1"/>
  <State name="idle" clip="stand" loop="true"/>
</Controller>)";

class KillCreditTest : public WireTest {
protected:
    KillCreditTest() {
        UseTable<TXGameTable::XML_Quest2_Table>(kQuests);
        AddLocalPlayer();
        quests.RemoveAll();
        quests.UpdateQuest(kHunt, true, false, false, 1, 0);
        Step();
    }

    Shared<ObjectData> AddSlime(int id, std::string_view body) {
        const Shared<ObjectData> slime = AddMonster(id);
        slime->charID = kSlime;
        const Ref<Animator> animator = Node::Create("Body", slime->gameObject)->Add<Animator>();
        animator->SetController(StateGraph::Decode({.bytes = std::string(body)}));
        slime->animator->animator = animator;
        slime->animator->SetHash();
        return slime;
    }

    int Kills() { return quests.FindQuest(kHunt)->getTask()->CurValue(); }

    QuestManager& quests = *QuestManager::instance;
};

TEST_F(KillCreditTest, EachKillCountsOnceWhateverTheBodyAndHoweverLongItLies) {
    const struct {
        std::string_view body;
        const char* what;
    } cases[] = {{kWithDeath, "a body that shows death"}, {kWithoutDeath, "a body without \"IsDead\""}};
    int id = 10;
    int kills = 0;
    for (const auto& c : cases) {
        const Shared<ObjectData> mine = AddSlime(id++, c.body);
        mine->killMeID = kLocalID;
        const Shared<ObjectData> someoneElses = AddSlime(id++, c.body);
        someoneElses->killMeID = 99;
        Step();
        mine->SetGState(CGSF_DEAD);
        someoneElses->SetGState(CGSF_DEAD);
        RunFor(1);
        // Two slimes die in each round, but the total may rise by one only: to 1, then to 2.
        // Counting a lying body again on a later frame, or counting the one credited to 99, would
        // push it higher.
        EXPECT_EQ(Kills(), ++kills) << c.what;
    }
}

}  // namespace
}  // namespace halcyra::test
