// The workshop's signature skill-up tab.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIBlackSmith_SkillUp : public Component {
public:
    static inline Ref<UIBlackSmith_SkillUp> instance;

    void StartDelayPlay() { NotBuilt(); }
    void SkillUpOK(int64_t /*itemUID*/, int /*skill_Level*/, int /*skill_level_before*/, int /*Skill_bonus*/) {
        NotBuilt();
    }

    Ref<UIBlackSmith_Item> m_uiSource;
};

}  // namespace halcyra
