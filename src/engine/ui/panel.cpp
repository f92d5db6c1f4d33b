/*
 * Adds a clip and a draw layer to the paint state that Widget::Restyle has prepared.
 */
#include "engine/ui/panel.h"

#include "engine/ui/draw/painter.h"

namespace halcyra {

HALCYRA_COMPONENT(Panel);

void Panel::Describe(Type<Panel>& type) {
    type.Base<Widget>();
    type.Field("drawLayer", &Panel::drawLayer_);
    type.Field("clip", &Panel::clips_);
}

void Panel::Restyle(PaintState& state) const {
    Widget::Restyle(state);
    // Intersecting keeps a nested panel within the clip already in force.
    if (clips_) state.clip = state.clip.Intersection(WorldRect());
    if (drawLayer_ != 0) state.layer = drawLayer_;
}

}  // namespace halcyra
