// What a skill calls up to fight beside its caster for a while, such as a totem.
#pragma once

#include "data/tables/skill_table.h"
#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Summons final : public Feature {
public:
    using Feature::Feature;

    // Calls up the effect's creature at a random spot of its circle round the caster, for the effect's lifetime.
    void Summon(Actor& caster, const XML_Skill_Effect& effect);

    void OnTick() override;
};

// The one whose stats, side and credit an actor's skills carry: a summon's owner, else the actor itself.
Actor& StrikerOf(const World& world, Actor& caster);

}  // namespace halcyra::sandbox
