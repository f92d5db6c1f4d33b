#include "engine/physics/physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/guard.h"

namespace halcyra {
namespace {

using Hook = void (VolumeListener::*)(Collider&);

struct TouchTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        touching |= point.getDistance() <= 0;
        return 0;
    }

    bool touching = false;
};

btDefaultCollisionConstructionInfo SmallPools() {
    // Only one pair is ever examined at a time.
    constexpr int kPoolSize = 16;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

void Tell(Ref<Collider> collider, Ref<Collider> other, Hook hook) {
    if (!collider || !collider->GetNode().Active()) return;
    const auto components = collider->GetNode().Components();
    for (const Ref<Component>& component : std::vector<Ref<Component>>(components.begin(), components.end())) {
        auto* listener = dynamic_cast<VolumeListener*>(component.Get());
        if (listener && other) Guarded(component.Get(), "a trigger", [&] { (listener->*hook)(*other); });
    }
}

}  // namespace

struct Physics::Library {
    bool Touch(Collider& a, Collider& b) {
        if (!a.IsNear(b)) return false;
        TouchTest test;
        world.contactPairTest(a.Body(), b.Body(), test);
        return test.touching;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

Physics::Physics() : library_(std::make_unique<Library>()) {
    Engine::Current().AddSystem(Phase::Fixed, "trigger volumes", [this] { WatchVolumes(); });
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers) {
    ray.direction = Normalized(ray.direction);
    std::optional<RayHit> nearest;
    if (ray.direction == kZero) return nearest;
    colliders_.ForEach([&](Collider& collider) {
        if (collider.trigger || !layers.Has(collider.GetNode().GetLayer())) return;
        if (auto hit = collider.Intersect(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    });
    return nearest;
}

void Physics::WatchVolumes() {
    const std::vector<Overlap> before = std::exchange(overlaps_, FindOverlaps());
    const auto tellOfNew = [](const std::vector<Overlap>& overlaps, const std::vector<Overlap>& known, Hook hook) {
        for (const Overlap& overlap : overlaps) {
            if (std::ranges::count(known, overlap) > 0) continue;
            Tell(overlap.volume, overlap.visitor, hook);
            Tell(overlap.visitor, overlap.volume, hook);
        }
    };
    // Leaving comes first, so that a step from one zone into the next ends inside.
    tellOfNew(before, overlaps_, &VolumeListener::OnVolumeLeave);
    tellOfNew(overlaps_, before, &VolumeListener::OnVolumeEnter);
}

std::vector<Physics::Overlap> Physics::FindOverlaps() {
    std::vector<Overlap> overlaps;
    colliders_.ForEach([&](Collider& volume) {
        if (!volume.trigger) return;
        colliders_.ForEach([&](Collider& visitor) {
            if (visitor.trigger || !(volume.moving || visitor.moving) || &visitor.GetNode() == &volume.GetNode())
                return;
            if (library_->Touch(volume, visitor)) overlaps.push_back({volume, visitor});
        });
    });
    return overlaps;
}

}  // namespace halcyra
