/*
 * Keeps one list of caster and target links, shared by the line effects, and draws the links of
 * the bound caster. AddTatget fills the list, Fly draws from it in each frame after the delay, and
 * OnHide removes the caster's links with the tethers. Fly ignores progress and never ends the
 * effect itself.
 */
#include "presentation/effects/target_line_render.h"

#include "data/util/nodes.h"
#include "engine/render/ribbon.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kLongestTether = 10;

struct Link {
    Weak<ObjectData> caster;
    Weak<ObjectData> target;
};

constexpr Global<std::vector<Link>> lineTargets{};

}  // namespace

HALCYRA_COMPONENT(TargetLineRender);

void TargetLineRender::Describe(Type<TargetLineRender>& type) {
    type.Base<MoveTargetObject>();
    type.Field("lineObject", &TargetLineRender::lineObject);
    type.Field("runningTime", &TargetLineRender::runningTime);
}

void TargetLineRender::AddTatget(const Shared<ObjectData>& caster, const Shared<ObjectData>& target) {
    // Links with a lost end go at the same time as an older copy of this pair, so adding a pair
    // twice leaves one link.
    std::erase_if(*lineTargets, [&](const Link& link) {
        const Shared<ObjectData> from = link.caster.Lock();
        const Shared<ObjectData> to = link.target.Lock();
        return !from || !to || (from == caster && to == target);
    });
    lineTargets->push_back({caster, target});
}

size_t TargetLineRender::LinkCount() {
    return lineTargets->size();
}

void TargetLineRender::OnHide() {
    // A copy hidden before its first update has drawn nothing, and leaves the caster's links in
    // place.
    if (playTime_ <= 0) return;
    for (const auto& [oid, tether] : std::exchange(lineObjs_, {})) {
        if (tether) tether->Destroy();
    }
    std::erase_if(*lineTargets, [this](const Link& link) { return link.caster.Lock() == obj(); });
}

void TargetLineRender::Fly(float /*progress*/) {
    GetNode().SetRotation(kNoRotation);
    if (!obj()) return;
    for (const Link& link : *lineTargets) {
        const Shared<ObjectData> target = link.target.Lock();
        if (link.caster.Lock() == obj() && target && target->gameObject) DrawTether(*target);
    }
}

void TargetLineRender::DrawTether(const ObjectData& target) {
    // The first look-up of an id inserts an empty entry, which is filled below and reused in later
    // frames.
    Ref<Node>& tether = lineObjs_[target.nOID];
    if (!tether) {
        tether = Instantiate(lineObject, &GetNode());
        CommonUtil::InitTransform(tether);
    }
    tether->SetActive(playTime_ <= runningTime);
    for (const Ref<LineStrip>& line : tether->GetAllInTree<LineStrip>()) {
        const Vec3 start = line->GetNode().Position();
        line->inWorld = true;
        // Aims one unit above the target's position. A point 14 units away gives a line that stops
        // after 10.
        line->points = {start, MoveTowards(start, target.Position() + kUp, kLongestTether)};
    }
}

}  // namespace halcyra
