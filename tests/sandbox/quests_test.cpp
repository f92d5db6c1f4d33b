// The quests that the sandbox keeps for a character, as a scripted player is told them.
#include "sandbox/features/quests.h"

#include <utility>

#include "data/tables/game_data_table.h"
#include "data/tables/npc_table.h"
#include "data/tables/quest_table.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

class SandboxQuests : public SandboxTest {
protected:
    Player& SignIn(const std::string& name, int level) {
        Character& made = game.CreateCharacter(1, name, PC_GUNNER);
        made.level = level;
        PlaceOnMainQuest(made, game.Table<TXGameTable::XML_Quest2_Table>());
        return game.AddScriptedPlayer(name);
    }

    // The quests listed at the sign-in, by number.
    static std::vector<int> Listed(Player& hero) {
        std::vector<int> held;
        for (const Bytes& body : Take(hero, G2C_QUEST)) {
            PacketReader reader(body);
            if (reader.ReadByte() != QP_LOAD) continue;
            EXPECT_EQ(reader.ReadByte(), static_cast<int>(TXGameTable::E_QUEST_TYPE::qt_main));
            held.push_back(reader.ReadInt32());
            EXPECT_EQ(reader.ReadInt32(), 1) << "the quest's first task";
        }
        return held;
    }

    void Accept(Player& hero, int index) {
        game.Handle(hero, Packet(C2G_QUEST).Byte(QP_ACCEPT).Byte(1).Int32(index).Int32(0).Byte(0).Int32(0));
    }
};

// The sample chain: 1 (Lv.1), 2 (Lv.3), 3, 4 and 5 (Lv.5), 6 and 7 (Lv.10), 8 (Lv.12), 9 and 10 (Lv.15) ... 20
// (Lv.40), 21 (Lv.45) and 22 (Lv.50), which is the last.
TEST_F(SandboxQuests, AMadeCharacterHoldsTheLastMainQuestThatItsLevelReaches) {
    const struct {
        int level;
        int held;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 5}, {9, 5}, {10, 7}, {14, 8}, {15, 10}, {40, 20}, {49, 21}, {50, 22}};
    for (const auto& test : cases) {
        const std::string name = "Hero" + std::to_string(test.level);
        EXPECT_EQ(Listed(SignIn(name, test.level)), std::vector<int>{test.held}) << "level " << test.level;
    }
}

TEST_F(SandboxQuests, TheMainQuestsBeforeThePlaceAreNotGivenAgain) {
    Player& hero = SignIn("Hero", 40);
    Listed(hero);
    Accept(hero, 2);
    EXPECT_TRUE(Take(hero, G2C_QUEST).empty()) << "quest 2 lies behind the character";
}

// From Lv.10 to the level cap, a hero who does what the main quests ask reaches each quest's level by its hunting,
// without standing about at a level step: a level step waits only for a level that the hunting before it has made.
// Each step other than a hunt finds the hero at its quest's level, and the chapter ends at the cap, with no hunt
// carrying on well past it. Auto battle goes on hunting while the player turns from a finished hunt to the next step
// or reads the quest box: about half a minute, a few kills more of the hunt's monster each time (in play the hunts
// themselves pay their counts exactly).
TEST_F(SandboxQuests, TheSecondChaptersHuntingCarriesTheHeroToEachQuestsLevel) {
    using TXGameTable::E_TASK_TYPE2;
    const auto& quests = game.Table<TXGameTable::XML_Quest2_Table>();
    const auto& gameData = game.Table<TXGameTable::XML_GameData_Table>();
    const auto& npcs = game.Table<TXGameTable::XML_Npc_Table>();
    const auto monsterOf = [&](int index) {
        const auto row = npcs.Find(index);
        EXPECT_TRUE(row) << "monster " << index;
        return row;
    };
    const auto total = [&](int level) {  // the experience from Lv.1 to the start of that level
        int64_t sum = 0;
        for (const auto& row : gameData.Levels()) sum += row.level < level ? row.value : 0;
        return sum;
    };
    const auto levelAt = [&](int64_t exp) {
        int level = 1;
        for (auto row = gameData.FindLevel(level); row && gameData.FindLevel(level + 1) && exp >= row->value;
             row = gameData.FindLevel(level)) {
            exp -= row->value;
            ++level;
        }
        return level;
    };
    int cap = 1;
    for (const auto& row : gameData.Levels()) cap = std::max(cap, row.level);

    const XML_Quest2* quest = nullptr;
    for (const XML_Quest2& row : quests.quest) {
        if (row.quest_type == TXGameTable::E_QUEST_TYPE::qt_main && row.quest_chapter == 2) {
            quest = &row;
            break;
        }
    }
    ASSERT_TRUE(quest);
    constexpr int kKillsWhileTurning = 4;
    int64_t exp = total(quest->lv);
    int followed = 0;  // the quests along the line
    for (; quest; quest = quests.Find(quest->next_quest) ? &*quests.Find(quest->next_quest) : nullptr) {
        ++followed;
        int64_t lastHunt = 0;  // a kill of the hunt just finished, which auto battle still fights
        const auto turn = [&] { exp += std::exchange(lastHunt, 0) * kKillsWhileTurning; };
        for (const auto& task : quest->Tasks()) {
            const auto monster = task.task_type == E_TASK_TYPE2::npc_kill ? monsterOf(task.monster) : nullptr;
            turn();
            if (monster && monster->boss < 2) {
                exp += int64_t{KillExp(*monster)} * task.monster_count;
                lastHunt = KillExp(*monster);
                // A hunt ends about where the cap stops it paying: past the cap its kills are only a count.
                EXPECT_LT(exp - total(cap), 2 * int64_t{KillExp(*monster)})
                    << "quest " << quest->index << " hunts on past the level cap";
                continue;
            }
            if (task.task_type == E_TASK_TYPE2::pc_LV) {
                EXPECT_GE(levelAt(exp), task.level)
                    << "quest " << quest->index << " waits for Lv." << task.level << " at Lv." << levelAt(exp);
                continue;
            }
            // A boss is faced, and anything else done, at the quest's level.
            EXPECT_GE(levelAt(exp), quest->lv) << "quest " << quest->index << " step " << task.taskstring;
            if (monster) exp += int64_t{KillExp(*monster)} * task.monster_count;
        }
        if (quest->next_quest != 0) turn();
        if (const auto reward = quest->Reward()) exp += reward->exp;
    }
    EXPECT_EQ(levelAt(exp), cap) << "the chapter's last quest leaves the hero short of the level cap";
    EXPECT_GE(followed, 16) << "the chapter's line breaks off";
}

}  // namespace
}  // namespace halcyra::sandbox
