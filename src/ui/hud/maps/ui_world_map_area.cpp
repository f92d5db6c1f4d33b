#include "ui/hud/maps/ui_world_map_area.h"

#include <algorithm>
#include <cmath>

#include "data/records/player_data.h"
#include "data/tables/map_tables.h"
#include "engine/ui/atlases.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/maps/ui_world_map_point_item.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_world_map.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIWorldMapArea);

namespace {

// Every map is drawn this wide.
constexpr float kViewWidth = 600;
constexpr float kTenth = 0.1f;

const PartyMember* FindPartyMember(const PlayerData& player, int pid) {
    for (const Shared<PartyMember>& member : player.List_PartyMembers) {
        if (member && member->Member_PID == pid) return &*member;
    }
    return nullptr;
}

Row<TXGameTable::XML_Map> SelectedMap() {
    return UIWorldMap::instance ? UIWorldMap::instance->SelectMapinfo : nullptr;
}

}  // namespace

void UIWorldMapArea::Describe(Type<UIWorldMapArea>& type) {
    type.Field("mapSpr", &UIWorldMapArea::mapSpr);
    type.Field("characterLocation", &UIWorldMapArea::characterLocation);
    type.Field("npcPointParent", &UIWorldMapArea::npcPointParent);
    type.Field("partyPointParent", &UIWorldMapArea::partyPointParent);
    type.Field("expPointParent", &UIWorldMapArea::expPointParent);
}

void UIWorldMapArea::OnCreate() {
    instance = this;
    arrow_ = characterLocation->GetInTree<Sprite>(Node::Search::All);
    PosScale = 1;
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || player->List_PartyMembers.size() < 2) return;
    for (const Shared<PartyMember>& member : player->List_PartyMembers) {
        if (member && member->Member_PID != player->nPID) AddPartyPoint(member->Member_PID);
    }
}

void UIWorldMapArea::SetMap() {
    ShowPicture();
    for (const Ref<UIWorldMapPointItem>& point : partyPointList) {
        if (point) PlacePartyPoint(*point);
    }
}

void UIWorldMapArea::ShowPicture() {
    characterLocation->SetActive(false);
    const Row<TXGameTable::XML_Map> map = SelectedMap();
    if (!map) return;
    minimap_.Read(*map);
    const std::string atlas = UIGame::instance ? UIGame::instance->GetAtlas(map->minimapat) : std::string();
    if (!Atlases::instance->Holds(map->minimapat, atlas)) return;
    mapSpr->SetAtlas(atlas);
    mapSpr->SetSprite(map->minimapat);
    const Vec2 size = mapSpr->SpriteSize();
    mapSpr->SetSize(size);
    minimap_.picture = size;
    PosScale = kViewWidth / size.x;
    // The picture spans 0 to its scaled size, as the points do.
    mapSpr->GetNode().SetLocalTransform(Vec3(size.x * PosScale / 2, size.y * PosScale / 2, 0), kNoRotation,
                                        Vec3(PosScale, PosScale, 1));

    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ObjectData> self = LocalObject();
    if (!player || !self || player->nMapID() != map->index) return;
    characterLocation->SetActive(true);
    const Vec3 position = self->Position();
    characterLocation->SetLocalPosition(GetCurrPos(position.x, position.z));
}

void UIWorldMapArea::Update() {
    const Shared<ObjectData> self = LocalObject();
    if (!characterLocation->ActiveSelf() || !self || !self->gameObject) return;
    const float yaw = ToEuler(self->gameObject->Rotation()).y;
    if (arrow_) arrow_->GetNode().SetLocalRotation(FromEuler(Vec3(0, 0, 360 - yaw)));
    const Vec3 position = self->Position();
    characterLocation->SetLocalPosition(GetCurrPos(position.x, position.z));
    const Rect arrow = ArrowRect();
    if (std::ranges::any_of(names_, [&](const Rect& name) { return name.Overlaps(arrow); })) SpreadNames();
}

