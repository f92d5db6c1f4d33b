#include "modes/autoplay/path_finder.h"

#include <limits>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "characters/char_animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kArrowSpacing = 2;
constexpr float kArrowLift = 0.3f;
constexpr float kRayHeight = 1000;
constexpr float kRayLength = 2000;
// The trail is laid again when the player has strayed this far from it.
constexpr float kStrayDistance = 5;
constexpr float kSnapDistance = 2;
// How far the walk caption's band reaches beyond its text on either side, fading out.
constexpr float kBandMargin = 44;

NavAreas WalkableArea() {
    const NavAreas area = Navigation::Mesh().Area("Walkable");
    return area != 0 ? area : kWalkableArea;
}

Vec3 Snapped(Vec3 point) {
    return Navigation::Mesh().Sample(point, kSnapDistance, WalkableArea()).value_or(point);
}

// On the ground where there is ground below, else where the path runs.
Vec3 OnGround(Vec3 point) {
    const Ray ray{point + kUp * kRayHeight, -kUp};
    const auto hit = Physics::instance->Raycast(ray, kRayLength, LayerMask::Of({"BackGround"}));
    return hit ? hit->point + kUp * kArrowLift : point;
}

Ref<Node> PlayerBody() {
    const Shared<ObjectData> player = LocalObject();
    return player ? player->gameObject : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(PathFinder);

void PathFinder::Describe(Type<PathFinder>& type) {
    type.Field("ArrowObj", &PathFinder::ArrowObj).Optional();
    type.Field("targetObj", &PathFinder::targetObj).Optional();
    type.Field("EffectList", &PathFinder::EffectList);
}

void PathFinder::OnCreate() {
    instance = this;
    if (targetObj) targetObj->SetActive(false);
}

void PathFinder::SetTarget(Vec3 position) {
    if (Distance(position, target_) <= std::numeric_limits<float>::min()) return;
    target_ = position;
    GeneratorPath();
    if (targetObj) {
        targetObj->SetPosition(target_);
        targetObj->SetActive(true);
    }
}

void PathFinder::Clear() {
    for (const Ref<Node>& arrow : _pathObj) {
        if (arrow) arrow->Destroy();
    }
    _pathObj.clear();
    target_ = kZero;
    if (targetObj) targetObj->SetActive(false);
}

void PathFinder::GeneratorPath() {
    const Ref<Node> player = PlayerBody();
    if (!player) return;
    startPos_ = Snapped(player->Position());
    target_ = Snapped(target_);
    const NavPath path = Navigation::Mesh().FindPath(startPos_, target_, WalkableArea());
    // A goal that cannot be reached keeps the old trail.
    if (!path.Found()) return;
    arrPos = path.corners;
    MakePath();
}

void PathFinder::Update() {
    const Ref<Node> player = PlayerBody();
    if (!player) return;
    const bool isShown = IsShownForPlayer();
    EffectList->SetActive(isShown);
    if (isShown && !_pathObj.empty()) TrimPassedArrows(player->Position());
    ShowDistance(player->Position(), isShown && !_pathObj.empty());
}

// Walks the corners back from the goal, so that the first arrow stands on the goal and they keep their spacing
// across corners.
void PathFinder::MakePath() {
    for (const Ref<Node>& arrow : _pathObj) {
        if (!arrow) continue;
        arrow->SetActive(false);
        pointObj.push_back(arrow);
    }
    _pathObj.clear();
    if (!ArrowObj) return;

    Vec3 previous = kZero;
    float carried = 0;
    for (size_t a = arrPos.size(); a-- > 1;) {
        const Vec3 from = arrPos[a - 1];
        const Vec3 to = arrPos[a];
        const float length = Distance(from, to);
        if (length <= 0) continue;
        carried += length;
        while (carried > 0) {
            PlaceArrow(Lerp(from, to, carried / length), previous);
            carried -= kArrowSpacing;
        }
    }
}

void PathFinder::PlaceArrow(Vec3 point, Vec3& previous) {
    point = OnGround(point);
    Ref<Node> arrow;
    while (!pointObj.empty() && !arrow) {
        arrow = pointObj.front();
        pointObj.erase(pointObj.begin());
    }
    if (!arrow) arrow = Instantiate(ArrowObj, EffectList);
    if (arrow->Parent() != EffectList) arrow->SetParent(EffectList);
    arrow->SetActive(true);
    arrow->SetPosition(point);
    arrow->SetLocalScale(kOne);
    arrow->LookAt(previous);
    _pathObj.push_back(arrow);
    previous = point;
}

// Outside the intro, the trail shows only while a task leads the player and it has not arrived.
bool PathFinder::IsShownForPlayer() const {
    const Ref<HalcyraManager> flow = HalcyraManager::instance;
    if (!flow || flow->currentState() == HalcyraManager::E_STATE_TUTORIALMODE) return true;
    const Shared<ObjectData> player = LocalObject();
    const Ref<CharAnimator> controller = player ? player->animator : nullptr;
    if (!controller || !controller->runQuestTask) return false;
    return !controller->IsArriveAtTarget;
}

// Hides the part of the trail behind the player, and lays it again when the player has left it.
void PathFinder::TrimPassedArrows(Vec3 player) {
    size_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _pathObj.size(); ++i) {
        if (!_pathObj[i] || !_pathObj[i]->ActiveSelf()) continue;
        const float distance = Distance(_pathObj[i]->Position(), player);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    for (size_t i = 0; i < _pathObj.size(); ++i) {
        if (_pathObj[i]) _pathObj[i]->SetActive(i <= nearest);
    }
    if (nearestDistance > kStrayDistance) GeneratorPath();
}

void PathFinder::ShowDistance(Vec3 player, bool isShown) const {
    const Ref<UIGame> hud = UIGame::instance;
    if (!hud || !hud->AutoMoveDesc) return;
    Label& caption = *hud->AutoMoveDesc;
    caption.SetText(isShown ? "자동 이동 중 " + Format("{0:0.00}m", Distance(player, target_)) : "");
    // The caption stands on a band of its own, as wide as its text and the band's fading ends, which goes with it.
    const Ref<Node> parent = caption.GetNode().Parent();
    const Ref<Sprite> band = parent ? parent->Get<Sprite>() : nullptr;
    if (!band) return;
    band->GetNode().SetActive(isShown);
    if (isShown) band->SetWidth(caption.TextSize().x + 2 * kBandMargin);
}

}  // namespace halcyra
