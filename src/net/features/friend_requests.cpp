/*
 * Sends the friend actions of the local player under C2G_FRIEND. A search or a new request names
 * the other player by text; later steps, from accepting to deleting, use the pid. No friend list
 * is changed here.
 */
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/social_protocols.h"

namespace halcyra {
namespace {

// The need indexes that tell giving points from collecting them within the one achievement type.
constexpr int kPointsSent = 1;
constexpr int kPointsReceived = 2;

}  // namespace

void Network_Send::C2G_Friend_NickNameSearch(std::string_view Name) {
    Request(C2G_FRIEND, FP_SERACH).String(Name).Send();
}

void Network_Send::C2G_Friend_SearchRecommend() {
    Request(C2G_FRIEND, FP_SERACH_RECOMMEND).Send();
}

void Network_Send::C2G_Friend_Request(std::string_view Name) {
    Request(C2G_FRIEND, FP_REQUEST_NAME).String(Name).Send();
}

void Network_Send::C2G_Friend_Accept(int pid) {
    Request(C2G_FRIEND, FP_ACCEPT).Int32(pid).Send();
}

void Network_Send::C2G_Friend_RecvReject(int pid) {
    Request(C2G_FRIEND, FP_RECEIVE_REJECT).Int32(pid).Send();
}

void Network_Send::C2G_Friend_RequestCancel(int pid) {
    Request(C2G_FRIEND, FP_REQUEST_CANCEL).Int32(pid).Send();
}

void Network_Send::C2G_Friend_Delete(int pid) {
    Request(C2G_FRIEND, FP_FRIEND_DELETE).Int32(pid).Send();
}

// The achievement counts 1 as soon as the request is sent, without waiting for an answer;
// C2G_Friend_PointRecv does the same.
void Network_Send::C2G_Friend_PointSend(int pid) {
    Request(C2G_FRIEND, FP_POINT_SEND).Int32(pid).Send();
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::FRIENDSHIPPOINT, kPointsSent, 1);
}

void Network_Send::C2G_Friend_PointRecv(int pid) {
    Request(C2G_FRIEND, FP_POINT_RECV).Int32(pid).Send();
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::FRIENDSHIPPOINT, kPointsReceived, 1);
}

}  // namespace halcyra
