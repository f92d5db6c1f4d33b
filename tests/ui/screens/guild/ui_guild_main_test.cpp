/*
 * Runs the guild window and its pages in a sample world and checks what they draw, which notices
 * they raise and which packets they send. The fixture adds a local player, creates the game menu
 * and clears GuildManager; a test then fills the player's guild data and the manager's lists,
 * calls Open and taps widgets by name or caption. Window and test share those records, so a test
 * that alters one after opening brings on a redraw itself: through a refresh method, a tap or a
 * received packet. Toast and Sent use up what they report, so a later check starts from an empty
 * slate.
 */
#include <gmock/gmock.h>
#include <tuple>

#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/guild_protocols.h"
#include "net/protocol/packet_ids.h"
#include "support/core/player.h"
#include "support/wire_test.h"
#include "ui/screens/guild/ui_guild_create_page.h"
#include "ui/screens/guild/ui_guild_donation_popup.h"
#include "ui/screens/guild/ui_guild_join_page.h"
#include "ui/screens/guild/ui_guild_join_popup.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_mark_change.h"
#include "ui/screens/guild/ui_guild_member_list.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;

// The window without a server: its records are filled here, and a peer sees what it sends.
class GuildWindow : public WireTest, public Player {
protected:
    using WorldTest::kFrameSeconds;

    GuildWindow() {
        UseSampleContent();
        own = AddLocalPlayer();
        own->szName = "Me";
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        GuildManager::instance->Clear();
        // The qualified name binds the call to this class. TEST_F derives a further class from the
        // fixture, and that part does not exist yet while this constructor runs.
        GuildWindow::Step();
    }

    void Step(int frames = 1) override { WorldTest::Step(frames); }

    // A guild of level 1 (20 places) whose master is the local player, or which it serves in another rank.
    void JoinGuild(int ownRank, int mark = 0) {
        // The rank is held twice, in the player's own data and in his member record, and both get
        // the same value here. The guild data must be in place before AddMember runs, since
        // AddMember writes the member count into it.
        own->GID = 7;
        own->G_Rank = ownRank;
        own->guildData = MakeShared<GuildData>(GuildData{.Name = "G", .GID = 7, .Level = 1, .Mark = mark});
        // The list and PlayerGuildMemberData share one record, so a later change through either is
        // seen by both.
        GuildManager::instance->PlayerGuildMemberData = AddMember(own->nPID, "Me", ownRank, 0);
    }

    // A negative offlineFor means the member is online; zero or more is the number of seconds
    // since he logged out. The returned record is the one the list holds, so a test can go on
    // filling it, as the weekly tests do with GiveExpWeekly.
    Shared<GuildMember> AddMember(int pid, std::string name, int rank, int total, int64_t offlineFor = -1) {
        auto member = MakeShared<GuildMember>();
        member->PID = pid;
        member->Name = std::move(name);
        member->Rank = rank;
        member->GiveExpTotal = total;
        member->SetLogin(offlineFor < 0 ? 1 : 0);
        // The logout time is taken back from the server's clock, not the machine's, so the row's
        // "offline for" text comes out the same whenever the test runs.
        if (offlineFor >= 0) member->LogoutTime = ServerSeconds() - offlineFor;
        GuildManager::instance->playerGuildMemberList.Set(pid, member);
        // The count is the size of the whole list, so applicants with GR_JOIN_REQUEST are counted
        // too.
        if (own->guildData)
            own->guildData->MemberCount = static_cast<int>(GuildManager::instance->playerGuildMemberList.size());
        return member;
    }

    // Counts from 09:00 on 1 January 1970, which is the Unix epoch on a clock nine hours ahead of
    // UTC. The cast drops the fraction of a second.
    static int64_t ServerSeconds() {
        return static_cast<int64_t>(
            (HalcyraManager::instance->GetServerDateTime() - DateTime(1970, 1, 1, 9)).TotalSeconds());
    }

    void Open() {
        menu->OpenMenu(UI_TYPE::GUILD);
        Step(2);
        ASSERT_TRUE(UIGuildMain::instance);
        // This also uses up the ranking request, so a test's next Sent compares just what its own
        // taps cause. A failed ASSERT leaves Open but not the calling test.
        ASSERT_TRUE(Sent("0400 26 16")) << "the ranking is asked for";
    }

    void ShowMembers() {
        Tap("Tabs/2");
        Step();
    }

