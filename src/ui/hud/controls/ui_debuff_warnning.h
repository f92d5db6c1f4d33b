// Covers the action pad's buttons while a debuff forbids their use.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Widget;

class UIDebuffWarnning : public Component {
public:
    static inline Ref<UIDebuffWarnning> instance;

    static void Describe(Type<UIDebuffWarnning>& type);

    // To be called when a buff that may forbid something has come or gone.
    void SetCurrBuffIndex(int buffIndex);

private:
    void OnCreate() override;

    void BlockTouches(bool blocks);

    Ref<Node> skillWarnnigRoot;
    std::vector<Ref<Node>> silenceOffObj;  // over what silence alone still allows
    Ref<Node> guardianSlotObj;
    Ref<Node> signatureSlotObj;
    std::vector<Ref<Widget>> colliders;
};

}  // namespace halcyra
