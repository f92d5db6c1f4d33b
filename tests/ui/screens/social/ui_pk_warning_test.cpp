// The HUD's warnings of fights between players, and its list of the players nearby.
#include <gmock/gmock.h>

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/protocol/object_codes.h"
#include "support/screen_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/social/ui_ingame_pk_list.h"
#include "ui/screens/social/ui_ingame_pk_list_item.h"
#include "ui/screens/social/ui_pk_warning.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Loads the main HUD prefab for every test and reads its state back as plain strings and name
// lists. Warning and List dereference singletons, so they may be called only while the HUD is
// loaded.
class PkHud : public ScreenTest {
protected:
    // Far longer than the 2.1 second waits of the tests, so a repeat after one banner still falls
    // inside the window, while a further 30 seconds passes it.
    static constexpr int kWarningSeconds = 30;

    PkHud() {
        Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"));
        // LastLine and the line counts must see only what the running test writes.
        ChatManager::instance->Clear();
        HalcyraManager::instance->gameData.pkwarningtime = kWarningSeconds;
        Step();
    }

    // Places the player along the x axis, so that the last argument serves as the distance in the
    // radar tests. The level of 30 is what the banners and rows print as Lv.30.
    Shared<PlayerData> Stranger(int id, std::string name, float metres = 5) {
        const Shared<PlayerData> other = AddPlayer(id, {metres, 0, 0});
        other->szName = std::move(name);
        other->objectData->status.level = 30;
        other->charType.byClass = 2;
        return other;
    }

    static UIPkWarning& Warning() { return *UIPkWarning::instance; }
    static UIIngamePkList& List() { return *UIIngamePkList::instance; }
    // A hidden banner reads as none, so text left over in it cannot pass for a banner on show.
    static std::string Banner() { return Warning().IsShowingBanner() ? Warning().BannerText() : "none"; }
    static std::string LastLine() {
        const auto& lines = ChatManager::instance->chatList();
        return lines.empty() ? "none" : lines.back().msg;
    }

    // Returns the names in child order, which is the order on screen that the tests compare. A
    // hidden grid counts as empty even when its rows still have their own active flag set, and
    // hidden rows are skipped.
    std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        const Ref<Grid> grid = List().GetNode().GetInTree<Grid>(Node::Search::All);
        if (!grid->ActiveSelf()) return names;
        for (Node* row : grid->GetNode().Children()) {
            if (row->ActiveSelf()) names.push_back(row->Get<Label>()->Text());
        }
        return names;
    }
};

TEST_F(PkHud, AnAttackerIsToldOnceWithinTheWarningTimeButAKillAlways) {
    const Shared<PlayerData> a = Stranger(8, "A");
    Sprite& classIcon = *Warning().GetNode().FindInTree("AttackerClass")->Get<Sprite>();
    // A size that differs from the sprite's own, so the comparison below proves that the warning
    // resized the icon.
    classIcon.SetSize({10, 10});
    Warning().AddEnemyPlayer(8, false);
    EXPECT_EQ(Banner(), "Lv.30 A 님에게 공격받았습니다.");
    EXPECT_EQ(classIcon.SpriteName(), "be_attacked_Edge");
    EXPECT_EQ(classIcon.Size(), classIcon.SpriteSize()) << "sized to the sprite";
    EXPECT_THAT(LastLine(), HasSubstr("[ A ] 님이 당신을 공격하고 있습니다!"));
    EXPECT_EQ(ObjectManager::instance->pkWarningPlayer(), a);
    Wait(2.1);
    EXPECT_EQ(Banner(), "none");

    // This comes about two seconds after the first attack, well inside the 30, so it is dropped.
    // The step gives a late banner its chance to appear before the check.
    Warning().AddEnemyPlayer(8, false);
    Step();
    EXPECT_EQ(Banner(), "none") << "within the warning time";
    Warning().AddEnemyPlayer(8, true);
    EXPECT_EQ(Banner(), "Lv.30 A 님에게 살해당했습니다.");
    Wait(2.1);
    EXPECT_EQ(Banner(), "none");

    // By now some 34 seconds have passed since the first attack and 32 since the kill, so the
    // window is over whichever of them it counts from.
    Wait(30);
    Warning().AddEnemyPlayer(8, false);
    EXPECT_EQ(Banner(), "Lv.30 A 님에게 공격받았습니다.");
}

