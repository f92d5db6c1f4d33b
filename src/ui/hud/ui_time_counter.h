// The clocks of the timed modes.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;

class UITimeCounter : public Component {
public:
    static inline Ref<UITimeCounter> instance;

    void StartGuildRaidCount() { NotBuilt(); }
    void StartTimeDungeon(int /*eType*/) { NotBuilt(); }

    Ref<Label> dungeonNameLabel;
};

}  // namespace halcyra
