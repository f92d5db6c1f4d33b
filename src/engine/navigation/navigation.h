// The navigation mesh of the loaded map, and the component by which a map supplies it.
//
//     const NavPath path = Navigation::Mesh().FindPath(from, to);
#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace halcyra {

namespace Navigation {

// That of the surface which was shown last; an empty one when there is none.
NavMesh& Mesh();
const std::shared_ptr<NavMesh>& SharedMesh();

}  // namespace Navigation

// The mesh lies in world space, wherever the node is.
class NavSurface : public Component {
public:
    static void Describe(Type<NavSurface>& type);

    std::shared_ptr<NavMesh> mesh;

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
