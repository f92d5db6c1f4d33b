// The guardian book's host: its own sounds for the result shows, the shine that it plays again every eight seconds,
// and the tab effect of its page buttons.
#include <gtest/gtest.h>

#include "engine/ui/tween.h"
#include "support/screen_test.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

using GuardianBookTest = ScreenTest;

TEST_F(GuardianBookTest, TheHostPlaysItsOwnClipsItsShineEveryEightSecondsAndTheTabEffect) {
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    const Ref<UIGuardianBookManager> book = UIGuardianBookManager::instance;
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->playerUISound("UI_Enchant_03"));
    EXPECT_FALSE(book->playerUISound("UI_Gacha_01")) << "the window manager has it, the book does not";

    ASSERT_EQ(book->Tweens.size(), 1U);
    const Ref<Tween> shine = book->Tweens.front();
    const auto seconds = [&](double span) { Step(static_cast<int>(span / kFrameSeconds)); };
    seconds(7.5);
    EXPECT_FALSE(shine->Enabled());
    seconds(1);
    EXPECT_TRUE(shine->Enabled()) << "eight seconds after the book opened";
    seconds(2);
    EXPECT_FALSE(shine->Enabled()) << "it played once";
    seconds(6);
    EXPECT_TRUE(shine->Enabled()) << "and again eight seconds later";

    Tap("CollectionTab");
    const Ref<Node> effect = menu->FindUIEffect("UI_Tab_EFF");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->ActiveSelf());
    const auto parts = effect->Children();
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_EQ(parts[0]->LocalPosition(), Vec3(0, 33, 0));
    EXPECT_EQ(parts[0]->LocalScale(), Vec3(0.5f, 1, 1));
    EXPECT_EQ(parts[1]->LocalPosition(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace halcyra::test
