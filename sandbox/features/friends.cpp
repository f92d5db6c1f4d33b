/*
 * Handles the C2G_FRIEND requests and keeps both characters' FriendBooks in step. A request is
 * stored twice, in the asker's sent list and the target's received list, and accepting, rejecting
 * or cancelling removes both entries. Friendship is likewise one FriendLink in each book, made by
 * Befriend and removed by Delete. Books are changed through the roster, so the other side may be
 * offline; Tell reaches only those who play, and OnStart sends the stored state to a player who
 * comes in later.
 */
#include "sandbox/features/friends.h"

#include <algorithm>

#include "net/protocol/feature_codes.h"
#include "net/protocol/social_protocols.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"

namespace halcyra::sandbox {
namespace {

const Registration<Friends> kFriends;

constexpr int kFriendCoin = 14005;
// Bounds the open requests of an asker in Request and the friends of the accepting player in
// Accept.
constexpr int kLimit = 30;
constexpr int kGiftItem = 10227;
constexpr int kGiftCount = 3;

// Returns the stored book itself, so callers change it in place.
FriendBook& BookOf(Character& character) {
    return character.records.Get<FriendBook>();
}

// Null when the pid is no friend. The pointer leads into the vector, so adding or removing a
// friend may leave it dangling; look it up again after such a change.
FriendLink* LinkTo(Character& character, int pid) {
    auto& friends = BookOf(character).friends;
    const auto found = std::ranges::find(friends, pid, &FriendLink::pid);
    return found == friends.end() ? nullptr : &*found;
}

bool Holds(const std::vector<int>& pids, int pid) {
    return std::ranges::find(pids, pid) != pids.end();
}

}  // namespace

void FriendLink::Describe(Type<FriendLink>& type) {
    type.Field("pid", &FriendLink::pid);
    type.Field("pointsSent", &FriendLink::pointsSent);
    type.Field("pointsWaiting", &FriendLink::pointsWaiting);
}

void FriendBook::Describe(Type<FriendBook>& type) {
    type.Field("friends", &FriendBook::friends);
    type.Field("sent", &FriendBook::sent);
    type.Field("received", &FriendBook::received);
}

Friends::Friends(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_FRIEND, FP_SERACH, &Friends::Search);
    On(C2G_FRIEND, FP_SERACH_RECOMMEND, &Friends::Recommend);
    On(C2G_FRIEND, FP_REQUEST_NAME, &Friends::Request);
    On(C2G_FRIEND, FP_ACCEPT, &Friends::Accept);
    On(C2G_FRIEND, FP_RECEIVE_REJECT, &Friends::Reject);
    On(C2G_FRIEND, FP_REQUEST_CANCEL, &Friends::Cancel);
    On(C2G_FRIEND, FP_FRIEND_DELETE, &Friends::Delete);
    On(C2G_FRIEND, FP_POINT_SEND, &Friends::GivePoints);
    On(C2G_FRIEND, FP_POINT_RECV, &Friends::CollectPoints);
}

// Works in two passes: both books are complete before the first packet goes out. Calling it for
// two who are friends already adds no second link.
void Friends::Befriend(Character& one, Character& other) {
    for (auto [self, peer] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        FriendBook& book = BookOf(*self);
        // Both lists are cleared on both sides, which also settles the case where each had asked
        // the other.
        std::erase(book.sent, peer->pid);
        std::erase(book.received, peer->pid);
        if (!LinkTo(*self, peer->pid)) book.friends.push_back({.pid = peer->pid});
    }
    for (auto [self, peer] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        Tell(*self, Packet(G2C_FRIEND).Byte(FP_REQUEST_DELETE).Int32(peer->pid));
        Tell(*self, Packet(G2C_FRIEND).Byte(FP_RECEIVE_DELETE).Int32(peer->pid));
        // The link is there for certain, because the first pass added it wherever it was missing.
        Tell(*self, FriendRecord(FP_FRIEND_INSERT, *peer, *LinkTo(*self, peer->pid)));
        // Sent after the insert, so that the online notice refers to a friend the client already
        // has.
        if (IsOnline(*peer)) Tell(*self, Packet(G2C_FRIEND).Byte(FP_LOGIN).Int32(peer->pid));
    }
}

// Sends the whole book to the arriving player, then announces the arrival to the friends who play.
// Pids that the roster no longer knows are skipped and stay in the book.
void Friends::OnStart(Player& player) {
    Character& self = player.character;
    for (const FriendLink& link : BookOf(self).friends) {
        if (const Character* other = server.roster.Find(link.pid))
            player.Send(FriendRecord(FP_FRIEND_LOAD, *other, link));
    }
    for (const int pid : BookOf(self).sent) {
        if (const Character* other = server.roster.Find(pid)) player.Send(Member(FP_REQUEST_LOAD, *other));
    }
    for (const int pid : BookOf(self).received) {
        if (const Character* other = server.roster.Find(pid)) player.Send(Member(FP_RECEIVE_LOAD, *other));
    }
    // A second pass over the friends, so that the online notices come after all the friend records
    // that they refer to.
    for (const FriendLink& link : BookOf(self).friends) {
        const Character* other = server.roster.Find(link.pid);
        if (other && IsOnline(*other)) player.Send(Packet(G2C_FRIEND).Byte(FP_LOGIN).Int32(link.pid));
    }
    TellFriendsOf(self, Packet(G2C_FRIEND).Byte(FP_LOGIN).Int32(self.pid));
}

