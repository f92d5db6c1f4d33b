#include "ui/hud/ui_game.h"

#include <algorithm>
#include <utility>

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "engine/ui/atlases.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "modes/tutorial/tutorial_manager.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/controls/ui_game_stick.h"
#include "ui/hud/controls/ui_signature_slot.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/maps/ui_rader.h"
#include "ui/hud/panels/ui_target_info.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/progress/ui_achieve_garde_up_result.h"
#include "ui/screens/social/ui_pk_warning.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"
#include "world/shop/shop_manager.h"

namespace halcyra {
namespace {

constexpr Color kAutoPkColor{1, 0, 0, 1};
constexpr float kMapTitleFadeShare = 0.125f;
constexpr float kMapTitleGap = 4;
// The title's band and the clock's are two dark bands at the top centre: nearer than this, they read as one block.
constexpr float kMapTitleClockGap = 12;
// Between the map's name and the line of the minimap's buttons under it.
constexpr float kMapButtonsGap = 8;

}  // namespace

HALCYRA_COMPONENT(UIGame);

void UIGame::Describe(Type<UIGame>& type) {
    type.Base<TouchEffects<>>();
    type.Field("root", &UIGame::root);
    type.Field("padUI", &UIGame::padUI);
    type.Field("ingameUI", &UIGame::ingameUI);
    type.Field("uiStick", &UIGame::uiStick);
    type.Field("sigSkillSlot", &UIGame::sigSkillSlot);
    type.Field("Raid_button", &UIGame::Raid_button).Optional();
    type.Field("mapLoadSpr", &UIGame::mapLoadSpr);
    type.Field("mapName", &UIGame::mapName);
    type.Field("minimapRoot", &UIGame::minimapRoot);
    type.Field("mapButtons", &UIGame::mapButtons_).Optional();
    type.Field("minimapSprite", &UIGame::minimapSprite).Optional();
    type.Field("playerDirection", &UIGame::playerDirection).Optional();
    type.Field("cameraoptionicon", &UIGame::cameraoptionicon);
    type.Field("pkicon", &UIGame::pkicon).Optional();
    type.Field("ArrAtlas", &UIGame::ArrAtlas);
    type.Field("TopMenu", &UIGame::TopMenu);

    type.Field("Black_BG", &UIGame::Black_BG);
    type.Field("nuclearMsg", &UIGame::nuclearMsg);
    type.Field("pkwarningEffect", &UIGame::pkwarningEffect);
    type.Field("raidMsgRoot", &UIGame::raidMsgRoot);
    type.Field("newConnectRewardObj", &UIGame::newConnectRewardObj);
    type.Field("dungeonInfoUI", &UIGame::dungeonInfoUI);
    type.Field("dungeonInfoText", &UIGame::dungeonInfoText);
    type.Field("GmLabel", &UIGame::GmLabel);
    type.Field("AutoMoveDesc", &UIGame::AutoMoveDesc);
    type.Field("targetNameTagLable", &UIGame::targetNameTagLable);

    type.Field("shadowStoreBtn", &UIGame::shadowStoreBtn);
    type.Field("shadowStore_timeLabel", &UIGame::shadowStore_timeLabel);
    type.Field("eventLabel", &UIGame::eventLabel);
    type.Field("worldBossIcon", &UIGame::worldBossIcon);
    type.Field("worldBossTimeLabel", &UIGame::worldBossTimeLabel);

    type.Field("objectInfoUI", &UIGame::objectInfoUI);
    type.Field("DamageTextRoot", &UIGame::DamageTextRoot);
    type.Field("anchorOriginal", &UIGame::anchorOriginal_);
    type.Field("ExpLabelGrid", &UIGame::ExpLabelGrid);
    type.Field("ExpTexts", &UIGame::ExpTexts);
    type.Field("DropItemSlot", &UIGame::DropItemSlot);

    type.Method("Endmapinfo", &UIGame::Endmapinfo);
    type.Method("OnRecvMapName", &UIGame::OnRecvMapName);
    type.Method("showUIActive", &UIGame::showUIActive);
    type.Method("startLevleupUI", &UIGame::startLevleupUI);
    DescribeButtons(type);
    DescribeModes(type);
}

void UIGame::OnCreate() {
    instance = this;
    SetShadowStoreBtn(ShopManager::instance->isShadowStore());
    FillTextRing();
    if (Raid_button) Raid_button->CloseNonSend();
    FillDropFeed();
    mapTitleHome_ = mapLoadSpr->GetNode().LocalPosition();
    callsHome_ = raidMsgRoot->LocalPosition();
    if (mapButtons_) mapButtonsHome_ = mapButtons_->GetNode().LocalPosition();
    nuclearMsg->SetActive(false);
    ShowPlayerState();
    const bool follows = OptionManager::instance->GetGraphicOption(OptionManager::CAMERA) == OptionManager::AUTO;
    cameraoptionicon->SetSprite(follows ? "camera_auto" : "camera_free");
}

void UIGame::OnShow() {
    for (const TextObj& text : damageTextList_) {
        if (text.obj && text.obj->ActiveSelf()) Retire(*text.obj);
    }
}

void UIGame::OnHide() {
    if (uiStick) uiStick->Reset();
    if (UIPkWarning::instance) UIPkWarning::instance->clearRoutine();
}

void UIGame::Update() {
    if (HalcyraManager::instance) {
        const DateTime now = HalcyraManager::instance->GetServerDateTime();
        RunShadowStoreClock(now);
        RunWorldBossClock(now);
    }
    RunEventClock();
    if (TutorialManager::instance) minimapRoot->SetActive(false);
    _CheckTargetInfo();
    RunDropFeed();
    RunPvpRefreshLock();
}

void UIGame::LateUpdate() {
    AgeTexts();
    KeepMapTitleOffTheLevelShow();
    PlaceMapTitle();
    PlaceCalls();
    LayMapButtons();
}

void UIGame::LoadMapLabel(Row<XML_Map> mapinfo) {
    if (!mapinfo && LocalPlayer()) mapinfo = GetTable<XML_Map_Table>()->Find(LocalPlayer()->nMapID());
    mapName->SetText(mapinfo ? mapinfo->name : "");
    mapTitleWaits_ = false;
    mapLoadSpr->SetActive(static_cast<bool>(mapinfo));
    if (!mapinfo) return;

    // A scene without a title picture is announced by its name alone.
    const bool hasPicture = Atlases::instance->Holds(mapinfo->scene);
    mapLoadSpr->SetSprite(hasPicture ? mapinfo->scene : "map_title");
    mapLoadSpr->FitContent();
    mapLoadSpr->GetNode().GetInTree<Label>()->SetText(hasPicture ? "" : mapinfo->name);
    RestartTweens(mapLoadSpr->GetNode());
}

// The level-up show has the screen to itself, and the title's band would stand out at the sides of its ring: a title
// that is up, or that comes, while a show is on or due stands aside, and plays from its start once the show has ended.
void UIGame::KeepMapTitleOffTheLevelShow() {
    Node& title = mapLoadSpr->GetNode();
    if (UILevelupShow::IsOnOrDue()) {
        if (!title.ActiveSelf()) return;
        title.SetActive(false);
        mapTitleWaits_ = true;
    } else if (std::exchange(mapTitleWaits_, false)) {
        title.SetActive(true);
        RestartTweens(title);
    }
}

// The mode clock, the mark of a raid matching that runs and the target panel stand at the top centre too, and stay
// where they are; the map's title goes to the first of its own place, the place above the clock and the mark and the
// one below them that leaves them clear, with floor between its band and theirs. The mark of a world
// boss's map or a time dungeon stands at the top right, level with those places: a title that would reach it, faded
// end and all, is drawn smaller about its middle, so that it ends short of the mark.
void UIGame::PlaceMapTitle() {
    Node& title = mapLoadSpr->GetNode();
    if (!title.Active()) return;
    title.SetLocalPosition(mapTitleHome_);
    title.SetLocalScale(Vec3(1));
    for (const Ref<Node>& mark : {worldBossUI, worldBossUI2}) {
        const Ref<Widget> shown = mark && mark->Active() ? mark->Get<Widget>() : nullptr;
        if (!shown) continue;
        const Rect full = mapLoadSpr->WorldRect();
        const float half = full.Size().x / 2;
        const float room = shown->WorldRect().min.x - kMapTitleGap - full.Center().x;
        if (room > 0 && room < half) title.SetLocalScale(title.LocalScale() * (room / half));
    }
    // What stands at the top centre: the mode clock and a raid matching's mark.
    Rect middleRect;
    const Ref<UITimeCounter> clock = UITimeCounter::instance;
    if (clock && clock->GetNode().Active()) middleRect = clock->Get<Widget>()->WorldRect();
    if (Raid_button && Raid_button->GetNode().Active()) {
        const Rect mark = Raid_button->Get<Widget>()->WorldRect();
        middleRect = middleRect.Empty() ? mark : middleRect.Union(mark);
    }
    if (middleRect.Empty()) return;
    Rect targetRect;
    for (const Ref<UITargetInfo>& target : GetNode().GetAllInTree<UITargetInfo>()) {
        const Rect shown = target->ShownRect();
        if (!shown.Empty()) targetRect = targetRect.Empty() ? shown : targetRect.Union(shown);
    }
    // The ends of the title's band fade out, and may lie over what is beside it.
    const Rect own = mapLoadSpr->WorldRect();
    const float fade = own.Size().x * kMapTitleFadeShare;
    const Rect band{{own.min.x + fade, own.min.y}, {own.max.x - fade, own.max.y}};
    const float height = band.Size().y;
    const float bottoms[] = {band.min.y, middleRect.max.y + kMapTitleClockGap,
                             middleRect.min.y - kMapTitleClockGap - height};
    const Rect middleRoom = middleRect.Inset({0, -kMapTitleClockGap, 0, -kMapTitleClockGap});
    const auto isClear = [&](float bottom) {
        const Rect placed{{band.min.x, bottom}, {band.max.x, bottom + height}};
        return !placed.Overlaps(middleRoom) && !placed.Overlaps(targetRect);
    };
    const auto* chosen = std::ranges::find_if(bottoms, isClear);
    const float bottom = chosen != std::end(bottoms) ? *chosen : bottoms[2];
    title.SetLocalPosition(mapTitleHome_ + Vec3(0, bottom - band.min.y, 0));
}

// A raid's call stands over the hero's head, clear of the names above it, and under the mode clock; where the clock
// hangs so low that it would cover the call there, the call goes above the clock.
void UIGame::PlaceCalls() {
    Node& calls = *raidMsgRoot;
    calls.SetLocalPosition(callsHome_);
    const Ref<UITimeCounter> clock = UITimeCounter::instance;
    if (!clock || !clock->GetNode().Active()) return;
    Rect shown;
    for (const Ref<Label>& call : calls.GetAllInTree<Label>()) {
        shown = shown.Empty() ? call->WorldRect() : shown.Union(call->WorldRect());
    }
    const Rect clockRect = clock->Get<Widget>()->WorldRect();
    if (shown.Empty() || !shown.Overlaps(clockRect)) return;
    calls.SetLocalPosition(callsHome_ + Vec3(0, clockRect.max.y + kMapTitleGap - shown.min.y, 0));
}

// The radar switches itself off on the maps that have none. Its buttons then line up under the map's name, where the
// radar's top would be, rather than standing beside an empty space. The player's own toggle hides the minimap panel
// and leaves the buttons where they are, under the finger.
void UIGame::LayMapButtons() {
    if (!mapButtons_) return;
    if (!radar_) radar_ = minimapRoot->GetInTree<UIRader>(Node::Search::All);
    const bool beside = radar_ && radar_->GetNode().ActiveSelf();
    if (mapButtonsBeside_ != beside) {
        mapButtonsBeside_ = beside;
        mapButtons_->SetColumns(beside ? 1 : 0);
        const Vec2 size = mapButtons_->Size();
        if (beside != (size.x < size.y)) mapButtons_->SetSize(Vec2(size.y, size.x));
        mapButtons_->Reposition();
    }
    Vec3 place = mapButtonsHome_;
    if (!beside) {
        const Node& plate = *mapName->GetNode().Parent();
        const Rect plateRect = plate.Get<Widget>()->LocalRect();
        const Vec2 size = mapButtons_->Size();
        place = Vec3(plate.LocalPosition().x + plateRect.max.x - size.x / 2,
                     plate.LocalPosition().y + plateRect.min.y - kMapButtonsGap - size.y / 2, 0);
    }
    if (mapButtons_->GetNode().LocalPosition() != place) mapButtons_->GetNode().SetLocalPosition(place);
}

void UIGame::Endmapinfo() {
    mapTitleWaits_ = false;
    mapLoadSpr->SetActive(false);
}

void UIGame::OnRecvMapName(const std::string& name) {
    mapName->SetText(name);
}

void UIGame::SetShadowStoreBtn(bool isCheck) {
    shadowStoreBtn->SetActive(isCheck);
}

void UIGame::OnRaid_MatchStart(int raidIndex) {
    if (Raid_button) Raid_button->StartSearching(raidIndex);
}

void UIGame::ReleaseDrag() {
    uiStick->EndDrag();
}

void UIGame::showUIActive(bool check) {
    padUI->SetActive(check);
    ingameUI->SetActive(check);
}

void UIGame::CreateGradeUp(int currGrade) {
    if (!UIGameMenu::instance) return;
    const auto result =
        UIObjectPool::instance->Open<UIAchieveGardeUPResult>(UI_TYPE::GRADE_UP, UIGameMenu::instance->goMenuRoot);
    if (result) result->SetCurrGrade(currGrade);
}

std::string UIGame::GetAtlas(std::string_view atlasname) const {
    const auto found = std::ranges::find(ArrAtlas, atlasname);
    return found != ArrAtlas.end() ? *found : ArrAtlas.at(0);
}

std::string UIGame::GetAtlasOfSprite(std::string_view spriteName) const {
    const auto holdsIt = [spriteName](const std::string& atlas) { return Atlases::instance->Holds(spriteName, atlas); };
    const auto found = std::ranges::find_if(ArrAtlas, holdsIt);
    return found != ArrAtlas.end() ? *found : ArrAtlas.at(0);
}

void UIGame::ShowPlayerState() {
    if (pkicon && LocalPlayer()) pkicon->SetColor(LocalPlayer()->AutoPkOption == 1 ? kAutoPkColor : kWhite);
    const Ref<CharAnimator> controller = LocalController();
    if (!controller) return;
    mapName->SetColor(controller->isSafeZone ? kSafeZoneColor : kDangerZoneColor);
    if (controller->isSafeZone) SetAutoBtn(false);
}

}  // namespace halcyra
