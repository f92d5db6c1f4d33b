// Buffs: giving them, their damage over time, and their end.
#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/feature.h"

namespace halcyra::sandbox {

// A buff that its table row keeps (save 1): a time dungeon's admission, an elixir, a guild flag, the murderer's mark.
struct KeptBuff {
    int index = 0;
    int level = 1;
    int64_t endsAt = 0;  // as the wire counts time

    static void Describe(Type<KeptBuff>& type) {
        type.Field("index", &KeptBuff::index);
        type.Field("level", &KeptBuff::level);
        type.Field("endsAt", &KeptBuff::endsAt);
    }
};

// The kept buffs of a character, so that a paid or started one outlasts the launch.
struct KeptBuffs {
    std::vector<KeptBuff> buffs;

    static void Describe(Type<KeptBuffs>& type) { type.Field("buffs", &KeptBuffs::buffs); }
};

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

    // The kept buffs that are still running come back, with the time they have left.
    void OnLoad(Player& player) override;
    void OnStart(Player& player) override;
    void OnDeath(Actor& victim, Actor* killer) override;
    void OnTick() override;

private:
    void Cancel(Player& player, PacketReader& request);
    void Burn(Actor& actor, const Buff& buff);
    // Writes down a player's buffs that are kept.
    void Keep(Actor& actor) const;
    Buff Made(int index, int level, double seconds) const;

    double nextBurnAt_ = 0;
};

}  // namespace halcyra::sandbox
