// Ray casts against the colliders of the scene, and the watch over trigger volumes. Nothing is simulated.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/global.h"
#include "engine/scene/live_list.h"

namespace halcyra {

// For a component on the node of a trigger, or of a collider that enters one: both sides hear of the other, in the
// fixed step. Disabling a collider counts as leaving; one that is destroyed leaves without a word.
class VolumeListener {
public:
    virtual void OnVolumeEnter(Collider& /*other*/) {}
    virtual void OnVolumeLeave(Collider& /*other*/) {}

protected:
    ~VolumeListener() = default;
};

class Physics {
public:
    static constexpr Global<Physics> instance{};

    Physics();
    ~Physics();

    // The nearest solid collider on those layers. The direction may have any length.
    std::optional<RayHit> Raycast(Ray ray, float maxDistance, LayerMask layers = LayerMask::All());

    // Colliders call these themselves.
    void Add(Collider& collider) { colliders_.Add(collider); }
    void Remove(Collider& collider) { colliders_.Remove(collider); }

private:
    struct Library;

    struct Overlap {
        Ref<Collider> volume;
        Ref<Collider> visitor;

        bool operator==(const Overlap&) const = default;
    };

    void WatchVolumes();
    std::vector<Overlap> FindOverlaps();

    std::unique_ptr<Library> library_;
    LiveList<Collider> colliders_;
    std::vector<Overlap> overlaps_;
};

}  // namespace halcyra