    std::vector<std::string> MemberRows() const {
        std::vector<std::string> names;
        for (const auto& row : UIGuildMain::instance->memberList->memberitemList) {
            // Row objects can exist without being in use, so the inactive ones are passed over.
            // The names keep the order of memberitemList, which lets a test check the sorting as
            // well.
            if (row->GetNode().Active()) names.push_back(row->member_Name + " " + row->connectLabel->Text());
        }
        return names;
    }

    static std::string Toast() {
        const Ref<Node> toast = UIMessageBox_NonBtn::goUIPopWnd;
        if (!toast || !toast->Active()) return "";
        std::string text;
        for (const Ref<Label>& label : toast->GetAllInTree<Label>()) text += label->Text();
        // The notice is destroyed at once and the waiting ones are dropped. Otherwise the next
        // call would report this text again, or one queued behind it, as the answer to a later
        // action.
        toast->DestroyNow();
        UIMessageBox_NonBtn::StanbyMsgList->clear();
        return text;
    }

    Shared<PlayerData> own;
    Ref<UIGameMenu> menu;
};

TEST_F(GuildWindow, NamesFollowTheRulesInOrder) {
    // The second value is the number of the system text shown on refusal, and 0 stands for an
    // accepted name. Two syllables pass, while one or eleven give 20128. The two lone consonants
    // (U+3131) have a valid length, so their 20125 comes from the kind of character.
    const std::pair<std::string_view, int> cases[] = {
        {"기사", 0},      {"ab12", 0},
        {"기", 20128},    {"가나다라마바사아자차카", 20128},
        {"기 사", 20125}, {"\u3131\u3131", 20125},
        {"기사!", 20126}, {"기사\u4E00", 20125},
        {"", 20125},
    };
    for (const auto& [name, refusal] : cases) {
        EXPECT_EQ(UIGuildCreatePage::CheckNewGuildName(name), refusal == 0) << name;
        // Toast is read for accepted names too: it proves that they raise no notice, and it clears
        // a refusal before the next name is tried.
        EXPECT_EQ(Toast(), refusal == 0 ? "" : CommonUtil::GetSystemStr(refusal)) << name;
    }
}

TEST_F(GuildWindow, TheHeaderCountsApplicantsAndShowsWhatIsMissing) {
    JoinGuild(GR_MASTER);
    // With the master, these nine knights and the two applicants the list holds 1 + 9 + 2 = 12
    // records, the 12 in "12 / 20". The applicants are also counted on their own, as 2.
    for (int pid = 2; pid <= 10; ++pid) AddMember(pid, "M" + std::to_string(pid), GR_KNIGHT, 0);
    AddMember(11, "A", GR_JOIN_REQUEST, 0);
    AddMember(12, "B", GR_JOIN_REQUEST, 0);
    Open();
    const UIGuildMain& window = *UIGuildMain::instance;
    EXPECT_EQ(window.maininfoGuildTotalNumLabel->Text(), "12 / 20");
    EXPECT_EQ(window.maininfoGuildJoinNumLabel->Text(), "2명");
    EXPECT_EQ(window.maininfoGuildRankLabel->Text(), "순위권밖");
    EXPECT_EQ(window.maininfoGuildMark1->SpriteName(), "");
    EXPECT_TRUE(window.maininfoGuildNoMark->ActiveSelf());
    EXPECT_EQ(window.maininfoGuildLeaveBtnLabel->Text(), "길드 해산");

    // With members left the master cannot dismiss; a notice has at most 255 units.
    Tap("Btn_Leave");
    EXPECT_EQ(Toast(), CommonUtil::GetSystemStr(20094));
    // One unit more than the field takes, so the packet below shows that the text was cut and not
    // refused.
    UIGuildMain::instance->infoTextInput->SetText(std::string(256, 'a'));
    Tap("Btn_Send");
    // The packet opens with its full length, low byte first: 4 bytes of header, 255 units of 2
    // bytes and a closing zero unit make 516, or 0x0204, written 0402. Each 'a' is 0x61 and goes
    // out as 6100.
    std::string notice = "0402 26 0f ";
    for (int i = 0; i < 255; ++i) notice += "6100";
    EXPECT_TRUE(Sent(notice + "0000")) << "the field keeps 255 units, which may be sent";

    // At the highest level the experience is no longer counted.
    own->guildData->Level = GuildManager::GuildMaxlevel();
    // A mark packs two numbers, the emblem in the low byte and the logo in the next one. 3 + 5 *
    // 256 is emblem 3 with logo 5, hence "logo_5" below.
    own->guildData->Mark = 3 + 5 * 256;
    // The record was changed behind the window's back, so the header is redrawn by hand before it
    // is read.
    UIGuildMain::instance->setGuildInfo();
    EXPECT_EQ(window.maininfoGuildExpLabel->Text(), "");
    EXPECT_EQ(window.maininfoGuildExpBar->FillAmount(), 1);
    EXPECT_EQ(window.maininfoGuildMark2->SpriteName(), "logo_5");
    EXPECT_FALSE(window.maininfoGuildNoMark->ActiveSelf());
}

