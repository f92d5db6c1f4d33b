/*
 * Keeps the shown climates in the order of their showing and copies the values of the last one
 * into the shared Environment. Showing and hiding both change the list first and then take its
 * end, so hiding the newest brings back the one before it. A climate's fields are read only at
 * those moments; changing them later shows no effect until the next one.
 */
#include "engine/render/environment.h"

#include "engine/render/material.h"

namespace halcyra {

HALCYRA_COMPONENT(Climate);

void Environment::TakeNewestClimate() {
    // The cast assigns only the Atmosphere part and leaves climates_ alone. An empty list brings
    // back the defaults.
    static_cast<Atmosphere&>(*this) = climates_.empty() ? Atmosphere() : climates_.back()->ToAtmosphere();
}

void Climate::Describe(Type<Climate>& type) {
    type.Field("fog", &Climate::fog);
    type.Field("fogDensity", &Climate::fogDensity);
    type.Field("zenith", &Climate::zenith);
    type.Field("clouds", &Climate::clouds);
    type.Field("ambient", &Climate::ambient);
    type.Field("groundAmbient", &Climate::groundAmbient);
}

void Climate::OnShow() {
    Environment::instance->climates_.push_back(this);
    Environment::instance->TakeNewestClimate();
}

void Climate::OnHide() {
    // Removes it from any place in the list, since climates needn't be hidden in reverse order.
    // The list holds bare pointers, so none may stay behind.
    std::erase(Environment::instance->climates_, this);
    Environment::instance->TakeNewestClimate();
}

Atmosphere Climate::ToAtmosphere() const {
    Atmosphere atmosphere;
    atmosphere.ambientColor = ambient;
    atmosphere.ambientGroundColor = groundAmbient;
    atmosphere.fogColor = fog;
    atmosphere.fogDensity = fogDensity;
    if (zenith.a > 0) {
        atmosphere.sky = std::make_shared<Material>(shaders::kSky);
        atmosphere.sky->SetColor("_ZenithColor", zenith);
        // The horizon takes the fog's colour, so that distant things fade into the sky without an
        // edge.
        atmosphere.sky->SetColor("_HorizonColor", fog);
        atmosphere.sky->SetFloat("_Clouds", clouds);
    }
    return atmosphere;
}

}  // namespace halcyra
