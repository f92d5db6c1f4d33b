// The monsters' brains: they roam, chase, fight, go home, die and return.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::sandbox {

// Whether the monster is the boss of the hour of the map it stands on.
bool IsWorldBoss(const GameServer& server, const Npc& npc);

class Monsters final : public Feature {
public:
    using Feature::Feature;

    void OnDeath(Actor& victim, Actor* killer) override;
    void OnTick() override;

    // They stand still and never strike, but can be hit and killed.
    bool areFrozen = false;

private:
    void Think(Npc& monster);
    Actor* ChooseVictim(Npc& monster) const;
    void Fight(Npc& monster, Actor& victim);
    void GoHome(Npc& monster);
    void Roam(Npc& monster);
    void Bury(int oid);
};

}  // namespace halcyra::sandbox
