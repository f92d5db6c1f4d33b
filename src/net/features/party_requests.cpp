/*
 * Sends the party requests. Inviting, recalling the members and going to a member can be refused
 * on the client, with a text and without sending anything; the others go out unchecked. Recalling
 * and going to a member also start the party teleport cooldown. The party list is not changed
 * here, since the answers do that.
 */
#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "net/features/etc_announcements.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/social_protocols.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kSearchingForRaidText = 20073;
constexpr int kSiegeInviteText = 40011;
constexpr int kSiegeGoToMemberText = 40026;
constexpr int kSiegeRecallText = 40028;

// The guild list is keyed by player id, not by name, so this goes through the entries until one
// has exactly this name.
bool IsGuildMate(std::string_view name) {
    return std::ranges::any_of(GuildManager::instance->playerGuildMemberList,
                               [name](const auto& entry) { return entry.second->Name == name; });
}

// The cooldown length comes from the game data. Without a local player there is nothing to set.
void StartPartyTeleportCoolDown() {
    if (!LocalPlayer()) return;
    LocalPlayer()->partyTelCoolTime = static_cast<float>(HalcyraManager::instance->gameData.PartTelCoolTime);
}

}  // namespace

// True means that the request was sent, not that the other player accepted. False means that
// nothing was sent.
bool Network_Send::C2G_Party_Invite(std::string_view name) {
    if (Refuse(EtcAnnouncements::IsSearchingForRaid(), kSearchingForRaidText)) return false;
    // While isPlayingCastle is set, only guild mates can be invited. Outside of it the name is not
    // looked up at all.
    if (Refuse(GuildManager::instance->isPlayingCastle && !IsGuildMate(name), kSiegeInviteText)) return false;
    Request(C2G_PARTY, PP_INVITE).String(name).Send();
    return true;
}

bool Network_Send::C2G_Party_ReCallMeMember(int leader_oid) {
    if (Refuse(GuildManager::instance->isPlayingCastle, kSiegeRecallText)) return false;
    Request(C2G_PARTY, PP_RECALL_MEMBER).Int32(leader_oid).Send();
    // Starts on sending, without waiting for an answer. A refused call has returned above and
    // costs no cooldown.
    StartPartyTeleportCoolDown();
    return true;
}

void Network_Send::C2G_Party_GotoMember(int member_oid) {
    if (Refuse(GuildManager::instance->isPlayingCastle, kSiegeGoToMemberText)) return;
    Request(C2G_PARTY, PP_TELEPORT_TO_MEMBER).Int32(member_oid).Send();
    // Comes after the refusal check, so a refused request leaves the mode as it was.
    SetSingleMode(true);
    StartPartyTeleportCoolDown();
}

void Network_Send::C2G_Party_Create() {
    Request(C2G_PARTY, PP_CREATE).Send();
}

void Network_Send::C2G_Party_InviteAnswer(std::string_view strInviteName, bool party_answer) {
    // The invitation is identified by the inviter's name, as Invited reads it from the packet. The
    // answer goes out as a byte, 1 to accept and 0 to refuse.
    Request(C2G_PARTY, PP_ANSWER).String(strInviteName).Byte(party_answer).Send();
}

void Network_Send::C2G_Party_Leave() {
    Request(C2G_PARTY, PP_LEAVE).Send();
}

void Network_Send::C2G_Party_BanishMember(int target_oid) {
    Request(C2G_PARTY, PP_EXILE).Int32(target_oid).Send();
}

void Network_Send::C2G_Party_TransferLeader(int oid) {
    Request(C2G_PARTY, PP_TRANSFER_LEADER).Int32(oid).Send();
}

void Network_Send::C2G_Party_Disband() {
    Request(C2G_PARTY, PP_DISBAND).Send();
}

void Network_Send::C2G_Party_RecallMemberAnswear(int LeaderOID, bool answer) {
    Request(C2G_PARTY, PP_RECALL_MEMBER_ANS).Int32(LeaderOID).Byte(answer).Send();
}

void Network_Send::C2G_Party_Request(std::string_view targetName) {
    Request(C2G_PARTY, PP_REQUEST).String(targetName).Send();
}

void Network_Send::C2G_Party_AutoAccept(int autoaccept) {
    Request(C2G_PARTY, PP_AUTO_ACCEPT).Int32(autoaccept).Send();
}

}  // namespace halcyra
