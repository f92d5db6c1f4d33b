/*
 * Draws a line through the listed nodes and rebuilds it on every update with fresh random heights,
 * which makes it flicker. Hiding clears the list and rebuilds at once, leaving the line without
 * points.
 */
#include "presentation/effects/chain_effect_play.h"

#include "engine/render/ribbon.h"

namespace halcyra {

HALCYRA_COMPONENT(ChainEffectPlay);

void ChainEffectPlay::OnHide() {
    targetList_.clear();
    Rebuild();
}

void ChainEffectPlay::AddTarget(Ref<Node> target) {
    if (!target) return;
    targetList_.push_back({target});
    Rebuild();
}

void ChainEffectPlay::Rebuild() {
    std::vector<Vec3> points;
    for (Stop& stop : targetList_) {
        // A stop whose node is gone keeps its last place, so the chain holds its shape.
        if (stop.node) stop.lastPlace = stop.node->Position();
        if (!points.empty()) {
            const Vec3 from = points.back();
            for (const float share : {0.33f, 0.66f}) {
                points.push_back(Lerp(from, stop.lastPlace, share) + kUp * Random().Float(-0.3f, 1));
            }
        }
        points.push_back(stop.lastPlace);
    }
    if (const Ref<LineStrip> line = Get<LineStrip>()) line->points = std::move(points);
}

}  // namespace halcyra
