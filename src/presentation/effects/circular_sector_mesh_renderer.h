// Keeps the mesh on its node a flat circular sector, symmetric about the node's forward axis.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace halcyra {

class Mesh;

class CircularSectorMeshRenderer : public Component {
public:
    static void Describe(Type<CircularSectorMeshRenderer>& type);

    // The sector's angle, and that of one of its segments.
    float degree = 180;
    float intervalDegree = 5;
    float radius = 10;
    float uvRadius = 0.5f;
    Vec2 uvCenter{0.5f, 0.5f};

private:
    void Update() override;

    std::shared_ptr<Mesh> mesh_;
};

}  // namespace halcyra
