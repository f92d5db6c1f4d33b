// The solo arena, played by taps: a duel won against an opponent's copy and one lost, with the ranks and the tier
// reward that they bring.
#include <gmock/gmock.h>

#include "app/loading/ui_loading_page.h"
#include "base/format.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/util/battle_points.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/dungeons/dungeon_battle_solo.h"
#include "sandbox/features/buffs.h"
#include "support/game_test.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/dungeon_battle_solo_player.h"
#include "ui/screens/dungeons/ui_battle_rank.h"
#include "ui/screens/dungeons/ui_battle_solo.h"
#include "ui/screens/dungeons/ui_pvp_result.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

constexpr int kLancer = 1;
constexpr int kGunner = 3;

class ArenaScenario : public GameTest {
protected:
    void OpenArena() {
        Tap("Btn_Menu");
        Tap("Btn_PVP");
        Tap("Btn_Solo");
        WaitUntil([] { return UIBattleSolo::instance && !LocalPlayer()->playerListByPVP.empty(); }, "the opponents");
        Step(2);
    }

    // The opponent of that name, or else the topmost row's, from its row's battle button; returns once the duel is
    // being fought.
    Ref<DungeonBattleSolo> Duel(std::string_view opponent = {}) {
        if (opponent.empty()) {
            Tap("Btn_Battle");
        } else {
            const auto rows = UIBattleSolo::instance->GetNode().GetAllInTree<DungeonBattleSolo_Player>();
            const auto row =
                std::ranges::find_if(rows, [&](const auto& each) { return each->nameLabel->Text() == opponent; });
            if (row == rows.end()) throw Error(fmt::format("no row of {}", opponent));
            Tap(Ref<Node>(&(*row)->enterBtn->GetNode()));
        }
        WaitUntil(
            [] {
                return DungeonBattleSolo::instance && !DungeonBase::instance->isGameEnd &&
                       static_cast<bool>(ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID));
            },
            "the opponent's copy", 30);
        return Ref<DungeonBattleSolo>(dynamic_cast<DungeonBattleSolo*>(DungeonBase::instance.Get()));
    }

    // Back in town, the arena window opens again by itself.
    void LeaveThroughTheResult() {
        Tap("Btn_Ok");
        WaitUntil([] { return !DungeonBase::instance && HalcyraManager::instance->checkStart(); }, "the town", 30);
        WaitUntilInWorld(*this);
        WaitUntil([] { return UIBattleSolo::instance && !LocalPlayer()->playerListByPVP.empty(); }, "the arena again");
        Step(2);
    }
};

TEST_F(ArenaScenario, ADuelIsWonAndOneIsLostAndTheRanksAndTierShow) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    OpenArena();
    EXPECT_TRUE(Sees("철벽의가렌"));
    EXPECT_TRUE(Sees("결투시작"));
    const CharacterStatus& status = LocalObject()->status;
    const int scoreBefore = status.pvp_score;
    // A player who has not fought yet stands where the starting score ranks it, from the first drawing on.
    EXPECT_FALSE(UIBattleSolo::instance->rankLabel->Text().starts_with("0위"))
        << UIBattleSolo::instance->rankLabel->Text();

    // The copy falls: the duel is won.
    const Ref<DungeonBattleSolo> first = Duel();
    WaitUntil([&] { return first && first->enemyPlayer() && first->enemyPlayer()->objectData->gameObject; },
              "the fight", 30);
    const Shared<ObjectData> copy = ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID);
    copy->status.cur_hp = 0;
    copy->SetGState(CGSF_DEAD);
    WaitUntil([] { return static_cast<bool>(UIPvpResult::instance); }, "the result", 10);
    Step(2);
    EXPECT_TRUE(Sees("승리"));
    EXPECT_GT(status.pvp_score, scoreBefore);
    EXPECT_EQ(status.pvp_straight_victory, 1);
    LeaveThroughTheResult();

    // Time runs out with both still standing: the duel is lost.
    const int scoreAfterWin = status.pvp_score;
    const Ref<DungeonBattleSolo> second = Duel();
    WaitUntil([&] { return second && second->enemyPlayer() && second->enemyPlayer()->objectData->gameObject; },
              "the fight", 30);
    // Both fight back, so the copy is given more life than the clock leaves time to take.
    const Shared<ObjectData> sturdyCopy = ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID);
    sturdyCopy->status.base.max_hp = sturdyCopy->status.cur_hp = 10'000'000;
    WaitUntil([&] { return second && second->isGameEnd; }, "the end of the clock", 90);
    WaitUntil([] { return static_cast<bool>(UIPvpResult::instance); }, "the result", 10);
    Step(2);
    EXPECT_TRUE(Sees("패배"));
    EXPECT_LT(status.pvp_score, scoreAfterWin);
    LeaveThroughTheResult();

    // The ranking shows the dummies with their medals, and the rewards list every tier.
    Tap("Btn_Rank");
    WaitUntil([this] { return Sees("RankPopup"); }, "the ranking");
    Step(2);
    EXPECT_TRUE(Sees("질풍창세린"));
    Tap("RankPopup/Popup/Btn_Close");
    Tap("Btn_Reward");
    Step(2);
    EXPECT_TRUE(Sees("챔피언") || Sees("1등"));
    EXPECT_TRUE(Sees("30%"));

    // The duels' tier is paid once; a second claim is told there is nothing left.
    Tap("보상 받기");
    WaitUntil([&] { return status.pvp_reward_tier == 0; }, "the claim's answer", 5);
    Step(2);
    Back();
    Step(2);
    Tap("Btn_Reward");
    Step(2);
    Tap("보상 받기");
    WaitFor("받을 수 있는 결투 보상이 없습니다.");
}

