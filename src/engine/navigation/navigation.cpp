/*
 * Shown surfaces put themselves on one global list and leave it when hidden, so the mesh in use
 * falls back to that of the surface shown before.
 */
#include "engine/navigation/navigation.h"

#include "engine/scene/global.h"

namespace halcyra {
namespace {

struct Surfaces {
    static constexpr Global<Surfaces> instance{};

    std::vector<NavSurface*> shown;
    std::shared_ptr<NavMesh> empty = std::make_shared<NavMesh>();
};

}  // namespace

NavMesh& Navigation::Mesh() {
    return *SharedMesh();
}

const std::shared_ptr<NavMesh>& Navigation::SharedMesh() {
    const Surfaces& surfaces = *Surfaces::instance;
    // Only the last surface is asked: if it has no mesh, the empty one is used.
    return !surfaces.shown.empty() && surfaces.shown.back()->mesh ? surfaces.shown.back()->mesh : surfaces.empty;
}

HALCYRA_COMPONENT(NavSurface);

void NavSurface::Describe(Type<NavSurface>& type) {
    type.Field("mesh", &NavSurface::mesh);
}

void NavSurface::OnShow() {
    Surfaces::instance->shown.push_back(this);
}

void NavSurface::OnHide() {
    std::erase(Surfaces::instance->shown, this);
}

}  // namespace halcyra
