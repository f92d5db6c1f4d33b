// The store screen.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIStore : public Component {
public:
    static inline Ref<UIStore> instance;

    void ChangeTab(const std::string& /*tabName*/) { NotBuilt(); }
};

}  // namespace halcyra
