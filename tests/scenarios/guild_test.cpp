// Guilds, played by taps against the sandbox's kept guilds and a scripted applicant.
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "net/protocol/guild_protocols.h"
#include "net/protocol/packet_ids.h"
#include "sandbox/features/castles.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/inventory.h"
#include "support/game_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guild/ui_castle.h"
#include "ui/screens/guild/ui_castle_buff_store.h"
#include "ui/screens/guild/ui_castle_buff_store_item.h"
#include "ui/screens/guild/ui_guild_buff_list.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_member_list.h"
#include "ui/screens/guild/ui_guild_rank_list.h"
#include "ui/screens/guild/ui_guild_store.h"
#include "ui/screens/items/ui_store_item.h"
#include "ui/shell/ui_tab_base.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// Plays the guild, guild store and castle windows by taps and compares what the client shows with
// what the sandbox server keeps. The fixture signs a hero in, and its helpers either tap through
// the real forms or hand state and packets straight to the server, which is how rival guilds,
// applicants and funds come about. A guild made in the server has to be announced before the
// client can show it. Answers arrive some time after a tap, so tests wait for a state on one side
// before they read the other. The castle test sets the clock ahead of sign-in and reuses the same
// helpers.
constexpr std::string_view kOurGuild = "은빛기사단";
constexpr std::string_view kApplicant = "달그림자";

class GuildScenario : public GameTest {
protected:
    void SetUp() override { EnterWorld({.level = 30}); }

    sandbox::Guilds& Guilds() { return Server().Get<sandbox::Guilds>(); }
    // Adds a player to the server who has no client of his own. Tests that need him again, as the
    // invitation tests do, keep the returned reference.
    sandbox::Player& Scripted(const std::string& name) { return Server().AddScriptedPlayer(name); }

    // Waits for the window alone and not for its contents, so tests that read the info page first
    // wait for one of its labels.
    void OpenGuild() {
        Tap("Btn_Menu");
        Tap("길드");
        WaitUntil([] { return static_cast<bool>(UIGuildMain::instance); }, "the guild window");
    }

    // Founds a guild through the form, unlike Guilds().Found, which writes it into the server. It
    // does not wait for success, because callers also pass names that are refused; the outcome is
    // theirs to check.
    void Found(std::string_view name) {
        Tap("Btn_Create");
        Tap("Create/Name");
        Type(name);
        Tap("Btn_Found");
        Step(3);
    }

    // The applicant's request, as its client would send it.
    void Apply(const std::string& applicant, std::string_view guild) {
        // The packet goes to the server's handler as if it had come from the applicant: the
        // request's code as a byte, then the guild's name.
        Server().Handle(Scripted(applicant),
                        sandbox::Packet(C2G_GUILD).Byte(GP_JOIN_REQUEST).String(std::string(guild)));
        Step(3);
    }

    // Finds the row by the name it stands for and taps its node, so the order of the list does not
    // matter. The member tab has to be showing. FAIL leaves this helper but not the calling test,
    // which runs on with the failure recorded.
    void TapMember(std::string_view name) {
        for (const Ref<UIGuildMemberListItem>& row : UIGuildMain::instance->memberList->memberitemList) {
            if (row->member_Name == name) return Tap(row->GetNode());
        }
        FAIL() << "no row shows " << name;
    }

    // A button of the buff page's row for that slot.
    void TapInSlot(int slot, std::string_view button) {
        // The search starts at the slot's own row because the rows repeat the same button names.
        // Slot 1, for example, is the node Slot1.
        const Ref<Node> row = UIGuildMain::instance->gbuffList->GetNode().FindInTree("Slot" + std::to_string(slot));
        ASSERT_TRUE(row) << slot;
        Tap(row->FindInTree(button));
    }

