// Fights between players played against a scripted attacker: the HUD's banners and chat lines, the radar's list of
// the players nearby, and the PK settings that a character keeps.
#include <algorithm>

#include <gmock/gmock.h>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "engine/ui/sprite.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/pk.h"
#include "sandbox/features/teleports.h"
#include "scenarios/field_scenario.h"
#include "support/enter_world.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_pvp.h"
#include "world/guild/guild_manager.h"
#include "world/my_character.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// Plays the opponent's side directly on the sandbox server and the hero's side through taps on the
// client's screens, then compares what the two hold. The server acts at once but the client learns
// of it later, so checks of the client follow a wait for a banner, a row or a condition. Fights
// leave records keyed by the other player's pid, and the later steps use that pid to find rows,
// lists and counts.
constexpr int kBasicAttack = 201;

class PkScenario : public FieldScenario {
protected:
    // A scripted player of level 30 that far to the hero's right.
    sandbox::Player& Attacker(const std::string& name, float right = 3) {
        sandbox::Player& other = Server().AddScriptedPlayer(name);
        other.character.level = 30;
        Server().Get<sandbox::Teleports>().Send(other, ServerPlayer().zone, LocalObject()->Position() + kRight * right);
        // Sending acts on the server alone; this wait makes the client know the body before a test
        // looks it up by oid.
        AwaitBody(other.oid);
        return other;
    }

    static bool InChat(std::string_view text) {
        // A substring match over the whole list, so a line from earlier in the test counts as
        // well.
        return std::ranges::any_of(ChatManager::instance->chatList(), [&](const ChatManager::ChatData& line) {
            return line.msg.find(text) != std::string::npos;
        });
    }
};

TEST_F(PkScenario, AnAttackerIsAnnouncedFoundOnTheRadarAndRecordedWhenItKills) {
    StandInMeadow({.level = 30});
    sandbox::Player& attacker = Attacker("습격자");

    Server().Get<sandbox::Combat>().Cast(attacker, kBasicAttack, ServerPlayer().oid);
    WaitFor("Lv.30 습격자 님에게 공격받았습니다.");
    EXPECT_TRUE(InChat("[ 습격자 ] 님이 당신을 공격하고 있습니다!"));
    // Shows that the blow landed, beyond being announced.
    EXPECT_LT(ServerPlayer().hp, ServerPlayer().stats[A_MAX_HP]);

    Tap("Btn_Radar");
    Tap("습격자");
    // The tap on the radar's entry must select the same body that the server's oid leads to, not
    // just one of that name.
    EXPECT_EQ(LocalObject()->animator->userSelectTargetData(), ObjectManager::instance->GetObject(attacker.oid));

    Server().Get<sandbox::Combat>().Kill(ServerPlayer(), &attacker);
    WaitFor("Lv.30 습격자 님에게 살해당했습니다.");
    EXPECT_TRUE(InChat("[ 습격자 ] 님에게 PK로 쓰러졌습니다."));
    // List 0 holds those who killed the hero, by pid.
    const Shared<BlackListMember> record = LocalPlayer()->Pk_BlackList[0].Get(attacker.character.pid);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Name, "습격자");
    // The winner's side is kept by the server for its own client.
    const auto& won = sandbox::Pk::LogOf(attacker.character).records;
    // Stops the test here on an empty log, as the lines below index its first record.
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].kind, 1);
    EXPECT_EQ(won[0].name, "용사");
}