// Back from a duel, the HUD is the one that arriving at the map gives: a field's whole, and a world boss's nest and a
// timed map with their panel and again the buttons that the duel's own layout hid, the menu among them.
TEST_F(ArenaScenario, ADuelLeavesTheHudOfTheMapItWasStartedFrom) {
    EnterWorld({.pcClass = kLancer, .level = 50});
    const auto shownParts = [] {
        const UIGame& hud = *UIGame::instance;
        std::vector<bool> shown;
        for (const auto* parts : {&hud.arrSingleHideUI, &hud.castleHideUI, &hud.worldBossHideUI})
            for (const Ref<Node>& part : *parts) shown.push_back(part->ActiveSelf());
        for (const Ref<Node>& part : {hud.worldBossUI, hud.guildRaidBtnRoot}) shown.push_back(part->ActiveSelf());
        return shown;
    };
    constexpr int kMeadow = 3;
    constexpr int kNest = 31;
    constexpr int kTimedMap = 35;
    constexpr int kTimedMapTicket = 11601;
    struct Case {
        int map;  // and its teleport row
        UIGame::UISTATE mode;
    };
    for (const Case& each : {Case{kMeadow, UIGame::UISTATE::NONE}, Case{kNest, UIGame::UISTATE::WORLDBOSS},
                             Case{kTimedMap, UIGame::UISTATE::WORLDBOSS}}) {
        const int map = each.map;
        SCOPED_TRACE(map);
        if (map == kTimedMap) Server().Get<sandbox::Buffs>().Give(ServerPlayer(), kTimedMapTicket);
        TeleportTo(map);
        ASSERT_EQ(LocalPlayer()->nMapID(), map);
        const std::vector<bool> onArrival = shownParts();
        EXPECT_EQ(UIGame::instance->curUIState, each.mode);

        OpenArena();
        Duel();
        const Shared<ObjectData> copy = ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID);
        copy->status.cur_hp = 0;
        copy->SetGState(CGSF_DEAD);
        WaitUntil([] { return static_cast<bool>(UIPvpResult::instance); }, "the result", 10);
        Step(2);
        LeaveThroughTheResult();
        ASSERT_EQ(LocalPlayer()->nMapID(), map);
        UIGameMenu::instance->Close_Window();
        Step(1);
        EXPECT_EQ(shownParts(), onArrival);
        EXPECT_EQ(UIGame::instance->curUIState, each.mode);
        EXPECT_TRUE(Sees("Btn_Menu"));
        Tap("Btn_Menu");
        EXPECT_TRUE(UIGameMenu::instance->GetUIListMember(UI_TYPE::MENU));
        UIGameMenu::instance->Close_Window();
        TeleportTo(1);
    }
}

// A win that passes an opponent moves the own record's place at once, and the ranking lists the player with his
// battle point in both of his rows: the one pinned on top and the one at his place.
TEST_F(ArenaScenario, AWinThatPassesAnOpponentMovesThePlaceEverywhere) {
    // Just below 밤의모르간's 1,100: any win passes her.
    EnterWorld(
        {.pcClass = kLancer, .level = 45, .prepare = [](sandbox::Character& hero) { hero.standing.pvpScore = 1090; }});
    OpenArena();
    const Ref<Label>& place = UIBattleSolo::instance->rankLabel;
    EXPECT_TRUE(place->Text().starts_with("6위")) << place->Text();

    const Ref<DungeonBattleSolo> duel = Duel();
    WaitUntil([&] { return duel && duel->enemyPlayer() && duel->enemyPlayer()->objectData->gameObject; }, "the fight",
              30);
    const Shared<ObjectData> copy = ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID);
    copy->status.cur_hp = 0;
    copy->SetGState(CGSF_DEAD);
    WaitUntil([] { return static_cast<bool>(UIPvpResult::instance); }, "the result", 10);
    LeaveThroughTheResult();
    WaitUntil([] { return UIBattleSolo::instance->rankLabel->Text().starts_with("5위"); }, "the record's new place", 5);

    Tap("Btn_Rank");
    WaitUntil([this] { return Sees("RankPopup"); }, "the ranking");
    Step(2);
    std::vector<std::string> ownPowers;
    for (const Ref<UIBattleRankItem>& row : Find("RankPopup")->GetAllInTree<UIBattleRankItem>()) {
        if (row->nameLabel->Text() == LocalPlayer()->szName) ownPowers.push_back(row->powerLabel->Text());
    }
    const std::string power = Format("{0:N0}", CommonUtil::GetPlayerBattlePoint());
    EXPECT_THAT(ownPowers, testing::ElementsAre(power, power));
}

