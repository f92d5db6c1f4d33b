/*
 * Sends the client's PK and revenge requests. The requests of the C2G_PK family carry one number
 * after the sub-code, while those of C2G_PK_REVENGE also name the local player. Everything is
 * written and sent within the call, and no result is handed back. The two teleport requests turn
 * single mode on right after sending, without waiting for an answer.
 */
#include "data/records/player_data.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/social_protocols.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The body is GID, nPID and then the offender, in that order; the sub-code alone tells the
// requests built here apart.
void SendRevenge(PK_REVENGE_PROTOCOL code, int offenderPID) {
    const Shared<PlayerData> player = LocalPlayer();
    Request(C2G_PK_REVENGE, code).Int32(player->GID).Int32(player->nPID).Int32(offenderPID).Send();
}

}  // namespace

void Network_Send::C2G_PK_Mode_Type_flag(int flag) {
    Request(C2G_PK, PKP_MODE_TYPE_FLAG).Int32(flag).Send();
}

void Network_Send::C2G_Pk_Mock(int O_Pid) {
    Request(C2G_PK, PKP_MOCK).Int32(O_Pid).Send();
}

void Network_Send::C2G_Pk_Attack_Add(int O_Pid) {
    Request(C2G_PK, PKP_ATTACK_ADD).Int32(O_Pid).Send();
}

void Network_Send::C2G_Pk_Attack_Del(int O_Pid) {
    Request(C2G_PK, PKP_ATTACK_DEL).Int32(O_Pid).Send();
}

void Network_Send::C2G_Pk_Revenge_Teleport(int O_Pid) {
    Request(C2G_PK, PKP_REVENGE_TELEPORT).Int32(O_Pid).Send();
    SetSingleMode(true);
}

void Network_Send::C2G_PK_Revenge_Insert_Request(int o_pid) {
    SendRevenge(PKP_REVENGE_INSERT, o_pid);
}

void Network_Send::C2G_PK_Revenge_Accept_Request(int o_pid) {
    SendRevenge(PKP_REVENGE_ACCEPT, o_pid);
}

void Network_Send::C2G_PK_Revenge_Delete_Request(int o_pid) {
    // Deleting leaves out the player's nPID, so its body is one number shorter than what
    // SendRevenge writes and cannot go through it.
    Request(C2G_PK_REVENGE, PKP_REVENGE_DELETE).Int32(LocalPlayer()->GID).Int32(o_pid).Send();
}

void Network_Send::C2G_PK_Revenge_Teleport_Reuqest(int o_pid) {
    SendRevenge(PKP_PKREVENGE_TELEPORT, o_pid);
    SetSingleMode(true);
}

}  // namespace halcyra
