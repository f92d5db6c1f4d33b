// Makes a skill's summon use its own skills in turn, without moving or any motion.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class ObjectData;

class SummonAI : public Component {
public:
    Shared<ObjectData> obj;

private:
    void OnStart() override;
    Routine RunSkill(std::vector<int> skills);
};

}  // namespace halcyra
