/*
 * Feeds literal guild packets to the client and checks what they leave behind: the local player's
 * guild fields, the lists in GuildManager, the guild lines in the chat and the toast on show.
 * Small helpers turn names and numbers into hex, JoinGuild plays the packets that put the local
 * player in guild 7, and the tests then send packets whose first byte selects the answer. The
 * managers are shared instances, so the fixtures reset them before a test, and reading the toast
 * or the guild lines also empties them, which ties a check to the packets just before it.
 */
#include <gmock/gmock.h>

#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "data/tables/string_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/protocol/guild_protocols.h"
#include "net/protocol/packet_ids.h"
#include "presentation/options/option_manager.h"
#include "support/wire_test.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/guild/guild_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// A name on the wire: UTF-16 units, then a zero unit.
std::string Name(std::string_view ascii) {
    // ASCII only: a character becomes one unit with a zero high byte, so "Me" gives "4d00 6500
    // 0000". The empty name is just "0000".
    std::string hex;
    for (const char c : ascii) hex += fmt::format("{:02x}00 ", static_cast<uint8_t>(c));
    return hex + "0000";
}

// Swapping the bytes before printing puts the lowest one first, as on the wire: Int(0x0203) gives
// 03020000 and Int(-1) gives ffffffff.
std::string Int(int value) {
    return fmt::format("{:08x}", __builtin_bswap32(static_cast<uint32_t>(value)));
}

// GP_MEMBER_INFO: class 2, level 30, online, 50 given this week, 500 in total, no logout time.
std::string MemberInfo(int pid, std::string_view name, int rank) {
    // The leading 01 selects the member record. All members get the same weekly 50, so a later
    // contribution packet alone decides who leads the week.
    return "01 " + Int(pid) + " " + Name(name) + " " + Int(2) + " " + Int(30) + " 00000000 " + Int(rank) +
           " 01000000 " + Int(50) + " " + Int(500) + " 01000000 0000000000000000 00000000";
}

// GP_INFO of guild 7 "G" at level 2 with 3 members, mastered by the local player (1) "Me".
const std::string kGuildInfo = "00 " + Int(7) + " " + Name("G") + " " + Int(1) + " " + Name("Me") + " " + Int(2) + " " +
                               Int(120) + " " + Int(GIF_AUTO_JOIN) + " " + Int(3) + " " + Int(0x0203) + " " + Int(10) +
                               " " + Int(5000) + " " + Int(40) + " 01000000 02000000 00000000 00000000 " + Name("hi") +
                               " " + Name("we");

// The packets call the local player pid 1 and "Me", so the fixture gives its player that same
// name. A test that needs guild state calls JoinGuild first; refusals and invitations are handled
// without it.
class GuildAnswers : public WireTest {
protected:
    GuildAnswers() {
        UseSampleContent();
        local = AddLocalPlayer();
        local->szName = "Me";
        Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"));
        ChatManager::instance->Clear();
        GuildManager::instance->Clear();
        // The option lives in a shared manager and one test sets it to 1 to refuse invitations, so
        // it is put back to 0 before each test.
        OptionManager::instance->SetGuildInviteOption(0);
    }

    // The packet is handled before this returns, so the next line of a test can check its effects.
    void Guild(std::string_view hex) { Receive(G2C_GUILD, hex); }

    // The local player as master of guild 7, with member 2 "B" (a knight) and applicant 3 "C".
    void JoinGuild(int ownRank = GR_MASTER) {
        // The player and member record 1 get the same rank before applicant 3 arrives. That
        // arrival marks the applicants' tab for a master but not for an applicant.
        local->G_Rank = ownRank;
        Guild(kGuildInfo);
        Guild(MemberInfo(1, "Me", ownRank));
        Guild(MemberInfo(2, "B", GR_KNIGHT));
        Guild(MemberInfo(3, "C", GR_JOIN_REQUEST));
        // Whatever the joining wrote or showed is dropped here, so a test reads only the effects
        // of its own packets.
        ChatManager::instance->Clear();
        TakeToast();
    }

