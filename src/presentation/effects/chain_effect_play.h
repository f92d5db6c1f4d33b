// Makes the line on its node a flickering chain through a list of nodes.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class ChainEffectPlay : public Component {
public:
    // The first is where the chain starts. Hiding the effect empties the list.
    void AddTarget(Ref<Node> target);

private:
    struct Stop {
        Ref<Node> node;
        Vec3 lastPlace{};
    };

    void OnHide() override;
    void Update() override { Rebuild(); }
    void Rebuild();

    std::vector<Stop> targetList_;
};

}  // namespace halcyra
