// The friend answers: the local player's four friend lists, the friend marks of players in view, the system lines
// about requests, and the friend screens.
#include <string>

#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/achievement_table.h"
#include "data/util/message_names.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/friend_announcements.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"
#include "net/protocol/social_protocols.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// The byte that stands for online in a search result; another value reads as offline.
constexpr uint8_t kOnline = 1;
// The need index under which a new friend counts for the FRIEND_INSERT achievements.
constexpr int kFriendNeedIndex = 0;

// The record with which the server describes a player of the friend lists; it says nothing of being online.
Shared<FriendMember> ReadMember(PacketReader& packet) {
    // The fields have no tags, so their order here is the layout: each read starts where the last
    // one ended, and moving one line would shift the values behind it. A caller that knows whether
    // the player is online sets isConnect afterwards.
    auto member = MakeShared<FriendMember>();
    member->PID = packet.ReadInt32();
    member->Name = packet.ReadString();
    member->Class = packet.ReadByte();
    member->Level = packet.ReadByte();
    member->LogoutTime = packet.ReadLong();
    member->Comment = packet.ReadString();
    member->GuildName = packet.ReadString();
    member->GuildMark = packet.ReadInt32();
    return member;
}

// A friend, with the states of the friendship points.
Shared<FriendMember> ReadFriend(PacketReader& packet) {
    // The two state bytes come directly behind the member's fields, so they can be read only after
    // ReadMember. The friend load and the friend insert use this longer layout; requests, search
    // results and recommendations use the shorter one.
    auto member = ReadMember(packet);
    member->PointSend = packet.ReadByte();
    member->PointRecv = packet.ReadByte();
    return member;
}

// A list holds each player once: a repeated load or notice takes the place of the entry it repeats.
void Keep(PlayerData::FriendMembers& list, const Shared<FriendMember>& member) {
    ReplaceOrAppend(list, &FriendMember::PID, member);
}

// A pid that the object manager does not know, or a player without an object, has nothing to mark
// and is passed over. ObjectManager::instance must exist, as it is not checked.
void MarkInView(int pid, bool isFriend) {
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(pid);
    if (player && player->objectData) player->objectData->isPlayerFriendMember = isFriend;
}

void SystemLine(const std::string& text) {
    ChatManager::instance->RecvChat(CT_SYSTEM, "System", text, false, false);
}

// A pid outside the friend list ends the answer without a message. The flag is set before the
// sort, so that an order which depends on being online sees the new state, and the message goes
// last, when the list is settled.
void Login(PlayerData& player, PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const Shared<FriendMember> member = FindRecord(player.FriendList, &FriendMember::PID, pid);
    if (!member) return;
    member->isConnect = true;
    player.SortFriendList();
    CommonUtil::SendMSGObject(Messages::OnRecvFriendLogin);
}

void Logout(PlayerData& player, PacketReader& packet) {
    const int pid = packet.ReadInt32();
    // The time is read before the lookup because both fields belong to the packet; the record
    // takes it only when the friend is found.
    const int64_t logoutTime = packet.ReadLong();
    const Shared<FriendMember> member = FindRecord(player.FriendList, &FriendMember::PID, pid);
    if (!member) return;
    member->isConnect = false;
    member->LogoutTime = logoutTime;
    player.SortFriendList();
    CommonUtil::SendMSGObject(Messages::OnRecvFriendLogout);
}

// A stored friend arrives quietly: the list and the mark in view change as they do for a new
// friend, but there is no system line, message or achievement, which FriendInserted adds.
void FriendLoaded(PlayerData& player, PacketReader& packet) {
    const Shared<FriendMember> member = ReadFriend(packet);
    Keep(player.FriendList, member);
    player.SortFriendList();
    MarkInView(member->PID, true);
}

// The player found enters none of the lists; the record lives just for the message that carries
// it. The online byte follows the member's fields, so it must be read after them.
void SearchResult(PacketReader& packet) {
    const Shared<FriendMember> member = ReadMember(packet);
    member->isConnect = packet.ReadByte() == kOnline;
    CommonUtil::SendMSGObject(Messages::OnRecvSearchNickName, *member);
}

void Recommendations(PlayerData& player, PacketReader& packet) {
    // The count is one byte, so an answer names at most 255 players.
    const int count = packet.ReadByte();
    std::vector<Shared<FriendMember>> members;
    // The members are read in full before any is filtered, so skipping one cannot disturb where
    // the next begins.
    for (int i = 0; i < count; ++i) members.push_back(ReadMember(packet));
    for (const Shared<FriendMember>& member : members) {
        // A player to whom a request is already out is not recommended again. With three players
        // in the answer and one of them in FriendRequestList, two are kept. The list is not
        // emptied first, so a further answer adds to it, and the announcement goes out even when
        // nothing was kept.
        if (FindRecord(player.FriendRequestList, &FriendMember::PID, member->PID)) continue;
        Keep(player.FriendRecommendList, member);
    }
    FriendAnnouncements::RecommendationsArrived();
}

