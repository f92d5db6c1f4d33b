/*
 * Switches the guild window between its start area and its member pages, and redraws them from the
 * records held by the local player and GuildManager. OnStart picks the area; later the refresh
 * methods redraw what is on show, while the buttons check a precondition and send a request. The
 * requests do not change the records here, so the window follows once those are updated and a
 * refresh is called. Records must therefore be current before a refresh method runs. Most methods
 * return quietly when the player has no guild.
 */
#include "ui/screens/guild/ui_guild_main.h"

#include "app/halcyra_manager.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "net/protocol/guild_protocols.h"
#include "ui/screens/guild/ui_guild_buff_list.h"
#include "ui/screens/guild/ui_guild_create_page.h"
#include "ui/screens/guild/ui_guild_donation_popup.h"
#include "ui/screens/guild/ui_guild_intro_popup.h"
#include "ui/screens/guild/ui_guild_join_page.h"
#include "ui/screens/guild/ui_guild_mark_change.h"
#include "ui/screens/guild/ui_guild_member_list.h"
#include "ui/screens/guild/ui_guild_raid.h"
#include "ui/screens/guild/ui_guild_raid_ranking.h"
#include "ui/screens/guild/ui_guild_rank_list.h"
#include "ui/screens/social/bwf_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "ui/shell/ui_tab_base.h"
#include "world/guild/guild_manager.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using BoxType = UIMessageBox_TwoButton::TwoButtonType;

constexpr int kGuildRaidTeleport = 50;  // the teleport row of the guild raid's entrance

// Ids of system texts. The two questions are read with GetSystemStr and put in a two-button box;
// the others go to OpenWarningMsg.
enum Message : int {
    kNotOpen = 6101,
    kCreateLevel = 10001,
    kDismissQuestion = 20092,
    kLeaveQuestion = 20093,
    kMasterWithMembers = 20094,
    kMismatch = 20095,
    kAttendedToday = 20102,
    kPenalty = 20119,
    kCreateGold = 20120,
    kFilteredWord = 20127,
    kTextTooLong = 20131,
};

// Name of the node looked up below a tab to show or hide its news mark.
constexpr std::string_view kNewMark = "newicon";
// What the player must type to dismiss the guild. It has no space, unlike the button's label "길드
// 해산", so copying that label is refused.
constexpr std::string_view kDismissWord = "길드해산";
constexpr int kTextLimit = 255;  // UTF-16 units of a notice or an introduction

// Null both without a local player and without a guild, so callers need one check for the two
// cases.
Shared<GuildData> OwnGuild() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->guildData : nullptr;
}

// The player's own member record, null while there is none. It can exist for an applicant too, so
// having a record does not prove membership; see IsMemberAboveApplicant.
Shared<GuildMember> OwnRecord() {
    return GuildManager::instance->PlayerGuildMemberData;
}

// Reads the rank from the player's data, not from the member record that OwnRecord returns. Both
// sources have to be updated before a refresh, because the methods below use one or the other.
int OwnRank() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->G_Rank : GR_NONE;
}

// Whether the rejoin penalty still runs, and its end as the player reads it.
bool IsPenalised(std::string& end) {
    // Without a player or a manager there is no time to compare, so no penalty is reported. The
    // end is exclusive: at the very second of the end the player is free again. The end text is
    // written only when the result is true.
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !HalcyraManager::instance) return false;
    const DateTime until = CommonUtil::convertServerLongTypeTime(player->GuildPenaltyTime);
    if (HalcyraManager::instance->GetServerDateTime() >= until) return false;
    end = until.ToString("yyyy/MM/dd H:mm:ss");
    return true;
}

}  // namespace

HALCYRA_COMPONENT(UIGuildInfoWeeklyItem);
HALCYRA_COMPONENT(UIGuildMain);

void UIGuildInfoWeeklyItem::Describe(Type<UIGuildInfoWeeklyItem>& type) {
    type.Field("classicon", &UIGuildInfoWeeklyItem::classicon);
    type.Field("nameLabel", &UIGuildInfoWeeklyItem::nameLabel);
    // Optional because a row may be laid out without an amount; setData checks the reference
    // before using it.
    type.Field("amountLabel", &UIGuildInfoWeeklyItem::amountLabel).Optional();
}

