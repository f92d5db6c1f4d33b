// A set of triangles that rays can be cast against.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleMesh;

#include "base/math.h"

namespace halcyra {

class CollisionMesh {
public:
    struct Hit {
        Vec3 point;
        // The triangle's own normal, whichever side was met.
        Vec3 normal;
    };

    // Three corners for each triangle; there must be at least one triangle.
    explicit CollisionMesh(const std::vector<Vec3>& corners);
    ~CollisionMesh();

    // Where the segment first meets a triangle, from either side.
    std::optional<Hit> Intersect(Vec3 from, Vec3 to) const;

    btBvhTriangleMeshShape& Shape() const { return *shape_; }

private:
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace halcyra
