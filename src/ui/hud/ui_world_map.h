// The world map: a continent with a button for each map, and an area view of one map with its lists and points.
#pragma once

#include <string>
#include <vector>

#include "base/checked.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Grid;
class Label;
class Sprite;
class UIAreaItem;
class UITabBase;
class UIWorldMapArea;
class UIWorldMapPointItem;
namespace TXGameTable {
struct XML_Map;
struct XML_Respawn_Npc;
struct XML_Respawn_map;
}  // namespace TXGameTable

class UIWorldMap : public TouchEffects<> {
public:
    enum class E_MAPSTATE { WORLD, EPISODE, AREA, INSTANCE };

    static inline Ref<UIWorldMap> instance;

    static void Describe(Type<UIWorldMap>& type);

    void ClickMap(const std::string& mapNum);
    void ClickWorldMap();
    void ClickEpisodeMap();
    void ClickMapTabInfo(const std::string& num);
    void arrowBtnClick(const std::string& name);
    void clickWorldArrow(const std::string& name);
    void ClickMonsterPoint(Ref<Node> obj);
    void SetclickPoint(Row<TXGameTable::XML_Respawn_Npc> respNpcData);

    E_MAPSTATE mapState() const { return _mapState; }
    int curIndex() const { return curindex; }

    Row<TXGameTable::XML_Map> SelectMapinfo;
    Ref<UIAreaItem> ClickItem;
    Ref<UIWorldMapPointItem> currPointItem;
    std::vector<Ref<UIWorldMapPointItem>> npcPointList;
    std::vector<Ref<Node>> dropList;
    std::vector<Ref<UIAreaItem>> npcList;
    std::vector<Ref<UIAreaItem>> monsterList;
    std::vector<Ref<Node>> mapBuffList;

private:
    struct DropSource {
        int dropIndex = 0;
        bool isBoss = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SettingMap();
    void SetWorldmapChapter(int chapter);
    void SetMonsterPoint(int num);
    void SetList();
    void ClearList();
    void AddSpawnRow(const TXGameTable::XML_Respawn_Npc& row, std::vector<int>& drops, std::vector<int>& bossDrops);
    void AddExpIcon(int expup, Vec3 position);
    void AddPortals();
    void AddDrops(const std::vector<int>& drops, bool isBoss);
    void ArrangeList();
    void AddMapBuffs();
    void AddCastleObjects();
    void SetTablist();
    void SetTitleTabs();
    // An arrow without a map beyond it greys.
    void GreyEndArrows();
    Ref<UIWorldMapPointItem> AddPoint();

    Ref<Node> worldMap;
    Ref<Node> areaMap;
    Ref<UIWorldMapArea> area_;
    Ref<Node> arrowBtns;
    std::vector<Ref<Label>> WorldTabArray;
    std::vector<Ref<Node>> episodeRoots;
    Ref<Sprite> worldmapSpr;
    Ref<Node> monsterPoint;
    Ref<Grid> areaListBox;
    // The area view's map and list side by side; the continent's picture takes the whole page in their place.
    Ref<Node> areaPanels;
    std::vector<Ref<UITabBase>> mapInfoTabArray;
    Ref<Node> hideObj;

    E_MAPSTATE _mapState = E_MAPSTATE::WORLD;
    int mapID = 1;
    int curindex = 1;
    Row<TXGameTable::XML_Respawn_map> respNpc;
};

}  // namespace halcyra
