// Makes screens from their templates.
#pragma once

#include "base/log.h"
#include "data/mono_singleton.h"
#include "ui/shell/ui_type.h"

namespace halcyra {

class UIObjectPool : public MonoSingleton<UIObjectPool> {
public:
    Ref<Node> OpenUI(UI_TYPE /*type*/) {
        NotBuilt();
        return {};
    }
};

}  // namespace halcyra
