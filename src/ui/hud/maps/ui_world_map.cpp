/*
 * Drives the map window, which shows either the world picture with its chapter buttons or one
 * chosen map with its points, lists and tabs. The click handlers change the selection and then
 * call SettingMap, which rebuilds the view, the lists, the open tab and the titles from it.
 * SelectMapinfo is the shared choice, and null there means the world view; _mapState and curindex
 * follow from it and from the tab tapped. SetList builds the rows for a map, and SetTablist
 * afterwards only moves them between the list box and hideObj. The picture has to be set before
 * the lists, because points are placed through area_->GetCurrPos, which uses the scale SetMap
 * works out.
 */
#include "ui/hud/ui_world_map.h"

#include <algorithm>
#include <set>

#include "data/records/player_data.h"
#include "data/tables/buff_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/loot_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/attributes.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "ui/hud/maps/map_points.h"
#include "ui/hud/maps/ui_area_item.h"
#include "ui/hud/maps/ui_message_box_chase.h"
#include "ui/hud/maps/ui_world_map_area.h"
#include "ui/hud/maps/ui_world_map_dropitem_list_item.h"
#include "ui/hud/maps/ui_world_map_map_buff_item.h"
#include "ui/hud/maps/ui_world_map_point_item.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_tab_base.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIWorldMap);

namespace {

using TXGameTable::XML_Npc;
using TXGameTable::XML_Respawn_Npc;

constexpr int kUnknownMapText = 6101;
// A spawn with this area number adds nothing to the map: no row, no point, no bonus icon and no
// drops.
constexpr int kHiddenSpawnArea = 99;
// The value of an npc's boss field that sends a monster to npcList and its loot to the boss drops.
constexpr uint8_t kBoss = 2;
// The tab opened whenever the view is rebuilt. SetTablist gives 0 to drops, 1 to npcList and 2 to
// map buffs.
constexpr int kNpcTab = 1;
constexpr const char* kContinentNames[] = {"아마리안 대륙", "오르넬 대륙"};

// Null means either that the table is not there or that it has no such index; callers treat both
// alike.
Row<XML_Npc> FindNpc(int index) {
    const auto table = GetTable<TXGameTable::XML_Npc_Table>();
    return table ? table->Find(index) : nullptr;
}

// Accepts text only if stoi uses all of it: "12" gives 12, while "12a" stops after two of three
// characters and gives nothing. Node names pass through here, so a node not named by a number is
// simply skipped.
std::optional<int> ParseNumber(const std::string& text) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? std::optional(value) : std::nullopt;
    } catch (const std::exception&) {
        // stoi throws both for text with no number, the empty string included, and for a number
        // too large for int.
        return std::nullopt;
    }
}

// Rows wait under the holder while their tab is not shown.
void Park(Ref<Node> row, Ref<Node> holder) {
    row->SetParent(holder);
    // The row drops whatever transform it had under its former parent; RepositionAndRewind lays
    // out the list box afterwards.
    row->SetLocalTransform(Vec3(0), kNoRotation, Vec3(1));
}

// Orders by the first letter of the name, then by nothing: rows alike in all keys keep no order.
char32_t FirstLetter(const std::string& text) {
    // This compares the first byte, not a decoded letter. Without the cast, a byte above 127 could
    // be negative as a char and turn into a huge char32_t. An empty name sorts first.
    return text.empty() ? U'\0' : static_cast<unsigned char>(text.front());
}

}  // namespace

void UIWorldMap::Describe(Type<UIWorldMap>& type) {
    type.Base<TouchEffects<>>();
    type.Field("worldMap", &UIWorldMap::worldMap);
    type.Field("areaMap", &UIWorldMap::areaMap);
    type.Field("arrowBtns", &UIWorldMap::arrowBtns);
    type.Field("WorldTabArray", &UIWorldMap::WorldTabArray);
    type.Field("episodeRoots", &UIWorldMap::episodeRoots);
    type.Field("worldmapSpr", &UIWorldMap::worldmapSpr);
    type.Field("monsterPoint", &UIWorldMap::monsterPoint);
    type.Field("areaListBox", &UIWorldMap::areaListBox);
    // A layout may do without this one, so SettingMap tests it before use.
    type.Field("areaPanels", &UIWorldMap::areaPanels).Optional();
    type.Field("mapInfoTabArray", &UIWorldMap::mapInfoTabArray);
    type.Field("hideObj", &UIWorldMap::hideObj);
    type.Method("ClickMap", &UIWorldMap::ClickMap);
    type.Method("ClickWorldMap", &UIWorldMap::ClickWorldMap);
    type.Method("ClickEpisodeMap", &UIWorldMap::ClickEpisodeMap);
    type.Method("ClickMapTabInfo", &UIWorldMap::ClickMapTabInfo);
    type.Method("arrowBtnClick", &UIWorldMap::arrowBtnClick);
    type.Method("clickWorldArrow", &UIWorldMap::clickWorldArrow);
    type.Method("ClickMonsterPoint", &UIWorldMap::ClickMonsterPoint);
}

