/*
 * Answers ray and nearness questions for one collider at a time. Shape and body are built on
 * demand: Body compares the node's transform version, the center and the measures with those it
 * last used, and remakes only what has changed. Intersect and IsNear call it first, since the
 * padded bounds, the body and Measures are current only after it. A ray is then cut to those
 * bounds and handed as a short segment to CastSegment, whose fraction is turned back into a
 * distance along the ray. Showing, hiding and layer changes are passed on to Physics.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <limits>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/model_root.h"

namespace halcyra {
namespace {

// Floor for each measure, so that a size of zero still gives a shape with some extent.
constexpr float kSmallestMeasure = 1e-3f;
// Around a collider's bounds, so that a ray which is cut to them still starts outside the shape.
constexpr float kBoundsPadding = 0.1f;

// The stretch of the ray inside a box; the first number is the greater when there is none.
Vec2 ClipToBox(const Ray& ray, float maxDistance, Vec3 least, Vec3 most) {
    Vec2 stretch(0, maxDistance);
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        if (ray.direction[axis] == 0) {
            if (origin < least[axis] || origin > most[axis]) return {1, 0};
            continue;
        }
        const float first = (least[axis] - origin) / ray.direction[axis];
        const float second = (most[axis] - origin) / ray.direction[axis];
        // With a box from 4 to 6 on x and a ray from 0 along x, the limits are 4 and 6; a
        // maxDistance of 3 leaves {3, 4} the wrong way round, as {4, 3}, which is empty.
        stretch = {std::max(stretch.x, std::min(first, second)), std::min(stretch.y, std::max(first, second))};
    }
    return stretch;
}

std::vector<Vec3> CornersOf(const Model& model) {
    std::vector<Mat4> placements;
    std::vector<Vec3> corners;
    for (const ModelNode& node : model.nodes) {
        const Mat4 local = Compose(node.position, node.rotation, node.scale);
        // One placement is pushed for every node, with or without a mesh, so that parent can index
        // them; a parent must therefore come before its children.
        placements.push_back(node.parent < 0 ? local : placements[node.parent] * local);
        if (!node.mesh) continue;
        for (const uint32_t index : node.mesh->Indices()) {
            corners.emplace_back(placements.back() * Vec4(node.mesh->Vertices()[index].position, 1));
        }
    }
    return corners;
}

}  // namespace

HALCYRA_COMPONENT(BoxCollider);
HALCYRA_COMPONENT(SphereCollider);
HALCYRA_COMPONENT(CapsuleCollider);
HALCYRA_COMPONENT(CharacterCollider);
HALCYRA_COMPONENT(MeshCollider);

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center);
    type.Field("trigger", &Collider::trigger);
    type.Field("moving", &Collider::moving);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnShow() {
    Physics::instance->Add(*this);
}

void Collider::OnHide() {
    Physics::instance->Remove(*this);
}

void Collider::OnLayerChange() {
    Physics::instance->Refile(*this);
}

std::optional<RayHit> Collider::Intersect(const Ray& ray, float maxDistance) {
    if (!Body()) return std::nullopt;
    // The library is only as exact as the ray is short.
    const Vec2 stretch = ClipToBox(ray, maxDistance, least_, most_);
    if (!(stretch.x < stretch.y)) return std::nullopt;
    const Vec3 from = ray.At(stretch.x);
    const Vec3 to = ray.At(stretch.y);

    const std::optional<SegmentHit> hit = CastSegment(from, to);
    if (!hit) return std::nullopt;
    // The fraction is of the cut segment: 0.25 of a stretch from 4 to 6 is a distance of 4.5.
    const float distance = Lerp(stretch.x, stretch.y, hit->fraction);
    if (distance <= 0) return std::nullopt;
    return RayHit{ray.At(distance), Normalized(hit->normal), distance, this};
}

std::optional<Collider::SegmentHit> Collider::CastSegment(Vec3 from, Vec3 to) {
    btCollisionWorld::ClosestRayResultCallback nearest(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(ToBullet(from, kNoRotation), ToBullet(to, kNoRotation), body_.get(), shape_.get(),
                                    body_->getWorldTransform(), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return SegmentHit{nearest.m_closestHitFraction, FromBullet(nearest.m_hitNormalWorld)};
}

btCollisionObject* Collider::Body() {
    const Node& node = GetNode();
    const uint32_t version = node.TransformVersion();
    const bool moved = placedVersion_ != version || placedCenter_ != center;
    if (moved) scale_ = glm::abs(node.Scale());
    // Measured on every call, since size, radius or height can change without a new transform
    // version.
    const Vec3 measures = glm::max(Measure(scale_), Vec3(kSmallestMeasure));
    const bool reshaped = !shape_ || measures != measures_;
    if (reshaped) shape_ = MakeShape(measures);
    if (!shape_) return nullptr;
    if (!moved && !reshaped) return body_.get();

    measures_ = measures;
    placedVersion_ = version;
    placedCenter_ = center;
    if (!body_) body_ = std::make_unique<btCollisionObject>();
    // After a rebuild the body still points to the destroyed shape until this line.
    body_->setCollisionShape(shape_.get());
    body_->setWorldTransform(ToBullet(node.ToWorld(center), node.Rotation()));
    btVector3 least;
    btVector3 most;
    shape_->getAabb(body_->getWorldTransform(), least, most);
    least_ = FromBullet(least) - kBoundsPadding;
    most_ = FromBullet(most) + kBoundsPadding;
    return body_.get();
}

// Compares padded bounds only, so shapes that do not touch can still count as near. Body runs on
// both first, because it refreshes those bounds.
bool Collider::IsNear(Collider& other) {
    return Body() && other.Body() && glm::all(glm::lessThan(least_, other.most_)) &&
           glm::all(glm::lessThan(other.least_, most_));
}

void Collider::DropShape() {
    shape_.reset();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 measures) {
    return std::make_unique<btBoxShape>(ToBullet(measures / 2.0f));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}

Vec3 SphereCollider::Measure(Vec3 scale) const {
    return Vec3(radius * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 measures) {
    return std::make_unique<btSphereShape>(measures.x);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
}

// The radius, and the length between the two half balls.
Vec3 CapsuleCollider::Measure(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // A radius of 0.5 and a height of 2 at scale 1 leave 1 between the centres. A height below
    // twice the radius goes negative, which Body raises to its floor.
    return {scaledRadius, height * scale.y - 2 * scaledRadius, 0};
}

// The capsule is the union of a cylinder round its axis and a ball at each end, so a segment that starts outside it
// enters it where it first enters one of the three. Worked in double precision in the capsule's own space, where
// its axis runs along y.
std::optional<Collider::SegmentHit> CapsuleCollider::CastSegment(Vec3 from, Vec3 to) {
    using Vec = glm::dvec3;
    const Quat toLocal = glm::inverse(GetNode().Rotation());
    const Vec3 middle = GetNode().ToWorld(center);
    const Vec start(toLocal * (from - middle));
    const Vec way(toLocal * (to - from));
    const double length = glm::length(way);
    const double radius = Measures().x;
    const double half = Measures().y / 2;
    if (length <= 0) return std::nullopt;
    const Vec direction = way / length;

    // The nearest point on the line between the ball centres. The floor on measures keeps half
    // above zero, as clamp needs its bounds in order.
    const auto onAxis = [&](const Vec& point) { return Vec(0, std::clamp(point.y, -half, half), 0); };
    // A segment that starts inside does not hit it.
    if (glm::length(start - onAxis(start)) <= radius) return std::nullopt;

    double nearest = std::numeric_limits<double>::infinity();
    // Where the segment first comes within `radius` of a ball's centre.
    const auto enterBall = [&](const Vec& ball) {
        const Vec offset = start - ball;
        const double b = glm::dot(direction, offset);
        const double c = glm::dot(offset, offset) - radius * radius;
        const double room = b * b - c;
        if (room < 0) return;
        // The smaller root is the way in: with radius 1 and a centre 5 ahead, b is -5, c is 24 and
        // room is 1, so the ball is entered at 4. A negative root lies behind the start.
        const double at = -b - std::sqrt(room);
        if (at >= 0) nearest = std::min(nearest, at);
    };
    enterBall({0, -half, 0});
    enterBall({0, half, 0});
    // The cylinder's side, where the segment's distance from the axis first reaches `radius` between the ends.
    const double across = direction.x * direction.x + direction.z * direction.z;
    // Zero for a segment along the axis, which can only enter a ball.
    if (across > 0) {
        const double b = direction.x * start.x + direction.z * start.z;
        const double c = start.x * start.x + start.z * start.z - radius * radius;
        const double room = b * b - across * c;
        if (room >= 0) {
            const double at = (-b - std::sqrt(room)) / across;
            const double height = start.y + at * direction.y;
            // Beyond the ends this root belongs to the endless cylinder and not to the capsule, so
            // the balls decide.
            if (at >= 0 && height >= -half && height <= half) nearest = std::min(nearest, at);
        }
    }
    // Also taken when nothing was met, as nearest is then still infinite.
    if (nearest > length) return std::nullopt;

    const Vec point = start + nearest * direction;
    const Vec3 normal = GetNode().Rotation() * Vec3(glm::normalize(point - onAxis(point)));
    return SegmentHit{static_cast<float>(nearest / length), normal};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 measures) {
    return std::make_unique<btCapsuleShape>(measures.x, measures.y);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("model", &MeshCollider::model_);
    type.Field("triangles", &MeshCollider::triangles_).Internal();
}

MeshCollider::~MeshCollider() {
    // The scaled shape refers to the triangles, which are destroyed before the base's members, so
    // it has to go first.
    DropShape();
}

void MeshCollider::SetTriangles(const std::vector<Vec3>& corners) {
    DropShape();
    model_.reset();
    // With fewer than three corners there is no shape, so Body gives null and rays and triggers
    // pass it by.
    triangles_ = corners.size() >= 3 ? std::make_shared<CollisionMesh>(corners) : nullptr;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 measures) {
    // Runs once for a model: SetTriangles clears model_, and later changes of scale wrap the same
    // triangles anew.
    if (model_) SetTriangles(CornersOf(*model_));
    if (!triangles_) return nullptr;
    return std::make_unique<btScaledBvhTriangleMeshShape>(&triangles_->Shape(), ToBullet(measures));
}

}  // namespace halcyra
