// Sways its node like a hand-held camera. It belongs on a node of its own, whose local rotation it sets.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class CameraNoise : public Component {
public:
    static void Describe(Type<CameraNoise>& type);

    // At 1 it sways by about a degree, a few times a second.
    float amplitudeGain = 0;
    float frequencyGain = 0;

protected:
    void LateUpdate() override;

private:
    float phase_ = 0;
};

}  // namespace halcyra
