/*
 * Runs the players' parties: requests from clients change the groups in groups_, and the members
 * hear of each change through G2C_PARTY packets. Scripted players take the same path, because
 * their invitations, answers and leaves are fed to server.Handle as if a client had sent them. A
 * group stores object ids rather than pointers, and each use looks them up in the world again and
 * skips those that find no player. Join and Remove do the changes of membership, apart from the
 * leader's disband. Both can move or erase elements of groups_, so a Group pointer must be looked
 * up again after them.
 */
#include "sandbox/features/party.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "net/protocol/social_protocols.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {

const Registration<Party> kParty;

namespace {

// Tested on inviting and again on joining, since several invitations can be open at once: with
// four members, two invitees may both accept, and only the first gets in.
constexpr size_t kMostMembers = 5;
// "No such character": the answer to an invitation of a name that nobody in the world goes by.
constexpr int kNotFoundText = 20004;
// "Already in a party": the answer to an invitation of a member, and to a request to join while in a party.
constexpr int kInPartyText = 20143;
constexpr float kTenths = 10;
// Where a teleported member may land beside the one it goes to, to the right and ahead as that one faces, in the order
// tried, and how far from anybody else that place must be.
constexpr Vec2 kPlaces[] = {{2, 0}, {-2, 0}, {2, -2}, {-2, -2}, {0, -2.5f}, {4, 0}, {-4, 0}, {4, -2.5f}, {-4, -2.5f}};
// Follow counts the leader as an obstacle too. The nearest of the places lies 2 away from it, so a
// larger room than that would rule out places for the leader's sake alone.
constexpr float kBodyRoom = 1.5f;

// The cast cuts toward zero instead of rounding: 12.37 becomes 123, and -12.37 becomes -123.
int Tenths(float value) {
    return static_cast<int>(value * kTenths);
}

// The full introduction of a member, sent when somebody joins. The fields carry no labels, so
// their order is the format; note that the position goes out as x, z, y.
Packet MemberPacket(const Player& member) {
    const Character& character = member.character;
    return Packet(G2C_PARTY)
        .Byte(PP_MEMBER)
        .Int32(member.oid)
        .Int32(character.pid)
        .String(character.name)
        .Byte(character.pcClass)
        .Byte(character.gender)
        .Byte(character.level)
        .Byte(character.race)
        .Byte(member.zone.map)
        .Int32(Tenths(member.position.x))
        .Int32(Tenths(member.position.z))
        .Int32(Tenths(member.position.y))
        .Int32(member.hp)
        .Int32(member.stats[A_MAX_HP])
        .Int32(member.mp)
        .Int32(member.stats[A_MAX_MP])
        .Byte(member.zone.copy)
        .Long(member.state);
}

// The values that change during play, for members already introduced by MemberPacket. The buff
// count written last here must match the entries that the loop below appends.
Packet UpdatePacket(const Player& member, double now) {
    const Character& character = member.character;
    const Standing& standing = character.standing;
    Packet packet(G2C_PARTY);
    packet.Byte(PP_NEW_UPDATEATTR)
        .Int32(member.oid)
        .Byte(character.level)
        .Int32(member.hp)
        .Int32(member.stats[A_MAX_HP])
        .Int32(member.mp)
        .Int32(member.stats[A_MAX_MP])
        .Byte(member.zone.map)
        .Int32(Tenths(member.position.x))
        .Int32(Tenths(member.position.z))
        .Int32(Tenths(member.position.y))
        .Byte(member.zone.copy)
        .Long(member.state)
        .Byte(member.buffs.size());
    // Buffs travel with the time left, not the time of ending: one that ends at 12.9 is sent as 2
    // when now is 10. One that has already run out but is still listed is sent as 0, not as a
    // negative time.
    for (const Buff& buff : member.buffs) {
        packet.Int32(buff.index).Int32(static_cast<int>(std::max(0.0, buff.endsAt - now))).Byte(buff.level);
    }
    return packet.Byte(standing.pkGrade).Int32(standing.guildRank).Int32(standing.guildMark).String(standing.guildName);
}

}  // namespace

// The PP_ code picks the handler and is already consumed when it runs, so each handler starts
// reading at the field after it.
Party::Party(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_PARTY, PP_INVITE, &Party::InviteRequest);
    On(C2G_PARTY, PP_ANSWER, &Party::AnswerRequest);
    On(C2G_PARTY, PP_LEAVE, &Party::LeaveRequest);
    On(C2G_PARTY, PP_EXILE, &Party::Banish);
    On(C2G_PARTY, PP_TRANSFER_LEADER, &Party::TransferLeader);
    On(C2G_PARTY, PP_DISBAND, &Party::Disband);
    On(C2G_PARTY, PP_RECALL_MEMBER, &Party::Recall);
    On(C2G_PARTY, PP_RECALL_MEMBER_ANS, &Party::RecallAnswer);
    On(C2G_PARTY, PP_TELEPORT_TO_MEMBER, &Party::GoToMember);
    On(C2G_PARTY, PP_AUTO_ACCEPT, &Party::AutoAccept);
    On(C2G_PARTY, PP_REQUEST, &Party::JoinRequest);
}

