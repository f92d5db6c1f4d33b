// One point on an area map: a townsperson, a monster's area, a portal, a castle object or a party member.
#pragma once

#include <string>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;
namespace TXGameTable {
struct XML_GameData_castle_object_info;
struct XML_Portal_Data;
struct XML_Respawn_Npc;
}  // namespace TXGameTable

class UIWorldMapPointItem : public Component {
public:
    static void Describe(Type<UIWorldMapPointItem>& type);

    void SetData(int id, bool isName);
    void SetPortal(Row<TXGameTable::XML_Portal_Data> data);
    void SetPartymember(int PID);
    void SetCastleObjInfo(Row<TXGameTable::XML_GameData_castle_object_info> info);
    void SetSize();
    void ClickIcon();
    // The size at which the icon is drawn.
    Vec2 IconSize() const;
    // The place of the name on the icon's top edge.
    Vec2 NameAbove() const;

    int npcID = -1;
    int partyPID = -1;
    std::string name;  // shown again when its row is chosen
    Row<TXGameTable::XML_Respawn_Npc> respNpcData;
    Ref<Label> nameLabel;

private:
    void OnCreate() override;

    Row<TXGameTable::XML_Portal_Data> portalData;
    Row<TXGameTable::XML_GameData_castle_object_info> castleobjinfo;
    Ref<Sprite> iconSpr;
    Ref<Sprite> pvemapPortalIcon;
};

}  // namespace halcyra