// Activates the row itself, because setTabData hides each row before it fills those that have a
// member.
void UIGuildInfoWeeklyItem::setData(const GuildMember& member) {
    SetActive(true);
    classicon->SetSprite(GuildManager::GuildInfoClassIconName(member.Class));
    nameLabel->SetText(member.Name);
    if (amountLabel) amountLabel->SetText(CommonUtil::ConvertValueStringFormat(member.GiveExpWeekly));
}

// Binds fields and methods to names. The strings "guildDismiss" and "guildLeave" are also handed
// to the message box in clickGuildLeave, so a rename has to be made in both places.
void UIGuildMain::Describe(Type<UIGuildMain>& type) {
    type.Base<TouchEffects<>>();
    type.Field("beginningRoot", &UIGuildMain::beginningRoot);
    type.Field("beginningPage", &UIGuildMain::beginningPage);
    type.Field("joinPage", &UIGuildMain::joinPage);
    type.Field("createPage", &UIGuildMain::createPage);
    type.Field("infoPage", &UIGuildMain::infoPage);
    type.Field("infoTabs", &UIGuildMain::infoTabs);
    type.Field("markchangePage", &UIGuildMain::markchangePage);
    type.Field("maininfoGuildNameLabel", &UIGuildMain::maininfoGuildNameLabel);
    type.Field("maininfoGuildMark1", &UIGuildMain::maininfoGuildMark1);
    type.Field("maininfoGuildMark2", &UIGuildMain::maininfoGuildMark2);
    type.Field("maininfoGuildNoMark", &UIGuildMain::maininfoGuildNoMark);
    type.Field("maininfoGuildLevelLabel", &UIGuildMain::maininfoGuildLevelLabel);
    type.Field("maininfoGuildExpLabel", &UIGuildMain::maininfoGuildExpLabel);
    type.Field("maininfoGuildExpBar", &UIGuildMain::maininfoGuildExpBar);
    type.Field("maininfoGuildMasterLabel", &UIGuildMain::maininfoGuildMasterLabel);
    type.Field("maininfoGuildTotalNumLabel", &UIGuildMain::maininfoGuildTotalNumLabel);
    type.Field("maininfoGuildJoinNumLabel", &UIGuildMain::maininfoGuildJoinNumLabel);
    type.Field("maininfoGuildRankLabel", &UIGuildMain::maininfoGuildRankLabel);
    type.Field("maininfoGuildGoldLabel", &UIGuildMain::maininfoGuildGoldLabel);
    type.Field("maininfoGuildDiaLabel", &UIGuildMain::maininfoGuildDiaLabel);
    type.Field("maininfoGuildLeaveBtnLabel", &UIGuildMain::maininfoGuildLeaveBtnLabel);
    type.Field("maininfoAutojoin", &UIGuildMain::maininfoAutojoin);
    type.Field("maininfojoin", &UIGuildMain::maininfojoin);
    type.Field("DismissPopup", &UIGuildMain::DismissPopup);
    type.Field("DismissPopupUiInput", &UIGuildMain::DismissPopupUiInput);
    type.Field("infoTabNoticeLabel", &UIGuildMain::infoTabNoticeLabel);
    type.Field("infoTextEmptyLabel", &UIGuildMain::infoTextEmptyLabel);
    type.Field("infoTextTabs", &UIGuildMain::infoTextTabs);
    type.Field("infoTextInput", &UIGuildMain::infoTextInput);
    type.Field("infoTextEditor", &UIGuildMain::infoTextEditor);
    type.Field("memberList", &UIGuildMain::memberList);
    type.Field("rankList", &UIGuildMain::rankList);
    type.Field("gbuffList", &UIGuildMain::gbuffList);
    type.Field("contributionRankitems", &UIGuildMain::contributionRankitems);
    type.Field("weeklyEmptyLabel", &UIGuildMain::weeklyEmptyLabel);
    type.Field("introPopup", &UIGuildMain::introPopup);
    type.Field("infoPopupDonation", &UIGuildMain::infoPopupDonation);
    type.Field("guildRaidRoot", &UIGuildMain::guildRaidRoot);
    type.Field("raidRankingObj", &UIGuildMain::raidRankingObj);
    type.Method("ClickCreateGuildPage", &UIGuildMain::ClickCreateGuildPage);
    type.Method("ClickJoinGuildPage", &UIGuildMain::ClickJoinGuildPage);
    type.Method("SetTabInfo", &UIGuildMain::SetTabInfo);
    type.Method("clickGuildInfoNoice", &UIGuildMain::clickGuildInfoNoice);
    type.Method("clickGuildInfoIntorduce", &UIGuildMain::clickGuildInfoIntorduce);
    type.Method("sendGuildText", &UIGuildMain::sendGuildText);
    type.Method("clickGuildLeave", &UIGuildMain::clickGuildLeave);
    type.Method("guildDismiss", &UIGuildMain::guildDismiss);
    type.Method("guildLeave", &UIGuildMain::guildLeave);
    type.Method("sendDisMiss", &UIGuildMain::sendDisMiss);
    type.Method("closeDismissPopup", &UIGuildMain::closeDismissPopup);
    type.Method("SetJoinBit", &UIGuildMain::SetJoinBit);
    type.Method("clickChangeMark", &UIGuildMain::clickChangeMark);
    type.Method("clickGuildInfoDonation", &UIGuildMain::clickGuildInfoDonation);
    type.Method("clickGuildInfoAttendance", &UIGuildMain::clickGuildInfoAttendance);
    type.Method("clickGuildInfoStore", &UIGuildMain::clickGuildInfoStore);
    type.Method("OpenGuildRaid", &UIGuildMain::OpenGuildRaid);
    type.Method("clickGuildInfoStorage", &UIGuildMain::clickGuildInfoStorage);
    type.Method("clickGuildInfoAchieve", &UIGuildMain::clickGuildInfoAchieve);
    type.Method("OpenHistory", &UIGuildMain::OpenHistory);
    type.Method("clickGuildRaid", &UIGuildMain::clickGuildRaid);
}