    // Reads the member's rank from the server's record, matching by pid. It gives -1 when the
    // guild or the character is unknown and GR_NONE when both exist but the character is not in
    // the guild. Applicants are listed among the members as well, so tests compare the rank
    // instead of mere presence.
    int ServerRankOf(std::string_view name) {
        const sandbox::GuildEntry* guild = Guilds().Find(kOurGuild);
        const sandbox::Character* character = Server().roster.Find(name);
        if (!guild || !character) return -1;
        for (const sandbox::GuildMemberEntry& member : guild->members) {
            if (member.pid == character->pid) return member.rank;
        }
        return GR_NONE;
    }

    // Waits for the toast, and for it to go away.
    void AwaitToast(const std::string& text) {
        WaitFor(text);
        // Without this second wait, a later wait for the same text could be met by the old toast.
        // The attendance test expects the same refusal twice and depends on it.
        WaitUntil([&] { return !Sees(text); }, "the toast to go");
    }

    // Builds the expected message from the client's own system texts by number, with the input
    // filled in, so the tests do not repeat the wording.
    static std::string Text(int index, std::string_view input = {}) { return CommonUtil::GetSystemStr(index, input); }
};

TEST_F(GuildScenario, AFoundedGuildTakesAnApplicantPromotesAndExpelsItAndIsDismissed) {
    // The rival guild exists before the window opens, so that the first name typed is already
    // taken.
    Guilds().Found(Scripted("철벽").character, "강철늑대");
    const int64_t gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    OpenGuild();

    // A name that the server keeps already is refused, and the start page comes back.
    Found("강철늑대");
    AwaitToast(Text(20107));
    EXPECT_TRUE(CanReach("Btn_Create"));
    EXPECT_EQ(LocalPlayer()->GID, 0);
    // A name that breaks the rules is not even sent.
    Found("은빛 기사단");
    AwaitToast(Text(20125));

    Found(kOurGuild);
    AwaitToast(Text(20091));
    EXPECT_TRUE(Sees("길드 해산"));
    EXPECT_EQ(UIGuildMain::instance->maininfoGuildNameLabel->Text(), kOurGuild);
    EXPECT_EQ(UIGuildMain::instance->maininfoGuildTotalNumLabel->Text(), "1 / 20");
    // The gold was counted before all three attempts, so a difference of exactly 10,000 also shows
    // that the two refused names cost nothing.
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold - 10'000);

    // The mark: the third emblem under the fifth logo.
    Tap("Header/Mark");
    Tap("Emblem3");
    Tap("Logo5");
    Tap("Btn_Save");
    // The mark packs both choices into one number, the emblem in the low byte and the logo above
    // it: 3 + 5 * 256 = 1283.
    WaitUntil([&] { return LocalPlayer()->guildData->Mark == 3 + 5 * 256; }, "the new mark");
    EXPECT_EQ(Guilds().Find(kOurGuild)->mark, 1283);
    EXPECT_EQ(UIGuildMain::instance->maininfoGuildMark2->SpriteName(), "logo_5");
    EXPECT_TRUE(Sees("길드 정보")) << "back on the info page";

    Tap("Editor/Text");
    Type("토요일 밤 점령전");
    Tap("Btn_Send");
    WaitUntil([] { return UIGuildMain::instance->infoTabNoticeLabel->Text() == "토요일 밤 점령전"; }, "the notice");
    EXPECT_EQ(Guilds().Find(kOurGuild)->notice, "토요일 밤 점령전");
    // The button of the text shown stands selected.
    const Tabs& textTabs = UIGuildMain::instance->infoTextTabs;
    ASSERT_EQ(textTabs.size(), 2u);
    EXPECT_TRUE(textTabs[0]->IsChecked());
    EXPECT_FALSE(textTabs[1]->IsChecked());
    Tap("Btn_Intro");
    EXPECT_FALSE(textTabs[0]->IsChecked());
    EXPECT_TRUE(textTabs[1]->IsChecked());
    Tap("Btn_Notice");
    EXPECT_TRUE(textTabs[0]->IsChecked());
    EXPECT_EQ(UIGuildMain::instance->infoTabNoticeLabel->Text(), "토요일 밤 점령전");

    // The applicant asks; the member tab lights up.
    Apply(std::string(kApplicant), kOurGuild);
    AwaitToast(Text(20114, kApplicant));
    EXPECT_EQ(UIGuildMain::instance->maininfoGuildJoinNumLabel->Text(), "1명");
    // The third tab is the member tab. Its new icon lights for the waiting request and goes out
    // once the tab is opened.
    EXPECT_TRUE(UIGuildMain::instance->infoTabs[2]->GetNode().FindInTree("newicon")->Active());
    Tap("Tabs/2");
    EXPECT_FALSE(UIGuildMain::instance->infoTabs[2]->GetNode().FindInTree("newicon")->Active());
    EXPECT_TRUE(Sees("길드가입 대기중"));

    TapMember(kApplicant);
    EXPECT_FALSE(CanReach("Btn_Expel")) << "an applicant is accepted or refused";
    Tap("Btn_Accept");
    Tap("YES_Btn");
    // The server's rank is awaited first and the client's list after it, since the row changes
    // only when the answer has come back.
    WaitUntil([&] { return ServerRankOf(kApplicant) == GR_KNIGHT; }, "the acceptance");
    WaitFor("기사단원");
    AwaitToast(Text(20109, kApplicant));

    // The rebuilt list keeps the member selected; the master makes it a head knight.
    Tap("Btn_Authority");
    Tap("기사단장");
    WaitUntil([&] { return ServerRankOf(kApplicant) == GR_HEAD_KNIGHT; }, "the promotion");
    WaitFor("기사단장");

    Tap("Btn_Expel");
    Tap("Input_window");
    // Expelling wants this word typed before the confirmation, so a tap alone does not remove a
    // member.
    Type("추방");
    Tap("YES_Btn");
    WaitUntil([&] { return ServerRankOf(kApplicant) == GR_NONE; }, "the expulsion");
    WaitUntil([] { return GuildManager::instance->playerGuildMemberList.size() == 1; }, "one member left");
    EXPECT_EQ(UIGuildMain::instance->maininfoGuildTotalNumLabel->Text(), "1 / 20");

    // Dismissing wants the word without a blank.
    Tap("Btn_Leave");
    Tap("YES_Btn");
    Tap("Word");
    // The word with a blank must leave the guild standing. The popup is then closed and opened
    // again to see that the rejected word is not kept in the field.
    Type("길드 해산");
    Tap("Btn_Yes");
    AwaitToast(Text(20095));
    EXPECT_TRUE(Guilds().Find(kOurGuild));
    Tap("Btn_No");
    Tap("Btn_Leave");
    Tap("YES_Btn");
    EXPECT_EQ(UIGuildMain::instance->DismissPopupUiInput->Text(), "") << "the word is typed afresh";
    Tap("Word");
    Type("길드해산");
    Tap("Btn_Yes");
    // The dismissal is followed in three places: the server drops the guild, the client's hero
    // loses his guild id, and the window returns to its start page.
    WaitUntil([&] { return Guilds().Find(kOurGuild) == nullptr; }, "the dismissal");
    WaitUntil([] { return LocalPlayer()->GID == 0; }, "the guild forgotten");
    WaitFor("길드 창설");
    EXPECT_EQ(ServerPlayer().character.standing.guildId, 0);
}

