/*
 * Keeps a light in the list of `Graphics` from `OnShow` to `OnHide`, and turns its fields into the
 * sample that drawing reads.
 */
#include "engine/render/light.h"

#include "engine/render/graphics.h"

namespace halcyra {

HALCYRA_COMPONENT(Light);

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
    type.Field("shadows", &Light::shadows);
    type.Field("layers", &Light::layers);
}

void Light::OnShow() {
    Graphics::instance->lights.Add(*this);
}

void Light::OnHide() {
    Graphics::instance->lights.Remove(*this);
}

LightSample Light::Sample() const {
    // Without a range, `place` holds the direction towards the light, and a negative range is
    // passed on as 0.
    return {.place = IsDirectional() ? -GetNode().Forward() : GetNode().Position(),
            .range = IsDirectional() ? 0 : range,
            .color = Vec3(color.ToVec4()) * intensity,
            .layers = layers.bits,
            .castsShadows = shadows};
}

}  // namespace halcyra
