/*
 * Shows guild members and applicants as sorted rows and lets the guild master act on one selected
 * row. A tap passes the row's own checks and reaches selecitem, which moves the check and the
 * button bar. The actions then look the member up again through Selected(), ask for confirmation
 * where needed, and send the request from a second method that the message box calls by name. The
 * selection is held both as a row, currSelectitem, and as a player id, oldPID, so that it can be
 * restored after SetList fills the rows anew.
 */
#include "ui/screens/guild/ui_guild_member_list.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_string_check.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using BoxType = UIMessageBox_TwoButton::TwoButtonType;

// The question texts take the member's name as their argument; the last two are shown as plain
// warnings.
enum Message : int {
    kAcceptQuestion = 20104,
    kRefuseQuestion = 20105,
    kExpelQuestion = 20106,
    kHandOverQuestion = 20116,
    kSameRank = 20117,
    kRaidOpen = 20160,
};

// The values are the names of the popup's buttons, which reach clickAuthorityBtn as text: "2"
// parses to kKnight.
enum AuthorityButton : int { kHandOver = 0, kHeadKnight = 1, kKnight = 2 };
// The authority popup's grade buttons by name, with the grade that each gives.
constexpr std::pair<std::string_view, int> kGradeButtons[] = {{"2", GR_KNIGHT}, {"1", GR_HEAD_KNIGHT}};

// Member actions first, then applicant actions.
constexpr size_t kMemberButtons[] = {0, 1};
// Both lists hold positions in masterBtns, so the order of the buttons in that field decides which
// action belongs to whom.
constexpr size_t kApplicantButtons[] = {2, 3};

constexpr Color kWaiting = kWhite;
constexpr Color kOnline = Color::FromRgb(0x3CDC5A);
constexpr Color kOffline = Color::FromRgb(0xFF4B4B);

// How long ago, in the words of the member list.
std::string SinceLogout(double seconds) {
    // The limits must rise, since the first one above the elapsed time wins: 4000 seconds is past
    // 3600 but below 10800 and reads "3시간 미만", and exactly 600 already falls to the second step.
    // From 604800 seconds on, no step matches and the last text is used.
    struct Step {
        double below;
        const char* text;
    };
    static constexpr Step kSteps[] = {{600, "10분 미만"},  {3600, "1시간 미만"}, {10800, "3시간 미만"},
                                      {86400, "1일 미만"}, {172800, "1일"},      {259200, "2일"},
                                      {345600, "3일"},     {604800, "7일 미만"}};
    for (const Step& step : kSteps) {
        if (seconds < step.below) return step.text;
    }
    return "7일이상";
}

// Applicants sit in the same guild list as members, and this rank alone tells them apart.
bool IsApplicant(const GuildMember& member) {
    return member.Rank == GR_JOIN_REQUEST;
}

bool RaidIsOpen() {
    const Shared<PlayerData> player = LocalPlayer();
    return player && player->CehckOpenGuildRaidData();
}

}  // namespace

HALCYRA_COMPONENT(UIGuildMemberListItem);
HALCYRA_COMPONENT(UIGuildMemberList);

void UIGuildMemberListItem::Describe(Type<UIGuildMemberListItem>& type) {
    type.Base<TouchEffects<>>();
    type.Field("rankLabel", &UIGuildMemberListItem::rankLabel);
    type.Field("rankicon", &UIGuildMemberListItem::rankicon);
    type.Field("levelLabel", &UIGuildMemberListItem::levelLabel);
    type.Field("nameLabel", &UIGuildMemberListItem::nameLabel);
    type.Field("pointLabel", &UIGuildMemberListItem::pointLabel);
    type.Field("connectLabel", &UIGuildMemberListItem::connectLabel);
    type.Field("checkBox", &UIGuildMemberListItem::checkBox);
    type.Field("attendanceObj", &UIGuildMemberListItem::attendanceObj);
    type.Field("revengeCountLabel", &UIGuildMemberListItem::revengeCountLabel);
    type.Method("clickitem", &UIGuildMemberListItem::clickitem);
}