void UIWorldMap::OnCreate() {
    // UIWorldMapArea reads the chosen map and the marker through this pointer.
    instance = this;
    area_ = areaMap->Get<UIWorldMapArea>();
}

void UIWorldMap::OnStart() {
    // One marker serves whichever spawn is chosen later. It may be null if the pool opens nothing,
    // hence the tests wherever it is used.
    currPointItem = UIObjectPool::instance->Open<UIWorldMapPointItem>(UI_TYPE::WORLDMAPPOINTITEM, hideObj);
    if (currPointItem) currPointItem->GetNode().SetLocalPosition(Vec3(1));

    const auto maps = GetTable<TXGameTable::XML_Map_Table>();
    for (const Ref<Node>& chapter : episodeRoots) {
        for (const Ref<Node>& button : chapter->ChildList()) {
            // A chapter's buttons are named by map index, so a button "3" takes the name of map 3.
            // Other names leave the label as it was.
            const std::optional<int> index = ParseNumber(button->Name());
            const auto map = maps && index ? maps->Find(*index) : nullptr;
            const Ref<Label> label = button->GetInTree<Label>(Node::Search::All);
            if (map && label) label->SetText(map->name);
        }
    }

    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    mapID = player->nMapID();
    const auto current = maps ? maps->Find(mapID) : nullptr;
    // On a castle map the window opens on that map. ClickMap calls SettingMap itself, so returning
    // here avoids building everything twice.
    if (current && current->map_sub_type == "mst_castle") return ClickMap(std::to_string(mapID));
    SettingMap();
}

// The move box walks to the map chosen here, so it cannot outlive the map, as when a death closes every window.
void UIWorldMap::OnDestroy() {
    if (const Ref<Node> box = UIMessageBox_Chase::goUIPopWnd) box->Destroy();
}

// --- Views ---

void UIWorldMap::ClickMap(const std::string& mapNum) {
    SelectMapinfo = nullptr;
    respNpc = nullptr;
    const auto maps = GetTable<TXGameTable::XML_Map_Table>();
    const std::optional<int> index = ParseNumber(mapNum);
    const auto map = maps && index ? maps->Find(*index) : nullptr;
    if (!map) return CommonUtil::OpenWarningMsg(kUnknownMapText);
    SelectMapinfo = map;
    const auto respawns = GetTable<TXGameTable::XML_Respawn_Table>();
    // A map without spawns leaves this null; SetList then skips the spawn rows but still adds
    // portals and buffs.
    respNpc = respawns ? respawns->FindByMap(map->index) : nullptr;
    // Otherwise the old map's marker would still be among the points when SetList has SpreadNames
    // lay out the new map's names.
    if (currPointItem) currPointItem->GetNode().SetParent(hideObj);
    SettingMap();
}

void UIWorldMap::ClickWorldMap() {
    // The world view cannot be opened from an instance map, nor during castle play.
    if (SelectMapinfo && SelectMapinfo->type == "instance") return;
    if (GuildManager::instance->isPlayingCastle) return;
    SelectMapinfo = nullptr;
    SettingMap();
}

void UIWorldMap::ClickEpisodeMap() {
    // An outdoor map is itself the episode view, so there is nothing to go back to. From a town
    // the selection is cleared and the world view opens.
    if (SelectMapinfo && SelectMapinfo->type == "outdoor") return;
    SelectMapinfo = nullptr;
    SettingMap();
}

void UIWorldMap::arrowBtnClick(const std::string& name) {
    if (!SelectMapinfo || (name != "0" && name != "1")) return;
    // "1" leads to the next map and "0" to the one before. A link of 0 means there is none, the
    // same test by which GreyEndArrows greys the button.
    const int index = name == "1" ? SelectMapinfo->next_map_index : SelectMapinfo->front_map_index;
    if (index != 0) ClickMap(std::to_string(index));
}

