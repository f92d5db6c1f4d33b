/*
 * Sends the player's guild actions to the server. Each method starts a C2G_GUILD request with its
 * sub-code, appends its arguments in wire order and sends it. Inviting, asking to join, quitting,
 * purging and entering a raid first pass a condition and a text number to Refuse, and send nothing
 * when it returns true. No guild record is changed here; several of the sub-codes come back as
 * answers, and those handlers update the records.
 */
#include "net/features/etc_announcements.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/guild_protocols.h"
#include "world/guild/guild_manager.h"

namespace halcyra {
namespace {

// Each guarded request has its own text, handed to Refuse together with the condition.
constexpr int kSearchingForRaidText = 20157;
constexpr int kWarPurgeText = 40014;
constexpr int kWarQuitText = 40015;
constexpr int kWarInviteText = 40016;
constexpr int kWarJoinText = 40030;

// While a siege is prepared or fought, guilds keep their members.
bool IsCastleAtWar() {
    // Without castle data the answer is false, so the guarded requests go out.
    const Shared<CastleData> castle = GuildManager::instance->GetCastleData(GuildManager::kCastleID);
    return castle && (castle->state == CASTLE_STATE_WAR_READY || castle->state == CASTLE_STATE_WAR);
}

}  // namespace

void Network_Send::C2G_Guild_Invite(std::string_view targetName) {
    if (Refuse(IsCastleAtWar(), kWarInviteText)) return;
    Request(C2G_GUILD, GP_INVITE).String(targetName).Send();
}

void Network_Send::C2G_Guild_Join_Request(std::string_view guildName) {
    if (Refuse(IsCastleAtWar(), kWarJoinText)) return;
    Request(C2G_GUILD, GP_JOIN_REQUEST).String(guildName).Send();
}

void Network_Send::C2G_Guild_Quit() {
    if (Refuse(IsCastleAtWar(), kWarQuitText)) return;
    Request(C2G_GUILD, GP_QUIT).Send();
}

void Network_Send::C2G_Guild_Purge(int Target_PID) {
    if (Refuse(IsCastleAtWar(), kWarPurgeText)) return;
    Request(C2G_GUILD, GP_PURGE).Int32(Target_PID).Send();
}

void Network_Send::C2G_Guild_Enter_Raid(int guild_raid_index) {
    // The only guard here that does not depend on the castle: it holds back entry while a raid
    // search is running.
    if (Refuse(EtcAnnouncements::IsSearchingForRaid(), kSearchingForRaidText)) return;
    Request(C2G_GUILD, GP_ENTER_GUILD_RAID).Int32(guild_raid_index).Send();
}

void Network_Send::C2G_Guild_Create(std::string_view name) {
    Request(C2G_GUILD, GP_CREATE).String(name).Send();
}

// Both arguments are plain ints, so swapping them would still compile and send the wrong fields.
void Network_Send::C2G_Guild_Accept_Invite(int invite_PID, int Accept) {
    Request(C2G_GUILD, GP_ACCEPT_INVITE).Int32(invite_PID).Int32(Accept).Send();
}

void Network_Send::C2G_Guild_Join_Request_Cancel(std::string_view guildName) {
    Request(C2G_GUILD, GP_JOIN_REQUEST_CANCEL).String(guildName).Send();
}

void Network_Send::C2G_Guild_Join_Accept(int Target_PID) {
    Request(C2G_GUILD, GP_JOIN_ACCEPT).Int32(Target_PID).Send();
}

void Network_Send::C2G_Guild_Dismiss() {
    Request(C2G_GUILD, GP_DISMISS).Send();
}

void Network_Send::C2G_Guild_Info_Bit(int g_info_bit) {
    Request(C2G_GUILD, GP_INFO_BIT).Int32(g_info_bit).Send();
}

void Network_Send::C2G_Guild_Mark(int G_Mark) {
    Request(C2G_GUILD, GP_MARK).Int32(G_Mark).Send();
}

void Network_Send::C2G_Guild_Authority(int target_PID, int G_Rank) {
    Request(C2G_GUILD, GP_AUTHORITY).Int32(target_PID).Int32(G_Rank).Send();
}

void Network_Send::C2G_Guild_Notice(std::string_view text) {
    Request(C2G_GUILD, GP_NOTICE).String(text).Send();
}

void Network_Send::C2G_Guild_Introduction(std::string_view text) {
    Request(C2G_GUILD, GP_INTRODUCTION).String(text).Send();
}

void Network_Send::C2G_Guild_Request_Ranking_List() {
    Request(C2G_GUILD, GP_REQUEST_RANKING_LIST).Send();
}

void Network_Send::C2G_Guild_Request_Search(std::string_view G_Name) {
    Request(C2G_GUILD, GP_REQUEST_SERACH).String(G_Name).Send();
}

void Network_Send::C2G_Guild_Attendance() {
    Request(C2G_GUILD, GP_ATTENDANCE).Send();
}

// No chat line is written here; Donation sends it once the answer returns with this player's pid.
void Network_Send::C2G_Guild_Donation(int DonationType) {
    Request(C2G_GUILD, GP_DONATION).Int32(DonationType).Send();
}

void Network_Send::C2G_Guild_Buff_Upgrade(int buff_slot, int buff_level) {
    Request(C2G_GUILD, GP_BUFF_UPGRADE).Int32(buff_slot).Int32(buff_level).Send();
}

void Network_Send::C2G_Guild_Buff_Buy(int buff_slot, int buff_buy_type) {
    Request(C2G_GUILD, GP_BUY_BUFF).Int32(buff_slot).Int32(buff_buy_type).Send();
}

// The text that comes back is stored only for a guild in the ranking or search list, so one of
// those should hold the gid first.
void Network_Send::C2G_Guild_Request_Introduction(int gid) {
    Request(C2G_GUILD, GP_REQUEST_INTRODUCTION).Int32(gid).Send();
}

void Network_Send::C2G_Guild_Open_Raid(int guild_raid_index, int open_time) {
    Request(C2G_GUILD, GP_OPEN_GUILD_RAID).Int32(guild_raid_index).Int32(open_time).Send();
}

// The answer is kept only if rankingInfoList already has an entry for this raid.
void Network_Send::C2G_Guild_Request_Raid_Ranking(int raidIndex) {
    Request(C2G_GUILD, GP_REQUEST_GUILD_RAID_RANKING).Int32(raidIndex).Send();
}

}  // namespace halcyra
