// Blends samples of clips and writes the result to the nodes that they name.
#pragma once

#include <deque>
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

    // The slots that a clip's channels write; null where there is no such node.
    struct Binding {
        const AnimationClip* clip;
        std::vector<Slot*> slots;
    };

    std::deque<Slot> slots_;
    // Side by side in one list, searched in order: a body has played a few clips, and the ones that it plays often
    // move to the front. A table by hash read memory of its own for each clip of each pose.
    std::vector<Binding> bindings_;
};

}  // namespace halcyra