void UIWorldMap::clickWorldArrow(const std::string& /*name*/) {
    SetWorldmapChapter(1);
}

void UIWorldMap::ClickMonsterPoint(Ref<Node> obj) {
    if (const std::optional<int> index = obj ? ParseNumber(obj->Name()) : std::nullopt) SetMonsterPoint(*index);
}

void UIWorldMap::SettingMap() {
    worldMap->SetActive(false);
    areaMap->SetActive(false);
    if (areaPanels) areaPanels->SetActive(SelectMapinfo != nullptr);
    // The old points go before new ones are added under the same parent; DestroyNpcObj spares the
    // shared marker.
    area_->DestroyNpcObj();
    if (SelectMapinfo) {
        if (SelectMapinfo->type == "outdoor") _mapState = E_MAPSTATE::EPISODE;
        if (SelectMapinfo->type == "town") _mapState = E_MAPSTATE::AREA;
        if (SelectMapinfo->type == "instance") _mapState = E_MAPSTATE::INSTANCE;
        areaMap->SetActive(true);
        // This must come before SetList, which places points with the scale and map bounds read
        // here.
        area_->SetMap();
    } else {
        _mapState = E_MAPSTATE::WORLD;
        worldMap->SetActive(true);
        SetWorldmapChapter(1);
    }
    // SetList destroys the old rows and clears ClickItem, so SetTablist below neither shows nor
    // unmarks a row that is gone.
    SetList();
    SelectTab(mapInfoTabArray, kNpcTab);
    curindex = kNpcTab;
    SetTablist();
    SetTitleTabs();
}

void UIWorldMap::SetTitleTabs() {
    // The text is set only on a tab that is shown; a hidden tab keeps its old one.
    const auto show = [&](size_t tab, bool shown, const std::string& text = {}) {
        // The label sits on its tab's plate, which goes with it.
        const Ref<Node> plate = WorldTabArray.at(tab)->GetNode().Parent();
        (plate ? plate : Ref<Node>(&WorldTabArray.at(tab)->GetNode()))->SetActive(shown);
        if (shown) WorldTabArray.at(tab)->SetText(text);
    };
    show(0, true, "월드맵");
    const std::string name = SelectMapinfo ? SelectMapinfo->name : std::string();
    switch (_mapState) {
        case E_MAPSTATE::WORLD: show(1, false), show(2, false); return arrowBtns->SetActive(false);
        case E_MAPSTATE::EPISODE:
            show(1, true, name), show(2, false);
            arrowBtns->SetActive(true);
            return GreyEndArrows();
        case E_MAPSTATE::AREA: {
            // SettingMap sets the world state whenever nothing is selected, so in this state there
            // is a map to read.
            const int chapter = SelectMapinfo->chapter;
            // Chapter 1 reads entry 0 and chapter 2 entry 1; any other chapter gives an empty
            // title instead of reading past the array.
            show(1, true, chapter == 1 || chapter == 2 ? kContinentNames[chapter - 1] : "");
            show(2, true, name);
            arrowBtns->SetActive(true);
            return GreyEndArrows();
        }
        case E_MAPSTATE::INSTANCE:
            show(0, true, name), show(1, false), show(2, false);
            return arrowBtns->SetActive(false);
    }
}

void UIWorldMap::GreyEndArrows() {
    // Needs a selected map, and so is called only for the episode and area states.
    for (const Ref<Node>& arrow : arrowBtns->ChildList()) {
        const Ref<Widget> button = arrow->Get<Widget>();
        if (!button || (arrow->Name() != "0" && arrow->Name() != "1")) continue;
        const int link = arrow->Name() == "1" ? SelectMapinfo->next_map_index : SelectMapinfo->front_map_index;
        button->SetGrey(link == 0);
    }
}

void UIWorldMap::SetWorldmapChapter(int chapter) {
    // Chapter 1 has no number in its sprite name: 1 gives "worldmap", 2 gives "worldmap2".
    worldmapSpr->SetSprite(chapter <= 1 ? std::string("worldmap") : "worldmap" + std::to_string(chapter));
    const Shared<PlayerData> player = LocalPlayer();
    const std::string here = player ? std::to_string(player->nMapID()) : std::string();
    for (size_t i = 0; i < episodeRoots.size(); ++i) {
        // Roots count from 0 and chapters from 1, so chapter 1 shows episodeRoots[0] and hides the
        // rest.
        const bool isShown = static_cast<int>(i) + 1 == chapter;
        episodeRoots[i]->SetActive(isShown);
        if (!isShown) continue;
        for (const Ref<Node>& button : episodeRoots[i]->ChildList()) {
            // Marks the button of the map the player is on. Without a player the name is empty and
            // no named button is marked.
            if (const Ref<Node> mark = button->Find("Select")) mark->SetActive(button->Name() == here);
        }
    }
}