TEST_F(GuildScenario, AJoinRequestMakesAnApplicantUntilItIsWithdrawn) {
    Guilds().Found(Scripted("철벽").character, "강철늑대");
    OpenGuild();
    Tap("Btn_Join");
    WaitFor("강철늑대");
    // The button's name is used twice: the first tap opens the list of guilds, and this one, made
    // once the rival guild is listed, applies to it.
    Tap("Btn_Join");
    Tap("Btn_Yes");
    WaitUntil([] { return LocalPlayer()->G_Rank == GR_JOIN_REQUEST; }, "the request");
    // The count is two because the server lists an applicant with the members; withdrawing brings
    // it back to one.
    EXPECT_EQ(Guilds().Find("강철늑대")->members.size(), 2u);
    EXPECT_TRUE(CanReach("Btn_CancelJoin")) << "the applied guild offers to withdraw";
    EXPECT_TRUE(CanReach("Btn_Back")) << "an applicant stays in the start area";

    Tap("Btn_CancelJoin");
    Tap("YES_Btn");
    WaitUntil([] { return LocalPlayer()->GID == 0; }, "the withdrawal");
    EXPECT_EQ(Guilds().Find("강철늑대")->members.size(), 1u);
}

// An invitation comes from a master through the server, and the hero who takes it joins as a knight.
TEST_F(GuildScenario, AMastersInvitationTakenMakesTheHeroAKnight) {
    sandbox::Player& master = Scripted("철벽");
    Guilds().Found(master.character, "강철늑대");
    // The invitation names the hero as his client knows him and is handled as if the scripted
    // master had sent it.
    Server().Handle(master, sandbox::Packet(C2G_GUILD).Byte(GP_INVITE).String(LocalPlayer()->szName));
    WaitFor("[강철늑대] 길드에서");
    Tap("수락");
    WaitUntil([] { return LocalPlayer()->GID != 0; }, "the hero in the guild");
    EXPECT_EQ(LocalPlayer()->G_Rank, GR_KNIGHT);
    EXPECT_EQ(Guilds().Find("강철늑대")->members.size(), 2u);

    // A hero in a guild is invited to no other.
    sandbox::Player& other = Scripted("달빛");
    Guilds().Found(other.character, "붉은달");
    Server().Handle(other, sandbox::Packet(C2G_GUILD).Byte(GP_INVITE).String(LocalPlayer()->szName));
    // Nothing can be waited for when no invitation should come, so some steps are run first to
    // give a wrong one time to appear.
    Step(3);
    EXPECT_FALSE(Sees("[붉은달] 길드에서"));
}

