// The radar: the map's picture under the player, an arrow for the player and a mark for each player nearby.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "ui/hud/maps/map_points.h"

namespace halcyra {

class ObjectData;
class Panel;
class PlayerData;
class Sprite;

class UIRader : public Component {
public:
    static void Describe(Type<UIRader>& type);

    // Reads the picture and the scale of the player's map.
    void OnRecvMapInfo();
    // A world position (x along x, y along z) in pixels of the picture.
    Vec3 GetCurrPos(float x, float y) const;

    // The mark of another player: party, guild master, guild member, friend or anyone else.
    static const char* RelationSprite(const PlayerData& own, const PlayerData& other);

private:
    void OnShow() override;
    void FixedUpdate() override;

    void PlacePlayer(Vec3 point, const ObjectData& player);
    void MarkOther(Vec3 point, const PlayerData& own, const PlayerData& other, size_t n);

    Ref<Panel> rootPanel;
    Ref<Node> radarRoot;
    Ref<Sprite> map;
    Ref<Node> playerIcon;
    Ref<Node> opcIcon;
    std::vector<Ref<Sprite>> useIcon_OPC;

    MinimapScale minimap_;
};

}  // namespace halcyra
