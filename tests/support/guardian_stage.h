// Where the cards of the guardian box stage are shown, for tapping them.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/model_view.h"
#include "ui/screens/items/ui_random_box_guadian_result.h"

namespace halcyra::test {

// The middle of a card's face, in layout units.
inline Vec2 CardPlace(const UIRandomBoxGuadianResult& window, const UIGuardianResultItem& card) {
    constexpr Vec3 kFaceMiddle{0, 0.75f, 0};
    const Ref<ModelView> view = window.GetNode().GetInTree<ModelView>();
    const Vec3 pixel = view->camera->WorldToScreen(card.GetNode().ToWorld(kFaceMiddle));
    return view->WorldRect().At(Vec2(pixel) / Vec2(view->camera->PixelSize()));
}

}  // namespace halcyra::test
