#include "engine/navigation/nav_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/engine.h"
#include "engine/scene/global.h"
#include "engine/scene/live_list.h"

namespace halcyra {
namespace {

// A destination that has moved less than this keeps its path.
constexpr float kReplanDistance = 0.25f;
// How far above or below a straight leg the ground may be.
constexpr float kGroundReach = 2;
// The share of an overlap that two agents resolve in a second.
constexpr float kJostleRate = 5;

struct Agents {
    static constexpr Global<Agents> instance{};

    Agents() {
        constexpr int kBeforeAnimators = -1;
        const auto advance = [this] { shown.ForEach([](NavAgent& agent) { agent.Advance(Time::Delta()); }); };
        Engine::Current().AddSystem(Phase::Animate, "navigation agents", advance, kBeforeAnimators);
    }

    LiveList<NavAgent> shown;
};

}  // namespace

HALCYRA_COMPONENT(NavAgent);

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed);
    type.Field("turnSpeed", &NavAgent::turnSpeed);
    type.Field("radius", &NavAgent::radius);
    type.Field("movesNode", &NavAgent::movesNode);
    type.Field("turnsNode", &NavAgent::turnsNode);
}

void NavAgent::OnShow() {
    Agents::instance->shown.Add(*this);
    position_ = GetNode().Position();
}

void NavAgent::OnHide() {
    Agents::instance->shown.Remove(*this);
    ClearPath();
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!HasPath()) position_ = GetNode().Position();
    if (!HasPath() || Distance(*destination_, destination) > kReplanDistance) Plan(destination);
    return path_.Found();
}

void NavAgent::SetPath(NavPath path) {
    ClearPath();
    if (path.corners.empty()) return;
    position_ = path.corners.front();
    destination_ = path.corners.back();
    plannedRevision_ = Navigation::Mesh().Revision();
    path_ = std::move(path);
}

void NavAgent::ClearPath() {
    path_ = {};
    nextCorner_ = 0;
    destination_.reset();
    velocity_ = kZero;
}

void NavAgent::Advance(float seconds) {
    Node& node = GetNode();
    const NavMesh& mesh = Navigation::Mesh();
    // Others may have moved the node: a knock-back, a teleport.
    if (movesNode) position_ = node.Position();
    if (HasPath() && plannedRevision_ != mesh.Revision()) Plan(*destination_);
    velocity_ = kZero;
    if (!HasPath() || seconds <= 0) return;

    const Vec3 start = position_;
    position_ = StepAlongPath(speed * seconds);
    // Only the height is taken, so that someone who starts inside a hole walks out instead of leaping to its edge.
    position_.y = mesh.Sample(position_, kGroundReach, areas).value_or(position_).y;
    velocity_ = (position_ - start) / seconds;

    if (movesNode) {
        if (const Vec3 push = Jostle(seconds); push != kZero)
            position_ = mesh.Slide(position_, position_ + push, areas);
        node.SetPosition(position_);
    }
    if (turnsNode && Flat(velocity_) != kZero) {
        node.SetRotation(RotateTowards(node.Rotation(), Facing(Flat(velocity_)), turnSpeed * seconds));
    }
}

void NavAgent::Plan(Vec3 destination) {
    const NavMesh& mesh = Navigation::Mesh();
    path_ = mesh.FindPath(position_, destination, areas);
    nextCorner_ = 0;
    destination_ = destination;
    plannedRevision_ = mesh.Revision();
}

Vec3 NavAgent::StepAlongPath(float distance) {
    Vec3 position = position_;
    for (; HasPath(); ++nextCorner_) {
        const Vec3 corner = path_.corners[nextCorner_];
        const float leg = Length(Flat(corner - position));
        if (leg > distance) return Lerp(position, corner, distance / leg);
        distance -= leg;
        position = corner;
    }
    return position;
}

// Without this, a pack that chases one target would melt into one spot.
Vec3 NavAgent::Jostle(float seconds) const {
    Vec3 push = kZero;
    Agents::instance->shown.ForEach([&](const NavAgent& other) {
        if (&other == this || !other.movesNode) return;
        const Vec3 apart = Flat(position_ - other.position_);
        const float overlap = radius + other.radius - Length(apart);
        if (overlap > 0) push += (apart == kZero ? GetNode().Right() : Normalized(apart)) * overlap;
    });
    return push * Clamp01(kJostleRate * seconds);
}

}  // namespace halcyra
