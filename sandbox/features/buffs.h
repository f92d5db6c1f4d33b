// Buffs: giving them, their damage over time, and their end.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Buffs final : public Feature {
public:
    explicit Buffs(GameServer& gameServer);

    // With the duration and bonuses of the buff table's level. Throws for an unknown buff or level.
    void Give(Actor& actor, int index, int level = 1);
    // Replaces a buff of the same index, and tells those who see the actor.
    void Give(Actor& actor, const Buff& buff);
    // For a buff that a skill's result announces.
    void GiveQuietly(Actor& actor, const Buff& buff);
    void Remove(Actor& actor, int index);

    void OnStart(Player& player) override;
    void OnDeath(Actor& victim, Actor* killer) override;
    void OnTick() override;

private:
    void Cancel(Player& player, PacketReader& request);
    void Burn(Actor& actor, const Buff& buff);

    double nextBurnAt_ = 0;
};

}  // namespace halcyra::sandbox