// --- Hooks ---

void UIGuildMain::OnCreate() {
    instance = this;
}

// Clears the selection of the tabs before openinfopage selects one, and requests the ranking that
// the start area and the rank tab show. News collected before the window existed is put on the
// tabs first, since opening the information tab then reports its own news as seen.
void UIGuildMain::OnStart() {
    for (const Ref<UITabBase>& tab : infoTabs) tab->NonActive();
    GuildManager::instance->SendRank();
    if (IsMemberAboveApplicant()) {
        // The stored news is keyed by tab number; entries without news need no call.
        for (const auto& [tab, hasNews] : OrderedMap(GuildManager::instance->uiNewInfoList)) {
            if (hasNews) newinfoGuild(tab, true);
        }
        openinfopage(true);
    } else {
        openbeginnigpage();
    }
    guildRaidRoot->SetActive(false);
    raidRankingObj->SetActive(false);
}

// --- From the guild answers ---

void UIGuildMain::openbeginnigpage() {
    // Does nothing if the choice between joining and founding is already on show, or if the player
    // is still a full member. After leaving a guild, the records must thus be cleared before this
    // call. With the join or create page open, beginningPage is hidden, so the call goes on and
    // returns the player to the choice.
    if ((beginningRoot->ActiveSelf() && beginningPage->ActiveSelf()) || IsMemberAboveApplicant()) return;
    beginningRoot->SetActive(true);
    beginningPage->SetActive(true);
    infoPage->SetActive(false);
    joinPage->SetActive(false);
    createPage->SetActive(false);
}

// With isRefresh the header is redrawn and the information tab is opened even if the page is
// already up. Without it, an open page keeps its current tab, and a closed one opens without
// redrawing the header.
void UIGuildMain::openinfopage(bool isRefresh) {
    beginningRoot->SetActive(false);
    // Comes after the start area is hidden, so that area closes even when the page needs no other
    // work.
    if (!isRefresh && infoPage->ActiveSelf()) return;
    infoPage->SetActive(true);
    if (isRefresh) setGuildInfo();
    SelectTab(infoTabs, kInfoTab);
    // SelectTab is not given curTabNum, so it is set here; otherwise refreshGuildInfo and
    // refreshWeeklyMember would test a stale tab.
    curTabNum = kInfoTab;
    setTabData(kInfoTab);
}