// A scripted player takes the hero's invitation as it takes a party's: the master hears the answer, and the member
// list gains a knight.
TEST_F(GuildScenario, AScriptedPlayerTakesTheMastersInvitation) {
    sandbox::Player& invitee = Scripted("철벽");
    Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
    Guilds().Announce(ServerPlayer());
    WaitUntil([] { return LocalPlayer()->GID != 0; }, "the hero's guild");

    // Sent through the client's network layer and not by taps, so this test covers the exchange
    // and not the window.
    Network_Send::instance->C2G_Guild_Invite("철벽");
    WaitFor("철벽님이 길드 초대를 수락했습니다.");
    WaitUntil([&] { return GuildManager::instance->CheckMyGuildMember(invitee.character.pid); }, "the new member");
    EXPECT_EQ(ServerRankOf("철벽"), GR_KNIGHT);
}

TEST_F(GuildScenario, AMemberDonatesGoldAndReadsTheRanking) {
    // Level 2 puts the scripted guild ahead of the hero's new one, which the ranking check below
    // relies on.
    Guilds().Found(Scripted("철벽").character, "강철늑대").level = 2;
    Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
    Guilds().Announce(ServerPlayer());
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    OpenGuild();
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildNameLabel->Text() == kOurGuild; }, "the info page");

    Tap("Btn_Donate");
    EXPECT_TRUE(Sees("길드코인적립"));
    Tap("Offer1/Btn_Donate");
    Tap("YES_Btn");
    // The guild started without gold, so the label shows the donation alone. The same 10,000 leave
    // the hero's own purse, and the guild and the donor's record each gain 10 experience.
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildGoldLabel->Text() == "10,000"; }, "the guild's gold");
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold - 10'000);
    EXPECT_EQ(Guilds().Find(kOurGuild)->exp, 10);
    EXPECT_EQ(GuildManager::instance->PlayerGuildMemberData->GiveExpTotal, 10);
    // The chat line is polled for, as it may arrive after the gold has changed. The channel is
    // checked as well as the text, so the same words elsewhere would not count.
    WaitUntil(
        [] {
            for (const auto& line : ChatManager::instance->chatList()) {
                if (line.type == CT_GUILD && Contains(line.msg, "길드에 골드를 10,000원을 기부했습니다.")) return true;
            }
            return false;
        },
        "the donor's line in the guild channel");

    // The kept guild of a higher level leads the ranking.
    Back();
    Tap("Tabs/1");
    WaitFor("강철늑대");
    EXPECT_EQ(UIGuildMain::instance->maininfoGuildRankLabel->Text(), "2위");
    const auto& rows = UIGuildMain::instance->rankList->rankitemList;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->nameLabel->Text(), "강철늑대");
    EXPECT_EQ(rows[0]->rankicon->SpriteName(), "ranking_imagefont_01");
    EXPECT_EQ(rows[1]->countLabel->Text(), "1 / 20");
}