    // Empties the whole chat, not just the guild lines, so a second call returns only what was
    // added since. The messages keep their colour and link markup.
    static std::vector<std::string> GuildLines() {
        std::vector<std::string> lines;
        for (const auto& line : ChatManager::instance->chatList()) {
            if (line.type == CT_GUILD) lines.push_back(line.msg);
        }
        ChatManager::instance->Clear();
        return lines;
    }

    // The toast or box on show, as the player reads it, and puts it away; empty when there is none.
    static std::string TakeToast() {
        // The text joins all labels below the toast without a separator, so comparing it with one
        // system text also shows that no other label has any.
        const Ref<Node> toast = UIMessageBox_NonBtn::goUIPopWnd;
        if (!toast || !toast->Active()) return "";
        std::string text;
        for (const Ref<Label>& label : toast->GetAllInTree<Label>()) text += label->Text();
        toast->DestroyNow();
        // Toasts still waiting in the queue are dropped along with the one shown; otherwise a
        // later call could return an older message.
        UIMessageBox_NonBtn::StanbyMsgList->clear();
        return text;
    }

    // Looks the text up as the client does, so the toast checks pin the number of the text and its
    // inserts, not the wording. The chat checks spell the wording out.
    static std::string Text(int index, std::string_view input = {}, std::string_view input2 = {}) {
        return CommonUtil::GetSystemStr(index, input, input2);
    }

    static GuildManager& Guilds() { return *GuildManager::instance; }