// Fills the row and copies the id, name and rank out of the record. The copied id is what later
// finds the row and its member again.
void UIGuildMemberListItem::SetData(const Shared<GuildMember>& member) {
    checkBox->SetActive(false);
    switch (member->Rank) {
        case GR_HEAD_KNIGHT:
            rankLabel->SetText("기사단장");
            rankicon->SetSprite("headknight");
            break;
        case GR_MASTER:
            rankLabel->SetText("길드 마스터");
            rankicon->SetSprite("guildmaster icon_001");
            break;
        // Rows can be filled more than once, so the label and the icon are overwritten with a
        // blank here too. Otherwise a former master's row would keep the old title.
        default:
            rankLabel->SetText(member->Rank == GR_KNIGHT ? "기사단원" : " ");
            rankicon->SetSprite(" ");
            break;
    }
    levelLabel->SetText("Lv." + std::to_string(member->Level) + " " + CommonUtil::GetClassName(member->Class));
    nameLabel->SetText(member->Name);
    pointLabel->SetText("기여도 " + CommonUtil::ConvertValueStringFormat(member->GiveExpTotal));
    if (IsApplicant(*member)) {
        connectLabel->SetText("길드가입 대기중");
        connectLabel->SetColor(kWaiting);
    } else if (member->Login() == 1) {
        connectLabel->SetText("접속중");
        connectLabel->SetColor(kOnline);
    } else if (member->Login() == 0) {
        // The time away is measured by the server's clock, not the device's.
        const DateTime now = HalcyraManager::instance ? HalcyraManager::instance->GetServerDateTime() : DateTime();
        const DateTime logout = CommonUtil::convertServerLongTypeTime(member->LogoutTime);
        connectLabel->SetText(SinceLogout((now - logout).TotalSeconds()));
        connectLabel->SetColor(kOffline);
    }
    attendanceObj->SetActive(member->Attendance == 1);
    revengeCountLabel->SetText("복수성공 " + CommonUtil::ConvertValueStringFormat(member->revengeCount));
    member_PID = member->PID;
    member_Name = member->Name;
    member_Rank = member->Rank;
}

// Only the guild master can select, and not the master's own row. SetList restores a selection
// through this method as well, so a player who is no longer master gets no button bar back.
void UIGuildMemberListItem::clickitem() {
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<GuildMember> own = GuildManager::instance->PlayerGuildMemberData;
    if (!player || !own || member_PID == player->nPID || own->Rank != GR_MASTER) return;
    if (!UIGuildMain::instance || !UIGuildMain::instance->IsShowingMemberPage()) return;
    UIGuildMain::instance->memberList->selecitem(this);
}

void UIGuildMemberList::Describe(Type<UIGuildMemberList>& type) {
    type.Base<TouchEffects<>>();
    type.Field("listRoot", &UIGuildMemberList::listRoot);
    type.Field("scrollView", &UIGuildMemberList::scrollView);
    type.Field("btnRoot", &UIGuildMemberList::btnRoot);
    type.Field("masterBtns", &UIGuildMemberList::masterBtns);
    type.Field("gradesetPopupObj", &UIGuildMemberList::gradesetPopupObj);
    type.Method("clickMemberGradeSet", &UIGuildMemberList::clickMemberGradeSet);
    type.Method("clickAuthorityBtn", &UIGuildMemberList::clickAuthorityBtn);
    type.Method("closeAuthorityPopup", &UIGuildMemberList::closeAuthorityPopup);
    type.Method("masterChange", &UIGuildMemberList::masterChange);
    type.Method("clickGuildBan", &UIGuildMemberList::clickGuildBan);
    type.Method("sendGuildBan", &UIGuildMemberList::sendGuildBan);
    type.Method("clickGuildAccept", &UIGuildMemberList::clickGuildAccept);
    type.Method("sendGuildAccept", &UIGuildMemberList::sendGuildAccept);
    type.Method("clickGuildRefuse", &UIGuildMemberList::clickGuildRefuse);
    type.Method("sendGuildRefuse", &UIGuildMemberList::sendGuildRefuse);
}

