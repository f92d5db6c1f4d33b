/*
 * Registers the fields of ParticleStyle with its type description, each as a name and a member
 * pointer, so that code working through the description can reach them without knowing the struct.
 */
#include "engine/render/particles/particle_style.h"

namespace halcyra {

// A field added to the struct stays unknown to the description until it gets a line here. The
// names are plain strings, so renaming a member doesn't change the name it is described by; the
// two have to be kept in step by hand.
void ParticleStyle::Describe(Type<ParticleStyle>& type) {
    type.Field("delay", &ParticleStyle::delay);
    type.Field("duration", &ParticleStyle::duration);
    type.Field("loop", &ParticleStyle::loop);
    type.Field("burst", &ParticleStyle::burst);
    type.Field("rate", &ParticleStyle::rate);
    type.Field("life", &ParticleStyle::life);
    type.Field("shape", &ParticleStyle::shape);
    type.Field("radius", &ParticleStyle::radius);
    type.Field("angle", &ParticleStyle::angle);
    type.Field("speed", &ParticleStyle::speed);
    type.Field("gravity", &ParticleStyle::gravity);
    type.Field("drag", &ParticleStyle::drag);
    type.Field("swirl", &ParticleStyle::swirl);
    type.Field("detached", &ParticleStyle::detached);
    type.Field("sprite", &ParticleStyle::sprite);
    type.Field("blend", &ParticleStyle::blend);
    type.Field("facing", &ParticleStyle::facing);
    type.Field("size", &ParticleStyle::size);
    type.Field("stretch", &ParticleStyle::stretch);
    type.Field("grow", &ParticleStyle::grow);
    type.Field("roll", &ParticleStyle::roll);
    type.Field("spin", &ParticleStyle::spin);
    type.Field("color", &ParticleStyle::color);
    type.Field("endColor", &ParticleStyle::endColor);
    type.Field("fadeIn", &ParticleStyle::fadeIn);
    type.Field("fadeOut", &ParticleStyle::fadeOut);
}

}  // namespace halcyra