// A guild of the join page stands whole in its row, mark and name included, whichever of its buttons shows.
TEST_F(GuildWindow, TheJoinPagesRowsHoldTheirParts) {
    // The bit decides which button the row shows. It is also added to the GID and the ranking, so
    // the two guilds get different keys and places; with the same GID they would compete for one
    // entry of the list.
    for (const int infoBit : {0, static_cast<int>(GIF_AUTO_JOIN)}) {
        // 0x0602 is emblem 2 with logo 6, so the mark's sprites are among the parts measured
        // below.
        auto guild = MakeShared<GuildData>(GuildData{.Name = "달빛", .GID = 20 + infoBit, .Level = 2, .Mark = 0x0602});
        guild->Master_Name = "그림자";
        guild->InfoBit = infoBit;
        guild->Ranking = 1 + infoBit;
        GuildManager::instance->GuildRankingList.Set(guild->GID, guild);
    }
    Open();
    Tap("길드 가입");
    UIGuildMain::instance->joinPage->SetList(false);
    Step();
    const auto& rows = UIGuildMain::instance->joinPage->guildDataList;
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        const Rect inside = row->Get<Widget>()->WorldRect();
        for (const Ref<Widget>& part : row->GetNode().GetAllInTree<Widget>()) {
            // The hidden button of the pair is not on show, so its place does not matter.
            if (!part->GetNode().Active()) continue;
            const Rect shown = part->WorldRect();
            // Just the left and right edges are compared; a part may reach above or below the row.
            EXPECT_TRUE(shown.min.x >= inside.min.x && shown.max.x <= inside.max.x) << part->GetNode().Name();
        }
    }

    // The box before a join asks for what the row's button does: join at once, or apply.
    const Ref<UIGuildJoinPopup> popup = UIGuildMain::instance->joinPage->joinpopup;
    for (const auto& [button, title, question, ok] :
         {std::tuple{"바로 가입", "길드 가입", "이 길드에 바로 가입할까요?", "가입"},
          std::tuple{"가입 신청", "길드 가입 신청", "이 길드에 가입을 신청할까요?", "신청"}}) {
        Tap(button);
        Step();
        ASSERT_TRUE(popup->GetNode().Active()) << button;
        EXPECT_EQ(popup->titleLabel->Text(), title);
        EXPECT_EQ(popup->questionLabel->Text(), question);
        EXPECT_EQ(popup->okLabel->Text(), ok);
        // The box is dismissed before the next button is tapped. Left open, it would satisfy the
        // next check for an active popup even if that tap had opened nothing.
        Tap("Btn_No");
        Step();
    }
}

// An empty notice or introduction says so in the well, and a written one takes the hint away.
TEST_F(GuildWindow, AnEmptyTextSaysItIsStillToBeWritten) {
    JoinGuild(GR_KNIGHT);
    // The introduction is written while the notice stays unset, so the two tabs start in opposite
    // states and the hint has to change with the tab.
    own->guildData->Introduction = "환영합니다";
    Open();
    const UIGuildMain& window = *UIGuildMain::instance;
    EXPECT_TRUE(window.infoTextEmptyLabel->ActiveSelf());
    EXPECT_EQ(window.infoTextEmptyLabel->Text(), "등록된 공지가 없습니다.");
    Tap("Btn_Intro");
    EXPECT_EQ(window.infoTabNoticeLabel->Text(), "환영합니다");
    EXPECT_FALSE(window.infoTextEmptyLabel->ActiveSelf());
    own->guildData->Introduction = "";
    // The introduction tab is still the open one, so the same label must now carry the
    // introduction's hint and not the notice's.
    UIGuildMain::instance->RefreshText();
    EXPECT_TRUE(window.infoTextEmptyLabel->ActiveSelf());
    EXPECT_EQ(window.infoTextEmptyLabel->Text(), "등록된 길드 소개가 없습니다.");
}

