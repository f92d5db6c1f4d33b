// Ray casts against the colliders of the scene, and the watch over trigger volumes. Nothing is simulated.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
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

    // Colliders call these themselves, the last when the node of a shown one changes layers.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refile(Collider& collider);

private:
    struct Library;

    static constexpr size_t kLayers = sizeof(LayerMask::bits) * CHAR_BIT;

    // The colliders on one layer, by the number of their joining; a gap where one left.
    struct Filed {
        uint64_t joined = 0;
        Collider* collider = nullptr;
    };
    struct Shelf {
        std::vector<Filed> filed;
        size_t held = 0;
    };
    struct Place {
        uint64_t joined = 0;
        Layer layer;
    };

    void Shelve(Collider& collider, Place place);
    void Unshelve(Place place);
    // Those on the layers, in the order in which they joined.
    void Gather(LayerMask layers);

    struct Overlap {
        Ref<Collider> volume;
        Ref<Collider> visitor;

        bool operator==(const Overlap&) const = default;
    };

    void WatchVolumes();
    std::vector<Overlap> FindOverlaps();

    std::unique_ptr<Library> library_;
    LiveList<Collider> colliders_;
    // The same colliders by their node's layer, so that a ray reads only those on its layers.
    std::array<Shelf, kLayers> shelves_;
    std::unordered_map<Collider*, Place> places_;
    uint64_t joins_ = 0;
    std::vector<Collider*> gathered_;
    std::vector<Overlap> overlaps_;
};

}  // namespace halcyra
