// The shapes that rays hit and that trigger volumes notice. A collider is on its node's layer.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

class btCollisionObject;
class btCollisionShape;

namespace halcyra {

class Collider;
class CollisionMesh;
struct Model;

struct RayHit {
    Vec3 point;
    // Faces the ray.
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
};

// Fields may be changed, and the node moved, at any time.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    ~Collider() override;

    // A ray that starts inside a box, ball or capsule does not hit it. The direction must be of length 1.
    std::optional<RayHit> Intersect(const Ray& ray, float maxDistance);
    // The collision library's view of it, brought up to date; null while there is no shape.
    btCollisionObject* Body();
    bool IsNear(Collider& other);

    // In the node's space.
    Vec3 center = kZero;
    // A volume that rays pass through, and that reports what enters and leaves it.
    bool trigger = false;
    // A trigger and a solid collider notice each other only when at least one of them is moving.
    bool moving = false;

protected:
    Collider();

    // Where a segment in world space first enters the shape: the share of the way from `from` to `to`, and the
    // surface's normal there. The collision library's general test, unless a shape can answer exactly.
    struct SegmentHit {
        float fraction = 0;
        Vec3 normal;
    };
    virtual std::optional<SegmentHit> CastSegment(Vec3 from, Vec3 to);

    // The numbers that the shape is made from, at the node's scale. It is made again when they change.
    virtual Vec3 Measure(Vec3 scale) const = 0;
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 measures) = 0;
    void DropShape();
    // As the shape was last made.
    Vec3 Measures() const { return measures_; }

private:
    void OnShow() override;
    void OnHide() override;
    void OnLayerChange() override;

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> body_;
    Vec3 measures_;
    Vec3 placedCenter_;
    Vec3 scale_;
    std::optional<uint32_t> placedVersion_;
    Vec3 least_;
    Vec3 most_;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 size = kOne;

private:
    Vec3 Measure(Vec3 scale) const override { return size * scale; }
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 measures) override;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float radius = 0.5f;

private:
    Vec3 Measure(Vec3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 measures) override;
};

// Upright.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float radius = 0.5f;
    // From end to end.
    float height = 2;

private:
    // Worked out exactly: the library's general test misses a ray that runs nearly along the axis into a cap.
    std::optional<SegmentHit> CastSegment(Vec3 from, Vec3 to) override;
    Vec3 Measure(Vec3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 measures) override;
};

// The capsule of a character: it can be tapped and sets off triggers. It stops nobody; the navigation mesh does that.
class CharacterCollider : public CapsuleCollider {
public:
    CharacterCollider() { moving = true; }
};

// All the triangles of a model, in the node's space.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);
    ~MeshCollider() override;

    // In place of the model. Three corners for each triangle.
    void SetTriangles(const std::vector<Vec3>& corners);

private:
    Vec3 Measure(Vec3 scale) const override { return scale; }
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 measures) override;

    std::shared_ptr<Model> model_;
    std::shared_ptr<CollisionMesh> triangles_;
};

}  // namespace halcyra
