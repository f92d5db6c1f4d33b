// Receives a model's animation events, and plays its effects and sounds.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

namespace TXGameTable {
struct XML_Skill;
}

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
    void CreateEventEffect(const std::string& /*path*/, float /*size*/) { NotBuilt(); }
    void ShowAttackRange(int /*skillNum*/, Ref<Node> /*target*/) { NotBuilt(); }
    void RunSound(int /*soundNum*/) { NotBuilt(); }
    void ReturnObjectPool() { NotBuilt(); }

    Row<TXGameTable::XML_Skill> currentSkill;
    int nOID = 0;
    std::vector<Ref<AutoDestroy>> adEffectList;
};

}  // namespace halcyra
