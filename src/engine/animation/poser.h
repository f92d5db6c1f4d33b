// Blends samples of clips and writes the result to the nodes that they name.
#pragma once

#include <deque>
#include <unordered_map>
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

private:
    // One property of one node.
    struct Slot {
        Vec4 Read() const;
        void Write(Vec4 value) const;
        bool IsTransform() const;

        Ref<Node> node;
        AnimationChannel::Property property;
        std::string member;
        Vec4 rest;
        Vec4 blend;
        float weight = 0;
        bool moved = false;
    };

    Slot* SlotFor(Node& root, const AnimationChannel& channel);

    std::deque<Slot> slots_;
    // For each channel; null where there is no such node.
    std::unordered_map<const AnimationClip*, std::vector<Slot*>> bindings_;
};

}  // namespace halcyra
