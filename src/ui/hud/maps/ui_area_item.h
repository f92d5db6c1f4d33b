// One row of the world map's list: a townsperson, a boss or a castle object, with a button that goes there.
#pragma once

#include <vector>

#include "base/checked.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;
namespace TXGameTable {
struct XML_GameData_castle_object_info;
struct XML_Portal_Data;
struct XML_Respawn_Npc;
}  // namespace TXGameTable

class UIAreaItem : public Component {
public:
    static void Describe(Type<UIAreaItem>& type);

    void SetData(Row<TXGameTable::XML_Respawn_Npc> respNpc);
    void SestCastle_Object_info(Row<TXGameTable::XML_GameData_castle_object_info> info);
    void SetMap(int mapID);
    void SetPortal(Row<TXGameTable::XML_Portal_Data> data);

    void ClickArea();
    void MoveArea();
    void ClickCastleMove();

    int npcID() const { return _npcID; }
    Row<TXGameTable::XML_Respawn_Npc> respNpcData;
    Ref<Sprite> ActiveSpr;
    Ref<Label> areaName;

private:
    void Highlight();
    void HideMarks();
    void ShowAgroIcons(Color color);

    Ref<Node> moveBtn;
    Ref<Node> castleMoveBtn;
    Ref<Sprite> expicon;
    Ref<Node> bossicon;
    std::vector<Ref<Sprite>> agroicon;

    int _npcID = -1;
    int _mapID = -1;
    Row<TXGameTable::XML_Portal_Data> portalData;
    Row<TXGameTable::XML_GameData_castle_object_info> curCastleObjInfo;
};

}  // namespace halcyra
