// The party raid of the sandbox. A test starts one with `server.Get<Raid>().Start(party, raidIndex)`.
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

    explicit Raid(GameServer& gameServer);

    // The first of the party leads. False without such a raid or its trigger.
    bool Start(const std::vector<Player*>& party, int raidIndex);
    int Step() const { return step_; }

    void OnDeath(Actor& victim, Actor* killer) override;

    // How many steps the leader has completed.
    int confirmations = 0;

private:
    void Execute(Player& player, PacketReader& request);
    void SpawnStep();

    std::vector<Player*> party_;
    const TXGameTable::XML_Trigger* trigger_ = nullptr;
    int step_ = 0;
    Zone zone_;
};

}  // namespace halcyra::sandbox
