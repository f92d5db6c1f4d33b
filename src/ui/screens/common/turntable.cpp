/*
 * Turns the stand's first child about the upright axis while the pointer drags. The drag's start
 * records the model's angles, and each move works out the whole rotation again from them, so steps
 * do not add up errors.
 */
#include "ui/screens/common/turntable.h"

#include "engine/platform/user_input.h"
#include "engine/ui/canvas.h"

namespace halcyra {
namespace {

constexpr float kDegreesAcrossTheWindow = 500;

}  // namespace

HALCYRA_COMPONENT(Turntable);

void Turntable::Describe(Type<Turntable>& type) {
    type.Base<Widget>();
    type.Field("stand", &Turntable::stand);
}

void Turntable::OnDragStart(const Pointer& /*pointer*/) {
    if (const Ref<Node> model = stand->Child(0)) startAngles_ = ToEuler(model->LocalRotation());
}

void Turntable::OnDrag(const Pointer& pointer) {
    const Ref<Node> model = stand->Child(0);
    // With a second finger down the model holds its last rotation.
    if (!model || UserInput::instance->Touches().size() > 1) return;
    // Dragging left turns by a positive angle: 100 units to the left on an area 1,000 wide gives
    // 50 degrees.
    const float turn = (pointer.start.x - pointer.position.x) / Canvas::Area().Size().x * kDegreesAcrossTheWindow;
    model->SetLocalRotation(FromEuler(startAngles_ + kUp * turn));
}

}  // namespace halcyra