TEST_F(PkScenario, TheSettingsAreTheCharactersAfterANewLogin) {
    StandInMeadow({.level = 30, .prepare = [](sandbox::Character& hero) { hero.standing.pkMode = PMTF_ON; }});
    Tap("Actions");
    Tap("PkSetting");
    Tap("Counter/0");
    Tap("AutoPk/0");
    Tap("GuildProtect");
    Tap("PartyProtect");
    Wait(0.5);
    // Only the guild bit has arrived: the party tap followed the guild tap at once and was
    // dropped. The same tap counts after a further 0.6 seconds.
    EXPECT_EQ(ServerPlayer().character.standing.pkMode, PMTF_ON | PMTF_GUILD) << "the second toggle came too soon";
    Wait(0.6);
    Tap("PartyProtect");
    Wait(0.5);
    EXPECT_EQ(ServerPlayer().character.standing.pkMode, PMTF_ON | PMTF_GUILD | PMTF_PARTY);
    EXPECT_EQ(LocalPlayer()->Pk_mode_type_flag(), PMTF_ON | PMTF_GUILD | PMTF_PARTY);
    EXPECT_EQ(UIGame::instance->pkicon->GetColor(), (Color{1, 0, 0, 1})) << "automatic PK tints the icon";
    Tap("확인");

    HalcyraManager::instance->LogOut();
    WaitFor("Guest");
    test::EnterWorld(*this, std::nullopt);
    // Choice 0 of a pair means on and is stored as 1; choice 1 means off, as the check after the
    // reset shows.
    EXPECT_EQ(LocalPlayer()->CounterAttack, 1);
    EXPECT_EQ(LocalPlayer()->AutoPkOption, 1);
    Tap("Actions");
    Tap("PkSetting");
    for (const char* chosen : {"Counter/0/On", "AutoPk/0/On", "Target/1/On"}) EXPECT_TRUE(Find(chosen)->ActiveSelf());
    // The bit and the switch are opposites: PMTF_GUILD set means that protection is off, so its
    // mark is not shown. The reset clears the bits, and the party's mark comes back.
    EXPECT_FALSE(Sees("GuildProtect/On")) << "guild members may be attacked";

    // The reset turns everything off, and keeps the PK-on bit.
    Tap("Reset");
    Wait(0.5);
    EXPECT_EQ(ServerPlayer().character.standing.pkMode, PMTF_ON);
    EXPECT_EQ(LocalPlayer()->CounterAttack, 0);
    EXPECT_TRUE(Sees("PartyProtect/On"));
    EXPECT_TRUE(Sees("AutoPk/1/On"));
}

TEST_F(PkScenario, ThePkWindowTauntsAVictimAndTakesRevengeOnAKiller) {
    StandInMeadow({.level = 30});
    sandbox::Combat& combat = Server().Get<sandbox::Combat>();
    sandbox::Player& victim = Attacker("희생자");
    // Starts 15 away, so that ending within 4 of him later proves the teleport.
    sandbox::Player& killer = Attacker("복수대상", 15);
    combat.Kill(victim, &ServerPlayer());
    combat.Kill(ServerPlayer(), &killer);
    Step(2);
    combat.Revive(ServerPlayer());
    WaitUntil([] { return !LocalObject()->isDead(); }, "the revival");
    // A row is named by the outcome for the hero and the other's pid: 1 for a win, 0 for a loss.
    const std::string victimRow = Format("1-{0}", victim.character.pid);
    const std::string killerRow = Format("0-{0}", killer.character.pid);

    Tap("Btn_Pk");
    Tap("GuideOk");
    EXPECT_TRUE(Sees(victimRow));
    EXPECT_TRUE(Sees(killerRow));
    Tap("승리");
    EXPECT_FALSE(Sees(killerRow)) << "the wins alone";
    Tap("패배");
    EXPECT_FALSE(Sees(victimRow)) << "the losses alone";
    // Brings the victim's row back; with the losses alone shown, the next check would pass for
    // want of the row itself.
    Tap("전체");
    EXPECT_FALSE(Sees(victimRow + "/GuildRevenge")) << "a player of no guild";

    // A fight while the window is open adds its row.
    sandbox::Player& late = Attacker("늦은희생자", 6);
    combat.Kill(late, &ServerPlayer());
    WaitFor(Format("1-{0}", late.character.pid));

    // Read before the taunt, whose price of 1000 is checked against it.
    const uint64_t gold = MyCharacter::Money(IMT_GOLD);
    Tap(victimRow + "/Action");
    Tap("OkTaunt");
    Step(3);
    // Each pair is the taunter's pid, then the taunted one's.
    EXPECT_EQ(Server().Get<sandbox::Pk>().taunts,
              (std::vector<std::pair<int, int>>{{ServerPlayer().character.pid, victim.character.pid}}));
    EXPECT_EQ(MyCharacter::Money(IMT_GOLD), gold - 1000);
    EXPECT_FALSE(UIPvp::instance) << "a taunt closes the window";

    Tap("Btn_Pk");
    EXPECT_FALSE(Sees("GuideOk")) << "the guide shows once";
    Tap(killerRow + "/Action");
    EXPECT_TRUE(Sees("20 남은 복수횟수: 3"));
    Tap("OkRevenge");
    WaitUntil(
        [&] {
            // Looked up afresh at each poll and checked for null, so a body that is absent during
            // the teleport only prolongs the wait.
            const Shared<ObjectData> target = ObjectManager::instance->GetObject(killer.oid);
            return LocalObject() && target && Distance(LocalObject()->Position(), target->Position()) < 4;
        },
        "the teleport to the killer");
    // The count is awaited apart from the move, since arriving does not prove that the client has
    // it yet.
    WaitUntil([&] { return LocalPlayer()->Pk_BlackList[0].Get(killer.character.pid)->Tel_Count == 1; },
              "the teleport counted");
}

