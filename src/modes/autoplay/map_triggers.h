// Small parts of map scenes that react to whoever comes near: the siege gate, the shop stand and water.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace halcyra {

// The castle gate: the own player entering its volume asks for the teleport.
class CastlePortal : public Component, public VolumeListener {
public:
    static void Describe(Type<CastlePortal>& type);

    int teleportNum = 0;
    Ref<Node> portalPos;

private:
    void OnVolumeEnter(Collider& other) override;
};

// Opens the store once each time the player steps up to it.
class CheckDistancePlayer : public Component {
public:
    static void Describe(Type<CheckDistancePlayer>& type);

    float range = 2;
    bool InPlayer = true;
    int mapID = 0;

private:
    void OnStart() override;
    void Update() override;
};

// Tells every character that wades into it where the surface is.
class WaterTrigger : public Component, public VolumeListener {
public:
    static void Describe(Type<WaterTrigger>& type);

    float waterHeight = 0;

private:
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeLeave(Collider& other) override;
};

// How an area of a map wants to be lit and seen. Authored in scenes; the game does not read it.
class AreaInfo : public Component {
public:
    static void Describe(Type<AreaInfo>& type);

    Color lightColor{1, 1, 1, 1};
    float lightIntensity = 1;
    Vec3 cameraRot{0};
    float cameraDist = 1;
    float cameraFov = 45;
};

// Marks the parts of a map that its walkable ground is baked from.
class NavMeshObj : public Component {
public:
    static void Describe(Type<NavMeshObj>&) {}
};

class AreaManager {
public:
    static AreaManager& instance();

    std::vector<Ref<AreaInfo>> arrArea;
};

}  // namespace halcyra