// Members whose id finds no player are left out, so the result can be shorter than the group.
std::vector<Player*> Party::MembersOf(const Player& player) const {
    std::vector<Player*> members;
    if (const Group* group = GroupOf(player.oid)) {
        for (int oid : group->members) {
            if (Player* member = PlayerOf(oid)) members.push_back(member);
        }
    }
    return members;
}

// Null has two meanings: the player is in no party, or its leader cannot be found in the world.
Player* Party::LeaderOf(const Player& player) const {
    const Group* group = GroupOf(player.oid);
    return group ? PlayerOf(group->leader) : nullptr;
}

// Goes through InviteRequest with all its checks, so an invitation may come to nothing without the
// caller being told.
void Party::Invite(Player& inviter, Player& invitee) {
    server.Handle(inviter, Packet(C2G_PARTY).Byte(PP_INVITE).String(invitee.character.name));
}

void Party::Leave(Player& member) {
    server.Handle(member, Packet(C2G_PARTY).Byte(PP_LEAVE));
}

void Party::InviteRequest(Player& player, PacketReader& request) {
    const std::string name = request.ReadString();
    Player* invitee = PlayerNamed(name);
    const Group* group = GroupOf(player.oid);
    if (!invitee) return player.Send(Packet(G2C_MESSAGE).Int32(kNotFoundText));
    if (invitee == &player) return;
    // The test for a group comes first because two players without a party both yield null, which
    // would otherwise compare as the same party. An invitee in a different party passes, as Join
    // takes it out of the old one.
    if (group && GroupOf(invitee->oid) == group) return player.Send(Packet(G2C_MESSAGE).Int32(kInPartyText));
    if (group && group->members.size() >= kMostMembers) return;
    // A client is only asked here; its reply arrives later as PP_ANSWER. A scripted player replies
    // at once, within this call.
    if (!invitee->IsScripted()) {
        return invitee->Send(Packet(G2C_PARTY).Byte(PP_INVITE).String(player.character.name));
    }
    const auto wish = wishes.find(name);
    const Answer answer = wish == wishes.end() ? Answer::Accept : wish->second;
    // Ignoring sends no answer at all, while refusing sends one with a zero byte, which
    // AnswerRequest still notes in answers.
    if (answer == Answer::Ignore) return;
    server.Handle(*invitee,
                  Packet(C2G_PARTY).Byte(PP_ANSWER).String(player.character.name).Byte(answer == Answer::Accept));
}

void Party::AnswerRequest(Player& player, PacketReader& request) {
    const std::string inviterName = request.ReadString();
    const bool accepts = request.ReadByte() != 0;
    // Noted before the inviter is looked up, so refusals and answers to somebody who has since
    // gone are listed as well.
    answers.emplace_back(player.character.name, accepts);
    Player* inviter = PlayerNamed(inviterName);
    if (accepts && inviter && inviter != &player) Join(*inviter, player);
}

// A request to join is put to the leader of the asked player's party, or to the asked player when it leads none. A
// scripted one that would accept answers with an invitation of its own; a client has no way to hear the request.
void Party::JoinRequest(Player& player, PacketReader& request) {
    const std::string name = request.ReadString();
    Player* asked = PlayerNamed(name);
    if (!asked) return player.Send(Packet(G2C_MESSAGE).Int32(kNotFoundText));
    if (asked == &player) return;
    if (GroupOf(player.oid)) return player.Send(Packet(G2C_MESSAGE).Int32(kInPartyText));
    // Null when the asked player is in no party; it then decides for itself, and Join will make it
    // the leader of a new one.
    Player* leader = LeaderOf(*asked);
    Player& decider = leader ? *leader : *asked;
    if (!decider.IsScripted()) return;
    const auto wish = wishes.find(decider.character.name);
    if (wish != wishes.end() && wish->second != Answer::Accept) return;
    // The join is not done here: the invitation runs through InviteRequest, which also checks for
    // a full party, and the asking player still has to accept it.
    Invite(decider, player);
}

void Party::LeaveRequest(Player& player, PacketReader&) {
    if (Group* group = GroupOf(player.oid)) Remove(*group, player.oid);
}