// The editor's preview always shows the highlighted items, which are what 저장 sends: for a guild without a mark the
// first of each layer, for a marked guild its own.
TEST_F(GuildWindow, TheMarkEditorPreviewsWhatItWouldSave) {
    JoinGuild(GR_MASTER);
    Open();
    const Ref<UIGuildMarkChange> editor = UIGuildMain::instance->markchangePage;
    // Each case gives the stored mark, the emblem and logo to expect, and the packet. Mark 0 falls
    // back to 1 and 1 and is sent as 01 01; 3 + 5 * 256 gives 3 and 5, sent as 03 05, the low byte
    // first.
    for (const auto& [mark, emblem, logo, sent] :
         {std::tuple{0, 1, 1, "0800 26 0d 01010000"}, std::tuple{3 + 5 * 256, 3, 5, "0800 26 0d 03050000"}}) {
        // The mark changes between two openings of one editor, so the highlight has to be taken
        // from the record anew. One kept from the first pass would still stand at 1 and 1.
        own->guildData->Mark = mark;
        Tap("Mark");
        Step();
        ASSERT_TRUE(editor->ActiveSelf()) << mark;
        // Both selections are dereferenced below, so a missing one ends the test here.
        ASSERT_TRUE(editor->curMark1 && editor->curMark2) << mark;
        EXPECT_EQ(editor->curMark1->markNumber, emblem);
        EXPECT_EQ(editor->curMark2->markNumber, logo);
        EXPECT_TRUE(editor->curMark1->selectSpr->ActiveSelf());
        EXPECT_EQ(editor->resultMark1->SpriteName(), "guildmark_" + std::to_string(emblem)) << mark;
        EXPECT_EQ(editor->resultMark2->SpriteName(), "logo_" + std::to_string(logo)) << mark;
        Tap("Btn_Save");
        EXPECT_TRUE(Sent(sent)) << mark;
        Step();
    }
}

TEST_F(GuildWindow, MembersListApplicantsFirstThenByContributionAndAllOfThemFit) {
    JoinGuild(GR_MASTER);
    // The ranks run against the expected order on purpose: Low is a head knight but gave 50, so he
    // stands below the knights with 900 and 300. The master, who gave 0, comes last, and the
    // applicant comes first although he gave nothing either.
    AddMember(2, "Low", GR_HEAD_KNIGHT, 50, 600);
    // 604800 seconds are exactly 7 days of 86400, so the limit itself already reads as seven days
    // or more. Low's 600 seconds are ten minutes and read as under an hour.
    AddMember(3, "High", GR_KNIGHT, 900, 604800);
    AddMember(4, "Mid", GR_KNIGHT, 300);
    AddMember(5, "Asker", GR_JOIN_REQUEST, 0);
    Open();
    ShowMembers();
    EXPECT_THAT(MemberRows(),
                ElementsAre("Asker 길드가입 대기중", "High 7일이상", "Mid 접속중", "Low 1시간 미만", "Me 접속중"));
    // Each row's parts, the state at its right end among them, stand inside the row.
    for (const auto& row : UIGuildMain::instance->memberList->memberitemList) {
        if (!row->GetNode().Active()) continue;
        const Rect inside = row->Get<Widget>()->WorldRect();
        for (const Ref<Label>& label : row->GetNode().GetAllInTree<Label>()) {
            const Rect part = label->WorldRect();
            EXPECT_TRUE(part.min.x >= inside.min.x && part.max.x <= inside.max.x) << label->Text();
        }
    }

    // More members than a page of rows: every one gets a row.
    for (int pid = 10; pid < 42; ++pid) AddMember(pid, "N" + std::to_string(pid), GR_KNIGHT, 1);
    // The new records came after the page was drawn, so the rows are rebuilt here. The 32 members
    // with PIDs 10 to 41 join the 5 from before, which makes 37 rows.
    UIGuildMain::instance->refreshMember(0);
    EXPECT_EQ(MemberRows().size(), 37u);
}

// The week's rows name each member with what he gave, the highest first.
TEST_F(GuildWindow, TheWeeksRowsShowWhatEachMemberGave) {
    JoinGuild(GR_MASTER);
    // Both gave the same total, so the order can come just from the weekly amounts. The master has
    // no weekly amount and gets no row.
    AddMember(2, "Small", GR_KNIGHT, 10)->GiveExpWeekly = 40;
    AddMember(3, "Big", GR_KNIGHT, 10)->GiveExpWeekly = 1250;
    Open();
    std::vector<std::string> rows;
    for (const Ref<UIGuildInfoWeeklyItem>& row : UIGuildMain::instance->contributionRankitems) {
        if (row->ActiveSelf()) rows.push_back(row->nameLabel->Text() + " " + row->amountLabel->Text());
    }
    EXPECT_THAT(rows, ElementsAre("Big 1,250", "Small 40"));
}

