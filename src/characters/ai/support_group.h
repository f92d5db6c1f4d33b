// The anchor and the formation of a group of units that a scene sends along with the player.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

// Its node is the anchor, which follows the player and keeps clear of the navigation mesh's edges.
class SupportGroupAI : public Component {
public:
    static inline Ref<SupportGroupAI> instance;
    static void Describe(Type<SupportGroupAI>& type);

    float size = 7;  // the clearance
    // All three are optional.
    Ref<Node> agent;   // trails the anchor
    Ref<Node> pos;     // the formation, which stands where the trailing node does
    Ref<Node> endPos;  // the group faces this way, as seen from where it set out

private:
    void OnCreate() override { instance = this; }
    void OnShow() override { startPos_ = GetNode().Position(); }
    void Update() override;

    Vec3 startPos_{};
};

// The slots to which the volunteers walk.
class SupportGroupPos : public Component {
public:
    static inline Ref<SupportGroupPos> instance;
    static void Describe(Type<SupportGroupPos>& type);

    // In the world; the origin for a slot that there is not.
    Vec3 getPos(int index) const;

    std::vector<Ref<Node>> arrPos;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace halcyra