TEST_F(GuildScenario, TheMasterLearnsAGuildBuffThatAMemberThenBuys) {
    sandbox::GuildEntry& guild = Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
    // The first level costs 20,000 of the guild's gold, so 30,000 leaves the 10,000 checked below.
    guild.gold = 30'000;
    guild.redDiamond = 40;
    Guilds().Announce(ServerPlayer());
    const int gold = sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold);
    OpenGuild();
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildNameLabel->Text() == kOurGuild; }, "the info page");

    // Level 0: the master may only learn it.
    Tap("Tabs/3");
    // An unlearned buff has no reachable buy button, and its upgrade button has a name of its own.
    // After the first level the row offers Btn_Upgrade and Btn_BuyGold instead.
    EXPECT_FALSE(CanReach("Btn_OnlyBuyGold"));
    TapInSlot(1, "Btn_OnlyUpgrade");
    Tap("YES_Btn");
    WaitUntil([] { return LocalPlayer()->guildData->Buff1 == 1; }, "the first level");
    EXPECT_EQ(Guilds().Find(kOurGuild)->gold, 10'000);
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildGoldLabel->Text() == "10,000"; }, "the funds spent");

    // Now it can be bought, and the next level waits for a guild of level 2.
    WaitFor("Lv.1 전투의 깃발");
    TapInSlot(1, "Btn_Upgrade");
    AwaitToast(Text(20122));
    TapInSlot(1, "Btn_BuyGold");
    Tap("YES_Btn");
    WaitUntil([] { return LocalObject()->isHaveBuff(20001); }, "the guild's buff");
    // Learning was paid by the guild, but buying takes 5,000 from the hero's own gold.
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, sandbox::kGold), gold - 5000);
}

TEST_F(GuildScenario, DonationsRaiseTheGuildsLevelAndItsPlaces) {
    // Starting at 900 leaves the guild 100 short of the next level, so a single donation is enough
    // to pass it.
    Guilds().Found(ServerPlayer().character, std::string(kOurGuild)).exp = 900;
    Guilds().Announce(ServerPlayer());
    OpenGuild();
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildExpLabel->Text() == "(900 / 1000)"; }, "the info page");
    EXPECT_EQ(UIGuildMain::instance->maininfoGuildTotalNumLabel->Text(), "1 / 20");

    // A hundred red diamonds bring 160 experience: the level's need of 1000 is passed and 60 carry over.
    Tap("Btn_Donate");
    Tap("Offer3/Btn_Donate");
    Tap("YES_Btn");
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildLevelLabel->Text() == "Lv.2"; }, "the second level");
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildExpLabel->Text() == "(60 / 4000)"; }, "the new need");
    // The new level also raises the number of places from 20 to 25.
    EXPECT_EQ(UIGuildMain::instance->maininfoGuildTotalNumLabel->Text(), "1 / 25");
    EXPECT_EQ(Guilds().Find(kOurGuild)->level, 2);
    const auto& lines = ChatManager::instance->chatList();
    EXPECT_TRUE(std::ranges::any_of(lines, [](const auto& line) {
        return line.type == CT_GUILD && Contains(line.msg, "길드 레벨이 2로 상승했습니다.");
    }));
}

