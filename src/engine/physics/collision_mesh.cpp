/*
 * Builds a Bullet triangle tree from loose corners and finds where a segment first meets it.
 * performRaycast reports its hits to NearestTriangle, which keeps the normal; a normal that is
 * still unset afterwards means a miss.
 */
#include "engine/physics/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_math.h"

namespace halcyra {
namespace {

struct NearestTriangle : btTriangleRaycastCallback {
    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_KeepUnflippedNormal) {}

    // The returned fraction becomes the new limit, so only nearer triangles are reported after it
    // and the last normal kept is the nearest one's.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

}  // namespace

CollisionMesh::CollisionMesh(const std::vector<Vec3>& corners) : triangles_(std::make_unique<btTriangleMesh>()) {
    // Corners left over are ignored: 7 give 2 triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles_->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

CollisionMesh::~CollisionMesh() = default;

std::optional<CollisionMesh::Hit> CollisionMesh::Intersect(Vec3 from, Vec3 to) const {
    NearestTriangle nearest(ToBullet(from), ToBullet(to));
    shape_->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    return Hit{from + (to - from) * nearest.m_hitFraction, *nearest.normal};
}

}  // namespace halcyra
