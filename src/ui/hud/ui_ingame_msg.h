// The HUD's feed of notices.
#pragma once

#include <string>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIIngameMsg : public Component {
public:
    static inline Ref<UIIngameMsg> instance;

    void AddSystemMsg(const std::string& /*message*/, bool /*isSystemMsg*/) { NotBuilt(); }
};

}  // namespace halcyra
