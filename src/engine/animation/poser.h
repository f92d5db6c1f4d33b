// Blends samples of clips and writes the result to the nodes that they name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/node.h"

namespace halcyra {

class Poser {
public:
    // The weights of one pose should add up to 1. Nodes are looked up under `root` when a clip is first added, so the
    // root must stay the same and the clip must stay where it is.
    void Add(Node& root, const AnimationClip& clip, float time, float weight = 1);
    // A transform that the last pose moved and this one leaves out goes back to where it was at first.
    void Apply();
    // Asks the memory for the first slots and the bindings that the next pose reads. It reads nothing of them.
    void PrefetchPose() const;

private:
    // One property of one node. What a pose reads and writes fills one cache line, and a body's slots lie side by
    // side, so that a pose reads each of them once and in order.
    struct Slot {
        Vec4 Read() const;
        bool IsTransform() const;

        Ref<Node> node;
        Vec4 rest;
        Vec4 blend;
        float weight = 0;
        AnimationChannel::Property property;
        bool moved = false;
    };

    static constexpr uint32_t kNoSlot = UINT32_MAX;

    uint32_t SlotFor(Node& root, const AnimationChannel& channel);
    void Write(size_t slot, Vec4 value);

    // The slots that a clip's channels write, by their place in slots_; kNoSlot where there is no such node.
    struct Binding {
        const AnimationClip* clip;
        std::vector<uint32_t> slots;
    };

    std::vector<Slot> slots_;
    // Beside slots_, by the same place: the member that a Number slot writes, which a pose reads for those alone.
    std::vector<std::string> members_;
    // Side by side in one list, searched in order: a body has played a few clips, and the ones that it plays often
    // move to the front. A table by hash read memory of its own for each clip of each pose.
    std::vector<Binding> bindings_;
};

}  // namespace halcyra
