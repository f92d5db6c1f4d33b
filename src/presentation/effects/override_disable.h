// Lets an object leave with a show of its own when the registry hides it.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class OverrideDisable : public Component {
public:
    virtual void RunDisable() { NotBuilt(); }
};

}  // namespace halcyra
