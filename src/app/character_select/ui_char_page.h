// The base of the pages of the character scene.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UI_CharPage : public Component {
public:
    static void SetActiveInput(bool /*isAllowed*/) { NotBuilt(); }
};

}  // namespace halcyra
