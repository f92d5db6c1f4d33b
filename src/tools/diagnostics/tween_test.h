// Tries the tweens on its node: a walk along a bent path and a turn, both linear over the same time.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class TweenTest : public Component {
public:
    static constexpr float kSeconds = 10.3f;

    static void Describe(Type<TweenTest>& type);

protected:
    void OnStart() override;
};

}  // namespace halcyra
