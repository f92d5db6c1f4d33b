/*
 * Walks an anchor node after the player, pushing it off nearby navigation edges first, and lets
 * the agent trail the anchor. The formation node then takes its place from the agent and its
 * heading from the anchor, so it is written last. Without a player nothing moves.
 */
#include "characters/ai/support_group.h"

#include "characters/walking.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/game_time.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kSpeed = 10;
constexpr float kDegreesPerFrame = 5;
constexpr float kEdgeMargin = 0.1f;
constexpr float kTrailDistance = 1;
constexpr float kFollowDistance = 3;

}  // namespace

HALCYRA_COMPONENT(SupportGroupAI);
HALCYRA_COMPONENT(SupportGroupPos);

void SupportGroupAI::Describe(Type<SupportGroupAI>& type) {
    type.Field("size", &SupportGroupAI::size);
    type.Field("agent", &SupportGroupAI::agent).Optional();
    type.Field("pos", &SupportGroupAI::pos).Optional();
    type.Field("endPos", &SupportGroupAI::endPos).Optional();
}

void SupportGroupAI::Update() {
    const Ref<Node> player = ObjectManager::instance ? ObjectManager::instance->playerGameObject() : nullptr;
    if (!player) return;
    Node& anchor = GetNode();
    const float step = kSpeed * Time::Delta();

    // With size 7, an anchor 6 units from the edge is put 7.1 units out along the normal; the
    // margin keeps the next frame's test from firing again at once.
    if (const auto edge = Navigation::Mesh().NearestEdge(anchor.Position()); edge && edge->distance < size) {
        anchor.SetPosition(edge->position + edge->normal * (size + kEdgeMargin));
    }
    if (agent && Distance(agent->Position(), anchor.Position()) > kTrailDistance) {
        StepTowards(*agent, anchor.Position(), step, 0);
    }
    if (Distance(anchor.Position(), player->Position()) > kFollowDistance) {
        StepTowards(anchor, player->Position(), step, kDegreesPerFrame);
    }

    if (!endPos) return;
    // The heading starts from where the node was shown, not from the moving anchor, so walking
    // does not change it.
    TurnTo(anchor, endPos->Position() - startPos_);
    if (!pos || !agent) return;
    pos->SetPosition(agent->Position());
    pos->SetRotation(anchor.Rotation());
}

void SupportGroupPos::Describe(Type<SupportGroupPos>& type) {
    type.Field("arrPos", &SupportGroupPos::arrPos);
}

Vec3 SupportGroupPos::getPos(int index) const {
    // An index out of range and an entry without a node are treated alike.
    const Ref<Node> slot = InRange(arrPos, index) ? At(arrPos, index) : nullptr;
    return slot ? slot->Position() : kZero;
}

}  // namespace halcyra