// A buff ticked on the page is paid for when the duel starts, and the money bar follows.
TEST_F(ArenaScenario, ATickedBuffCostsItsRedDiamonds) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    OpenArena();
    const uint64_t before = LocalPlayer()->GetMyMoney(IMT_DIAMOND_RED);
    Tap("Buffs/0");
    Duel();
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_DIAMOND_RED) == before - 30; }, "the buff's price taken");
}

// The map's title announces the arena over the fighters at their marks, and the fight starts as it ends: the title
// lies over neither the opponent nor her plate as she comes on. The hero keeps to his mark meanwhile.
TEST_F(ArenaScenario, TheDuelStartsAsTheMapsTitleEnds) {
    EnterWorld({.pcClass = kGunner, .level = 40});
    OpenArena();
    Duel();
    const Node& title = UIGame::instance->mapLoadSpr->GetNode();
    const auto fighting = [] { return UITimeCounter::instance && UITimeCounter::instance->GetNode().Active(); };
    WaitUntil([] { return !UILoadingPage::instance->root->ActiveSelf(); }, "the arena in view", 30);
    EXPECT_TRUE(title.Active());
    EXPECT_FALSE(fighting());

    const Vec3 mark = LocalObject()->Position();
    Hold(Key{'W'}, 1);
    EXPECT_LT(Distance(LocalObject()->Position(), mark), 0.1f);
    EXPECT_FALSE(fighting());

    WaitUntil(fighting, "the fight", 10);
    EXPECT_FALSE(title.Active());
}

// The fighters meet on the line between their starting places; the camera looks across it, so that the hero's back
// does not hide the opponent.
TEST_F(ArenaScenario, TheOpponentShowsBesideTheHeroOnceTheyMeet) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    OpenArena();
    const Ref<DungeonBattleSolo> duel = Duel();
    WaitUntil([&] { return duel && duel->enemyPlayer() && duel->enemyPlayer()->objectData->gameObject; }, "the fight",
              30);
    const Shared<ObjectData> copy = ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID);
    copy->status.base.max_hp = copy->status.cur_hp = 10'000'000;
    WaitUntil([&] { return Distance(copy->Position(), LocalObject()->Position()) < 3; }, "the two meeting", 30);

    const Ref<Camera> camera = Camera::Main();
    const auto chestOf = [&](const ObjectData& fighter) {
        return camera->WorldToScreen(fighter.Position() + Vec3(0, 1, 0));
    };
    const Vec3 hero = chestOf(*LocalObject());
    const Vec3 opponent = chestOf(*copy);
    EXPECT_GT(std::abs(opponent.x - hero.x), camera->PixelSize().x * 0.05f)
        << "the opponent at " << opponent.x << ", the hero at " << hero.x;
}

// Two lancers thrust at each other, now one first, now both at once: the thrusts end where the bodies meet, and the
// copy, which stands in the hole that it cuts in the ground, is not thrown out of it against the hero as its own thrust
// begins.
TEST_F(ArenaScenario, ThrustsAtEachOtherLeaveTheTwoBodiesApart) {
    // Both bodies are a quarter of a unit thick.
    constexpr float kTouching = 0.5f;
    constexpr float kTolerance = 0.05f;
    EnterWorld({.pcClass = kLancer, .level = 45});
    OpenArena();
    const Ref<DungeonBattleSolo> duel = Duel("질풍창세린");
    WaitUntil([&] { return duel && duel->enemyPlayer() && duel->enemyPlayer()->objectData->gameObject; }, "the fight",
              30);
    const Shared<ObjectData> copy = ObjectManager::instance->GetObject(DungeonBattleSolo::kOpponentID);
    copy->status.base.max_hp = copy->status.cur_hp = 10'000'000;
    WaitUntil([&] { return Distance(copy->Position(), LocalObject()->Position()) < 3; }, "the two meeting", 30);

    float nearest = std::numeric_limits<float>::max();
    int rushFrames = 0;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        Step();
        nearest = std::min(nearest, Length(Flat(copy->Position() - LocalObject()->Position())));
        rushFrames += copy->animator->IsRushing() || LocalObject()->animator->IsRushing();
    }
    EXPECT_GT(rushFrames, 0);
    EXPECT_GT(nearest, kTouching - kTolerance);
}

}  // namespace
}  // namespace halcyra::test
