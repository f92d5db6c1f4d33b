// The rune screen.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIRune : public Component {
public:
    static inline Ref<UIRune> instance;

    void RefreshTabLabels() { NotBuilt(); }
    void RefreshTypeNeedCount() { NotBuilt(); }
    void setRuneInfo(int /*runeIndex*/) { NotBuilt(); }
    void RefreshRuneicon() { NotBuilt(); }
};

}  // namespace halcyra