TEST_F(GuildWindow, AMemberWhoQuitsLeavesThePageOnShow) {
    JoinGuild(GR_MASTER);
    AddMember(2, "Gone", GR_KNIGHT, 10)->GiveExpWeekly = 5;
    Open();
    EXPECT_FALSE(UIGuildMain::instance->weeklyEmptyLabel->ActiveSelf());
    // The body is the guild protocol number 09 and the PID as 32 bits, low byte first, here 2. The
    // packet arrives while the info page is open, so the weekly rows must follow it without the
    // page being opened again.
    Receive(G2C_GUILD, "09 02000000");
    Step();
    EXPECT_TRUE(UIGuildMain::instance->weeklyEmptyLabel->ActiveSelf()) << "the weekly rows forget the one who left";

    // The same departure is now played on the member page. The count of two rows first makes sure
    // that this member was really listed, or his absence afterwards would prove nothing.
    AddMember(3, "Gone", GR_KNIGHT, 10);
    ShowMembers();
    ASSERT_EQ(MemberRows().size(), 2u);
    Receive(G2C_GUILD, "09 03000000");
    Step();
    EXPECT_THAT(MemberRows(), ElementsAre("Me 접속중"));
}

TEST_F(GuildWindow, TheFeaturesNotYetOpenSaySoAndTheRaidButtonTakesThePlayerToItsEntrance) {
    JoinGuild(GR_KNIGHT);
    Open();
    for (const char* button : {"Btn_Storage", "Btn_Achieve", "Btn_History"}) {
        Tap(button);
        EXPECT_EQ(Toast(), CommonUtil::GetSystemStr(6101)) << button;
        // The notice must be the whole effect; a request to the server along with it would fail
        // here.
        EXPECT_TRUE(Sent("")) << button;
    }
    // The request is 8 bytes long, the 4 of the header and one 32-bit value, 0x32 or 50. Single
    // mode has to be on once it is sent.
    Tap("Btn_RaidTeleport");
    EXPECT_TRUE(Sent("0800 19 3c 32000000"));
    EXPECT_TRUE(Network_Send::instance->singleMode());
}

TEST_F(GuildWindow, OnlyTheMasterSelectsAndAnUnchangedRankIsRefused) {
    JoinGuild(GR_KNIGHT);
    AddMember(2, "B", GR_HEAD_KNIGHT, 10);
    Open();
    ShowMembers();
    Tap("B");
    EXPECT_FALSE(UIGuildMain::instance->memberList->currSelectitem) << "a knight only looks";

    own->G_Rank = GR_MASTER;
    // The promotion is written to both places that hold the rank, as JoinGuild does, so that no
    // check finds the player still a knight in one of them.
    GuildManager::instance->PlayerGuildMemberData->Rank = GR_MASTER;
    Tap("Me");
    EXPECT_FALSE(UIGuildMain::instance->memberList->currSelectitem) << "not one's own row";
    Tap("B");
    ASSERT_TRUE(UIGuildMain::instance->memberList->currSelectitem);
    // The selected row is lit over its whole width.
    const auto row = UIGuildMain::instance->memberList->currSelectitem;
    EXPECT_EQ(row->checkBox->Get<Widget>()->WorldRect(), row->Get<Widget>()->WorldRect());
    Tap("Btn_Authority");
    // The popup marks the member's grade.
    const auto marked = [&] {
        // All marked grades are gathered, not just the first, so a mark left on the old grade
        // beside the new one fails the comparison. Marks that are present but hidden are skipped.
        std::vector<std::string> grades;
        for (const Ref<Sprite>& mark : UIGuildMain::instance->memberList->gradesetPopupObj->GetAllInTree<Sprite>()) {
            if (mark->GetNode().Name() == "Current" && mark->GetNode().Active()) {
                grades.push_back(mark->GetNode().Parent()->Find("Label")->Get<Label>()->Text());
            }
        }
        return grades;
    };
    EXPECT_THAT(marked(), ElementsAre("기사단장"));
    // B already holds this grade, so picking it raises the notice and must not reach the server.
    Tap("기사단장");
    EXPECT_EQ(Toast(), CommonUtil::GetSystemStr(20117));
    EXPECT_TRUE(Sent(""));
    Tap("Btn_Authority");
    Tap("기사단원");
    EXPECT_TRUE(Sent("0c00 26 0e 02000000 02000000"));
    // No server answers the request, so the new rank is written into the record by hand. The popup
    // opened next has to read its mark from there.
    GuildManager::instance->playerGuildMemberList.Get(2)->Rank = GR_KNIGHT;
    Tap("Btn_Authority");
    EXPECT_THAT(marked(), ElementsAre("기사단원"));
    UIGuildMain::instance->memberList->closeAuthorityPopup();

    // A second tap lets the member go; the buttons go with it.
    Tap("B");
    EXPECT_FALSE(UIGuildMain::instance->memberList->currSelectitem);
    EXPECT_FALSE(CanReach("Btn_Expel"));
    // The button is out of reach, so its action is called directly: the method itself has to cope
    // with an empty selection.
    UIGuildMain::instance->memberList->sendGuildBan();
    EXPECT_TRUE(Sent("")) << "nobody selected, nobody expelled";
}

