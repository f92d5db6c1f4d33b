// The class-tree character screen.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UICharacterSelect : public Component {
public:
    static inline Ref<UICharacterSelect> instance;

    void SetCharacterList() { NotBuilt(); }
    void ShowCreateCharacterWeapon(bool /*isShown*/) { NotBuilt(); }

    Ref<Node> UIRootCamera;
};

}  // namespace halcyra