// Sorts a list of the guild's members, fills the rows from it, then selects the earlier member
// again if a row still shows that player.
void UIGuildMemberList::SetList() {
    GuildManager::Members members = GuildManager::instance->playerGuildMemberList.Values();
    // Applicants come first, and within each group the higher contribution leads. Rank does not
    // order members among themselves: an applicant with 0 stands above a knight with 500, who
    // stands above a master with 300. Equal contributions keep the order they came in.
    std::ranges::stable_sort(members, [](const auto& a, const auto& b) {
        if (a->Rank != b->Rank && (IsApplicant(*a) || IsApplicant(*b))) return IsApplicant(*a);
        return a->GiveExpTotal > b->GiveExpTotal;
    });
    // The bar is a sibling of the rows in the grid, so it leaves its old place before they are
    // filled.
    HideButtons();
    memberitemList.Show(members, &UIGuildMemberListItem::SetData);
    listRoot->RepositionAndRewind();
    scrollView->ResetPosition();
    // This has to be cleared before the tap below. If the same row object showed the same member
    // again, selecitem would take the tap as a second one and unselect it.
    currSelectitem = nullptr;
    // Zero means that no member was picked yet. Unselecting a row does not reset the id, so the
    // last picked member is selected again on the next fill.
    if (oldPID == 0) {
        gradesetPopupObj->SetActive(false);
    } else if (const auto row = memberitemList.Find(&UIGuildMemberListItem::member_PID, oldPID)) {
        row->clickitem();
    }
}

// Refills one row in place, without sorting again, and does nothing unless both the row and the
// record exist.
void UIGuildMemberList::RefreshMember(int pid) {
    const auto row = memberitemList.Find(&UIGuildMemberListItem::member_PID, pid);
    const Shared<GuildMember> member = GuildManager::instance->playerGuildMemberList.Get(pid);
    if (row && member) row->SetData(member);
}

// A tap on the selected row unselects it; a tap on another row moves the check and the bar there.
void UIGuildMemberList::selecitem(const Ref<UIGuildMemberListItem>& item) {
    if (currSelectitem == item) {
        currSelectitem = nullptr;
        item->checkBox->SetActive(false);
        HideButtons();
        listRoot->Reposition();
        return;
    }
    if (currSelectitem) currSelectitem->checkBox->SetActive(false);
    currSelectitem = item;
    oldPID = item->member_PID;
    item->checkBox->SetActive(true);
    // Selected() reads currSelectitem, so this has to follow the assignment above.
    const Shared<GuildMember> member = Selected();
    const bool isApplicant = member && IsApplicant(*member);
    for (size_t i = 0; i < masterBtns.size(); ++i) {
        const auto& shown = isApplicant ? kApplicantButtons : kMemberButtons;
        // An applicant gets buttons 2 and 3 and anyone else buttons 0 and 1.
        masterBtns[i]->SetActive(std::ranges::find(shown, i) != std::end(shown));
    }
    // The bar takes the slot under the selected row, and the rows below move down one.
    btnRoot->SetActive(true);
    const int below = item->GetNode().SiblingIndex();
    // Moving the bar first takes it out of the order, which shifts later siblings up by one. With
    // the bar at 6 and the row at 2, it goes to 3. With the bar at 1 and the row at 4, the row
    // slides to 3, so index 4 is already the slot under it.
    btnRoot->SetSiblingIndex(btnRoot->SiblingIndex() < below ? below : below + 1);
    listRoot->Reposition();
}

// Marks the grade the member holds now, then opens the popup. With no member selected, both marks
// go off.
void UIGuildMemberList::clickMemberGradeSet() {
    const Shared<GuildMember> member = Selected();
    for (const auto& [button, rank] : kGradeButtons) {
        const Ref<Node> found = gradesetPopupObj->FindInTree(button);
        if (const Ref<Node> mark = found ? found->Find("Current") : nullptr)
            mark->SetActive(member && member->Rank == rank);
    }
    gradesetPopupObj->SetActive(true);
    UIGameMenu::PushPopup(gradesetPopupObj);
}