// The revenge page is a tab of the guild window.
TEST_F(PkScenario, AKillerOnTheGuildsRevengeListIsReachedOnceAcceptedAndExpires) {
    // The guild is founded while the hero is prepared, because the row's guild revenge button is
    // missing for a player without one.
    StandInMeadow({.level = 30, .prepare = [this](sandbox::Character& hero) {
                       Server().Get<sandbox::Guilds>().Found(hero, "복수단");
                   }});
    sandbox::Pk& pk = Server().Get<sandbox::Pk>();
    // Shortened before the entry is made, yet long enough for the accepting and the teleport
    // below.
    pk.revengeSeconds = 40;
    sandbox::Player& killer = Attacker("원수", 15);
    const int target = killer.character.pid;
    Server().Get<sandbox::Combat>().Kill(ServerPlayer(), &killer);
    Step(2);
    Server().Get<sandbox::Combat>().Revive(ServerPlayer());
    WaitUntil([] { return !LocalObject()->isDead(); }, "the revival");

    Tap("Btn_Pk");
    Tap("GuideOk");
    Tap(Format("0-{0}/GuildRevenge", target));
    Tap("확인");
    WaitUntil([&] { return GuildManager::instance->CheckRevengeMember(target); }, "the guild's entry");
    EXPECT_TRUE(InChat("원수 님이 길드 복수 대상으로 등록되었습니다."));
    Tap("Btn_Close");

    Tap("Btn_Menu");
    Tap("길드");
    Tap("길드 복수");
    // Rows on the guild's page carry the bare pid, without the outcome prefix of the PK window.
    const std::string row = std::to_string(target);
    Tap(row + "/Action/Accept");
    Tap("확인");
    WaitFor(row + "/Action/Teleport");
    // One acceptance used and two left, out of three.
    EXPECT_EQ(LocalPlayer()->pkp_revenge_accept_count, 1);
    EXPECT_TRUE(Sees("남은 수락 기회: 2회"));
    Tap(row + "/Action/Teleport");
    Tap("SendTel");
    WaitUntil(
        [&] {
            const Shared<ObjectData> far = ObjectManager::instance->GetObject(killer.oid);
            return LocalObject() && far && Distance(LocalObject()->Position(), far->Position()) < 4;
        },
        "the teleport to the target");
    // This count belongs to the guild's entry, not to the hero's own list of killers.
    WaitUntil([&] { return GuildManager::instance->GuildRevengeList.Get(target)->tel_count == 1; }, "the count");

    // One second more than the entry's 40, and counted from after the teleport, so the time is up
    // whether it runs from the registration or the acceptance.
    Wait(41);
    EXPECT_FALSE(GuildManager::instance->CheckRevengeMember(target)) << "the entry ran out";
}

}  // namespace
}  // namespace halcyra::test
