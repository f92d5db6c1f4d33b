// Leads a party raid through its steps.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class RaidDungeon : public Component {
public:
    static inline Ref<RaidDungeon> instance;

private:
    void OnStart() override { NotBuilt(); }
};

}  // namespace halcyra