// Redraws the whole header from the guild's record and GuildManager's lists, leaving the tab
// contents alone; refreshGuildInfo adds those.
void UIGuildMain::setGuildInfo() {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild) return;
    RefreshMark();
    maininfoGuildNameLabel->SetText(guild->Name);
    maininfoGuildLevelLabel->SetText("Lv." + std::to_string(guild->Level));
    refreshGuildExp();
    maininfoGuildMasterLabel->SetText(guild->Master_Name);
    // The ranking list is looked up by guild id. A guild without an entry is shown as outside the
    // ranking instead of with a number.
    const Shared<GuildData> ranked = GuildManager::instance->GuildRankingList.Get(guild->GID);
    maininfoGuildRankLabel->SetText(ranked ? std::to_string(ranked->Ranking) + "위" : "순위권밖");
    refreshGuildMemberCount();
    maininfoGuildJoinNumLabel->SetText(std::to_string(GuildManager::instance->playerGuildJoinerNum()) + "명");
    const bool isAutoJoin = (guild->InfoBit & GIF_AUTO_JOIN) != 0;
    maininfoAutojoin->SetActive(isAutoJoin);
    maininfojoin->SetActive(!isAutoJoin);
    // The leave button names what clickGuildLeave will offer: a master dismisses the guild, others
    // leave it. Without an own record the label keeps its former text.
    if (const Shared<GuildMember> own = OwnRecord()) {
        maininfoGuildLeaveBtnLabel->SetText(own->Rank == GR_MASTER ? "길드 해산" : "길드 탈퇴");
    }
    refreshGuildMoney();
}

void UIGuildMain::refreshGuildInfo() {
    setGuildInfo();
    if (curTabNum == kInfoTab) setTabData(kInfoTab);
}

void UIGuildMain::refreshGuildExp() {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild) return;
    const int needed = GuildManager::GuildMaxExp(guild->Level);
    // With 250 of 1000 points the label reads "(250 / 1000)" and the bar fills to 0.25. At the top
    // level, or when no positive requirement is given, the label is blank and the bar full, which
    // also keeps the division away from zero.
    if (guild->Level < GuildManager::GuildMaxlevel() && needed > 0) {
        maininfoGuildExpLabel->SetText("(" + std::to_string(guild->Exp) + " / " + std::to_string(needed) + ")");
        // Both sides are converted first, as an integer division would give 0 until the level is
        // complete.
        maininfoGuildExpBar->SetFillAmount(static_cast<float>(guild->Exp) / static_cast<float>(needed));
    } else {
        maininfoGuildExpLabel->SetText("");
        maininfoGuildExpBar->SetFillAmount(1);
    }
}

void UIGuildMain::refreshGuildMoney() {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild) return;
    maininfoGuildGoldLabel->SetText(CommonUtil::ConvertValueStringFormat(guild->Gold));
    maininfoGuildDiaLabel->SetText(CommonUtil::ConvertValueStringFormat(guild->RedDiamond));
}

void UIGuildMain::refreshGuildMemberCount() {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild) return;
    // Counts the loaded member list, not the MemberCount of the guild's record, so that list must
    // be updated before the call.
    maininfoGuildTotalNumLabel->SetText(std::to_string(GuildManager::instance->playerGuildMemberList.size()) + " / " +
                                        std::to_string(GuildManager::GuildMaxNum(guild->Level)));
}

void UIGuildMain::RefreshMark() {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild) return;
    GuildManager::SetGuildMark(*maininfoGuildMark1, *maininfoGuildMark2, guild->Mark);
    // A mark of 0 means that the guild has chosen none, and the substitute node is shown.
    maininfoGuildNoMark->SetActive(guild->Mark == 0);
}

void UIGuildMain::RefreshText() {
    ShowInfoText();
}

// If the player is the one who left, the start area opens, provided the records no longer show a
// full member. For another member the header, the visible member list and the week's rows are
// redrawn.
void UIGuildMain::RefreshQuitMember(int pid) {
    const Shared<PlayerData> player = LocalPlayer();
    if (player && player->nPID == pid) return openbeginnigpage();
    setGuildInfo();
    // The one who left must not stay listed on the page on show.
    if (IsShowingMemberPage()) memberList->SetList();
    refreshWeeklyMember();
}