// The revenge answers count a member's revenges taken; the member's row shows the new count at once.
TEST_F(GuildWindow, AMembersRevengeCountRedrawsItsRow) {
    // The feature byte under which the answer arrives. Its body is 0d, then the member's PID and
    // his count, each as 32 bits with the low byte first.
    constexpr uint8_t kRevengeAnswer = 57;
    JoinGuild(GR_KNIGHT);
    AddMember(2, "B", GR_KNIGHT, 10);
    Open();
    ShowMembers();
    // The row is looked up again for each check, so no reference to a row outlives a redraw. An
    // unknown PID gives an empty reference, which is why the first use is asserted.
    const auto rowOf = [](int pid) {
        for (const auto& row : UIGuildMain::instance->memberList->memberitemList) {
            if (row->member_PID == pid) return row;
        }
        return Ref<UIGuildMemberListItem>();
    };
    ASSERT_TRUE(rowOf(2));
    EXPECT_EQ(rowOf(2)->revengeCountLabel->Text(), "복수성공 0");
    Receive(kRevengeAnswer, "0d 02000000 03000000");
    EXPECT_EQ(GuildManager::instance->playerGuildMemberList.Get(2)->revengeCount, 3);
    // No frame is stepped after Receive, so the row must be redrawn while the packet is handled.
    EXPECT_EQ(rowOf(2)->revengeCountLabel->Text(), "복수성공 3");
    // Someone who is no member changes nothing.
    Receive(kRevengeAnswer, "0d 63000000 05000000");
    EXPECT_EQ(rowOf(2)->revengeCountLabel->Text(), "복수성공 3");
}

// The donation offers stand in rows of cards; the view ends where a row ends, so no card shows as a strip under the
// others, and the cards below are a scroll away.
TEST_F(GuildWindow, TheDonationViewEndsAtAWholeRowOfOffers) {
    JoinGuild(GR_KNIGHT);
    Open();
    Tap("Btn_Donate");
    Step(2);
    const UIGuildDonationPopup& popup = *UIGuildMain::instance->infoPopupDonation;
    ASSERT_TRUE(popup.GetNode().Active());
    const Rect view = popup.donationView->Get<Widget>()->WorldRect();
    size_t whole = 0;
    for (size_t i = 0; i < popup.offers.size(); ++i) {
        const Rect card = popup.offers[i]->Get<Widget>()->WorldRect();
        // The height that card and view have in common. A card from 0 to 100 in a view from 40 to
        // 300 shows 100 - 40 = 60, a strip, and fails below; one wholly outside gives a negative
        // number, which is raised to 0.
        const float shown = std::max(0.0F, std::min(card.max.y, view.max.y) - std::max(card.min.y, view.min.y));
        // The exact comparison holds because a card wholly in view gives back its own two edges,
        // with nothing rounded in between.
        EXPECT_TRUE(shown == 0 || shown == card.Size().y)
            << "offer " << i << " shows " << shown << " of " << card.Size().y;
        if (shown > 0) ++whole;
    }
    EXPECT_EQ(whole, 3U) << "one whole row shows";
    EXPECT_GT(popup.offers.size(), whole) << "the sample has offers below the first row";
}

}  // namespace
}  // namespace halcyra::test