void Party::Banish(Player& player, PacketReader& request) {
    const int oid = request.ReadInt32();
    Group* group = GroupOf(player.oid);
    // The null test must precede the comparison of groups, or a player without a party would match
    // a target without one. Leaders cannot banish themselves; they go by leaving or disbanding.
    if (!group || group->leader != player.oid || oid == player.oid || GroupOf(oid) != group) {
        return LogWarning("sandbox: banishing {} refused", oid);
    }
    Remove(*group, oid);
}

void Party::TransferLeader(Player& player, PacketReader& request) {
    const int oid = request.ReadInt32();
    Group* group = GroupOf(player.oid);
    if (!group || group->leader != player.oid || GroupOf(oid) != group) return;
    group->leader = oid;
    Tell(*group, Packet(G2C_PARTY).Byte(PP_LEADER).Int32(oid));
}

// The leader's disband ends the party; anyone else's only takes that member out.
void Party::Disband(Player& player, PacketReader&) {
    Group* group = GroupOf(player.oid);
    if (!group) return;
    if (group->leader != player.oid) return Remove(*group, player.oid);
    const std::vector<int> members = group->members;
    // Unlike in Remove, each member hears only of its own leave, and no new leader is named on the
    // way.
    for (int oid : members) {
        if (Player* member = PlayerOf(oid)) member->Send(Packet(G2C_PARTY).Byte(PP_LEAVE).Int32(oid));
    }
    std::erase_if(groups_, [&](const Group& other) { return &other == group; });
}

// The leader calls the member that the request names, and no other.
void Party::Recall(Player& player, PacketReader& request) {
    const int oid = request.ReadInt32();
    const Group* group = GroupOf(player.oid);
    Player* member = PlayerOf(oid);
    if (!group || group->leader != player.oid || !member || member == &player || GroupOf(oid) != group) return;
    // A client is asked and may decline through RecallAnswer; a scripted member is moved straight
    // away.
    if (!member->IsScripted()) {
        member->Send(Packet(G2C_PARTY).Byte(PP_RECALL_MEMBER).Int32(player.oid));
    } else if (std::ranges::find(staysPut, member->character.name) == staysPut.end()) {
        Follow(*member, player);
    }
}

void Party::RecallAnswer(Player& player, PacketReader& request) {
    const int leaderOid = request.ReadInt32();
    const bool follows = request.ReadByte() != 0;
    const Group* group = GroupOf(player.oid);
    Player* leader = PlayerOf(leaderOid);
    // Checked afresh, because the leadership or the party may have changed between the recall and
    // the answer.
    if (follows && group && leader && group->leader == leaderOid) Follow(player, *leader);
}

void Party::GoToMember(Player& player, PacketReader& request) {
    const int oid = request.ReadInt32();
    const Group* group = GroupOf(player.oid);
    Player* member = PlayerOf(oid);
    if (!group || !member || GroupOf(oid) != group) return;
    Follow(player, *member);
    player.Send(Packet(G2C_PARTY).Byte(PP_TELEPORT_TO_MEMBER).Int32(oid));
}

void Party::AutoAccept(Player& player, PacketReader& request) {
    const int value = request.ReadInt32();
    Group* group = GroupOf(player.oid);
    if (!group || group->leader != player.oid) return;
    // The value is kept so that Join can pass it to newcomers in PP_INFO.
    group->autoAccept = value;
    Tell(*group, Packet(G2C_PARTY).Byte(PP_AUTO_ACCEPT).Int32(value));
}

void Party::OnTick() {
    if (server.Seconds() < nextUpdateAt_) return;
    // Counted from the present, not from the time that was due, so a late tick causes no burst:
    // due at 10.0 but run at 10.3, the next update comes at 11.3.
    nextUpdateAt_ = server.Seconds() + kUpdateSeconds;
    for (const Group& group : groups_) {
        for (int oid : group.members) {
            const Player* member = PlayerOf(oid);
            if (!member) continue;
            // Built once per member and shared by its listeners: a full party of five makes 5
            // packets and 20 sends, as nobody hears its own values.
            const Packet update = UpdatePacket(*member, server.Seconds());
            for (int listener : group.members) {
                if (Player* other = PlayerOf(listener); other && listener != oid) other->Send(update);
            }
        }
    }
}

void Party::OnLeave(Player& player) {
    if (Group* group = GroupOf(player.oid)) Remove(*group, player.oid);
}

