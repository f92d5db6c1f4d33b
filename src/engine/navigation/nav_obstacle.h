// Cuts a hole into the navigation mesh while it is enabled and stands still.
#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace halcyra {

// The hole opens in the late update after the obstacle was enabled, and closes at once when it is disabled.
class NavObstacle : public Component {
public:
    static void Describe(Type<NavObstacle>& type);

    NavHole::Shape shape = NavHole::Shape::Box;
    // Both are in the node's space.
    Vec3 center = kZero;
    Vec3 size = kOne;

private:
    void OnHide() override;
    void LateUpdate() override;

    void Fill();

    // Null while there is no hole.
    std::shared_ptr<NavMesh> carved_;
    uint32_t holeId_ = 0;
    Vec3 place_;
    float secondsToSettle_ = 0;
};

}  // namespace halcyra