// The entry is kept before the line and the message, so a listener that looks into FriendRecvList
// finds the request there.
void RequestReceived(PlayerData& player, PacketReader& packet) {
    const Shared<FriendMember> member = ReadMember(packet);
    Keep(player.FriendRecvList, member);
    SystemLine(member->Name + " 님에게 친구요청을 받았습니다.");
    CommonUtil::SendMSG(Messages::OnRecvFriendRecv, *member);
}

void RequestSent(PlayerData& player, PacketReader& packet) {
    const Shared<FriendMember> member = ReadMember(packet);
    Keep(player.FriendRequestList, member);
    SystemLine(member->Name + " 님에게 친구요청을 보냈습니다.");
    FriendAnnouncements::RequestSent(*member);
}

// The list, its order and the mark in view are brought up to date first; the chat line, the
// message and the achievement come after, so whatever they set off meets the finished list. The
// achievement counts 1 for each such answer.
void FriendInserted(PlayerData& player, PacketReader& packet) {
    const Shared<FriendMember> member = ReadFriend(packet);
    Keep(player.FriendList, member);
    player.SortFriendList();
    MarkInView(member->PID, true);
    SystemLine(member->Name + " 님과 친구가 됐습니다.");
    CommonUtil::SendMSG(Messages::OnRecvFriendAccept);
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::FRIEND_INSERT, kFriendNeedIndex, 1);
}

// The answer holds a pid and no record. The mark in view is cleared by that pid, so it goes even
// when the list held no such friend.
void FriendDeleted(PlayerData& player, PacketReader& packet) {
    const int pid = packet.ReadInt32();
    PlayerData::FriendListDelete(player.FriendList, pid);
    player.SortFriendList();
    MarkInView(pid, false);
    FriendAnnouncements::FriendDeleted(pid);
}

// The state byte is cast without a range check, so a value outside the enum is passed on as it
// came.
FriendShipPointMember ReadPoint(PacketReader& packet) {
    FriendShipPointMember point;
    point.PID = packet.ReadInt32();
    point.State = static_cast<FRIEND_POINT_STATE>(packet.ReadByte());
    return point;
}

}  // namespace

void Network_Recv::G2C_R_Friend_Packet(PacketReader& packet) {
    const auto code = packet.ReadCode<FRIEND_PROTOCOL>();
    // Errors are handled before the local player is looked up, because they need no list: they
    // reach the screens even while there is no local player. The other answers are dropped in that
    // case.
    if (code == FP_ERROR) {
        const int error = packet.ReadByte();
        return CommonUtil::SendMSGObject(Messages::OnRecvFriendError, error);
    }
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    switch (code) {
        case FP_LOGIN: return Login(*player, packet);
        case FP_LOGOUT: return Logout(*player, packet);
        case FP_FRIEND_LOAD: return FriendLoaded(*player, packet);
        // A sent request from an earlier time is stored without the system line that a fresh one
        // gets in RequestSent.
        case FP_REQUEST_LOAD:
            Keep(player->FriendRequestList, ReadMember(packet));
            return FriendAnnouncements::SentRequestLoaded();
        // Received requests load without any announcement, unlike FP_RECEIVE_INSERT, which writes
        // a line and sends a message.
        case FP_RECEIVE_LOAD: return Keep(player->FriendRecvList, ReadMember(packet));
        case FP_SERACH: return SearchResult(packet);
        case FP_SERACH_RECOMMEND: return Recommendations(*player, packet);
        case FP_RECEIVE_INSERT: return RequestReceived(*player, packet);
        case FP_RECEIVE_DELETE: {
            const int pid = packet.ReadInt32();
            PlayerData::FriendListDelete(player->FriendRecvList, pid);
            return FriendAnnouncements::ReceivedRequestEnded(pid);
        }
        case FP_REQUEST_INSERT: return RequestSent(*player, packet);
        case FP_REQUEST_DELETE: {
            const int pid = packet.ReadInt32();
            PlayerData::FriendListDelete(player->FriendRequestList, pid);
            return FriendAnnouncements::SentRequestEnded(pid);
        }
        case FP_FRIEND_INSERT: return FriendInserted(*player, packet);
        case FP_FRIEND_DELETE: return FriendDeleted(*player, packet);
        // The player's record takes the state first and the screens are told after; the receiving
        // state below keeps the same order.
        case FP_POINT_SEND_STATE: {
            const FriendShipPointMember point = ReadPoint(packet);
            player->FriendShipSend(point.PID, point.State);
            return FriendAnnouncements::PointSendStateChanged(point);
        }
        case FP_POINT_RECV_STATE: {
            const FriendShipPointMember point = ReadPoint(packet);
            player->FriendShipRecv(point.PID, point.State);
            return FriendAnnouncements::PointRecvStateChanged(point);
        }
        default: return;
    }
}

}  // namespace halcyra
