// The guardian book's host: its own sounds for the result shows, the shine that it plays again every eight seconds,
// the tab effect of its page buttons, and the page of a card tapped in the bag's cards.
#include <gtest/gtest.h>

#include "data/records/player_data.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

// Opens the guardian book through the menu and checks it by stepping frames, tapping and measuring
// rectangles. The player's items must be stored before the book opens, since its card list is read
// right after. A tap on a card there leads to the item page that the book's manager holds, and the
// layout checks compare that page with the frame, the heading and the buttons around it.
constexpr int kGoatCard = 12011;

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
    // Turns seconds into whole frames, dropping any fraction.
    const auto seconds = [&](double span) { Step(static_cast<int>(span / kFrameSeconds)); };
    // The checks fall at about 7.5, 8.5, 10.5 and 16.5 seconds. The shine still plays at 8.5, so a
    // wait counted from its end would not be over by 16.5: the eight seconds run from start to
    // start.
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

// The page stands inside the book's frame over the right column, hides the column's heading whole rather than cutting
// through its letters, and ends under the card's lines.
TEST_F(GuardianBookTest, ACardsPageCoversTheColumnsHeadingWholeAndEndsUnderItsLines) {
    const auto card = MakeShared<ItemData>(kGoatCard);
    card->itemUID = 7001;
    card->SetInventory(IT_BASE);
    card->slotNum = 1;
    // This is the only card the player is given, which is why the list below must hold exactly one
    // entry.
    player->itemList.Set(card->itemUID, card);
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    ASSERT_TRUE(UIGuardianInfoPage::instance);
    ASSERT_EQ(UIGuardianInfoPage::instance->_uiitemList.size(), 1U);
    Tap(UIGuardianInfoPage::instance->_uiitemList[0]->GetNode());
    Step();
    const Ref<UIInventoryInfoPage> page = UIGuardianBookManager::instance->itemInfoPage;
    ASSERT_TRUE(page && page->IsShowing(card->itemUID));
    const Rect shown = page->GetNode().Get<Widget>()->WorldRect();

    const Rect frame = UIGuardianBookManager::instance->GetNode().FindInTree("Info")->Get<Widget>()->WorldRect();
    // A rectangle equals its intersection with another only when it lies wholly inside it.
    EXPECT_EQ(shown.Intersection(frame), shown) << "inside the book's frame";

    const auto headings = UIGuardianInfoPage::instance->GetNode().FindInTree("Right")->GetAllInTree<Label>();
    ASSERT_FALSE(headings.empty());
    const Ref<Label> heading = headings.front();
    ASSERT_EQ(heading->Text(), "장착 슬롯");
    // Measures the drawn letters, not the label's box, which may be larger than they are.
    const Rect letters = InkOf(*heading);
    // Either the page misses the letters or it covers them all; only a partial overlap fails.
    EXPECT_TRUE(!letters.Overlaps(shown) || letters.Intersection(shown) == letters)
        << heading->Text() << " is cut by the page's edge";

    const Ref<Node> buttonRow = page->GetNode().FindInTree("Buttons");
    const Rect buttons = buttonRow->Get<Widget>()->WorldRect();
    // World y grows upwards, so the search starts at the page's top edge and moves down to the
    // lowest text found.
    float lowest = shown.max.y;
    for (const Ref<Label>& label : page->GetNode().GetAllInTree<Label>()) {
        // The button captions have to be left out, or the lowest text would be found in the button
        // row itself and the gap would vanish.
        if (!label->GetNode().Active() || label->Text().empty() || label->GetNode().IsUnder(*buttonRow)) continue;
        lowest = std::min(lowest, InkOf(*label).min.y);
    }
    // Bounds the gap from above only: 39 units between the last line and the buttons pass, 40 do
    // not.
    EXPECT_LT(lowest - buttons.max.y, 40) << "no bare band above the buttons";
}

}  // namespace
}  // namespace halcyra::test
