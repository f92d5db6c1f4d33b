// The quests that the sandbox keeps for a character, as a scripted player is told them.
#include "sandbox/features/quests.h"
#include "data/tables/quest_table.h"
#include "net/protocol/progress_protocols.h"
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

}  // namespace
}  // namespace halcyra::sandbox
