// The screens that hear of the friend lists.
#include "net/features/friend_announcements.h"

#include "ui/hud/ui_game.h"
#include "ui/screens/social/ui_friend_manager.h"
#include "ui/screens/social/ui_party_manager.h"

namespace halcyra::FriendAnnouncements {

// Only the HUD's friend menu is marked; the friend window is not told.
void SentRequestLoaded() {
    if (UIGame::instance) UIGame::instance->UIMenuNewInfo(UI_TYPE::FRIEND, true, false);
}

void RecommendationsArrived() {
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvSearchRecommend();
}

void RequestSent(const FriendMember& member) {
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvFriendRequest(member);
}

// For requests the player sent. Those received end in ReceivedRequestEnded, which calls a
// different handler with the same kind of pid, so the two are easy to swap by mistake.
void SentRequestEnded(int pid) {
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvFriendRequestDelete(pid);
}

void ReceivedRequestEnded(int pid) {
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvFriendRecvDelete(pid);
}

// The party window hears of a deleted friend too. Each window is tested by itself, so one being
// absent does not keep the news from the other.
void FriendDeleted(int pid) {
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvFriendDelete(pid);
    if (UIPartyManager::instance) UIPartyManager::instance->OnRecvFriendDelete(pid);
}

// The sending side of a friendship point; the receiving side has its own handler below.
void PointSendStateChanged(const FriendShipPointMember& point) {
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvFriendShipSendState(point);
}

void PointRecvStateChanged(const FriendShipPointMember& point) {
    if (UIFriendManager::instance) UIFriendManager::instance->OnRecvFriendShipRecvState(point);
}

}  // namespace halcyra::FriendAnnouncements
