// Finds whom a skill reaches when the client resolves it.
#pragma once

#include <vector>

#include "base/checked.h"
#include "data/tables/skill_table.h"

namespace halcyra {

class ObjectData;

// The object itself, or its owner when it is a summon.
Shared<ObjectData> MasterOf(const Shared<ObjectData>& object);

// Both list each target once. The first serves one effect of a skill, with every kind of area...
std::vector<Shared<ObjectData>> getSkillTarget(const Shared<ObjectData>& caster, const XML_Skill_Effect& effect,
                                               int skillNum);
// ...and the second its plain hit, with the common ones.
std::vector<Shared<ObjectData>> getSkillTarget(const Shared<ObjectData>& caster, const XML_Skill& skill);

}  // namespace halcyra
