// The area view of the world map: one map's picture with the player, its points and the party.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "ui/hud/maps/map_points.h"

namespace halcyra {

class Label;
class Sprite;
class UIWorldMapPointItem;

class UIWorldMapArea : public Component {
public:
    static inline Ref<UIWorldMapArea> instance;

    static void Describe(Type<UIWorldMapArea>& type);

    // For the map that the world map has chosen.
    void SetMap();
    // A world position (x along x, y along z) in the view.
    Vec3 GetCurrPos(float x, float y) const;
    // The map's picture in the points' space: from the origin to its scaled size.
    Rect ViewRect() const;
    // The map's picture on screen.
    Rect ViewWorldRect() const;
    // The place of a point's name, relative to the point at `at`, moved along the picture's edges as far as it takes
    // to lie inside the picture.
    Vec2 NameInView(Vec2 at, Vec2 place, Label& name) const;
    // Keeps the world map's click marker.
    void DestroyNpcObj();
    // Lays every point's name out anew, clear of the other names and of every icon.
    void SpreadNames();

    void OnRecvPartyMember(int PID);
    void OnRecvPartyMemberUpdate(int PID);
    void OnRecvPartyLeave(int PID);

    Ref<Node> npcPointParent;
    Ref<Node> partyPointParent;
    Ref<Node> expPointParent;
    std::vector<Ref<UIWorldMapPointItem>> partyPointList;
    float PosScale = 1;

private:
    void OnCreate() override;
    void Update() override;

    void ShowPicture();
    Ref<UIWorldMapPointItem> AddPartyPoint(int PID);
    void PlacePartyPoint(UIWorldMapPointItem& point) const;
    Vec3 MemberPos(int posX, int posY) const;
    // The player's arrow in the points' space.
    Rect ArrowRect() const;

    Ref<Sprite> mapSpr;
    Ref<Node> characterLocation;
    Ref<Sprite> arrow_;

    MinimapScale minimap_;
    // Where the names stand since they were last laid out, in the points' space.
    std::vector<Rect> names_;
};

}  // namespace halcyra
