#include "characters/walking.h"

#include <algorithm>
#include <cmath>

#include "data/util/nodes.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "presentation/camera/camera_controller.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// How far from a townsperson's side BesideBody puts someone.
constexpr float kBesideStep = 1.8f;
// Between the reach of a body's model and the middle of someone who stands beside it.
constexpr float kOwnBreadth = 0.5f;

}  // namespace

Vec2 BesideDirection(float width, bool onTheLeft) {
    // A body this much wider than a townsperson's is passed at the full turn towards the camera.
    constexpr float kFullTurnWidth = 1.5f;
    constexpr float kFullTurnDegrees = 60;
    // The view of the map that the player stands in; before there is a camera, it looks north.
    const Ref<CameraController>& camera = CameraController::instance;
    const Vec3 ahead = camera ? camera->GetNode().Forward() : Vec3(0, 0, 1);
    Vec2 forward(ahead.x, ahead.z);
    forward = glm::length(forward) > 0 ? glm::normalize(forward) : Vec2(0, 1);
    const Vec2 right(forward.y, -forward.x);
    const float turn = glm::radians(kFullTurnDegrees * std::clamp(width / kFullTurnWidth, 0.0f, 1.0f));
    return (onTheLeft ? -right : right) * std::cos(turn) - forward * std::sin(turn);
}

Vec2 BesideBody(Vec2 body, float width, float height) {
    const Vec2 spot = body + BesideDirection(width) * (kBesideStep + 2 * width);
    const Ref<CameraController>& controller = CameraController::instance;
    const Ref<Camera> camera = controller ? controller->gameCamera() : nullptr;
    const Ref<Node> own = ObjectManager::instance ? ObjectManager::instance->playerGameObject() : nullptr;
    if (height <= 0 || !camera || camera->flatHeight > 0 || !own) return spot;

    // The HUD's top row (the portrait, the target's panel, the buttons and the events under them) takes the top fifth
    // of the screen: the body's top is to show below it, with some room, for the ground where he lands may lie a
    // little lower than where he stands now, or than the body's.
    constexpr float kTopRowShare = 0.2f;
    constexpr float kRoom = 0.03f;
    const float below = (1 - 2 * (kTopRowShare + kRoom)) * std::tan(glm::radians(camera->fieldOfView) / 2);
    // The camera follows him there as it follows him here.
    const Node& view = camera->GetNode();
    const Vec3 feet = own->Position();
    const Vec3 top = Vec3(body.x, feet.y, body.y) + kUp * height;
    const Vec3 seen = top - (Vec3(spot.x, feet.y, spot.y) + view.Position() - feet);
    const float over = glm::dot(seen, view.Up()) - below * glm::dot(seen, view.Forward());
    if (over <= 0) return spot;
    // Every step of his towards the far side of the body, as the camera looks, takes the view along and lowers the
    // body's top on the screen; a view that looks down no steeper than that line is not helped by it. He comes at
    // most level with the body, so that he still stands beside it and not behind it.
    Vec2 ahead(view.Forward().x, view.Forward().z);
    if (glm::length(ahead) == 0) return spot;
    ahead = glm::normalize(ahead);
    const Vec3 step(ahead.x, 0, ahead.y);
    const float lowering = glm::dot(step, view.Up()) - below * glm::dot(step, view.Forward());
    if (lowering <= 0) return spot;
    const float inFront = std::max(glm::dot(body - spot, ahead), 0.0f);
    const Vec2 nearer = spot + ahead * std::min(over / lowering, inFront);
    // A wide body's model reaches out about twice its row's width from its middle (a wyrm's wings, a chimera's
    // tail), and he keeps out of it by his own breadth: where coming nearer would take him into it, he stands as far in
    // front of it further to its side.
    const float clear = 2 * width + kOwnBreadth;
    const Vec2 apart = nearer - body;
    if (glm::dot(apart, apart) >= clear * clear) return nearer;
    const float along = glm::dot(apart, ahead);
    const Vec2 across = apart - ahead * along;
    if (glm::length(across) == 0) return spot;
    return body + ahead * along + glm::normalize(across) * std::sqrt(clear * clear - along * along);
}

bool InLineWithBody(Vec3 body, float width, Vec3 someone) {
    // A townsperson and someone this far apart across the view show side by side; BesideBody puts him further off.
    constexpr float kSideBySide = 1.2f;
    constexpr float kBeyondTheSpot = 1;
    const Vec2 apart(someone.x - body.x, someone.z - body.z);
    if (glm::length(apart) > kBesideStep + 2 * width + kBeyondTheSpot) return false;
    return std::abs(glm::dot(apart, BesideDirection(0))) < kSideBySide + width;
}

