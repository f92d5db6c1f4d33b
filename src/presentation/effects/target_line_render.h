// Draws a tether from a caster to each of the targets that its skill has linked to it.
#pragma once

#include <map>

#include "presentation/effects/projectiles.h"

namespace halcyra {

class TargetLineRender : public MoveTargetObject {
public:
    static void Describe(Type<TargetLineRender>& type);

    // The link lasts until the caster's line effect ends, or one of the two leaves the world.
    static void AddTatget(const Shared<ObjectData>& caster, const Shared<ObjectData>& target);
    // The links held now: each pair once, and none whose caster or target has gone.
    static size_t LinkCount();

    // One tether, whose lines start at their own nodes. It is copied for each target.
    Ref<Node> lineObject;
    // Until when, from the effect's start, the tethers show.
    float runningTime = 1;

private:
    void OnHide() override;
    void Fly(float progress) override;
    void DrawTether(const ObjectData& target);

    // By the target's object id.
    std::map<int, Ref<Node>> lineObjs_;
};

}  // namespace halcyra
