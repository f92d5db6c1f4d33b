// Draws a tether from a caster to each of its targets.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ObjectData;

class TargetLineRender : public Component {
public:
    static void AddTatget(const Shared<ObjectData>& /*caster*/, const Shared<ObjectData>& /*target*/) { NotBuilt(); }
};

}  // namespace halcyra