void UIWorldMap::SetMonsterPoint(int num) {
    const auto points = GetTable<TXGameTable::XML_MapPoint_Table>();
    const auto row = points ? points->Find(num) : nullptr;
    if (!row) return;
    // Shifts the point so that (790, 238.5) becomes the origin, scales it by 1.2 and turns it by
    // 45 degrees, which also stretches it by the root of 2. For x = 800, z = 238.5, a is 12 and b
    // is 0, which gives (-12, -12).
    const float a = (static_cast<float>(row->x) - 790) * 1.2f;
    const float b = (static_cast<float>(row->z) - 238.5f) * 1.2f;
    monsterPoint->SetLocalPosition(Vec3(-(a - b), -(a + b), 0));
}

// --- Lists ---

void UIWorldMap::ClearList() {
    // Bonus icons are kept in no list, so they are found through their parent.
    for (const Ref<Node>& child : area_->expPointParent->ChildList()) child->Destroy();
    for (const Ref<Node>& row : dropList) row->Destroy();
    for (const Ref<UIAreaItem>& row : npcList) row->GetNode().Destroy();
    for (const Ref<UIAreaItem>& row : monsterList) row->GetNode().Destroy();
    for (const Ref<Node>& row : mapBuffList) row->Destroy();
    dropList.clear();
    npcList.clear();
    monsterList.clear();
    mapBuffList.clear();
    // Only the references are dropped here; SettingMap has already had DestroyNpcObj destroy the
    // points themselves.
    npcPointList.clear();
    ClickItem = nullptr;
}

void UIWorldMap::SetList() {
    if (!LocalPlayer()) return;
    // Clearing comes before the test for the world view, so that view is left with no rows from
    // the last map.
    ClearList();
    if (_mapState == E_MAPSTATE::WORLD) return;

    // The spawns only gather drop indexes; the items are looked up once all spawns are read,
    // ordinary drops first and boss drops after.
    std::vector<int> drops;
    std::vector<int> bossDrops;
    if (respNpc) {
        for (const XML_Respawn_Npc& row : respNpc->resp) AddSpawnRow(row, drops, bossDrops);
    }
    AddPortals();
    AddDrops(drops, false);
    AddDrops(bossDrops, true);
    ArrangeList();
    AddMapBuffs();
    // Castle objects join npcList after ArrangeList, so they stay below the sorted rows.
    if (SelectMapinfo->map_sub_type == "mst_castle") AddCastleObjects();
    // Runs last, since a name is placed clear of every icon and so needs all the points in
    // position.
    area_->SpreadNames();
}

void UIWorldMap::AddSpawnRow(const XML_Respawn_Npc& row, std::vector<int>& drops, std::vector<int>& bossDrops) {
    if (row.area_num == kHiddenSpawnArea) return;
    const Row<XML_Npc> npc = FindNpc(row.npc);
    if (!npc) return;
    const Ref<UIAreaItem> item = UIObjectPool::instance->Open<UIAreaItem>(UI_TYPE::AREAITEM, hideObj);
    if (!item) return;
    item->SetData(&row);
    // A spawn may have no centre. A monster then gets no bonus icon, and an npc's point is not
    // moved.
    const std::optional<Vec2> centre = SpawnCentre(row);
    const Vec3 place = centre ? area_->GetCurrPos(centre->x, centre->y) : Vec3(0);

    if (npc->hclass == "monster") {
        // Ordinary monsters are listed once however many spawns they have: spawns of 12, 12 and 15
        // give two rows, and the second 12 is destroyed. The bonus icon likewise belongs to the
        // first spawn.
        const bool isListed = std::ranges::any_of(
            monsterList, [&](const Ref<UIAreaItem>& listed) { return listed->npcID() == npc->index; });
        if (!isListed) {
            (npc->boss == kBoss ? npcList : monsterList).push_back(item);
            if (npc->expup != 0 && centre) AddExpIcon(npc->expup, place);
        } else {
            item->GetNode().Destroy();
        }
        std::vector<int>& list = npc->boss == kBoss ? bossDrops : drops;
        // Monsters that share a drop index add it once.
        if (std::ranges::find(list, npc->drop_item_index) == list.end()) list.push_back(npc->drop_item_index);
        return;
    }
    // The row was opened before the class was known, so one that goes into no list must be
    // destroyed here.
    if (npc->hclass != "npc") return item->GetNode().Destroy();
    Park(&item->GetNode(), &areaListBox->GetNode());
    npcList.push_back(item);
    const Ref<UIWorldMapPointItem> point = AddPoint();
    if (!point) return;
    point->SetData(npc->index, true);
    point->respNpcData = &row;
    if (centre) point->GetNode().SetLocalPosition(place);
    npcPointList.push_back(point);
}