Vec3 LandingBeside(Vec3 body, float width, float height, const NavMesh* mesh) {
    constexpr int kTries = 4;
    constexpr float kOffTheGround = 0.5f;
    // The ground beside the body may lie well above or below the hero's height on a hill, so the search reaches this
    // far and only its flat distance counts.
    constexpr float kReach = 4;
    const Vec2 middle(body.x, body.z);
    const Vec2 plain = BesideBody(middle, width);
    const Vec2 nearer = BesideBody(middle, width, height);
    if (nearer == plain || !mesh) return {nearer.x, body.y, nearer.y};
    for (int step = 0; step < kTries; ++step) {
        const Vec2 spot = Lerp(nearer, plain, static_cast<float>(step) / kTries);
        const Vec3 wanted(spot.x, body.y, spot.y);
        const auto ground = mesh->Sample(wanted, kReach);
        if (ground && CommonUtil::Distance2D(*ground, wanted) < kOffTheGround) return wanted;
    }
    return {plain.x, body.y, plain.y};
}

NavPath ComingInFromTheSide(NavPath plain, Vec3 body, float width, float arrivalDistance, NavAreas area) {
    // How far out from the arrival distance the last leg begins.
    constexpr float kLeadIn = 1.5f;
    constexpr float kOffTheGround = 0.5f;
    // An approach this near a side's direction is from the side already.
    const float kFromTheSide = std::cos(glm::radians(40.0f));
    // Going round to a side in the open adds at most about the way out to it; a way in longer than that by more than
    // half as much again goes round something.
    const float mostDetour = 1.5f * (arrivalDistance + kLeadIn);

    const Vec2 middle(body.x, body.z);
    const auto lastOutside = std::ranges::find_if(plain.corners.rbegin(), plain.corners.rend(), [&](Vec3 corner) {
        return glm::length(Vec2(corner.x, corner.z) - middle) > arrivalDistance;
    });
    if (lastOutside == plain.corners.rend()) return plain;
    const Vec2 coming = glm::normalize(Vec2(lastOutside->x, lastOutside->z) - middle);

    // The side that the walker comes from first.
    const bool fromTheLeft = glm::dot(coming, BesideDirection(width, true)) > glm::dot(coming, BesideDirection(width));
    if (glm::dot(coming, BesideDirection(width, fromTheLeft)) >= kFromTheSide) return plain;
    const NavMesh& mesh = Navigation::Mesh();
    for (const bool onTheLeft : {fromTheLeft, !fromTheLeft}) {
        const Vec2 side = BesideDirection(width, onTheLeft);
        const Vec2 ground = middle + side * (arrivalDistance + kLeadIn);
        const Vec3 wanted{ground.x, body.y, ground.y};
        const auto spot = mesh.Sample(wanted, kOffTheGround, area);
        if (!spot || CommonUtil::Distance2D(*spot, wanted) >= kOffTheGround) continue;
        NavPath way = mesh.FindPath(plain.corners.front(), *spot, area);
        const NavPath lastLeg = mesh.FindPath(*spot, body, area);
        const auto complete = NavPath::Status::Complete;
        if (way.status != complete || lastLeg.status != complete || lastLeg.corners.size() < 2) continue;
        way.corners.insert(way.corners.end(), lastLeg.corners.begin() + 1, lastLeg.corners.end());
        if (way.Length() > plain.Length() + mostDetour) continue;
        return way;
    }
    return plain;
}

void TurnTo(Node& node, Vec3 direction, float maxDegrees) {
    if (Flat(direction) == kZero || maxDegrees <= 0) return;
    node.SetRotation(RotateTowards(node.Rotation(), Facing(Flat(direction)), maxDegrees));
}

Vec3 PointShortOf(Vec3 goal, Vec3 from, float gap) {
    constexpr float kSearchRadius = 2;
    const Vec3 point = goal + Normalized(from - goal) * gap;
    return Navigation::Mesh().Sample(point, kSearchRadius).value_or(point);
}

bool StepTowards(Node& node, Vec3 goal, float distance, float maxDegrees) {
    const NavPath path = Navigation::Mesh().FindPath(node.Position(), goal);
    if (path.corners.size() < 2) return false;

    size_t legEnd = 1;
    for (float rest = distance; legEnd + 1 < path.corners.size(); ++legEnd) {
        rest -= Distance(path.corners[legEnd - 1], path.corners[legEnd]);
        if (rest < 0) break;
    }
    node.SetPosition(path.PointAt(distance));
    TurnTo(node, path.corners[legEnd] - path.corners[legEnd - 1], maxDegrees);
    return true;
}

}  // namespace halcyra