TEST_F(PkHud, AKillCutsTheAttackBannersShortAndTheOthersWaitTheirTurn) {
    Stranger(8, "A");
    Stranger(9, "B");
    Stranger(10, "C");
    Warning().AddEnemyPlayer(10, false);
    Warning().AddEnemyPlayer(9, false);
    // C's banner is up and B is waiting at this point; the kill takes the place of C's at once
    // instead of queueing behind B.
    Warning().AddEnemyPlayer(8, true);
    EXPECT_EQ(Banner(), "Lv.30 A 님에게 살해당했습니다.");
    Wait(2.1);
    EXPECT_EQ(Banner(), "none") << "B waits for the next banner";

    // An attacker who left before its turn is passed over.
    ObjectManager::instance->RemoveObject(9);
    // B still stands ahead of D, but its id no longer finds a player, so this call goes on to D at
    // once.
    Stranger(11, "D");
    Warning().AddEnemyPlayer(11, false);
    EXPECT_EQ(Banner(), "Lv.30 D 님에게 공격받았습니다.");
    Warning().clearRoutine();
    EXPECT_EQ(Banner(), "none");
}

TEST_F(PkHud, ThePlayersOwnAttacksAreNotedInChatOnceWithinTheWarningTime) {
    Stranger(8, "A");
    Warning().AddAttackPlayerList(8);
    EXPECT_THAT(LastLine(), HasSubstr("[ A ] 님을 공격했습니다."));
    // The repeat would read the same as the first line, so only the count can reveal it. The three
    // second wait catches a line that comes late and stays inside the 30.
    const size_t lines = ChatManager::instance->chatList().size();
    Warning().AddAttackPlayerList(8);
    Wait(3);
    EXPECT_EQ(ChatManager::instance->chatList().size(), lines);
}

// Only two of the six may be listed. Edge shows that exactly 30 metres is already too far, and the
// party mate, the guild mate and the invisible one stand at 2 metres, where they would head the
// list if their filter failed.
TEST_F(PkHud, TheRadarListsStrangersWithinThirtyMetresNearestFirst) {
    Stranger(8, "Far", 20);
    Stranger(9, "Near", 3);
    Stranger(10, "Edge", 30);
    const Shared<PlayerData> mate = Stranger(11, "Mate", 2);
    player->List_PartyMembers.emplace_back(MakeShared<PartyMember>())->Member_PID = 11;
    const Shared<PlayerData> guildMate = Stranger(12, "Guild", 2);
    player->GID = guildMate->GID = 4;
    Stranger(13, "Hidden", 2)->objectData->SetGState(CGSF_INVISIBLE_GM);
    Step();

    Tap("Btn_Radar");
    EXPECT_THAT(ListedNames(), ElementsAre("[ffffff]Near[-]", "[ffffff]Far[-]"));
    EXPECT_FALSE(Sees("Btn_Radar")) << "the button rests";
    Stranger(14, "Late", 1);
    Step();
    // Calls the scan directly because the button is hidden, so the method itself has to refuse.
    // Late, at 1 metre, would otherwise come first.
    List().activePklist();
    EXPECT_THAT(ListedNames(), ElementsAre("[ffffff]Near[-]", "[ffffff]Far[-]")) << "a scan while it rests";

    ObjectManager::instance->GetPlayer(8)->objectData->SetGState(CGSF_DEAD);
    Wait(5.1);
    EXPECT_TRUE(Sees("Btn_Radar"));
    // The dead player's row turns red without a new scan, and Late is still absent for the same
    // reason.
    EXPECT_THAT(ListedNames(), ElementsAre("[ffffff]Near[-]", "[ff0000]Far[-]"));

    Tap("Near");
    EXPECT_EQ(player->objectData->animator->userSelectTargetData(), ObjectManager::instance->GetPlayer(9)->objectData);
    // Rows are named after the player's id, hence the path.
    EXPECT_TRUE(Find("9/Mark")->ActiveSelf());

    List().RemovePlayer(9);
    EXPECT_THAT(ListedNames(), ElementsAre("[ff0000]Far[-]"));
    // With the 5.1 seconds above this makes 60.1 since the scan.
    Wait(55);
    EXPECT_THAT(ListedNames(), ElementsAre()) << "the list's minute is up";
}

