// The pad's button for the weapon's signature skill.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UISignatureSlot : public Component {
public:
    void OnRecvActiveWeaponChange(int64_t /*weaponUID*/) { NotBuilt(); }
};

}  // namespace halcyra