void UIWorldMap::AddExpIcon(int expup, Vec3 position) {
    const Ref<Node> icon = UIObjectPool::instance->OpenUI(UI_TYPE::UIWORLDMAP_EXPICONITEM, area_->expPointParent);
    if (!icon) return;
    const char* area = expup == 3 ? "System_Map_020" : expup == 2 ? "System_Map_019" : "Sysrtem_Map_exp";
    if (const Ref<Sprite> own = icon->Get<Sprite>()) own->SetSprite(area);
    const auto children = icon->ChildList();
    if (!children.empty()) {
        if (const Ref<Sprite> font = children.front()->Get<Sprite>()) {
            font->SetSprite(BonusFontSprite(expup));
            // The size is read after the sprite is set, so that it fits the new picture.
            font->SetSize(font->SpriteSize());
        }
    }
    icon->SetLocalPosition(position);
}

Ref<UIWorldMapPointItem> UIWorldMap::AddPoint() {
    return UIObjectPool::instance->Open<UIWorldMapPointItem>(UI_TYPE::WORLDMAPPOINTITEM, area_->npcPointParent);
}

void UIWorldMap::AddPortals() {
    const auto portals = GetTable<TXGameTable::XML_Portal_Table>();
    const auto portal = portals ? portals->FindByMap(SelectMapinfo->index) : nullptr;
    if (!portal) return;
    for (const TXGameTable::XML_Portal_Data& entry : portal->Destinations()) {
        const Ref<UIWorldMapPointItem> point = AddPoint();
        if (!point) continue;
        point->SetPortal(&entry);
        point->GetNode().SetLocalPosition(area_->GetCurrPos(entry.pos_x, entry.pos_z));
    }
}

void UIWorldMap::AddDrops(const std::vector<int>& drops, bool isBoss) {
    const auto table = GetTable<TXGameTable::XML_Dropitem_Table>();
    if (!table) return;
    // Shared by all drop indexes of one call, so an item appears once among ordinary drops and
    // once among boss drops, even if several monsters drop it.
    std::set<int> shown;
    for (const int dropIndex : drops) {
        for (const TXGameTable::XML_Dropitem& drop : table->drop_item) {
            // The scan goes on after a match, so every table row with this index adds its entries.
            if (drop.index != dropIndex) continue;
            for (const TXGameTable::XML_Dropitem_List_info& entry : drop.Entries()) {
                // The chance is tested before the item is noted as shown. An item listed first
                // with chance 0 and later with 10 is therefore still shown, through the second
                // entry.
                if (entry.prob <= 0 || !shown.insert(entry.item_index).second) continue;
                const Ref<UIWorldMapDropitemListItem> row = UIObjectPool::instance->Open<UIWorldMapDropitemListItem>(
                    UI_TYPE::UIWORLDMAPDROPITEMLISTITEM, hideObj);
                if (!row) continue;
                row->setData(entry.item_index, isBoss);
                dropList.push_back(&row->GetNode());
            }
        }
    }
}

void UIWorldMap::ArrangeList() {
    // Sorts by boss value, then level, then first letter. The boss value is left out for npcList,
    // so a level 5 npc comes before a level 40 boss there because of level alone. A row whose npc
    // is not found has zero keys and comes first.
    const auto keys = [](const Ref<UIAreaItem>& row, bool withBoss) {
        const Row<XML_Npc> npc = FindNpc(row->npcID());
        const int boss = withBoss && npc ? npc->boss : 0;
        return std::tuple(boss, npc ? npc->level : 0, npc ? FirstLetter(npc->name_index) : U'\0');
    };
    // A stable sort leaves rows with equal keys in the order in which they were added.
    std::ranges::stable_sort(monsterList, {}, [&](const Ref<UIAreaItem>& row) { return keys(row, true); });
    std::ranges::stable_sort(npcList, {}, [&](const Ref<UIAreaItem>& row) { return keys(row, false); });
}