// The back key takes the list and its backing away before the quit box, and a new scan shows it again.
TEST_F(PkHud, TheBackKeyPutsTheRadarListAwayBeforeAskingToQuit) {
    Stranger(9, "Near", 3);
    Step();
    const auto backing = List().GetNode().Find("ListBack")->Get<Widget>();
    Tap("Btn_Radar");
    Step();
    ASSERT_THAT(ListedNames(), ElementsAre("[ffffff]Near[-]"));

    Back();
    Step(2);
    EXPECT_THAT(ListedNames(), ElementsAre());
    EXPECT_FALSE(backing->ActiveSelf());
    EXPECT_FALSE(Sees("게임을 종료하시겠습니까?"));

    // The button rests for about five seconds after a scan and cannot be tapped before that.
    Wait(5.1);
    Tap("Btn_Radar");
    Step();
    EXPECT_THAT(ListedNames(), ElementsAre("[ffffff]Near[-]"));
    EXPECT_TRUE(backing->ActiveSelf());
    Wait(61);
    EXPECT_THAT(ListedNames(), ElementsAre()) << "the list's minute is up";
    Back();
    Step();
    EXPECT_TRUE(Sees("게임을 종료하시겠습니까?")) << "nothing is left for the key to put away";
}

// The names stand on a dark backing of their own, which holds the lines shown and goes with the last of them.
TEST_F(PkHud, TheRadarListStandsOnABackingAsTallAsItsLines) {
    Stranger(8, "Far", 20);
    Stranger(9, "Near", 3);
    Step();
    const auto backing = List().GetNode().Find("ListBack")->Get<Widget>();
    // The overlap equals the line only if the whole line lies inside the backing. Both rectangles
    // are read at each call, since the backing changes its height.
    const auto covers = [&](int pid) {
        const Rect line = List().GetNode().FindInTree(std::to_string(pid))->Get<Widget>()->WorldRect();
        return backing->WorldRect().Intersection(line) == line;
    };
    EXPECT_FALSE(backing->ActiveSelf()) << "no list yet";

    Tap("Btn_Radar");
    Step();
    ASSERT_TRUE(backing->ActiveSelf());
    EXPECT_TRUE(covers(9));
    EXPECT_TRUE(covers(8));
    const float twoLines = backing->Height();

    List().RemovePlayer(9);
    Step();
    EXPECT_TRUE(covers(8));
    // One line of two would be exactly half; the extra tenth leaves room for margins that do not
    // shrink with the lines.
    EXPECT_LT(backing->Height(), twoLines * 0.6f) << "one line left";
    List().RemovePlayer(8);
    Step();
    EXPECT_FALSE(backing->ActiveSelf()) << "nobody left";

    Wait(5.1);
    // Both are still in range, so only their death keeps them out. A player who dies after being
    // listed stays as a red row instead.
    for (const int pid : {8, 9}) ObjectManager::instance->GetPlayer(pid)->objectData->SetGState(CGSF_DEAD);
    Tap("Btn_Radar");
    EXPECT_THAT(ListedNames(), ElementsAre());
    EXPECT_FALSE(backing->ActiveSelf()) << "a scan that finds nobody";
}

TEST_F(PkHud, ARichRowShowsThePlayersStatesAndTargetsIt) {
    const Shared<PlayerData> other = Stranger(8, "A", 5.7f);
    other->objectData->SetBuffState(BSF_CHAOS | BSF_SLOW);
    const Ref<UIIngamePkListItem> row =
        Instantiate(ResourceManager::instance->LoadUI("UI/UIItem/UIIngamePkListItem"), UIGame::instance->GetNode())
            ->Get<UIIngamePkListItem>();
    row->SetInfo(other);
    Step();
    EXPECT_TRUE(Sees("Lv.30 A"));
    // The distance of 5.7 metres is cut to 5, not rounded to 6.
    EXPECT_TRUE(Sees("5\nm"));
    std::vector<bool> states;
    // The search includes hidden icons, because the unlit states must appear as false in the
    // result. Chaos and slow light the first and fourth of the five.
    for (const Ref<Sprite>& icon : row->GetNode().GetAllInTree<Sprite>(Node::Search::All)) {
        if (icon->SpriteName().starts_with("pk_state_")) states.push_back(icon->ActiveSelf());
    }
    EXPECT_THAT(states, ElementsAre(true, false, false, true, false));
    Tap(row->GetNode());
    EXPECT_EQ(player->objectData->animator->userSelectTargetData(), other->objectData);
}

}  // namespace
}  // namespace halcyra::test
