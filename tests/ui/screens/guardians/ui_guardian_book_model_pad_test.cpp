// The book's model pad: a drag over the model area turns the model's holder once the pointer has moved far enough.
#include <gtest/gtest.h>

#include "engine/platform/user_input.h"
#include "engine/ui/canvas.h"
#include "support/screen_test.h"
#include "ui/screens/guardians/ui_guardian_book_model_pad.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"

namespace halcyra::test {
namespace {

using GuardianBookModelPadTest = ScreenTest;

// The turn about the upright axis, in degrees.
float Turn(const Node& holder) {
    return glm::degrees(glm::angle(holder.LocalRotation())) * (glm::axis(holder.LocalRotation()).y < 0 ? -1.0f : 1.0f);
}

TEST_F(GuardianBookModelPadTest, SmallMovesAddUpUntilTheyPassTheThresholdAndTheFingerLiftedStops) {
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    ASSERT_TRUE(UIGuardianInfoPage::instance);
    const Ref<Node> holder = UIGuardianInfoPage::instance->guardianModelPos;
    const std::optional<Vec2> start = PlaceToTap("Model");
    ASSERT_TRUE(start);
    // Layout units to the window's pixels, in which the pad counts.
    const float pixels = Canvas::ToPixels({1, 0}).x - Canvas::ToPixels({0, 0}).x;
    const auto left = [&](float pixelsMoved) { return *start - Vec2{pixelsMoved / pixels, 0}; };

    MoveFinger(Touch::kMouse, TouchPhase::Began, *start);
    MoveFinger(Touch::kMouse, TouchPhase::Moved, left(10));
    Step();
    EXPECT_FLOAT_EQ(Turn(*holder), 0) << "ten pixels are not enough";
    MoveFinger(Touch::kMouse, TouchPhase::Moved, left(6));
    MoveFinger(Touch::kMouse, TouchPhase::Moved, left(12));
    EXPECT_NEAR(Turn(*holder), 12.0f / 1280 * 360, 1e-3) << "once, by the whole of both moves";
    MoveFinger(Touch::kMouse, TouchPhase::Moved, left(12 - 40));
    EXPECT_NEAR(Turn(*holder), (12.0f - 40) / 1280 * 360, 1e-3) << "to the right, the other way";
    MoveFinger(Touch::kMouse, TouchPhase::Ended, left(-28));
    Ref<UIGuardianBookModelPad> pad;
    for (Ref<Node> node = holder; node && !pad; node = node->Parent()) pad = node->Get<UIGuardianBookModelPad>();
    ASSERT_TRUE(pad);
    EXPECT_FALSE(pad->isPress || pad->_isDrag) << "lifting the finger releases the pad";
}

}  // namespace
}  // namespace halcyra::test
