// Whom one effect of a skill reaches.
#pragma once

#include "data/tables/skill_table.h"
#include "sandbox/world/world.h"

namespace halcyra::sandbox {

// Monsters and players are enemies. Players fight each other only on purpose, so only a chosen target is hit.
bool IsEnemy(Actor& caster, Actor& other);

// The caster's own target comes first.
std::vector<Actor*> TargetsOf(const World& world, Actor& caster, const XML_Skill& skill,
                              const XML_Skill_Effect& effect);

}  // namespace halcyra::sandbox