Rect UIWorldMapArea::ArrowRect() const {
    const Vec2 at(characterLocation->LocalPosition());
    const Vec2 half = arrow_ ? arrow_->Size() / 2.0f : Vec2(0);
    return {at - half, at + half};
}

Vec3 UIWorldMapArea::GetCurrPos(float x, float y) const {
    const Vec2 pixel = minimap_.PixelOf(x, y) * PosScale;
    return Vec3(pixel.x, pixel.y, 0);
}

Rect UIWorldMapArea::ViewRect() const {
    return {Vec2(0), minimap_.picture * PosScale};
}

Rect UIWorldMapArea::ViewWorldRect() const {
    return mapSpr->WorldRect();
}

Vec2 UIWorldMapArea::NameInView(Vec2 at, Vec2 place, Label& name) const {
    const Rect view = ViewRect();
    if (view.Empty()) return place;
    const Vec2 text = name.TextSize();
    const Vec2 low = at + place - name.Pivot() * text;
    const Vec2 room = glm::max(view.Size() - text, Vec2(0));
    return place + glm::clamp(low, view.min, view.min + room) - low;
}

void UIWorldMapArea::DestroyNpcObj() {
    const Ref<UIWorldMapPointItem> marker = UIWorldMap::instance ? UIWorldMap::instance->currPointItem : nullptr;
    for (const Ref<Node>& child : npcPointParent->ChildList()) {
        if (!marker || child != &marker->GetNode()) child->Destroy();
    }
}

// A point's name goes below its icon, or else to its right or its left, whichever is clear first of the names placed
// before it and of every icon; then above the icon, where it touches its own icon and so counts only the others. With
// none of these clear it moves up or down from the icon half a line at a time, up to two lines, and with none of those
// clear it stays above. A name that would run past an edge of the map is moved along that edge into the picture.
// Townsfolk, portals and the chosen monster's mark are placed first and party members after them, since their marks
// move as they walk; a member's icon and the player's arrow are kept clear as the others are, and the names are laid
// out anew as the arrow walks onto one.
void UIWorldMapArea::SpreadNames() {
    constexpr float kGap = 3;
    constexpr int kFartherSteps = 4;
    std::vector<Rect> icons;
    std::vector<Ref<UIWorldMapPointItem>> points;
    for (const Ref<Node>& parent : {npcPointParent, partyPointParent}) {
        for (Node* child : parent->Children()) {
            const Ref<UIWorldMapPointItem> point = child->Get<UIWorldMapPointItem>();
            if (!point || !child->ActiveSelf() || child->Dying()) continue;
            const Vec2 at(child->LocalPosition());
            const Vec2 half = point->IconSize() / 2.0f;
            icons.push_back({at - half, at + half});
            points.push_back(point);
        }
    }
    if (characterLocation->ActiveSelf()) icons.push_back(ArrowRect());
    names_.clear();
    for (size_t index = 0; index < points.size(); ++index) {
        const UIWorldMapPointItem& point = *points[index];
        Label& name = *point.nameLabel;
        const Vec2 above = point.NameAbove();
        name.GetNode().SetLocalPosition(Vec3(above, 0));
        const Vec2 text = name.TextSize();
        if (text.x <= 1) continue;
        const Vec2 at(point.GetNode().LocalPosition());
        const Vec2 pivot = name.Pivot();
        const Vec2 icon = point.IconSize() / 2.0f + kGap;
        const float middle = (pivot.y - 0.5f) * text.y;
        const Vec2 below(0, -icon.y - (1 - pivot.y) * text.y);
        const float step = std::ceil(text.y / 2);
        std::vector<Vec2> places = {
            below, {icon.x + pivot.x * text.x, middle}, {-icon.x - (1 - pivot.x) * text.x, middle}, above};
        for (int steps = 1; steps <= kFartherSteps; ++steps) {
            places.push_back(above + Vec2(0, step * static_cast<float>(steps)));
            places.push_back(below - Vec2(0, step * static_cast<float>(steps)));
        }
        for (Vec2& place : places) place = NameInView(at, place, name);
        const Vec2 onTop = NameInView(at, above, name);
        const auto rectAt = [&](Vec2 place) {
            const Vec2 low = at + place - pivot * text;
            return Rect{low, low + text};
        };
        const auto isFree = [&](Vec2 place) {
            const Rect rect = rectAt(place).Inset({.left = -kGap, .top = -1, .right = -kGap, .bottom = -1});
            const auto covers = [&](const Rect& other) { return rect.Overlaps(other); };
            for (size_t other = 0; other < icons.size(); ++other) {
                if (covers(icons[other]) && (other != index || place != onTop)) return false;
            }
            return std::ranges::none_of(names_, covers);
        };
        const auto free = std::ranges::find_if(places, isFree);
        const Vec2 place = free != places.end() ? *free : onTop;
        name.GetNode().SetLocalPosition(Vec3(place, 0));
        names_.push_back(rectAt(place));
    }
}

