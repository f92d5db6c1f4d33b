// Parties: invitations and their answers, leaving, banishing, the leadership, recalls and teleports to members, and the
// members' live values, which every member's client hears once a second. A scripted player answers an invitation and a
// recall as its wishes say.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Party final : public Feature {
public:
    static constexpr double kUpdateSeconds = 1;

    // What a scripted player does with an invitation.
    enum class Answer { Accept, Refuse, Ignore };

    explicit Party(GameServer& gameServer);

    // The members of the player's party, the leader first; empty when it is in none.
    std::vector<Player*> MembersOf(const Player& player) const;
    Player* LeaderOf(const Player& player) const;

    // A scripted player acts as a client would.
    void Invite(Player& inviter, Player& invitee);
    void Leave(Player& member);

    void OnTick() override;
    void OnLeave(Player& player) override;

    // By name of the scripted player; one without a wish accepts. A request to join its party is answered with an
    // invitation only when it would accept.
    std::map<std::string, Answer> wishes;
    // Scripted members follow a recall unless they are named here.
    std::vector<std::string> staysPut;
    // The answers that came to invitations: the invitee's name and whether it accepted.
    std::vector<std::pair<std::string, bool>> answers;

private:
    struct Group {
        int leader = 0;
        int autoAccept = 0;
        std::vector<int> members;
    };

    void InviteRequest(Player& player, PacketReader& request);
    void AnswerRequest(Player& player, PacketReader& request);
    void JoinRequest(Player& player, PacketReader& request);
    void LeaveRequest(Player& player, PacketReader& request);
    void Banish(Player& player, PacketReader& request);
    void TransferLeader(Player& player, PacketReader& request);
    void Disband(Player& player, PacketReader& request);
    void Recall(Player& player, PacketReader& request);
    void RecallAnswer(Player& player, PacketReader& request);
    void GoToMember(Player& player, PacketReader& request);
    void AutoAccept(Player& player, PacketReader& request);

    void Join(Player& inviter, Player& invitee);
    void Remove(Group& group, int oid);
    void Tell(const Group& group, const Packet& packet);
    void Follow(Player& member, const Player& leader);
    Group* GroupOf(int oid);
    const Group* GroupOf(int oid) const;
    Player* PlayerOf(int oid) const;
    Player* PlayerNamed(const std::string& name) const;

    std::vector<Group> groups_;
    double nextUpdateAt_ = 0;
};

}  // namespace halcyra::sandbox
