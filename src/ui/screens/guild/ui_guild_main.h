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
    void refreshGuildInfo() { NotBuilt(); }
    void refreshRankList() { NotBuilt(); }
    // 0 redraws every row.
    void refreshMember(int /*pid*/) { NotBuilt(); }
    void RefreshQuitMember(int /*pid*/) { NotBuilt(); }
    void openinfopage(int /*page*/) { NotBuilt(); }
    void openbeginnigpage() { NotBuilt(); }
    void setGuildInfo() { NotBuilt(); }
    void RefreshMark() { NotBuilt(); }
    void RefreshText() { NotBuilt(); }
};

}  // namespace halcyra