void Friends::OnLeave(Player& player) {
    // The logout notice carries the server's time as well, which the login notice does not.
    TellFriendsOf(player.character,
                  Packet(G2C_FRIEND).Byte(FP_LOGOUT).Int32(player.character.pid).Long(server.WireNow()));
}

void Friends::Search(Player& player, PacketReader& request) {
    const Character* found = server.roster.Find(request.ReadString());
    // Searching for oneself is answered like an unknown name.
    if (!found || found->pid == player.character.pid) return player.Send(Error(FE_ERROR_NOT_FIND_PLAYER));
    // The roster also finds characters who are not playing, hence the extra byte that tells
    // whether this one is.
    player.Send(Member(FP_SERACH, *found).Byte(IsOnline(*found) ? 1 : 0));
}

// Players who play now, other than the asker, its friends and those it already asked.
void Friends::Recommend(Player& player, PacketReader&) {
    Character& self = player.character;
    std::vector<const Character*> picked;
    for (const Player* other : world.Players()) {
        const int pid = other->character.pid;
        // Only requests sent by the asker are left out; someone whose request it has received can
        // still be suggested.
        if (pid == self.pid || LinkTo(self, pid) || Holds(BookOf(self).sent, pid)) continue;
        picked.push_back(&other->character);
        // Stops at five, in the order in which the world lists its players.
        if (picked.size() == kRecommendations) break;
    }
    Packet answer = Packet(G2C_FRIEND).Byte(FP_SERACH_RECOMMEND).Byte(picked.size());
    for (const Character* other : picked) {
        // The same fields in the same order as Member writes them, but without the header and
        // sub-code, since one packet carries all entries behind their count. A change to one
        // layout concerns the other.
        answer.Int32(other->pid).String(other->name).Byte(other->pcClass).Byte(other->level).Long(other->lastLogin);
        answer.String("").String("").Int32(0);
    }
    player.Send(answer);
}

// Stores the request on both sides and tells both. A scripted target that is in the world goes on
// to accept within the same call.
void Friends::Request(Player& player, PacketReader& request) {
    Character& self = player.character;
    Character* target = server.roster.Find(request.ReadString());
    // An unknown name, the player's own and that of an existing friend all get the same error.
    if (!target || target->pid == self.pid || LinkTo(self, target->pid))
        return player.Send(Error(FE_ERROR_NOT_FIND_PLAYER));
    // Tested before the duplicate check: with 30 requests open, even a repeated one gets the
    // error, while below that a repeat is ignored without an answer.
    if (static_cast<int>(BookOf(self).sent.size()) >= kLimit) return player.Send(Error(FE_ERROR_REQUEST));
    if (Holds(BookOf(self).sent, target->pid)) return;
    // The two entries belong together: Accept and Reject look in the received list, Cancel in the
    // sent list.
    BookOf(self).sent.push_back(target->pid);
    BookOf(*target).received.push_back(self.pid);
    player.Send(Member(FP_REQUEST_INSERT, *target));
    Tell(*target, Member(FP_RECEIVE_INSERT, self));

    // A scripted player says yes at once, sends points to its new friend, and a gift by mail.
    const Player* scripted = world.FindPlayer(target->pid);
    if (!scripted || !scripted->IsScripted()) return;
    // Also takes out the two request entries that were just added.
    Befriend(self, *target);
    // Must follow Befriend, which creates the link; before it LinkTo would return null.
    LinkTo(self, target->pid)->pointsWaiting = true;
    // The friend record sent by Befriend still said that no points wait, so the new state needs
    // its own packet.
    player.Send(Packet(G2C_FRIEND).Byte(FP_POINT_RECV_STATE).Int32(target->pid).Byte(FPS_RECV_1));
    // The row names the sender under the title, so the title says only what the gift is for.
    Get<Mail>().Post(self, *target, "친구가 된 기념 선물입니다.", kGiftItem, kGiftCount);
}

void Friends::Accept(Player& player, PacketReader& request) {
    Character& self = player.character;
    Character* asker = server.roster.Find(request.ReadInt32());
    // Only a request that was really received can be accepted; any other pid is ignored without an
    // answer.
    if (!asker || !Holds(BookOf(self).received, asker->pid)) return;
    // At the limit the request stays in both books and can be accepted once a friend has been
    // deleted.
    if (static_cast<int>(BookOf(self).friends.size()) >= kLimit) return player.Send(Error(FE_ERROR_ACCEPT));
    Befriend(self, *asker);
}

