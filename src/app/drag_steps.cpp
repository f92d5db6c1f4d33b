/*
 * Turns the pointer's movement into sideways steps, measured from the last reported position.
 */
#include "app/drag_steps.h"

#include "engine/platform/user_input.h"
#include "engine/ui/canvas.h"

namespace halcyra {

float DragSteps::Step() {
    constexpr float kLeastStep = 10;
    if (UserInput::instance->Touches().empty()) {
        Reset();
        return 0;
    }
    const float x = Canvas::FromPixels(UserInput::instance->PointerPosition()).x;
    if (!from_) from_ = x;
    const float step = x - *from_;
    if (std::abs(step) <= kLeastStep) return 0;
    // Moves only with a reported step: from 100, 106 gives 0 and 112 gives 12.
    from_ = x;
    return step;
}

}  // namespace halcyra
