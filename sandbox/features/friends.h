// Friends as the server keeps them: each character's friends with the states of the friendship points, and the
// requests that it sent and received. A scripted player accepts a request at once, gives points to its new friend and
// mails it a gift.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::sandbox {

struct FriendLink {
    int pid = 0;
    // Whether points went to this friend today, and whether points from it wait.
    bool pointsSent = false;
    bool pointsWaiting = false;

    static void Describe(Type<FriendLink>& type);
};

struct FriendBook {
    std::vector<FriendLink> friends;
    std::vector<int> sent;
    std::vector<int> received;

    static void Describe(Type<FriendBook>& type);
};

class Friends final : public Feature {
public:
    explicit Friends(GameServer& gameServer);

    // Both become friends, and each learns of it if it plays.
    void Befriend(Character& one, Character& other);
    void OnStart(Player& player) override;
    void OnLeave(Player& player) override;

    // What a friend's coin collection gives.
    static constexpr int kPointsPerCollect = 10;
    static constexpr int kRecommendations = 5;

private:
    void Search(Player& player, PacketReader& request);
    void Recommend(Player& player, PacketReader& request);
    void Request(Player& player, PacketReader& request);
    void Accept(Player& player, PacketReader& request);
    void Reject(Player& player, PacketReader& request);
    void Cancel(Player& player, PacketReader& request);
    void Delete(Player& player, PacketReader& request);
    void GivePoints(Player& player, PacketReader& request);
    void CollectPoints(Player& player, PacketReader& request);

    void Tell(const Character& character, const Packet& packet) const;
    void TellFriendsOf(Character& character, const Packet& packet);
    bool IsOnline(const Character& character) const;
    Packet Member(int subCode, const Character& member) const;
    Packet FriendRecord(int subCode, const Character& member, const FriendLink& link) const;
    static Packet Error(int error);
};

}  // namespace halcyra::sandbox