    Shared<PlayerData> local;
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(GuildAnswers, TheGuildRecordAndEveryMemberAreKept) {
    JoinGuild();
    ASSERT_TRUE(local->guildData);
    // Held by reference across all packets of this test: 0c, 0d and 0f must change this very
    // record. Replacing local->guildData on the way would leave the reference dangling.
    const GuildData& guild = *local->guildData;
    EXPECT_EQ(local->GID, 7);
    EXPECT_EQ(local->G_Mark, 0x0203);
    EXPECT_EQ(guild.Name, "G");
    EXPECT_EQ(guild.Master_Name, "Me");
    EXPECT_EQ(guild.InfoBit, GIF_AUTO_JOIN);
    EXPECT_EQ(guild.RedDiamond, 40);
    EXPECT_EQ(guild.Buff2, 2);
    EXPECT_EQ(guild.Notice, "hi");
    EXPECT_EQ(guild.Introduction, "we");
    EXPECT_EQ(guild.MemberCount, 3) << "the listed entries, the applicant too";

    ASSERT_TRUE(Guilds().PlayerGuildMemberData);
    EXPECT_EQ(Guilds().PlayerGuildMemberData->Name, "Me");
    const Shared<GuildMember> b = Guilds().playerGuildMemberList.Get(2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Level, 30);
    EXPECT_TRUE(b->isConnect);
    EXPECT_EQ(b->GiveExpTotal, 500);
    EXPECT_TRUE(Guilds().uiNewInfoList.Get(2)) << "an applicant marks the applicants' tab";

    // A repeated member takes the place of its entry.
    Guild(MemberInfo(2, "B", GR_HEAD_KNIGHT));
    EXPECT_EQ(Guilds().playerGuildMemberList.size(), 3u);
    EXPECT_EQ(Guilds().playerGuildMemberList.Get(2)->Rank, GR_HEAD_KNIGHT);

    // Selector 0c sets the info bits, 0d the mark and 0f the notice.
    Guild("0c " + Int(0));
    Guild("0d " + Int(0x0405));
    Guild("0f " + Name("new"));
    EXPECT_EQ(guild.InfoBit, 0);
    EXPECT_EQ(guild.Mark, 0x0405);
    EXPECT_EQ(guild.Notice, "new");
}

// For an applicant the login (23), the level (1b) and the quitting of C (09) add no chat line, yet
// the values are stored: level 31, and 0x3c = 60 as the logout time. Only the logout (12) is told.
TEST_F(GuildAnswers, AnApplicantKeepsTheEntriesButIsToldNothingOfTheGuild) {
    JoinGuild(GR_JOIN_REQUEST);
    EXPECT_EQ(Guilds().playerGuildMemberList.size(), 3u);
    EXPECT_FALSE(Guilds().uiNewInfoList.Get(2));

    Guild("23 " + Int(2));
    Guild("1b " + Int(2) + " " + Int(31));
    Guild("09 " + Int(3));
    Guild("12 " + Int(2) + " 3c00000000000000");
    EXPECT_THAT(GuildLines(), ElementsAre(HasSubstr("B님이 접속을 종료했습니다."))) << "only the logout line";
    EXPECT_EQ(Guilds().playerGuildMemberList.Get(2)->LogoutTime, 60);
    EXPECT_EQ(Guilds().playerGuildMemberList.Get(2)->Level, 31);
}

// Follows C from the request to the expulsion as the master sees it. The expected lines stand in
// packet order, so moving a packet means moving its line.
TEST_F(GuildAnswers, TheGuildChannelTellsOfTheMembers) {
    JoinGuild();
    Guild("05 " + Int(3) + " " + Name("C"));
    EXPECT_EQ(TakeToast(), Text(20114, "C")) << "the master is told of the request";
    Guild("23 " + Int(2));
    Guild("23 " + Int(1));
    Guild("1b " + Int(2) + " " + Int(31));
    Guild("08 " + Int(3) + " 00000000 " + Name("C"));
    EXPECT_EQ(TakeToast(), Text(20109, "C"));
    // C's entry still has the rank of an applicant here, since 08 only tells of the joining and no
    // 0e has raised the rank. That is why this logout adds no line.
    Guild("12 " + Int(3) + " 0000000000000000");
    Guild("0a " + Int(3));
    EXPECT_EQ(TakeToast(), Text(20108, "C"));
    Guild("09 " + Int(2));
    // Pid 99 is not in the list, so nothing is told and nobody is removed. With 3 expelled and 2
    // gone, only the master is left of the three entries.
    Guild("09 " + Int(99));
    EXPECT_THAT(GuildLines(),
                ElementsAre(testing::StartsWith("[1DDB16][url=NAME:C][길드]C님이 길드에 가입 신청했습니다.[/url][-]"),
                            HasSubstr("B님이 게임에 접속했습니다."), HasSubstr("B님이 31 레벨을 달성했습니다."),
                            HasSubstr("C님이 길드에 가입 했습니다."), HasSubstr("C님이 길드에서 추방 당했습니다."),
                            HasSubstr("B님이 길드에서 탈퇴했습니다.")))
        << "an applicant's logout is not told, nor one's own login";
    EXPECT_EQ(Guilds().playerGuildMemberList.size(), 1u);
    EXPECT_EQ(local->guildData->MemberCount, 1);
}

// A 0e packet holds a pid and a new rank. With GR_MASTER it is a handover only while the list has
// a master to take over from: the toast then names the new and the old one, and Master_PID and
// Master_Name follow.
TEST_F(GuildAnswers, RanksAndTheMastershipChangeHands) {
    JoinGuild();
    Guild("0e " + Int(2) + " " + Int(GR_HEAD_KNIGHT));
    EXPECT_EQ(TakeToast(), Text(20112, "B", "기사단장"));
    Guild("0e " + Int(2) + " " + Int(GR_MASTER));
    EXPECT_EQ(TakeToast(), Text(20111, "B", "Me"));
    EXPECT_THAT(GuildLines(), ElementsAre(HasSubstr("B님에게 길드 마스터가 위임됐습니다.")));
    EXPECT_EQ(local->guildData->Master_PID, 2);
    EXPECT_EQ(local->guildData->Master_Name, "B");
    // For the own pid the rank is written to the local player as well as to its list entry.
    Guild("0e " + Int(1) + " " + Int(GR_KNIGHT));
    EXPECT_EQ(local->G_Rank, GR_KNIGHT);
    TakeToast();

    // With no master listed, a new master is only a new rank.
    Guilds().playerGuildMemberList.Get(2)->Rank = GR_KNIGHT;
    // Player 1 has stepped down and 2 was just lowered by hand, so no entry holds GR_MASTER.
    // Member 3 gets the rank, but Master_PID stays 2 and neither toast nor chat line appears.
    Guild("0e " + Int(3) + " " + Int(GR_MASTER));
    EXPECT_EQ(TakeToast(), "");
    EXPECT_EQ(local->guildData->Master_PID, 2);
    EXPECT_EQ(Guilds().playerGuildMemberList.Get(3)->Rank, GR_MASTER);

    // An unknown member and an unknown rank change nothing.
    Guild("0e " + Int(99) + " " + Int(GR_KNIGHT));
    Guild("0e " + Int(2) + " " + Int(9));
    EXPECT_EQ(TakeToast(), "");
    EXPECT_THAT(GuildLines(), IsEmpty());
}

TEST_F(GuildAnswers, RefusalsAndInvitationsAnswerAsTheOptionsSay) {
    // Each error code is paired with the number of its text. A 0 marks codes that must stay
    // silent, here 4 and -1, just outside the known 0 to 3.
    const std::pair<int, int> errors[] = {{0, 20099}, {1, 20100}, {2, 20101}, {3, 20107}, {4, 0}, {-1, 0}};
    for (const auto& [error, text] : errors) {
        Guild("1a " + Int(error));
        EXPECT_EQ(TakeToast(), text ? Text(text) : "") << error;
    }
    Guild("02 " + Int(0));
    EXPECT_EQ(TakeToast(), "");
    Guild("02 " + Int(1));
    EXPECT_EQ(TakeToast(), Text(20091));
    Guild("04 00000000 " + Name("B") + " " + Int(0));
    EXPECT_EQ(TakeToast(), Text(20097, "B"));

    OptionManager::instance->SetGuildInviteOption(1);
    // The reply leaves while the invitation is being handled: 12 bytes that repeat the id 9 and
    // end in a zero answer. No box may be recorded under that id, or the player could answer a
    // second time.
    Guild("03 " + Int(9) + " " + Name("B") + " 00000000 " + Name("G"));
    EXPECT_TRUE(Sent("0c00 26 04 09000000 00000000")) << "refused at once";
    EXPECT_FALSE(Guilds().inviteMsgBoxList.Contains(9));
}

TEST_F(GuildAnswers, LeavingTheGuildClearsWhatTheLeaverKnew) {
    JoinGuild();
    const Shared<PlayerData> other = AddPlayer(5);
    other->GID = 7;
    other->guildData = MakeShared<GuildData>();
    // Selector 11 states a player's guild anew: pid, guild id, mark, name and rank. Guild id 0
    // means no guild, and the name is then only its zero unit.
    Guild("11 " + Int(5) + " " + Int(0) + " 00000000 0000 00000000");
    EXPECT_EQ(other->GID, 0);
    EXPECT_FALSE(other->guildData);
    EXPECT_EQ(local->GID, 7) << "another player's guild leaves ours alone";
    Guild("11 " + Int(1) + " " + Int(7) + " " + Int(0x0102) + " " + Name("G2") + " " + Int(GR_MASTER));
    EXPECT_EQ(local->guildData->Name, "G2");
    EXPECT_EQ(local->guildData->Mark, 0x0102);

    // Expelling the own pid empties the whole member list, whereas expelling another pid takes out
    // just that entry.
    Guild("0a " + Int(1));
    EXPECT_EQ(TakeToast(), Text(20108, "Me"));
    EXPECT_EQ(local->GID, 0);
    EXPECT_FALSE(local->guildData);
    EXPECT_TRUE(Guilds().playerGuildMemberList.empty());

    // A dismissed guild forgets its members, but the ids wait for the server.
    JoinGuild();
    Guild("0b 00000000");
    EXPECT_EQ(TakeToast(), Text(20096));
    EXPECT_FALSE(local->guildData);
    EXPECT_FALSE(Guilds().PlayerGuildMemberData);
    EXPECT_TRUE(Guilds().playerGuildMemberList.empty());
    EXPECT_EQ(local->GID, 7);

    JoinGuild();
    local->guild_raidDataList.push_back(MakeShared<GuildRaidData>());
    Guild("09 " + Int(1));
    EXPECT_EQ(local->GID, 0);
    EXPECT_TRUE(local->guild_raidDataList.empty());

    // An applicant who withdraws is out of the guild.
    JoinGuild(GR_JOIN_REQUEST);
    Guild("06 " + Int(1));
    EXPECT_EQ(local->GID, 0);
    // JoinGuild has emptied the chat, so this speaks for the withdrawal alone.
    EXPECT_THAT(GuildLines(), IsEmpty());
}

// Every way out of the guild forgets the old guild's raid records, so a new guild starts with none.
TEST_F(GuildAnswers, NoWayOutOfTheGuildKeepsItsRaidRecords) {
    // The cases share one player, so each JoinGuild starts from what the previous way out left
    // behind. After the dismissal, for instance, GID is still 7.
    const struct {
        const char* way;
        int ownRank;
        std::string hex;
    } ways[] = {
        {"quit", GR_MASTER, "09 " + Int(1)},
        {"expelled", GR_KNIGHT, "0a " + Int(1)},
        {"dismissed", GR_MASTER, "0b 00000000"},
        {"refreshed without a guild", GR_MASTER, "11 " + Int(1) + " " + Int(0) + " 00000000 0000 00000000"},
        {"request withdrawn", GR_JOIN_REQUEST, "06 " + Int(1)},
    };
    for (const auto& way : ways) {
        JoinGuild(way.ownRank);
        // An empty record will do, because the test only asks whether the list is cleared.
        local->guild_raidDataList.push_back(MakeShared<GuildRaidData>());
        Guild(way.hex);
        TakeToast();
        EXPECT_TRUE(local->guild_raidDataList.empty()) << way.way;
    }
}

// A guild summary of the ranking and search answers: guild `gid` at `place`, level 1, 4 members.
std::string Summary(int gid, int place, std::string_view name) {
    // The answers 16 and 17 put a one-byte count before such rows, so the count must match the
    // number of summaries appended.
    return Int(gid) + " " + Int(place) + " " + Name(name) + " " + Int(50) + " " + Name("M") + " " + Int(1) + " " +
           Int(10) + " 00000000 " + Int(4) + " 00000000";
}

TEST_F(GuildAnswers, RankingsReplaceOnlyWhenTheyListGuildsAndSearchesAlways) {
    JoinGuild();
    // G comes first on the wire, but the sorted list goes by place, so H at 1 precedes G at 2. The
    // row of the own guild is also copied into the player's record: MemberCount goes from 3 to 4.
    Guild("16 02 " + Summary(7, 2, "G") + " " + Summary(8, 1, "H"));
    std::vector<std::string> names;
    for (const auto& guild : Guilds().GuildRankingSortList()) names.push_back(guild->Name);
    EXPECT_THAT(names, ElementsAre("H", "G"));
    EXPECT_EQ(local->guildData->Ranking, 2);
    EXPECT_EQ(local->guildData->MemberCount, 4);

    Guild("16 00");
    EXPECT_EQ(Guilds().GuildRankingList.size(), 2u) << "an empty ranking keeps the last one";
    Guild("17 01 " + Summary(9, 3, "I"));
    Guild("22 " + Int(9) + " " + Name("hello"));
    EXPECT_EQ(Guilds().GuildSearchingList.Get(9)->Introduction, "hello");
    // Unlike an empty ranking, an empty search is a result of its own and clears the previous one.
    Guild("17 00");
    EXPECT_TRUE(Guilds().GuildSearchingList.empty());

    // Funds, level, contributions and their weekly reset.
    Guild("1c " + Int(777));
    Guild("14 " + Int(3));
    // B now has 70 this week against the 50 of the others and so leads. The reset (21) takes away
    // the weekly figures only; the total of 900 stays.
    Guild("15 " + Int(2) + " " + Int(70) + " " + Int(900));
    EXPECT_EQ(local->guildData->Gold, 777);
    EXPECT_EQ(local->guildData->Level, 3);
    EXPECT_EQ(Guilds().GetWeeklyRankMembers().front()->Name, "B");
    EXPECT_THAT(GuildLines(), ElementsAre(HasSubstr("길드 레벨이 3로 상승했습니다.")));
    Guild("21");
    EXPECT_TRUE(Guilds().GetWeeklyRankMembers().empty());
    EXPECT_EQ(Guilds().playerGuildMemberList.Get(2)->GiveExpTotal, 900);
}

TEST_F(GuildAnswers, TheShownRankingCountsTheOwnGuildsMembersAsTheyChange) {
    // The ranking comes before the member records here and gives guild 7 four members. The records
    // that follow recount that row without applicants, while guildData->MemberCount includes them.
    Guild("16 02 " + Summary(7, 2, "G") + " " + Summary(8, 1, "H"));
    JoinGuild();
    // Keeping the row itself shows that later packets change it in place.
    const Shared<GuildData> own = Guilds().GuildRankingList.Get(7);
    EXPECT_EQ(own->MemberCount, 2) << "the master and the knight, not the applicant";
    Guild("0e " + Int(3) + " " + Int(GR_KNIGHT));
    EXPECT_EQ(own->MemberCount, 3) << "the applicant taken in";
    Guild("09 " + Int(2));
    EXPECT_EQ(own->MemberCount, 2);
    EXPECT_EQ(Guilds().GuildRankingList.Get(8)->MemberCount, 4) << "another guild's row stays as it was sent";
}

// With a raid of its own, and the texts of the raid lines.
class GuildRaidAnswers : public WireTest {
protected:
    // The texts are given here so that the raid lines can be matched word for word: {0} takes the
    // raid, {1} the player or the closing time.
    GuildRaidAnswers() {
        UseTable<XML_SystemString_Table>(R"(<str index="20145" path="{0} 레이드를 {1}님이 열었습니다."/>
                                           <str index="20146" path="{0} 레이드는 {1}까지 열립니다."/>)");
        UseGameData(
            R"(<guild_raid_dungeon_info><guild_raid_dungeon index="1" difficulty="1"/></guild_raid_dungeon_info>)");
        local = AddLocalPlayer();
        local->G_Rank = GR_MASTER;
        ChatManager::instance->Clear();
        GuildManager::instance->Clear();
    }

