// The box that offers a teleport to a party member.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIMessageBox_PartyTel : public Component {
public:
    static void Open(int /*pid*/) { NotBuilt(); }
};

}  // namespace halcyra
