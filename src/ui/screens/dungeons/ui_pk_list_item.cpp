/*
 * Fills one row of the PK list from a BlackListMember and turns its buttons into requests. SetData
 * has to run first, since the click handlers work from the O_PID, win and pkTime that it stores.
 * The main button hands the opponent to UIPvp, which opens the taunt or the revenge popup. The
 * guild revenge button takes another path: checks against GuildManager, then a two-button box,
 * then SendRevenge, which sends the request.
 */
#include "ui/screens/dungeons/ui_pk_list_item.h"

#include <array>

#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/screens/dungeons/ui_pvp.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kTauntMinutesColumn = 6;
constexpr int kTauntTooLateText = 20060;
constexpr int kRevengeListFullText = 20172;
constexpr int kOwnGuildText = 20177;
constexpr int kAlreadyListedText = 20165;
constexpr int kAskRevengeText = 20164;
constexpr std::array<std::string_view, 5> kClassPictures{"PK_character_Pala", "PK_character_lan", "PK_character_Edge",
                                                         "PK_character_gun", "PK_character_Soul"};

// "1시간 30분 " for 90 minutes; each part only when it is there.
std::string HoursAndMinutes(int minutes) {
    // 0 minutes gives an empty text, 60 gives the hour part alone and 45 the minute part alone.
    std::string text;
    if (minutes >= 60) text += std::to_string(minutes / 60) + "시간 ";
    if (minutes % 60 > 0) text += std::to_string(minutes % 60) + "분 ";
    return text;
}

}  // namespace

HALCYRA_COMPONENT(UIPKListItem);

void UIPKListItem::Describe(Type<UIPKListItem>& type) {
    type.Field("Bg", &UIPKListItem::Bg);
    type.Field("CharIcon", &UIPKListItem::CharIcon);
    type.Field("winIcon", &UIPKListItem::winIcon);
    type.Field("guildIcon", &UIPKListItem::guildIcon);
    type.Field("btnIcon", &UIPKListItem::btnIcon);
    type.Field("nameLabel", &UIPKListItem::nameLabel);
    type.Field("timeLabel", &UIPKListItem::timeLabel);
    type.Field("GuildRevengeBtn", &UIPKListItem::GuildRevengeBtn);
    type.Method("ClickTauntBtn", &UIPKListItem::ClickTauntBtn);
    type.Method("Request_Guild_Revenge", &UIPKListItem::Request_Guild_Revenge);
    // The confirmation box refers to this method by its name as a string, so the name here and the
    // one in Request_Guild_Revenge have to stay equal.
    type.Method("SendRevenge", &UIPKListItem::SendRevenge);
}

void UIPKListItem::SetData(const BlackListMember& member) {
    // The sprite name set in the layout is read once, on the first call, because the SetSprite
    // below may replace it and a later member with a guild mark needs it back.
    if (guildMarkSprite_.empty()) guildMarkSprite_ = guildIcon->SpriteName();
    O_PID = member.PID;
    memberData = member;
    win = member.Win;
    guildIcon->SetSprite(member.GuildMark == 0 ? "" : guildMarkSprite_);
    const bool isKill = win == 1;
    Bg->SetSprite(isKill ? "PK_list01" : "PK_list02");
    btnIcon->SetSprite(isKill ? "btn_PK_taunt" : "btn_PK_angry");
    winIcon->SetSprite(isKill ? "PK_icon_kill" : "PK_icon_death");
    const Shared<PlayerData> player = LocalPlayer();
    // A guild request needs a death row and real membership: a GID of 0 or a rank of
    // GR_JOIN_REQUEST hides the button.
    GuildRevengeBtn->SetActive(!isKill && player && player->GID != 0 && player->G_Rank != GR_JOIN_REQUEST);
    nameLabel->SetText(member.Name);
    pkTime = CommonUtil::convertServerLongTypeTime(member.PK_Time);
    // Written as the mail and the account pages write their dates.
    timeLabel->SetText(pkTime.ToString("yyyy/MM/dd\nH:mm:ss"));
    // Classes 0 to 4 have a picture; a higher one leaves the icon as it was instead of reading
    // past the array.
    if (member.Class < kClassPictures.size()) CharIcon->SetSprite(kClassPictures[member.Class]);
}

// The kill's time is on the server's clock, so the time since is measured on it too.
void UIPKListItem::ClickTauntBtn() {
    if (!UIPvp::instance) return;
    if (win != 1) return UIPvp::instance->OpenRevengeWindow(O_PID);
    const auto constants = GetTable<XML_GameData_Table>()->FindConstant("gct_general_1");
    // Without the constants row the limit is 0, so the taunt is refused once any time has passed
    // since the kill.
    const int limit = constants ? constants->Value(kTauntMinutesColumn) : 0;
    const double minutes = (HalcyraManager::instance->GetServerDateTime() - pkTime).TotalMinutes();
    // With a limit of 90, a kill 90.0 minutes old can still be taunted, while one 90.5 minutes old
    // gets the warning with the limit spelled out.
    if (minutes > limit) return CommonUtil::OpenWarningMsg(kTauntTooLateText, HoursAndMinutes(limit), false);
    UIPvp::instance->OpenTauntWindow(O_PID);
}

void UIPKListItem::Request_Guild_Revenge() {
    const GuildManager& guild = *GuildManager::instance;
    if (std::ssize(guild.GuildRevengeList) >= HalcyraManager::instance->gameData.pkp_Revenge_Max_MemberCount) {
        return CommonUtil::OpenWarningMsg(kRevengeListFullText);
    }
    if (guild.CheckMyGuildMember(O_PID)) return CommonUtil::OpenWarningMsg(kOwnGuildText);
    if (guild.CheckRevengeMember(O_PID)) return CommonUtil::OpenWarningMsg(kAlreadyListedText);
    // Kept apart from O_PID, as SetData can put another member into this row while the box is
    // open.
    revengeAskedFor_ = O_PID;
    UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kAskRevengeText, memberData.Name), "SendRevenge", GetNode(),
                                 UIMessageBox_TwoButton::TwoButtonType::OK, "길드 복수");
}

void UIPKListItem::SendRevenge() {
    if (revengeAskedFor_ == 0) return;
    Network_Send::instance->C2G_PK_Revenge_Insert_Request(revengeAskedFor_);
    // Cleared so that a second answer sends nothing until the question has been asked again.
    revengeAskedFor_ = 0;
}

}  // namespace halcyra
