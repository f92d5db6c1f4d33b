// The party raid of the sandbox. A test starts one with `server.Get<Raid>().Start(party, raidIndex)`, or lets a player
// queue for one and fills the queue with scripted players (`JoinQueue`): once the raid's party is complete, the queue
// becomes a party led by the first and the raid starts. Nobody else plays in the sandbox, so a queue that waits
// `kStandInSeconds` with no one joining takes in one of the arena's ready-made players, and so on until it is full.
// The stand-ins do not fight: they keep up with the leader. When the last step's monsters are dead the raid is
// cleared, and the leader's word for the step after the last is taken as his client's last one. A raid that is not
// cleared within its time limit, counted from the player's arrival in the hall as his clock counts it, has failed.
// The mates the queue matched leave the party as the player leaves the raid, and the stand-ins leave the world.
// Each member's entry takes one of the free entries of the game data, and once they are used up a raid ticket.
#pragma once

#include <vector>

#include "sandbox/feature.h"

namespace halcyra::TXGameTable {
struct XML_Trigger;
}

namespace halcyra::sandbox {

class Raid final : public Feature {
public:
    static constexpr Vec3 kEntrance{40, 0, 10};
    static constexpr double kStandInSeconds = 8;
    // A stand-in farther than this from the leader runs to his side.
    static constexpr float kFollowDistance = 6;

    explicit Raid(GameServer& gameServer);

    // The first of the party leads. False without such a raid or its trigger.
    bool Start(const std::vector<Player*>& party, int raidIndex);
    // The raid ticket that an entry takes once the free entries are used up.
    static constexpr int kTicket = 13073;
    int Step() const { return step_; }
    // A scripted player joins the running queue; everyone queued hears the new count.
    void JoinQueue(Player& mate);
    // Who waits in the queue, the first one who asked first.
    const std::vector<Player*>& Queue() const { return queue_; }

    void OnArrive(Player& player) override;
    void OnDeath(Actor& victim, Actor* killer) override;
    void OnLeave(Player& player) override;
    void OnTick() override;

    // How many steps the leader has completed.
    int confirmations = 0;

    // The leave requests that came, counting each of them.
    int leaves = 0;

private:
    void Execute(Player& player, PacketReader& request);
    void EnterQueue(Player& player, PacketReader& request);
    void LeaveQueue(Player& player, PacketReader& request);
    void Exit(Player& player, PacketReader& request);
    void SpawnStep();
    void ClearIfDone();
    void FailIfOutOfTime();
    void PayRewards(Player& member);
    bool MayEnter(const Player& player) const;
    // A free entry, or else a ticket; the player's client hears the count of entries used.
    void TakeEntry(Player& member);
    void TakeInStandIn();
    void KeepUp();
    void Disband();

    std::vector<Player*> party_;
    const TXGameTable::XML_Trigger* trigger_ = nullptr;
    int step_ = 0;
    // Cleared or failed: nothing more happens in the hall.
    bool isOver_ = false;
    // When the time limit runs out; 0 until a player has come into the hall.
    double endsAt_ = 0;
    // The raid's party was matched by the queue, and these of its members were stand-ins.
    bool isMatched_ = false;
    std::vector<Player*> standIns_;
    Zone zone_;
    int raidIndex_ = 0;
    std::vector<Player*> queue_;
    int queuedRaid_ = 0;
    // When the queue takes in a stand-in, unless somebody joins first.
    double standInAt_ = 0;
};

}  // namespace halcyra::sandbox
