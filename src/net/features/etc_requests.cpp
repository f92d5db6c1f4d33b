/*
 * Builds one request per method: a main code and a sub code open it, the fields are chained in the
 * order in which they are to be written, and Send ends the chain. The requests go out under
 * C2G_ETC, except the count update with its own main code. None of the methods waits for an
 * answer. The teleports also set single mode once their request is sent, and that same mode later
 * decides whether cancelling a buff goes to the server or straight to the local object.
 */
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/progress_protocols.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

void Network_Send::C2G_Teleport(int index, bool isSingle) {
    // The index is stored before the request leaves, so it is in place by the time an answer can
    // be handled. Without an object manager that step is skipped and the request still goes.
    if (ObjectManager::instance) ObjectManager::instance->tempTeleportIndex = index;
    Request(C2G_ETC, ETCP_TELEPORT_INDEX).Int32(index).Send();
    // The caller chooses the mode here, false included; the quest and cash teleports turn single
    // mode on in every case.
    SetSingleMode(isSingle);
}

void Network_Send::C2G_Teleport_Quest(int mapID, Vec3 position, int questNum, int step) {
    Request(C2G_ETC, ETCP_TELEPORT_QUEST).Int32(mapID).Position(position).Int32(questNum).Int32(step).Send();
    SetSingleMode(true);
}

void Network_Send::C2G_CashTeleport(int mapID, Vec3 position) {
    Request(C2G_ETC, ETCP_TELEPORT_CASH).Int32(mapID).Position(position).Send();
    SetSingleMode(true);
}

// Outside single mode the server is asked and the local object is left untouched here. In single
// mode nothing is sent: the buff is removed from the local object at once, or nothing happens when
// there is no such object.
void Network_Send::C2g_Etcp_Cancel_Buff(int buff_index) {
    if (!singleMode()) {
        Request(C2G_ETC, ETCP_CANCEL_BUFF).Int32(buff_index).Send();
    } else if (const Shared<ObjectData> player = LocalObject()) {
        player->RemoveBuff(buff_index);
    }
}

void Network_Send::C2G_SRIRIT_BULLET_USE_Packet() {
    Request(C2G_ETC, ETCP_SPIRIT_BULLET_USE).Byte(true).Send();
}

// Shares its sub code with the method above, so the byte alone tells the two apart: true to use,
// false to stop.
void Network_Send::C2G_SRIRIT_BULLET_NOT_USE_Packet() {
    Request(C2G_ETC, ETCP_SPIRIT_BULLET_USE).Byte(false).Send();
}

// The type travels as one byte, so it has to lie between 0 and 255.
void Network_Send::C2G_Etcp_Revival(int revivalType) {
    Request(C2G_ETC, ETCP_REVIVAL).Byte(revivalType).Send();
}

void Network_Send::C2G_Etcp_Update_Gender_Bit(int genderBit) {
    Request(C2G_ETC, ETCP_UPDATE_GENDER_BIT).Byte(genderBit).Send();
}

void Network_Send::C2G_Request_Etc_Recovery_Dec_Exp(int inputValue) {
    Request(C2G_ETC, ETCP_REQUEST_RECOVERY_DEC_EXP).Int32(inputValue).Send();
}

void Network_Send::C2G_Request_Etc_Recovery_Dec_PK(int inputValue, int bufflevel) {
    Request(C2G_ETC, ETCP_REQUEST_RECOVERY_CHAOTIC_PENALTY).Int32(inputValue).Int32(bufflevel).Send();
}

void Network_Send::C2G_PlayerList_PVP() {
    Request(C2G_ETC, ETCP_REQUEST_PLAYER_LIST_BY_PVP).Send();
}

void Network_Send::C2G_PlayerList_InfityHoner() {
    Request(C2G_ETC, ETCP_REQUEST_PLAYER_LIST_BY_INFINITY_HONOR).Send();
}

void Network_Send::C2G_PlayerInfo(std::string_view name, int type) {
    Request(C2G_ETC, ETCP_REQUEST_PLAYER_ALL_INFO).String(name).Int32(type).Send();
}

void Network_Send::C2G_Request_Target_Player_Info_all(std::string_view target_Name, int RequestType) {
    Request(C2G_ETC, ETCP_REQUEST_TARGET_PLAYER_INFO_ALL).String(target_Name).Int32(RequestType).Send();
}

void Network_Send::C2G_PVP_RankingList(int start) {
    Request(C2G_ETC, ETCP_PVP_REQUEST_RANKING_LIST).Int32(start).Send();
}

void Network_Send::C2G_Request_Ranking_By_Level() {
    Request(C2G_ETC, ETCP_REQUEST_RANKING_BY_PC_LEVEL).Send();
}

void Network_Send::C2G_Request_Ranking_By_Level2() {
    Request(C2G_ETC, ETCP_REQUEST_RANKING_BY_PC_LEVEL_2).Send();
}

void Network_Send::C2G_Request_Ranking_By_Combat() {
    Request(C2G_ETC, ETCP_REQUEST_RANKING_BY_PC_COMBAT_POINT_2).Send();
}

void Network_Send::C2G_Billing_Item() {
    Request(C2G_ETC, ETCP_REQUEST_BILLING_ITEM).Send();
}

void Network_Send::C2G_Etcp_Request_Gift_Item() {
    Request(C2G_ETC, ETCP_REQUEST_GIFT_ITEM).Send();
}

// The request carries five Int32 fields, all 0, which makes 20 bytes behind the codes.
void Network_Send::C2G_Request_Etc_Count_Update() {
    Request(C2G_ETC_COUNT, ECP_UPDATE).Int32(0).Int32(0).Int32(0).Int32(0).Int32(0).Send();
}

}  // namespace halcyra
