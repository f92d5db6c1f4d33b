/*
 * Keeps the shown colliders, casts rays against them and reports what enters and leaves trigger
 * volumes. Each collider gets a growing join number and is filed by it on the shelf of its layer,
 * so Gather can merge the shelves that a ray asks for into joining order without sorting. In the
 * fixed phase WatchVolumes finds the overlapping pairs afresh and compares them with the previous
 * list, which is how a change becomes an enter or leave call.
 */
#include "engine/physics/physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "base/prefetch.h"
#include "engine/scene/engine.h"
#include "engine/scene/guard.h"

namespace halcyra {
namespace {

using Hook = void (VolumeListener::*)(Collider&);

struct TouchTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // A point with a positive distance marks a gap, so it does not count as touching.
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
    // A listener may add or remove components, so the loop runs over a copy, and other is tested
    // again before each call.
    for (const Ref<Component>& component : std::vector<Ref<Component>>(components.begin(), components.end())) {
        auto* listener = dynamic_cast<VolumeListener*>(component.Get());
        if (listener && other) Guarded(component.Get(), "a trigger", [&] { (listener->*hook)(*other); });
    }
}

}  // namespace

struct Physics::Library {
    bool Touch(Collider& a, Collider& b) {
        // A cheap test that also turns away colliders without a body, so neither pointer below is
        // null.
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
    Gather(layers);
    // A collider's test lets none join or leave. They lie all over the heap, so each is asked for a few turns ahead.
    constexpr size_t kAhead = 4;
    for (size_t i = 0, end = gathered_.size(); i < end; ++i) {
        if (i + kAhead < end) Prefetch(gathered_[i + kAhead]);
        Collider& collider = *gathered_[i];
        if (collider.trigger) continue;
        // Each hit shortens the search: after one at 7, the remaining colliders are asked only up
        // to 7.
        if (auto hit = collider.Intersect(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

void Physics::Add(Collider& collider) {
    // A second Add of the same collider uses up a number but changes nothing else; the numbers
    // only have to grow.
    const Place place{++joins_, collider.GetNode().GetLayer()};
    if (!places_.try_emplace(&collider, place).second) return;
    colliders_.Add(collider);
    Shelve(collider, place);
}

void Physics::Remove(Collider& collider) {
    const auto found = places_.find(&collider);
    if (found == places_.end()) return;
    colliders_.Remove(collider);
    Unshelve(found->second);
    places_.erase(found);
}

// It keeps its turn among the colliders of its new layer.
void Physics::Refile(Collider& collider) {
    const auto found = places_.find(&collider);
    if (found == places_.end() || found->second.layer == collider.GetNode().GetLayer()) return;
    // Must come before the layer is changed, since Unshelve looks on the shelf that the place
    // names.
    Unshelve(found->second);
    found->second.layer = collider.GetNode().GetLayer();
    Shelve(collider, found->second);
}

void Physics::Shelve(Collider& collider, Place place) {
    Shelf& shelf = shelves_[place.layer.Index()];
    // A new collider goes to the end; after a layer change, number 5 goes between 3 and 9. If an
    // emptied entry with the same number is still there, the new one lands in front of it, where
    // Unshelve finds it first.
    const auto at = std::ranges::lower_bound(shelf.filed, place.joined, {}, &Filed::joined);
    shelf.filed.insert(at, {place.joined, &collider});
    ++shelf.held;
}

void Physics::Unshelve(Place place) {
    Shelf& shelf = shelves_[place.layer.Index()];
    const auto at = std::ranges::lower_bound(shelf.filed, place.joined, {}, &Filed::joined);
    // Emptied entries stay until they outnumber the held ones: of 10 entries, 5 held changes
    // nothing, 4 held drops the 6 empty ones. So a shelf that holds nothing has no entries.
    at->collider = nullptr;
    --shelf.held;
    if (shelf.filed.size() > 2 * shelf.held)
        std::erase_if(shelf.filed, [](const Filed& filed) { return !filed.collider; });
}

// The shelves of those layers, merged by the number of joining.
void Physics::Gather(LayerMask layers) {
    gathered_.clear();
    struct Cursor {
        const Filed* at;
        const Filed* end;
    };
    std::array<Cursor, kLayers> cursors;
    size_t open = 0;
    for (size_t layer = 0; layer < kLayers; ++layer) {
        const Shelf& shelf = shelves_[layer];
        if (((layers.bits >> layer) & 1U) == 0 || shelf.held == 0) continue;
        cursors[open++] = {shelf.filed.data(), shelf.filed.data() + shelf.filed.size()};
    }
    // Shelves with 2, 7 and with 4 give 2, 4, 7. A cursor that is used up is replaced by the last
    // open one.
    while (open > 0) {
        size_t next = 0;
        for (size_t i = 1; i < open; ++i) {
            if (cursors[i].at->joined < cursors[next].at->joined) next = i;
        }
        Cursor& cursor = cursors[next];
        if (cursor.at->collider) gathered_.push_back(cursor.at->collider);
        if (++cursor.at == cursor.end) cursors[next] = cursors[--open];
    }
}

void Physics::WatchVolumes() {
    const std::vector<Overlap> before = std::exchange(overlaps_, FindOverlaps());
    const auto tellOfNew = [](const std::vector<Overlap>& overlaps, const std::vector<Overlap>& known, Hook hook) {
        for (const Overlap& overlap : overlaps) {
            // A pair in both lists has not changed and is not told again.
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
            // Triggers do not notice each other, and a node's own solid colliders do not set off
            // its trigger.
            if (visitor.trigger || !(volume.moving || visitor.moving) || &visitor.GetNode() == &volume.GetNode())
                return;
            if (library_->Touch(volume, visitor)) overlaps.push_back({volume, visitor});
        });
    });
    return overlaps;
}

}  // namespace halcyra
