// The guild window's revenge page.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "data/records/members.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuildRevengeList : public Component {
public:
    static inline Ref<UIGuildRevengeList> instance;

    void SetList() { NotBuilt(); }
    void RemoveMember(int /*pid*/) { NotBuilt(); }
    void refreshMember(const Shared<GuildRevengeMember>& /*member*/) { NotBuilt(); }
    void RefreshCountLabel() { NotBuilt(); }
};

}  // namespace halcyra
