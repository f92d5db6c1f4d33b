// The guild window.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuildMain : public Component {
public:
    static inline Ref<UIGuildMain> instance;

    void newinfoGuild(int /*tabNum*/, bool /*check*/) { NotBuilt(); }
    void SetRaidRankingActive(bool /*isActive*/) { NotBuilt(); }
};

}  // namespace halcyra
