/*
 * Turns a model by horizontal drags of the first touch while the pad is pressed. Each turn moves
 * the anchor to the current position, so the rotation follows the finger step by step.
 */
#include "ui/screens/guardians/ui_guardian_book_model_pad.h"

#include <cmath>

#include "engine/platform/user_input.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianBookModelPad);

void UIGuardianBookModelPad::Describe(Type<UIGuardianBookModelPad>& type) {
    type.Field("rotateObj", &UIGuardianBookModelPad::rotateObj);
    type.Method("PressPad", &UIGuardianBookModelPad::PressPad);
    type.Method("DonPressPad", &UIGuardianBookModelPad::DonPressPad);
}

void UIGuardianBookModelPad::DonPressPad() {
    isPress = false;
    _isDrag = false;
}

// A drag to the left turns the model one way and a drag to the right the other.
void UIGuardianBookModelPad::Update() {
    if (!isPress) return;
    const std::vector<Touch>& touches = UserInput::instance->Touches();
    // Losing the touch ends the drag but not the press; the next touch sets a new anchor instead
    // of jumping from the old one.
    if (touches.empty()) {
        _isDrag = false;
        return;
    }
    const Vec3 pointer{touches.front().position, 0};
    if (!_isDrag) {
        _isDrag = true;
        _dragStart = pointer;
        return;
    }
    _currentPos = pointer;
    const float distance = std::abs(_currentPos.x - _dragStart.x);
    // The anchor stays put below the threshold, so slow movement adds up over frames until it
    // counts.
    if (distance <= kThreshold) return;
    // A drag of kFullTurn is 360 degrees and half of it 180, positive to the left and negative to
    // the right.
    const float degrees = distance / kFullTurn * 360 * (_currentPos.x < _dragStart.x ? 1.0f : -1.0f);
    if (rotateObj) rotateObj->SetLocalRotation(rotateObj->LocalRotation() * glm::angleAxis(glm::radians(degrees), kUp));
    _dragStart = _currentPos;
}

}  // namespace halcyra
