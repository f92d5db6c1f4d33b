// The window manager.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"
#include "ui/shell/ui_type.h"

namespace halcyra {

class UIGameMenu : public Component {
public:
    static inline Ref<UIGameMenu> instance;

    void OpenMenu(UI_TYPE /*type*/) { NotBuilt(); }
    void Close_Window() { NotBuilt(); }
    void openRevival() { NotBuilt(); }
    void OpenIngameTutorial(int /*guideIndex*/) { NotBuilt(); }

    Ref<Node> goMenuRoot;
};

}  // namespace halcyra
