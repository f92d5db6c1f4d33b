// The looks page of a new character: each class stands in its close-up with the whole of what it holds.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "support/figure_points.h"
#include "support/game_test.h"

namespace halcyra::test {
namespace {

// The page's stand, which holds a figure of each class.
Ref<Node> StandOfThePage(const Node& camera) {
    for (Ref<Node> node = camera.Parent(); node; node = node->Parent()) {
        if (const Ref<Node> stand = node->Find("Stand")) return stand;
    }
    throw Error("the looks page has no stand");
}

// The rectangle around what the page's figure draws, in pixels from the top left, over a few seconds of its
// standing: the weapon swings as it stands.
Rect FigureDrawing(Player& game) {
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int moment = 0; moment < 30; ++moment) {
        game.Wait(0.1);
        const Camera& camera = *Camera::Main();
        const auto add = [&](Vec3 world) {
            const Vec3 pixel = camera.WorldToScreen(world);
            const Vec2 down(pixel.x, static_cast<float>(camera.PixelSize().y) - pixel.y);
            drawn = drawn.Union({down, down});
        };
        Ref<Node> figure;
        for (Node* child : StandOfThePage(camera.GetNode())->Children()) {
            if (child->ActiveSelf() && !figure) figure = child;
        }
        ForEachDrawnPoint(*figure, add);
    }
    return drawn;
}

using CharacterLooks = GameTest;

// The scythe and the spear reach highest as they swing; the figure is still a close-up of the whole character.
TEST_F(CharacterLooks, EveryClassStandsInsideThePictureWithItsWeapon) {
    ReachConnectPage(*this);
    Tap("ConnectButton");
    WaitFor("NewCharacter");
    Tap("NewCharacter");
    WaitFor("다음");
    for (const char* name : {"팔라딘", "랜서", "엣지워커", "거너", "소울이터"}) {
        SCOPED_TRACE(name);
        Tap(name);
        Step(2);
        Tap("다음");
        WaitFor("외형 선택");
        const Vec2 window(Camera::Main()->PixelSize());
        const Rect drawn = FigureDrawing(*this);
        EXPECT_GT(drawn.min.y, 0);
        EXPECT_LT(drawn.max.y, window.y);
        EXPECT_GT(drawn.min.x, 0);
        EXPECT_LT(drawn.max.x, window.x);
        EXPECT_GT(drawn.Size().y, window.y * 0.75f) << "the close-up stays a close-up";
        Back();
        WaitFor("클래스 선택");
    }
}

}  // namespace
}  // namespace halcyra::test
