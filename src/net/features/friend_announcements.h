// What the friend answers tell the screens once the local player's friend lists hold the change.
//
// Bodies: ui/announcements/friend_announcements.cpp. Logins, logouts, search results, errors, received requests and
// new friends travel as named messages instead, since several screens listen to them.
#pragma once

#include "data/records/members.h"

namespace halcyra::FriendAnnouncements {

// A stored sent request was loaded: the friend screen has news.
void SentRequestLoaded();
// Recommended players arrived and were listed.
void RecommendationsArrived();
// A request that the player sent was registered.
void RequestSent(const FriendMember& member);
// A request that the player sent, or one that the player received, ended.
void SentRequestEnded(int pid);
void ReceivedRequestEnded(int pid);
// A friend left the friend list.
void FriendDeleted(int pid);
// A friend's state of giving or collecting friendship points changed.
void PointSendStateChanged(const FriendShipPointMember& point);
void PointRecvStateChanged(const FriendShipPointMember& point);

}  // namespace halcyra::FriendAnnouncements
