// The base of the full-screen shows that lead up to a result.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIDirectionPageBase : public Component {
public:
    static inline Ref<UIDirectionPageBase> instance;

    virtual void InitDirction() { NotBuilt(); }
    void Close() { NotBuilt(); }
};

}  // namespace halcyra