void UIWorldMap::AddMapBuffs() {
    const auto buffs = GetTable<TXGameTable::XML_Buff_Table>();
    if (!buffs) return;
    for (const int index : {SelectMapinfo->buff_index_01, SelectMapinfo->buff_index_02}) {
        const auto buff = buffs->Find(index);
        // The first level is read next, so a buff without levels has to be skipped.
        if (!buff || buff->Levels().empty()) continue;
        const auto& level = buff->Levels().front();
        // Attribute and value share an index, and each filled pair makes one row, so the two buffs
        // give at most six rows.
        for (size_t i = 0; i < 3; ++i) {
            if (level.attr[i].empty()) continue;
            const Ref<UIWorldMapMapBuffItem> row =
                UIObjectPool::instance->Open<UIWorldMapMapBuffItem>(UI_TYPE::UIWORLDMAP_MAPBUFFITEM, hideObj);
            if (!row) continue;
            const int t = CommonUtil::GetAttributeTextIndex(level.attr[i]);
            row->buffLabel->SetText(
                CommonUtil::GetAttributeText(t) + " " +
                CommonUtil::ConvertValueStringFormat(level.value[i], CommonUtil::GetAttributeTextFormatType(t)));
            mapBuffList.push_back(&row->GetNode());
        }
    }
}

void UIWorldMap::AddCastleObjects() {
    const auto gameData = GetTable<TXGameTable::XML_GameData_Table>();
    if (!gameData) return;
    for (const TXGameTable::XML_GameData_castle_object_info& info : gameData->CastleObjects()) {
        if (info.castle_id != SelectMapinfo->castle_id) continue;
        if (const Ref<UIAreaItem> row = UIObjectPool::instance->Open<UIAreaItem>(UI_TYPE::AREAITEM, hideObj)) {
            row->SestCastle_Object_info(&info);
            npcList.push_back(row);
        }
        if (const Ref<UIWorldMapPointItem> point = AddPoint()) {
            // Castle positions are whole tenths: a pos_x of 1250 stands for 125. Portal positions
            // above are used as they are.
            point->GetNode().SetLocalPosition(
                area_->GetCurrPos(static_cast<float>(info.pos_x) * 0.1f, static_cast<float>(info.pos_y) * 0.1f));
            point->SetCastleObjInfo(&info);
        }
    }
}

// --- Tabs ---

void UIWorldMap::SetTablist() {
    // The highlight of the tapped row is switched off before the rows move, so it does not
    // reappear with its tab.
    if (ClickItem) ClickItem->ActiveSpr->GetNode().SetActive(false);
    // The list box is emptied first; rows are parked under hideObj rather than destroyed, so going
    // back to a tab need not rebuild them.
    for (const Ref<Node>& child : areaListBox->GetNode().ChildList()) child->SetParent(hideObj);
    if (currPointItem) currPointItem->GetNode().SetActive(false);
    const auto show = [&](const Ref<Node>& row) { Park(row, &areaListBox->GetNode()); };
    if (curindex == 0) std::ranges::for_each(dropList, show);
    if (curindex == 1) {
        for (const Ref<UIAreaItem>& row : npcList) show(&row->GetNode());
    }
    if (curindex == 2) std::ranges::for_each(mapBuffList, show);
    // Layout comes after all rows are in the box.
    areaListBox->RepositionAndRewind();
}

void UIWorldMap::ClickMapTabInfo(const std::string& num) {
    // SetTablist reads curindex, so it runs after SwitchTab, and only if that returns true.
    if (SwitchTab(mapInfoTabArray, curindex, num)) SetTablist();
}

void UIWorldMap::SetclickPoint(Row<XML_Respawn_Npc> respNpcData) {
    if (!respNpcData || !currPointItem) return;
    Ref<Node> marker = &currPointItem->GetNode();
    marker->SetActive(true);
    // Under this parent the marker uses the same coordinates as the other points, and SpreadNames
    // takes it into account.
    marker->SetParent(area_->npcPointParent);
    currPointItem->SetData(respNpcData->npc, true);
    // Without a centre the marker keeps its last position.
    if (const std::optional<Vec2> centre = SpawnCentre(*respNpcData)) {
        marker->SetLocalPosition(area_->GetCurrPos(centre->x, centre->y));
    }
    // The marker brings an icon and a name of its own, so the names already placed may have to
    // make room.
    area_->SpreadNames();
}

}  // namespace halcyra