// Follows a change of one member, or of the whole list when pid is 0. It also moves the window: a
// player who has lost the guild goes to the start area, and an applicant who was accepted goes
// from there to the information page.
void UIGuildMain::refreshMember(int pid) {
    // One who has only applied stays in the start area until accepted.
    if (const Shared<GuildMember> own = OwnRecord(); OwnGuild() && own && own->Rank == GR_JOIN_REQUEST) return;
    // A player who has just become master gets the edit field at once, without reopening the tab.
    // The field is activated before ShowInfoText, which fills it only while it is active.
    if (IsMaster()) {
        SetTextEditable(true);
        ShowInfoText();
    }
    if (!OwnGuild() || !OwnRecord()) return openbeginnigpage();
    // openinfopage(true) already redraws the header and the information tab, so nothing is left to
    // do after it.
    if (beginningRoot->ActiveSelf() && !infoPage->ActiveSelf()) return openinfopage(true);
    setGuildInfo();
    if (IsShowingMemberPage()) {
        if (pid != 0) {
            memberList->RefreshMember(pid);
        } else {
            memberList->SetList();
        }
    }
    refreshGuildMemberCount();
}

void UIGuildMain::refreshWeeklyMember() {
    // setTabData redraws the whole tab, so besides the week's rows it returns the text to the
    // notice and refills the edit field.
    if (infoPage->ActiveSelf() && curTabNum == kInfoTab) setTabData(kInfoTab);
}

// The ranking appears in two places, the join page and the rank tab, and each is redrawn only
// while on show. Passing false makes the join page list the ranking, where refreshSearchingList
// passes true for the search results.
void UIGuildMain::refreshRankList() {
    if (IsShowingJoinPage()) joinPage->SetList(false);
    if (infoPage->ActiveSelf() && rankList->GetNode().Active()) rankList->SetList();
}

void UIGuildMain::refreshGBuff() {
    if (infoPage->ActiveSelf() && gbuffList->GetNode().Active()) gbuffList->setData();
}

void UIGuildMain::refreshSearchingList() {
    if (IsShowingJoinPage()) joinPage->SetList(true);
}

void UIGuildMain::OpenIntro(const Shared<GuildData>& guild) {
    introPopup->openIntro(guild);
}

void UIGuildMain::newinfoGuild(int tabnum, bool check) {
    // An applicant gets no news marks. The range check also covers negative numbers, which would
    // become huge indexes in the cast below.
    if (OwnRank() == GR_JOIN_REQUEST || !InRange(infoTabs, tabnum)) return;
    // A tab without such a node is passed over.
    if (const Ref<Node> mark = infoTabs[static_cast<size_t>(tabnum)]->GetNode().FindInTree(kNewMark)) {
        mark->SetActive(check);
    }
}

// --- Buttons ---

void UIGuildMain::ClickCreateGuildPage() {
    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    std::string penaltyEnd;
    if (MyCharacter::Level() < rules.guildCreateLimitLevel) {
        return CommonUtil::OpenWarningMsg(kCreateLevel, rules.guildCreateLimitLevel, false);
    }
    // The cost is raised to at least 0 before the cast; a cost of -1 would otherwise turn into the
    // largest 64-bit number, and nobody could afford it.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(rules.guildCreateCost, 0))) {
        return CommonUtil::OpenWarningMsg(kCreateGold, CommonUtil::ConvertValueStringFormat(rules.guildCreateCost),
                                          false);
    }
    if (IsPenalised(penaltyEnd)) return CommonUtil::OpenWarningMsg(kPenalty, penaltyEnd, false);
    beginningPage->SetActive(false);
    createPage->SetActive(true);
}

void UIGuildMain::ClickJoinGuildPage() {
    beginningPage->SetActive(false);
    joinPage->SetActive(true);
}

void UIGuildMain::SetTabInfo(const std::string& tabName) {
    // SwitchTab is given curTabNum along with the name, and setTabData uses the number as it
    // stands after the call. If no switch is reported, nothing is redrawn.
    if (SwitchTab(infoTabs, curTabNum, tabName)) setTabData(curTabNum);
}