void UIGuildMemberList::clickAuthorityBtn(const std::string& name) {
    // The popup closes first, so it is gone whichever way the method ends, also when the name is
    // not a number.
    gradesetPopupObj->SetActive(false);
    const Shared<GuildMember> member = Selected();
    const std::optional<int> choice = ParseNumber<int>(name);
    if (!member || !choice) return;
    switch (*choice) {
        case kKnight:
            // A grade the member already has brings a warning and sends nothing.
            if (member->Rank == GR_KNIGHT) return CommonUtil::OpenWarningMsg(kSameRank);
            return Network_Send::instance->C2G_Guild_Authority(member->PID, GR_KNIGHT);
        case kHeadKnight:
            if (member->Rank == GR_HEAD_KNIGHT) return CommonUtil::OpenWarningMsg(kSameRank);
            return Network_Send::instance->C2G_Guild_Authority(member->PID, GR_HEAD_KNIGHT);
        case kHandOver:
            // Handing over the guild is only asked here; the box calls "masterChange" on this
            // node. The callback names must match those registered in Describe.
            return UIMessageBox_StringCheck::Open("길드 위임",
                                                  CommonUtil::GetSystemStr(kHandOverQuestion, member->Name),
                                                  "masterChange", &GetNode(), "위임");
        default: return;
    }
}

void UIGuildMemberList::closeAuthorityPopup() {
    gradesetPopupObj->SetActive(false);
}

// The selection is read again on confirmation, so the request names the member selected at that
// moment, and nothing is sent if there is none.
void UIGuildMemberList::masterChange() {
    if (const Shared<GuildMember> member = Selected())
        Network_Send::instance->C2G_Guild_Authority(member->PID, GR_MASTER);
}

void UIGuildMemberList::clickGuildBan() {
    const Shared<GuildMember> member = Selected();
    if (!member) return;
    if (RaidIsOpen()) return CommonUtil::OpenWarningMsg(kRaidOpen);
    UIMessageBox_StringCheck::Open("길드원 추방", CommonUtil::GetSystemStr(kExpelQuestion, member->Name),
                                   "sendGuildBan", &GetNode(), "추방");
}

void UIGuildMemberList::sendGuildBan() {
    // Checked a second time, because a raid may have opened while the question was on screen.
    if (RaidIsOpen()) return CommonUtil::OpenWarningMsg(kRaidOpen);
    if (const Shared<GuildMember> member = Selected()) Network_Send::instance->C2G_Guild_Purge(member->PID);
}

void UIGuildMemberList::clickGuildAccept() {
    if (const Shared<GuildMember> member = Selected()) {
        UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kAcceptQuestion, member->Name), "sendGuildAccept",
                                     &GetNode(), BoxType::GUILD_ACCEPT, "길드 가입 수락");
    }
}

void UIGuildMemberList::sendGuildAccept() {
    // The record is looked up again, so an applicant who dropped off the list meanwhile causes no
    // request.
    if (const Shared<GuildMember> member = Selected()) Network_Send::instance->C2G_Guild_Join_Accept(member->PID);
}

void UIGuildMemberList::clickGuildRefuse() {
    if (const Shared<GuildMember> member = Selected()) {
        UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kRefuseQuestion, member->Name), "sendGuildRefuse",
                                     &GetNode(), BoxType::GUILD_ACCEPT, "길드 가입 거절");
    }
}

void UIGuildMemberList::sendGuildRefuse() {
    // Refusing an applicant sends the same request as expelling a member, but without the raid
    // check.
    if (const Shared<GuildMember> member = Selected()) Network_Send::instance->C2G_Guild_Purge(member->PID);
}

// --- Steps ---

void UIGuildMemberList::HideButtons() {
    btnRoot->SetActive(false);
    // As the last child, the hidden bar lies behind all the rows in the sibling order.
    btnRoot->SetSiblingIndex(listRoot->GetNode().ChildCount() - 1);
}

// Goes by player id into the guild's current list, not by the row's copies, so it gives null once
// the member has left that list.
Shared<GuildMember> UIGuildMemberList::Selected() const {
    if (!currSelectitem) return nullptr;
    return GuildManager::instance->playerGuildMemberList.Get(currSelectitem->member_PID);
}

}  // namespace halcyra