    Shared<PlayerData> local;
};

TEST_F(GuildRaidAnswers, AnOpenRaidTellsItsEndOnTheDayClock) {
    // Open until 14:10 on the first day: 5 hours and 10 minutes after the server clock's start.
    Receive(G2C_GUILD, "28 " + Int(1) + " " + Int(1) + " 0000000000000000");
    // a848000000000000 is 18,600 seconds, or 5 h 10 min, so an end at 14:10 puts second 0 of the
    // clock at 09:00. Naming raid 1 again updates its record instead of adding another.
    Receive(G2C_GUILD, "28 " + Int(1) + " " + Int(2) + " a848000000000000");
    ASSERT_EQ(local->guild_raidDataList.size(), 1u);
    EXPECT_EQ(local->guild_raidDataList[0]->openCount, 2);

    Receive(G2C_GUILD, "24 " + Int(1) + " 00000000");
    const auto& lines = ChatManager::instance->chatList();
    // Both lines come from the 24 packet; the two 28 packets before it wrote none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[1].msg, HasSubstr("1970/01/01 14:10까지 열립니다."));
}

TEST_F(GuildRaidAnswers, ARaidRankingBelievesNoMoreEntriesThanTheBytesHold) {
    // Answers are taken only for raids already in this list, so the entry stands for an earlier
    // request.
    GuildManager::instance->rankingInfoList.Add(1, {.index = 1});
    // Dia 30, own place 2, a count of 2^31 - 1 and one entry: place 1, guild 7 "G", 95 s.
    Receive(G2C_GUILD, "2a " + Int(1) + " " + Int(30) + " " + Int(2) + " ffffff7f " + Int(1) + " " + Int(7) + " " +
                           Name("G") + " " + Int(95));
    const GuildManager::GuildRankingInfo& ranking = GuildManager::instance->rankingInfoList[1];
    EXPECT_EQ(ranking.dia, 30);
    // The count claims 2,147,483,647 entries while the bytes hold one. Reading has to stop at the
    // end of the packet and still keep the entry that was complete.
    ASSERT_EQ(ranking.rankingDataList.size(), 1u);
    EXPECT_EQ(ranking.rankingDataList[0].clearTime, 95);

    // A raid that was never asked for is not read further; a negative count holds nothing.
    Receive(G2C_GUILD, "2a " + Int(2) + " 01000000");
    // ffffffff is -1. The entry kept from the first answer must go as well, so even an answer
    // without entries replaces the old list.
    Receive(G2C_GUILD, "2a " + Int(1) + " " + Int(30) + " " + Int(2) + " ffffffff");
    EXPECT_TRUE(GuildManager::instance->rankingInfoList[1].rankingDataList.empty());
}

}  // namespace
}  // namespace halcyra::test
