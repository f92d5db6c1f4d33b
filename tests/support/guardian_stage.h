// Where the cards of the guardian box stage are shown, for tapping them.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/model_view.h"
#include "support/core/player.h"
#include "ui/screens/items/ui_random_box_guadian_result.h"

namespace halcyra::test {

// The middle of a card's face, in layout units.
inline Vec2 CardPlace(const UIRandomBoxGuadianResult& window, const UIGuardianResultItem& card) {
    constexpr Vec3 kFaceMiddle{0, 0.75f, 0};
    const Ref<ModelView> view = window.GetNode().GetInTree<ModelView>();
    const Vec3 pixel = view->camera->WorldToScreen(card.GetNode().ToWorld(kFaceMiddle));
    return view->WorldRect().At(Vec2(pixel) / Vec2(view->camera->PixelSize()));
}

// Opens a card that waits for its close-up as a player does: a tap brings it close, a second turns it, and 돌아가기
// goes back to the stage.
inline void OpenInCloseUp(Player& player, const UIRandomBoxGuadianResult& window, const UIGuardianResultItem& card) {
    player.TapAt(CardPlace(window, card));
    player.WaitUntil([&] { return card.isSelectCard; }, "the close-up");
    player.TapAt(CardPlace(window, card));
    player.WaitFor("돌아가기");
    player.Tap("돌아가기");
    player.WaitUntil([&] { return !window.IsCloseUp(); }, "the stage");
}

}  // namespace halcyra::test