void UIGuildMain::clickGuildInfoNoice() {
    infoTextMode = 0;
    ShowInfoText();
}

void UIGuildMain::clickGuildInfoIntorduce() {
    infoTextMode = 1;
    ShowInfoText();
}

// Sends the field's text as the introduction in mode 1 and as the notice otherwise. A refused text
// stays in the field, so the player can correct it.
void UIGuildMain::sendGuildText() {
    const std::string text = infoTextInput->Text();
    if (!BWFManager::instance->IsUseWord(text)) return CommonUtil::OpenWarningMsg(kFilteredWord);
    // 255 units pass and 256 are refused. A Hangul syllable counts as one unit, a character
    // outside the basic plane, such as most emoji, as two.
    if (Utf16Length(text) > kTextLimit) return CommonUtil::OpenWarningMsg(kTextTooLong);
    if (infoTextMode == 1) return Network_Send::instance->C2G_Guild_Introduction(text);
    Network_Send::instance->C2G_Guild_Notice(text);
}

// Opens the question that fits the rank. A master can only dismiss, and only when alone: with a
// MemberCount of 2 the warning appears, with 1 the question. The boxes receive the next step as a
// method name and this node.
void UIGuildMain::clickGuildLeave() {
    const Shared<GuildMember> own = OwnRecord();
    const Shared<GuildData> guild = OwnGuild();
    if (!own || !guild) return;
    if (own->Rank >= GR_MASTER) {
        if (guild->MemberCount > 1) return CommonUtil::OpenWarningMsg(kMasterWithMembers);
        return UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kDismissQuestion), "guildDismiss", &GetNode(),
                                            BoxType::GUILD_DISMISS, "길드 해산");
    }
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kLeaveQuestion), "guildLeave", &GetNode(),
                                 BoxType::GUILD_LEAVE, "길드 탈퇴");
}

// Second step of a dismissal, after the question is accepted. The field is emptied so that a word
// typed earlier cannot confirm this time.
void UIGuildMain::guildDismiss() {
    DismissPopupUiInput->SetText("");
    DismissPopup->SetActive(true);
}

void UIGuildMain::guildLeave() {
    Network_Send::instance->C2G_Guild_Quit();
}

void UIGuildMain::sendDisMiss() {
    // The comparison is exact, so an extra space fails too. On a mismatch the box stays open for
    // another try.
    if (DismissPopupUiInput->Text() != kDismissWord) return CommonUtil::OpenWarningMsg(kMismatch);
    Network_Send::instance->C2G_Guild_Dismiss();
    DismissPopup->SetActive(false);
}

void UIGuildMain::closeDismissPopup() {
    DismissPopup->SetActive(false);
}

void UIGuildMain::SetJoinBit() {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild || !IsMaster()) return;
    // The exclusive or flips this one flag and keeps the others, as the request carries the whole
    // set. If the flag were worth 4, a value of 5 would be sent as 1, and 1 as 5.
    Network_Send::instance->C2G_Guild_Info_Bit(guild->InfoBit ^ GIF_AUTO_JOIN);
}

void UIGuildMain::clickChangeMark() {
    if (OwnRank() != GR_MASTER) return;
    markchangePage->SetActive(true);
    // Hiding the information page also stops the refreshes that test it, such as those of the
    // member and rank lists, while the mark is edited.
    infoPage->SetActive(false);
}

void UIGuildMain::clickGuildInfoDonation() {
    infoPopupDonation->SetActive(true);
}

// Once a day; the answer says what it brought.
void UIGuildMain::clickGuildInfoAttendance() {
    const Shared<GuildMember> own = OwnRecord();
    if (!own) return;
    // A non-zero value means that today's attendance is already taken, so no request is sent.
    if (own->Attendance != 0) return CommonUtil::OpenWarningMsg(kAttendedToday);
    Network_Send::instance->C2G_Guild_Attendance();
}

void UIGuildMain::clickGuildInfoStore() {
    UIGameMenu::instance->OpenMenu(UI_TYPE::GUILDSTORE);
}

void UIGuildMain::OpenGuildRaid() {
    guildRaidRoot->OpenRaidWindow();
}

