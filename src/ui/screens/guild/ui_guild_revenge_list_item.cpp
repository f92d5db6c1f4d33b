/*
 * Shows one revenge target with its countdown and offers the action that fits its state. SetMember
 * stores the entry and turns on one of three controls: accept, teleport, or the mark of another
 * member's accept. Accepting goes from RequestAccpet through a message box to SendAccept, which
 * sends the request. A teleport is only checked here; the popup of UIGuildRevengeList asks for it
 * and sends it. Limits and cost come from the manager's game data.
 */
#include "ui/screens/guild/ui_guild_revenge_list_item.h"

#include <array>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/screens/guild/ui_guild_revenge_list.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kNoAcceptsLeftText = 20171;
constexpr int kOwnNameText = 20176;
constexpr int kAskAcceptText = 20169;
constexpr int kNoTeleportsLeftText = 20166;
constexpr int kNoRedDiamondsText = 5002;
// Indexed by the entry's Class, so the order is fixed: Class 0 shows "job_paladin". SetMember
// leaves the icon as it was for a class outside the five.
constexpr std::array<std::string_view, 5> kClassIcons{"job_paladin", "job_lancer", "job_edge", "job_gunner",
                                                      "job_soul"};

const GameDataInfo& Rules() {
    return HalcyraManager::instance->gameData;
}

}  // namespace

HALCYRA_COMPONENT(UIGuildRevengeList_Item);

void UIGuildRevengeList_Item::Describe(Type<UIGuildRevengeList_Item>& type) {
    type.Field("levelLabel", &UIGuildRevengeList_Item::levelLabel);
    type.Field("classicon", &UIGuildRevengeList_Item::classicon);
    type.Field("nameLabel", &UIGuildRevengeList_Item::nameLabel);
    type.Field("timeLabel", &UIGuildRevengeList_Item::timeLabel);
    type.Field("accepterNameLabel", &UIGuildRevengeList_Item::accepterNameLabel);
    type.Field("accpetBtn", &UIGuildRevengeList_Item::accpetBtn);
    type.Field("revengeBtn", &UIGuildRevengeList_Item::revengeBtn);
    type.Field("otherRevenge", &UIGuildRevengeList_Item::otherRevenge);
    type.Method("RequestAccpet", &UIGuildRevengeList_Item::RequestAccpet);
    type.Method("SendAccept", &UIGuildRevengeList_Item::SendAccept);
    type.Method("RequestRevengeTel", &UIGuildRevengeList_Item::RequestRevengeTel);
}

void UIGuildRevengeList_Item::SetMember(const Shared<GuildRevengeMember>& data) {
    memberData = data;
    levelLabel->SetText(Format("Lv.{0}", data->Level));
    if (data->Class < kClassIcons.size()) classicon->SetSprite(kClassIcons[data->Class]);
    nameLabel->SetText(data->Name);
    const Shared<PlayerData> player = LocalPlayer();
    const bool isNobodys = data->Request_Name.empty();
    // Without a local player an accepted entry counts as another member's, as it does when the
    // list sorts by status.
    const bool isMine = !isNobodys && player && data->Request_Name == player->szName;
    accepterNameLabel->SetText(data->Request_Name);
    accpetBtn->SetActive(isNobodys);
    revengeBtn->SetActive(isMine);
    otherRevenge->SetActive(!isNobodys && !isMine);
    // Draws the time at once, so a row given a new entry does not show the old one's time until
    // the next update.
    Update();
}

// Hours count the whole days too: a day and two hours is 26.
void UIGuildRevengeList_Item::Update() {
    if (!memberData) return;
    const DateTime now = HalcyraManager::instance->GetServerDateTime();
    // Returns before the subtraction, so the time left is never negative. The row itself stays
    // until the list removes it.
    if (now >= memberData->expired_time) return timeLabel->SetText("00:00:00");
    const TimeSpan left = memberData->expired_time - now;
    const auto seconds = static_cast<int64_t>(left.TotalSeconds());
    // 93784 seconds give "26:03:04". Fractions are dropped, so the last part of a second already
    // reads "00:00:00".
    timeLabel->SetText(Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void UIGuildRevengeList_Item::RequestAccpet() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !memberData) return;
    // The same difference that the list's count label shows: the request stops here when that
    // label reads 0.
    if (Rules().pkp_revenge_accept_max_count - player->pkp_revenge_accept_count < 1) {
        return CommonUtil::OpenWarningMsg(kNoAcceptsLeftText);
    }
    if (memberData->Name == player->szName) return CommonUtil::OpenWarningMsg(kOwnNameText);
    // Stored before the box opens, since SendAccept takes its target from here and not from
    // memberData.
    acceptAskedFor_ = memberData->PID;
    // The box gets the method by name together with this row's node, so "SendAccept" has to match
    // the name given in Describe.
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kAskAcceptText, memberData->Name), "SendAccept", GetNode(),
                                 UIMessageBox_TwoButton::TwoButtonType::OK, "복수 수락");
}

// The row may have been drawn for another entry while the box was open: the target is the one it was asked about.
void UIGuildRevengeList_Item::SendAccept() {
    if (acceptAskedFor_ == 0) return;
    Network_Send::instance->C2G_PK_Revenge_Accept_Request(acceptAskedFor_);
    // 0 means that nothing is being asked, so a second call sends no second request.
    acceptAskedFor_ = 0;
}

void UIGuildRevengeList_Item::RequestRevengeTel() {
    if (!memberData) return;
    if (memberData->tel_count >= Rules().pkp_revenge_max_telcount)
        return CommonUtil::OpenWarningMsg(kNoTeleportsLeftText);
    // A negative cost is raised to 0 before the cast; as an unsigned number -1 would be larger
    // than any balance. A balance equal to the cost is enough.
    if (MyCharacter::Money(IMT_DIAMOND_RED) < static_cast<uint64_t>(std::max(Rules().pkp_revenge_cost, 0))) {
        return CommonUtil::OpenWarningMsg(kNoRedDiamondsText);
    }
    // Passes on the teleports already used, from which the popup works out how many are left.
    if (UIGuildRevengeList::instance) UIGuildRevengeList::instance->openPopup(memberData->PID, memberData->tel_count);
}

}  // namespace halcyra
