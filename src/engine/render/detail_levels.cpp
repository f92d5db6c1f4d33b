/*
 * Decides by apparent height which renderers a camera leaves out. LevelFor compares the node's
 * height with that of the picture at the same distance, and AddUnused turns the answer into
 * entries of a set that the caller owns. Nothing is remembered between calls, so two cameras can
 * use different levels in the same frame.
 */
#include "engine/render/detail_levels.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace halcyra {

HALCYRA_COMPONENT(DetailLevels);

void DetailLevels::Level::Describe(Type<Level>& type) {
    type.Field("transitionHeight", &Level::transitionHeight);
    type.Field("renderers", &Level::renderers).Optional();
}

void DetailLevels::Describe(Type<DetailLevels>& type) {
    type.Field("levels", &DetailLevels::levels);
    type.Field("size", &DetailLevels::size);
}

void DetailLevels::OnShow() {
    Graphics::instance->detailLevels.Add(*this);
}

void DetailLevels::OnHide() {
    Graphics::instance->detailLevels.Remove(*this);
}

size_t DetailLevels::LevelFor(const Camera& camera) const {
    const float height = size * GetNode().Scale().y;
    const float pictureHeight = camera.HeightAt(Distance(GetNode().Position(), camera.GetNode().Position()));
    // A height of 2 where the picture is 20 units high is a share of 0.1, so of the levels 0.5 and
    // 0.08 the second is chosen. Multiplying instead of dividing also copes with a picture height
    // of 0 at the camera itself. The first match wins, so the transition heights have to fall
    // along the list.
    const auto fits = [&](const Level& level) { return height >= level.transitionHeight * pictureHeight; };
    return std::ranges::find_if(levels, fits) - levels.begin();
}

void DetailLevels::AddUnused(const Camera& camera, std::unordered_set<const Renderer*>& unused) const {
    for (const Level& level : levels) {
        for (const Ref<Renderer>& renderer : level.renderers) unused.insert(renderer.Get());
    }
    // Taking back comes after all the inserts, or a renderer shared with another level would end
    // up unused. When no level fits, all of them stay in the set.
    if (const size_t used = LevelFor(camera); used < levels.size()) {
        for (const Ref<Renderer>& renderer : levels[used].renderers) unused.erase(renderer.Get());
    }
}

}  // namespace halcyra