void UIGuildMain::SetRaidRankingActive(bool isActive) {
    raidRankingObj->SetActive(isActive);
}

void UIGuildMain::clickGuildInfoStorage() {
    CommonUtil::OpenWarningMsg(kNotOpen);
}

void UIGuildMain::clickGuildInfoAchieve() {
    CommonUtil::OpenWarningMsg(kNotOpen);
}

void UIGuildMain::OpenHistory() {
    CommonUtil::OpenWarningMsg(kNotOpen);
}

void UIGuildMain::clickGuildRaid() {
    Network_Send::instance->C2G_Teleport(kGuildRaidTeleport, true);
}

bool UIGuildMain::IsShowingJoinPage() const {
    // Both nodes are tested because openinfopage hides only the root; the join page's own state
    // can still be active below it.
    return beginningRoot->ActiveSelf() && joinPage->ActiveSelf();
}

bool UIGuildMain::IsShowingMemberPage() const {
    // The list may be active in its own right while the page around it is hidden, as during mark
    // editing, so the page is tested as well.
    return infoPage->ActiveSelf() && memberList->GetNode().Active();
}

bool UIGuildMain::IsShowingMarkEditor() const {
    return markchangePage->ActiveSelf();
}

// --- Steps ---

void UIGuildMain::setTabData(int tabnum) {
    const Shared<GuildData> guild = OwnGuild();
    if (!guild) return;
    if (tabnum == kInfoTab) {
        const Shared<GuildMember> own = OwnRecord();
        // The field is switched before ShowInfoText runs, since a field that is still inactive
        // would not receive the text. Without an own record editing is off.
        SetTextEditable(own && own->Rank > GR_HEAD_KNIGHT);
        // The information tab starts with the notice, whichever text was shown before.
        infoTextMode = 0;
        ShowInfoText();
        const GuildManager::Members weekly = GuildManager::instance->GetWeeklyRankMembers();
        // Rows are hidden first, so those beyond the list show no member from an earlier week.
        // With 5 rows and 3 members, rows 0 to 2 are filled and 3 and 4 stay hidden; members
        // beyond the last row are left out.
        for (size_t i = 0; i < contributionRankitems.size(); ++i) {
            contributionRankitems[i]->SetActive(false);
            if (i < weekly.size()) contributionRankitems[i]->setData(*weekly[i]);
        }
        weeklyEmptyLabel->SetActive(weekly.empty());
    }
    // Reached for each tab number, not just the information tab: opening a tab counts as having
    // seen its news.
    GuildManager::instance->newinfoGuild(tabnum, false);
}

void UIGuildMain::ShowInfoText() {
    // The buttons are set before the guild is checked, so the selection follows infoTextMode even
    // without a guild.
    for (size_t mode = 0; mode < infoTextTabs.size(); ++mode) {
        if (static_cast<int>(mode) == infoTextMode) {
            infoTextTabs[mode]->Active();
        } else {
            infoTextTabs[mode]->NonActive();
        }
    }
    const Shared<GuildData> guild = OwnGuild();
    if (!guild) return;
    // A reference into the guild's record, which the local pointer keeps alive until the method
    // ends.
    const std::string& text = infoTextMode == 1 ? guild->Introduction : guild->Notice;
    infoTabNoticeLabel->SetText(text);
    infoTextEmptyLabel->SetText(infoTextMode == 1 ? "등록된 길드 소개가 없습니다." : "등록된 공지가 없습니다.");
    infoTextEmptyLabel->SetActive(text.empty());
    // Replaces what stands in the field, including text typed but not sent. A hidden field is
    // skipped and is filled by the next call after it is activated.
    if (infoTextEditor->ActiveSelf()) infoTextInput->SetText(text);
}

void UIGuildMain::SetTextEditable(bool isEditable) {
    infoTextEditor->SetActive(isEditable);
}

// True for a full member. An applicant may have both a guild and a record, so the rank has to be
// tested too.
bool UIGuildMain::IsMemberAboveApplicant() const {
    const Shared<GuildMember> own = OwnRecord();
    return OwnGuild() && own && own->Rank != GR_JOIN_REQUEST;
}

bool UIGuildMain::IsMaster() const {
    return OwnRank() == GR_MASTER;
}

}  // namespace halcyra