Vec3 UIWorldMapArea::MemberPos(int posX, int posY) const {
    return GetCurrPos(static_cast<float>(posX) * kTenth, static_cast<float>(posY) * kTenth);
}

Ref<UIWorldMapPointItem> UIWorldMapArea::AddPartyPoint(int PID) {
    const Ref<UIWorldMapPointItem> point =
        UIObjectPool::instance->Open<UIWorldMapPointItem>(UI_TYPE::WORLDMAPPOINTITEM, partyPointParent);
    if (!point) return nullptr;
    point->SetPartymember(PID);
    PlacePartyPoint(*point);
    partyPointList.push_back(point);
    SpreadNames();
    return point;
}

// A member's point shows only on the map that his record puts him on, where it puts him; elsewhere, and before his
// first record, it would mark a place where he is not. His name is laid out with the others' (SpreadNames).
void UIWorldMapArea::PlacePartyPoint(UIWorldMapPointItem& point) const {
    const Shared<PlayerData> player = LocalPlayer();
    const PartyMember* member = player ? FindPartyMember(*player, point.partyPID) : nullptr;
    const Row<TXGameTable::XML_Map> map = SelectedMap();
    const bool isHere = member && map && map->index == member->Member_MapID;
    point.GetNode().SetActive(isHere);
    if (!isHere) return;
    const Vec3 at = MemberPos(member->Member_PosX, member->Member_PosY);
    point.GetNode().SetLocalPosition(at);
    point.SetSize();
}

void UIWorldMapArea::OnRecvPartyMember(int PID) {
    const Shared<PlayerData> player = LocalPlayer();
    const PartyMember* member = player && PID != player->nPID ? FindPartyMember(*player, PID) : nullptr;
    if (member) AddPartyPoint(PID);
}

void UIWorldMapArea::OnRecvPartyMemberUpdate(int PID) {
    const Shared<PlayerData> player = LocalPlayer();
    const PartyMember* member = player && PID != player->nPID ? FindPartyMember(*player, PID) : nullptr;
    if (!member) return;
    const Row<TXGameTable::XML_Map> map = SelectedMap();
    for (const Ref<UIWorldMapPointItem>& point : partyPointList) {
        if (!map) {
            point->GetNode().SetActive(false);
            continue;
        }
        if (point->partyPID != PID) continue;
        PlacePartyPoint(*point);
        break;
    }
    SpreadNames();
}

void UIWorldMapArea::OnRecvPartyLeave(int PID) {
    const auto found = std::ranges::find(
        partyPointList, PID, [](const Ref<UIWorldMapPointItem>& point) { return point ? point->partyPID : -1; });
    if (found == partyPointList.end()) return;
    (*found)->GetNode().Destroy();
    partyPointList.erase(found);
    SpreadNames();
}

}  // namespace halcyra
