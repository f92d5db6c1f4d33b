// Makes a skill's summon act.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ObjectData;

class SummonAI : public Component {
public:
    Shared<ObjectData> obj;

private:
    void OnStart() override { NotBuilt(); }
};

}  // namespace halcyra