void Party::Join(Player& inviter, Player& invitee) {
    // Answering one invitation leaves the party the invitee was in.
    if (Group* old = GroupOf(invitee.oid)) Remove(*old, invitee.oid);
    // Must follow the removal above, which can erase a group and shift the others. If both were in
    // the same party of two, that party has just ended, and a new one is made here.
    Group* group = GroupOf(inviter.oid);
    if (!group) {
        group = &groups_.emplace_back(Group{.leader = inviter.oid, .members = {inviter.oid}});
        inviter.Send(Packet(G2C_PARTY).Byte(PP_INFO).Int32(inviter.oid).Int32(0).Int32(group->autoAccept));
    }
    if (group->members.size() >= kMostMembers) return;
    // Sent before the newcomer is added, so only the older members get it. The newcomer then
    // receives PP_INFO and the whole list, itself included.
    Tell(*group, MemberPacket(invitee));
    group->members.push_back(invitee.oid);
    invitee.Send(Packet(G2C_PARTY).Byte(PP_INFO).Int32(group->leader).Int32(0).Int32(group->autoAccept));
    for (int oid : group->members) {
        if (const Player* member = PlayerOf(oid)) invitee.Send(MemberPacket(*member));
    }
}

// Everyone hears the leave, the leaver too. A party left with one member is over for that one as well.
void Party::Remove(Group& group, int oid) {
    // Must come before the erase, or the one who leaves would not hear it.
    Tell(group, Packet(G2C_PARTY).Byte(PP_LEAVE).Int32(oid));
    std::erase(group.members, oid);
    if (group.leader == oid && !group.members.empty()) {
        // Members stand in the order of joining, so the longest-standing one takes over: when 7
        // leads 7, 9, 4 and leaves, 9 leads.
        group.leader = group.members.front();
        Tell(group, Packet(G2C_PARTY).Byte(PP_LEADER).Int32(group.leader));
    }
    if (group.members.size() <= 1) {
        for (int last : group.members) {
            if (Player* member = PlayerOf(last)) member->Send(Packet(G2C_PARTY).Byte(PP_LEAVE).Int32(last));
        }
        // The group is recognised by its address. From here on the reference is dead and later
        // groups have moved up, so callers must not touch the group after Remove.
        std::erase_if(groups_, [&](const Group& other) { return &other == &group; });
    }
}

void Party::Tell(const Group& group, const Packet& packet) {
    for (int oid : group.members) {
        if (Player* member = PlayerOf(oid)) member->Send(packet);
    }
}

// He lands at the first place beside the one he goes to, at either hand as that one faces and then a step back, where
// nobody else stands.
void Party::Follow(Player& member, const Player& leader) {
    // The facing is in degrees: 0 looks along +z with +x to the right, and 90 looks along +x with
    // -z to the right.
    const float facing = glm::radians(leader.facing);
    const Vec3 ahead(std::sin(facing), 0, std::cos(facing));
    const Vec3 right(ahead.z, 0, -ahead.x);
    const auto isFree = [&](Vec3 spot) {
        return std::ranges::none_of(world.Actors(), [&](const Actor* other) {
            // The member itself does not block a place, as it may already be standing there. The
            // dead, those not present and those in other zones don't count either.
            return other != &member && other->zone == leader.zone && other->isPresent && !other->IsDead() &&
                   Distance(Flat(other->position), Flat(spot)) < kBodyRoom;
        });
    };
    // Falls back on the first place when all nine are taken, so the teleport still happens.
    Vec3 landing = leader.position + right * kPlaces[0].x + ahead * kPlaces[0].y;
    for (const Vec2 place : kPlaces) {
        const Vec3 spot = leader.position + right * place.x + ahead * place.y;
        if (isFree(spot)) {
            landing = spot;
            break;
        }
    }
    Get<Teleports>().Send(member, leader.zone, landing, leader.facing);
}

// Join takes a player out of the old group before adding it to another, so the first match is the
// only one. The pointer leads into groups_ and holds only until that vector changes.
Party::Group* Party::GroupOf(int oid) {
    const auto found = std::ranges::find_if(
        groups_, [oid](const Group& group) { return std::ranges::find(group.members, oid) != group.members.end(); });
    return found == groups_.end() ? nullptr : &*found;
}

const Party::Group* Party::GroupOf(int oid) const {
    // The cast only shares the search, which changes nothing.
    return const_cast<Party*>(this)->GroupOf(oid);
}

Player* Party::PlayerOf(int oid) const {
    Actor* actor = world.Find(oid);
    // The id may belong to an actor that is not a player; that gives null, like an unknown id.
    return actor ? actor->AsPlayer() : nullptr;
}

Player* Party::PlayerNamed(const std::string& name) const {
    for (Player* player : world.Players()) {
        if (player->character.name == name) return player;
    }
    return nullptr;
}

}  // namespace halcyra::sandbox