// Attendance brings the member guild coins and the guild experience, once a day.
TEST_F(GuildScenario, AMemberAttendsOnceADayForGuildCoinsAndTheGuildsExperience) {
    constexpr int kGuildCoin = 14008;
    Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
    Guilds().Announce(ServerPlayer());
    const int coins = sandbox::Inventory::Count(ServerPlayer().character, kGuildCoin);
    OpenGuild();
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildNameLabel->Text() == kOurGuild; }, "the info page");

    Tap("Btn_Attend");
    AwaitToast(Text(20103, "10"));
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, kGuildCoin), coins + 10);
    EXPECT_EQ(GuildManager::instance->PlayerGuildMemberData->Attendance, 1);
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildExpLabel->Text() == "(10 / 1000)"; }, "the experience");
    Tap("Btn_Attend");
    AwaitToast(Text(20102));
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, kGuildCoin), coins + 10);
    // The refused second attendance must leave both totals as they were: ten more coins for the
    // hero and 10 experience for the guild.
    EXPECT_EQ(Guilds().Find(kOurGuild)->exp, 10);

    // The day is the hero's: a guild dismissed and founded again the same day does not pay it twice.
    Server().Handle(ServerPlayer(), sandbox::Packet(C2G_GUILD).Byte(GP_DISMISS));
    WaitUntil([] { return LocalPlayer()->GID == 0; }, "the dismissal");
    Guilds().Found(ServerPlayer().character, "새벽별");
    Guilds().Announce(ServerPlayer());
    // The check for instance comes first, because the window may be missing while one guild is
    // forgotten and the next one arrives.
    WaitUntil([] { return UIGuildMain::instance && UIGuildMain::instance->maininfoGuildNameLabel->Text() == "새벽별"; },
              "the new guild's page");
    EXPECT_EQ(GuildManager::instance->PlayerGuildMemberData->Attendance, 1);
    Tap("Btn_Attend");
    AwaitToast(Text(20102));
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, kGuildCoin), coins + 10);
}

