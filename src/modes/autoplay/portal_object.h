// The map's gates to other maps: the portal that asks for the teleport when the player steps in, and its look.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Animator;

// Stepping in asks once; only leaving arms it again. Whether the player may pass is the server's decision.
class PortalObject : public Component {
public:
    static void Describe(Type<PortalObject>& type);

    float range = 1;       // on the ground plane
    int mapID = 0;         // the teleport row that it asks for
    bool InBound = true;   // inside, and the effect was shown
    bool InPlayer = true;  // inside, and the teleport was asked for
    Ref<Node> teleportEff;

private:
    void OnStart() override;
    void Update() override;

    void ShowTeleportEffect(Vec3 position);
    Routine RunTeleport();
};

// Opens the portal when the player comes near, and closes it when the player goes.
class PortalObjectAni : public Component {
public:
    static void Describe(Type<PortalObjectAni>& type);

    std::vector<Ref<Node>> enterObj;
    std::vector<Ref<Node>> exitObj;

private:
    void OnStart() override;
    void Update() override;

    Ref<Animator> _animator;
};

}  // namespace halcyra