void Friends::Reject(Player& player, PacketReader& request) {
    Character& self = player.character;
    const int pid = request.ReadInt32();
    if (!Holds(BookOf(self).received, pid)) return;
    // The player's own entry goes first and in any case, so a request from a character the roster
    // no longer knows can still be cleared.
    std::erase(BookOf(self).received, pid);
    player.Send(Packet(G2C_FRIEND).Byte(FP_RECEIVE_DELETE).Int32(pid));
    if (Character* asker = server.roster.Find(pid)) {
        std::erase(BookOf(*asker).sent, self.pid);
        Tell(*asker, Packet(G2C_FRIEND).Byte(FP_REQUEST_DELETE).Int32(self.pid));
    }
}

// The mirror of Reject: here the asker withdraws, so the sent list is the player's own and the
// received list the other's.
void Friends::Cancel(Player& player, PacketReader& request) {
    Character& self = player.character;
    const int pid = request.ReadInt32();
    if (!Holds(BookOf(self).sent, pid)) return;
    std::erase(BookOf(self).sent, pid);
    player.Send(Packet(G2C_FRIEND).Byte(FP_REQUEST_DELETE).Int32(pid));
    if (Character* asked = server.roster.Find(pid)) {
        std::erase(BookOf(*asked).received, self.pid);
        Tell(*asked, Packet(G2C_FRIEND).Byte(FP_RECEIVE_DELETE).Int32(self.pid));
    }
}

void Friends::Delete(Player& player, PacketReader& request) {
    Character& self = player.character;
    const int pid = request.ReadInt32();
    if (!LinkTo(self, pid)) return;
    // Takes the point states with it: points from this friend that were not collected are gone.
    std::erase_if(BookOf(self).friends, [pid](const FriendLink& link) { return link.pid == pid; });
    player.Send(Packet(G2C_FRIEND).Byte(FP_FRIEND_DELETE).Int32(pid));
    if (Character* other = server.roster.Find(pid)) {
        // The other side's link has to go too, or the friendship would survive in one book only.
        std::erase_if(BookOf(*other).friends, [&](const FriendLink& link) { return link.pid == self.pid; });
        Tell(*other, Packet(G2C_FRIEND).Byte(FP_FRIEND_DELETE).Int32(self.pid));
    }
}

void Friends::GivePoints(Player& player, PacketReader& request) {
    Character& self = player.character;
    const int pid = request.ReadInt32();
    FriendLink* link = LinkTo(self, pid);
    // The mark on the sender's own link blocks a second gift while it is set.
    if (!link || link->pointsSent) return;
    link->pointsSent = true;
    player.Send(Packet(G2C_FRIEND).Byte(FP_POINT_SEND_STATE).Int32(pid).Byte(FPS_SEND_1));
    Character* other = server.roster.Find(pid);
    FriendLink* back = other ? LinkTo(*other, self.pid) : nullptr;
    // Without a link back there is nobody to credit, but the sender's mark stays set.
    if (!back) return;
    // A flag and not a sum: points sent again before the friend collects add nothing.
    back->pointsWaiting = true;
    Tell(*other, Packet(G2C_FRIEND).Byte(FP_POINT_RECV_STATE).Int32(self.pid).Byte(FPS_RECV_1));
}

void Friends::CollectPoints(Player& player, PacketReader& request) {
    const int pid = request.ReadInt32();
    FriendLink* link = LinkTo(player.character, pid);
    if (!link || !link->pointsWaiting) return;
    // Cleared together with the payout, so that a repeated request finds nothing waiting.
    link->pointsWaiting = false;
    Get<Inventory>().Give(player, kFriendCoin, kPointsPerCollect);
    player.Send(Packet(G2C_FRIEND).Byte(FP_POINT_RECV_STATE).Int32(pid).Byte(FPS_RECV_0));
}

// Does nothing for a character who is not playing. Callers therefore change the book themselves
// and use this only for the notice.
void Friends::Tell(const Character& character, const Packet& packet) const {
    if (Player* player = world.FindPlayer(character.pid)) player->Send(packet);
}

void Friends::TellFriendsOf(Character& character, const Packet& packet) {
    for (const FriendLink& link : BookOf(character).friends) {
        if (const Character* other = server.roster.Find(link.pid)) Tell(*other, packet);
    }
}

// Scripted players count as online too, as they are found in the world in the same way.
bool Friends::IsOnline(const Character& character) const {
    return world.FindPlayer(character.pid) != nullptr;
}

// The common head of several messages. Callers may append to it: Search adds the online byte and
// FriendRecord the two point states, so a new field at the end here would shift theirs.
Packet Friends::Member(int subCode, const Character& member) const {
    return Packet(G2C_FRIEND)
        .Byte(subCode)
        .Int32(member.pid)
        .String(member.name)
        .Byte(member.pcClass)
        .Byte(member.level)
        .Long(member.lastLogin)
        .String("")
        .String("")
        .Int32(0);
}

// The states are seen from the owner of the link, not from the member described: sent means by the
// owner, waiting means for the owner.
Packet Friends::FriendRecord(int subCode, const Character& member, const FriendLink& link) const {
    return Member(subCode, member).Byte(link.pointsSent ? FPS_SEND_1 : FPS_SEND_0).Byte(link.pointsWaiting ? 1 : 0);
}

Packet Friends::Error(int error) {
    return Packet(G2C_FRIEND).Byte(FP_ERROR).Byte(error);
}

}  // namespace halcyra::sandbox