TEST_F(GuildScenario, TheGuildStoreSellsForGuildCoinsToMembersAndForTheGuildsFundsToTheMaster) {
    constexpr int kGuildCoin = 14008;
    constexpr int kHpPotion = 15001;
    constexpr int kAncientWeaponScroll = 13021;
    sandbox::GuildEntry& guild = Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
    // One purchase of the master's goods costs 20,000, so 25,000 pays for the first and leaves
    // 5,000, too little for the second. The forty coins given next likewise cover the potions'
    // price of 30 and leave 10.
    guild.gold = 25'000;
    Guilds().Announce(ServerPlayer());
    Server().Get<sandbox::Inventory>().Give(ServerPlayer(), kGuildCoin, 40);
    const int potions = sandbox::Inventory::Count(ServerPlayer().character, kHpPotion);
    const int scrolls = sandbox::Inventory::Count(ServerPlayer().character, kAncientWeaponScroll);
    OpenGuild();
    WaitUntil([] { return UIGuildMain::instance->maininfoGuildNameLabel->Text() == kOurGuild; }, "the info page");

    Tap("Btn_Store");
    WaitUntil([] { return static_cast<bool>(UIGuildStore::instance); }, "the guild store");
    // The store opens on the members' tab, so the master's goods must not be visible yet.
    EXPECT_EQ(UIGuildStore::instance->curTabNum, UIGuildStore::kMemberTab);
    EXPECT_TRUE(Sees("길드레벨 2이상 구매"));
    EXPECT_FALSE(Sees("마스터의 초월석"));

    // Goods for a guild of a higher level look shut, and are refused at the row.
    EXPECT_TRUE(Find("길드원의 강화 주문서 3개")->GetInParents<UIStoreItem>()->lockVeil->ActiveSelf());
    EXPECT_FALSE(Find("길드 체력 물약 30개")->GetInParents<UIStoreItem>()->lockVeil->ActiveSelf());
    Tap("길드원의 강화 주문서 3개");
    AwaitToast(Text(20129, "2"));
    // The refusal comes before the purchase popup, so the popup must not have opened.
    EXPECT_FALSE(Sees("상품 구매"));

    Tap("길드 체력 물약 30개");
    Tap("Buy");
    WaitUntil([&] { return sandbox::Inventory::Count(ServerPlayer().character, kHpPotion) == potions + 30; },
              "the potions");
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, kGuildCoin), 10);

    // The master's goods are paid from the guild's gold, which the store's money bar follows.
    Tap("마스터 상품");
    WaitFor("마스터의 초월석");
    Tap("길드 보급 주문서");
    Tap("Buy");
    // The client's copy of the guild is awaited, since the store's money bar is compared right
    // after it.
    WaitUntil([] { return LocalPlayer()->guildData->Gold == 5'000; }, "the guild's gold spent");
    EXPECT_EQ(Guilds().Find(kOurGuild)->gold, 5'000);
    EXPECT_EQ(sandbox::Inventory::Count(ServerPlayer().character, kAncientWeaponScroll), scrolls + 1);
    Step(2);
    EXPECT_TRUE(Sees("5,000"));

    // Too little gold left: the popup says so and nothing is sent.
    Tap("길드 보급 주문서");
    Tap("Buy");
    AwaitToast(Text(20122));
    // The server's gold is unchanged, so the refused purchase cost the guild nothing.
    EXPECT_EQ(Guilds().Find(kOurGuild)->gold, 5'000);
}

TEST_F(GuildScenario, TheMasterBuysACastleBuffWithTheGuildsDiamondsForEveryMemberWhoPlays) {
    constexpr int kElixirOfStrength = 15201;
    sandbox::GuildEntry& guild = Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
    guild.redDiamond = 150;
    Guilds().Announce(ServerPlayer());
    // The data is checked for null before it is read, as the client may not have the guild yet.
    // The store is opened only when the 150 diamonds are known to it.
    WaitUntil([] { return LocalPlayer()->guildData && LocalPlayer()->guildData->RedDiamond == 150; }, "the guild");

    // Opened by calling the HUD directly instead of tapping a way to it.
    UIGame::instance->OpenGuildBuffStore();
    WaitUntil([] { return static_cast<bool>(UICastleBuffStore::instance); }, "the castle buff store");
    Step(2);
    const auto& rows = UICastleBuffStore::instance->rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->nameLabel->Text(), "성주의 수호 축복");
    // Each price reads as one: its currency's icon just before its figure.
    for (const auto& row : rows) {
        const Rect icon = row->moneyiconSpr->WorldRect();
        const Rect figure = row->moneyValueLabel->WorldRect();
        // The icon's right edge may touch the figure's left edge but not pass it, and the gap must
        // stay under 12 units, so the two neither overlap nor drift apart.
        EXPECT_LE(icon.max.x, figure.min.x);
        EXPECT_LT(figure.min.x - icon.max.x, 12.0f);
    }
    Tap(rows[0]->GetNode().FindInTree("Btn_Buy"));
    AwaitToast(Text(40025, "성주의 공격 축복"));
    WaitUntil([] { return LocalObject()->isHaveBuff(kElixirOfStrength); }, "the castle's buff");
    // The buff costs 100 of the guild's diamonds: 150 becomes 50, which is too little for the
    // second attempt below.
    EXPECT_EQ(Guilds().Find(kOurGuild)->redDiamond, 50);
    WaitUntil([] { return LocalPlayer()->guildData->RedDiamond == 50; }, "the diamonds spent");

    // Fifty diamonds do not reach the price, whatever the row's currency.
    Tap(rows[0]->GetNode().FindInTree("Btn_Buy"));
    AwaitToast(Text(40024));
    EXPECT_EQ(Guilds().Find(kOurGuild)->redDiamond, 50);
}

// The server's clock stands at Tuesday noon, inside the week's bidding, when the player signs in.
class CastleScenario : public GuildScenario {
protected:
    void SetUp() override {
        // The clock is set before the base SetUp because that call signs the hero in, and sign-in
        // has to find the bidding open.
        Server().SetNow(DateTime(2026, 12, 29, 12, 0, 0));
        GuildScenario::SetUp();
    }
};

TEST_F(CastleScenario, AMasterBidsForTheCastleAndAsItsOwnerSetsTheTax) {
    // The player masters a guild of five with 5,000 guild gold.
    sandbox::GuildEntry& guild = Guilds().Found(ServerPlayer().character, std::string(kOurGuild));
    guild.gold = 5000;
    // Set before the four requests are sent, as no step here accepts the applicants by hand.
    guild.infoBit = GIF_AUTO_JOIN;
    // Kept by value, because the later lookups and the castle's handover go by the guild's id.
    const int gid = guild.gid;
    Guilds().Announce(ServerPlayer());
    // Four applicants and the master make the five members waited for next.
    for (const char* name : {"하나", "두울", "세엣", "네엣"}) Apply(name, kOurGuild);
    WaitUntil([] { return GuildManager::instance->playerGuildMemberList.size() == 5; }, "five members");

    Tap("Btn_Menu");
    Tap("점령전");
    WaitUntil([] { return static_cast<bool>(UICastle::instance); }, "the castle window");
    EXPECT_TRUE(Sees("이번 주에 입찰한 길드가 없습니다."));
    Tap("Btn_Bid");
    Tap("+100");
    Tap("+100");
    // The bid starts at 100, so two taps of +100 make 300.
    EXPECT_EQ(UICastle::instance->countLabel->Text(), "300");
    Tap("Btn_Yes");
    WaitUntil([&] { return !Server().Get<sandbox::Castles>().Book().bids.empty(); }, "the bid");
    EXPECT_EQ(Server().Get<sandbox::Castles>().Book().bids[0].gold, 300);
    // The bid leaves the guild's gold as soon as it is placed: 5,000 less 300 is 4,700.
    EXPECT_EQ(Guilds().Find(gid)->gold, 4700);
    WaitUntil([] { return UICastle::instance->curBidGoldLabel->Text() == "300"; }, "our bid on show");
    EXPECT_EQ(UICastle::instance->curGuildGoldLabel->Text(), "4,700");
    EXPECT_TRUE(Sees(kOurGuild));

    // Entry waits for Saturday evening.
    Tap("Btn_Enter");
    AwaitToast(Text(40009));

    // Having won the castle, the master sets the tax, and the rate on show is the one sent.
    Server().Get<sandbox::Castles>().GiveTo(gid);
    Step(3);
    Tap("Tabs/2");
    Tap("3%");
    Tap("Btn_ChangeTax");
    WaitUntil([&] { return Server().Get<sandbox::Castles>().Book().taxRate == 3; }, "the new tax");
    // The label's raw text is compared, colour tags included. It keeps a fixed 5% apart from the
    // owner's chosen 3%.
    WaitUntil([] { return UICastle::instance->curTaxLabel->Text() == "5% + [E20203]3%[-]"; }, "the tax on show");
    Tap("Btn_ChangeTax");
    // A second change straight after the first is refused, and the message names the full 24 hours
    // still to wait.
    WaitFor("24 : 0 뒤에 다시 바꿀 수 있습니다.");
}

}  // namespace
}  // namespace halcyra::test
