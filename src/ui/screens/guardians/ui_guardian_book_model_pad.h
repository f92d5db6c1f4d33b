// The model area of the guardian book: while it is pressed, a sideways drag turns the guardian's model about its
// upright axis, a whole window's width for a full turn. Small movements add up until they pass a threshold.
#pragma once

#include "base/checked.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuardianBookModelPad : public Component {
public:
    static void Describe(Type<UIGuardianBookModelPad>& type);

    void PressPad() { isPress = true; }
    void DonPressPad();

    // Pixels that a drag must pass before the model turns, and the pixels of a full turn.
    static constexpr float kThreshold = 10;
    static constexpr float kFullTurn = 1280;

    bool _isDrag = false;
    Vec3 _dragStart{0};
    Vec3 _currentPos{0};
    bool isPress = false;
    Ref<Node> rotateObj;

private:
    void Update() override;
};

}  // namespace halcyra
