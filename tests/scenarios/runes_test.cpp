// Runes raised on the rune screen for gold and rune stones, kept by the server across sign-ins.
#include "sandbox/features/runes.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "sandbox/features/inventory.h"
#include "support/game_test.h"
#include "ui/screens/progress/ui_rune.h"

namespace halcyra::test {
namespace {

constexpr int kEarthRune = 1;
constexpr int kRuneStone = 13091;
// Behind the starting gear.
constexpr int kFreeSlot = 60;

class RuneScenario : public GameTest {
protected:
    void Enter() {
        EnterWorld({.level = 20, .prepare = [](sandbox::Character& hero) {
                        hero.items.push_back({.uid = 9301, .index = kRuneStone, .count = 3, .slot = kFreeSlot});
                        hero.items.push_back({.uid = 9302, .index = kRuneStone, .count = 4, .slot = kFreeSlot + 1});
                    }});
    }

    void OpenRunes() {
        Tap("Btn_Menu");
        Tap("Btn_rune");
        WaitUntil([] { return static_cast<bool>(UIRune::instance); }, "the rune screen");
        Step(2);
    }

    void Raise() {
        Tap("강화");
        Tap("확인");
        WaitUntil([] { return UIRune::instance->enchantResult_Popup->ActiveSelf(); }, "the result");
        Step(2);
    }

    int Stones() { return sandbox::Inventory::Count(ServerPlayer().character, kRuneStone); }
};

TEST_F(RuneScenario, ARuneIsRaisedForGoldAndStonesOnceFailingAndKeepsItsLevel) {
    Enter();
    OpenRunes();
    EXPECT_TRUE(Sees("대지의 룬"));
    EXPECT_TRUE(Sees("LV : 1")) << "a rune never raised shows its first level";
    EXPECT_TRUE(Sees("룬석\n7"));

    Server().luck = sandbox::Luck::Never;
    Raise();
    EXPECT_TRUE(Sees("강화 실패"));
    EXPECT_EQ(Stones(), 5) << "a failure costs the stones too";
    EXPECT_EQ(sandbox::RuneLevel(ServerPlayer().character, kEarthRune), 0);
    Tap("ResultOK");

    Server().luck = sandbox::Luck::Always;
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Raise();
    EXPECT_TRUE(Sees("강화 성공"));
    WaitUntil([] { return !LocalPlayer()->RuneDataList.empty(); }, "the raised rune");
    EXPECT_EQ(LocalPlayer()->RuneDataList.front()->level, 1);
    EXPECT_EQ(Stones(), 3);
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_GOLD) == gold - 1000; }, "the gold");
    Tap("ResultOK");
    EXPECT_TRUE(Sees("가이아의 룬\n LV : 1 / 10"));

    // The next level asks for four stones, of which three are left.
    Tap("강화");
    EXPECT_TRUE(Sees("룬석이 부족합니다."));

    Servers().GoDown();
    WaitFor("재접속");
    Servers().ComeBack();
    Tap("재접속");
    WaitUntilInWorld(*this);
    WaitUntil([] { return !LocalPlayer()->RuneDataList.empty(); }, "the runes at the sign-in");
    EXPECT_EQ(LocalPlayer()->RuneDataList.front()->index(), kEarthRune);
    EXPECT_EQ(LocalPlayer()->RuneDataList.front()->level, 1);
}

}  // namespace
}  // namespace halcyra::test
