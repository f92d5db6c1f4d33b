// Receives a model's animation events, and plays its effects and sounds.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class AutoDestroy;

class CharEvents : public Component {
public:
    void init() { NotBuilt(); }
    void TurnOnMesh() { NotBuilt(); }
    void HideObj(bool /*isHidden*/) { NotBuilt(); }
    void SetHide(bool /*isHidden*/) { NotBuilt(); }
    Ref<Node> CreateEffectObj(const std::string& /*path*/, bool /*isRandomRotation*/, Ref<Node> /*root*/,
                              float /*angle*/, bool /*isTracked*/) {
        NotBuilt();
        return {};
    }
    void ReturnObjectPool() { NotBuilt(); }

    int nOID = 0;
    std::vector<Ref<AutoDestroy>> adEffectList;
};

}  // namespace halcyra
