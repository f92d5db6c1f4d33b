// The decomposition page's own rules, on cards put straight into the bag: locked cards are left out, the list holds
// 20 stacks, the piece cap sends back the cards that do not fit, the count popup stays within its stack and its
// slider rounds halves to the even count, and a full bag sends nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "support/screen_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_decomposition.h"
#include "ui/screens/guardians/ui_guardian_bundle_select_popup.h"
#include "ui/screens/guardians/ui_guardian_card_list_item.h"
#include "ui/screens/guardians/ui_guardian_decomposition_count_popup.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/screens/guardians/ui_guardian_decomposition_result.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra::test {
namespace {

// At five pieces each, 20 single cards make 100 pieces, so the limit on stacks and the cap on
// pieces are reached by the same card.
constexpr int kGoatCard = 12011;  // five pieces each
constexpr int kListFullText = 5011;
constexpr int kCapText = 20062;

// The tests put cards into the player's bag, open the page and then find its cells by uid. Cards
// move between two lists of cells, the bag's and the chosen one, while the bag itself stays as it
// was.
class GuardianDecompositionPageTest : public ScreenTest {
protected:
    // Each call adds a stack of its own under a new uid, the first being 7001, so cards of the
    // same kind stay separate cells and can be told apart. A locked card still takes a place in
    // the bag.
    Shared<ItemData> Card(int count, bool isLocked = false) {
        auto card = MakeShared<ItemData>(kGoatCard);
        card->itemUID = ++lastUID_;
        card->itemCount = count;
        if (isLocked) card->itemBit |= IB_LOCKED;
        player->itemList.Add(card->itemUID, card);
        return card;
    }

    UIGuardianDecompositionPage& Open() {
        menu->OpenMenu(UI_TYPE::GURDIANBOOK);
        Step(2);
        Tap("카드 분해");
        Step();
        return *UIGuardianDecompositionPage::instance;
    }

    // Only the bag list is searched, so null also means that the card has moved to the chosen
    // list. The tests rely on this to see where a card is.
    static Ref<UIGuardianCardListItem> BagCell(int64_t uid) {
        for (const auto& cell : UIGuardianDecompositionPage::instance->guardianCardItemList) {
            if (cell->data->itemUID == uid) return cell;
        }
        return nullptr;
    }

    static UIGuardianDecompositionCountPopup& CountPopup() {
        return *UIGuardianDecompositionPage::instance->DecompositionPoup->Get<UIGuardianDecompositionCountPopup>();
    }

    bool Warned(int text) { return Sees(CommonUtil::GetSystemStr(text)); }

private:
    int64_t lastUID_ = 7000;
};

TEST_F(GuardianDecompositionPageTest, TheListHoldsTwentyStacksAndLeavesOutLockedCards) {
    // The bag holds 22 cards, and the locked one gets no cell, which leaves 21: one more than the
    // chosen list can take.
    const Shared<ItemData> locked = Card(1, true);
    std::vector<Shared<ItemData>> cards;
    for (int card = 0; card < 21; ++card) cards.push_back(Card(1));
    UIGuardianDecompositionPage& page = Open();
    EXPECT_FALSE(BagCell(locked->itemUID));
    EXPECT_EQ(page.guardianCardItemList.size(), 21U);

    // The cell is looked up anew for each tap, because a tap moves the card out of the bag list. A
    // stack of one goes over at once, without the count popup.
    for (int card = 0; card < 20; ++card) Tap(BagCell(cards[card]->itemUID)->GetNode());
    EXPECT_EQ(page.decompositionCardItemList.size(), 20U);
    EXPECT_TRUE(Sees("100개 획득 가능"));
    EXPECT_FALSE(Warned(kListFullText));
    // This card would break both limits, as the 21st stack and with 105 pieces, so it shows which
    // warning comes first.
    Tap(BagCell(cards[20]->itemUID)->GetNode());
    EXPECT_TRUE(Warned(kListFullText));
    EXPECT_TRUE(BagCell(cards[20]->itemUID)) << "the card stays in the bag list";
    EXPECT_FALSE(Warned(kCapText)) << "the full list is told first";
}

// The bag list says when it holds no card, as the chosen list does.
TEST_F(GuardianDecompositionPageTest, AnEmptyBagListSaysSo) {
    constexpr std::string_view kEmptyBag = "남은 가디언 카드가 없습니다.";
    Open();
    EXPECT_TRUE(Sees(kEmptyBag)) << "a bag without cards";
    // The page is put away before the bag gains a card, and opening it again fills the list from
    // the bag.
    UIGuardianDecompositionPage::instance->SetActive(false);
    Step();
    const Shared<ItemData> card = Card(1);
    UIGuardianDecompositionPage& page = Open();
    EXPECT_FALSE(Sees(kEmptyBag));
    Tap(BagCell(card->itemUID)->GetNode());
    Step();
    EXPECT_TRUE(Sees(kEmptyBag)) << "the last card has gone to the chosen list";
    // A tap on a chosen cell sends its card back to the bag list.
    Tap(page.decompositionCardItemList.front()->GetNode());
    Step();
    EXPECT_FALSE(Sees(kEmptyBag)) << "and came back";
}

TEST_F(GuardianDecompositionPageTest, TheCapSendsBackTheCardsThatDoNotFit) {
    for (int card = 0; card < 18; ++card) Card(1);
    const Shared<ItemData> stack = Card(4);
    UIGuardianDecompositionPage& page = Open();
    ASSERT_EQ(page.MaxCount, 100);
    // The stack of four was added last, so the front cell is a single card for all 18 taps. They
    // give 18 * 5 = 90 pieces and leave room for ten.
    for (int card = 0; card < 18; ++card) Tap(page.guardianCardItemList.front()->GetNode());
    EXPECT_TRUE(Sees("90개 획득 가능"));

    // A stack of more than one opens the count popup. Count2 picks all four cards, which would
    // make 90 + 20 = 110 pieces. Only two cards fit under 100, and the other two return.
    Tap(BagCell(stack->itemUID)->GetNode());
    WaitFor("보유 : 4");
    Tap("Count2");
    Tap("CountOK");
    WaitFor(Format(CommonUtil::GetSystemStr(kCapText), 100));
    EXPECT_TRUE(Sees("100개 획득 가능"));
    ASSERT_TRUE(BagCell(stack->itemUID));
    EXPECT_EQ(BagCell(stack->itemUID)->data->itemCount, 2) << "two fit, and two go back to their cell";
    // The cell's count differs from the bag's, so the page must count on data of its own and leave
    // the player's item alone.
    EXPECT_EQ(stack->itemCount, 4) << "the bag itself is untouched";
}

TEST_F(GuardianDecompositionPageTest, TheCountPopupStaysWithinItsStack) {
    const Shared<ItemData> stack = Card(7);
    UIGuardianDecompositionPage& page = Open();
    Tap(BagCell(stack->itemUID)->GetNode());
    WaitFor("보유 : 7");
    UIGuardianDecompositionCountPopup& popup = CountPopup();
    EXPECT_EQ(popup.currCount, 0);
    struct Press {
        const char* button;
        int count;
    };
    // Each press goes on from the count the last one left, so the order of the rows matters.
    // Count1 from 0 and Count4 from 3 end at the stack's limits, 7 and 0, and a single step at
    // either limit changes nothing.
    for (const Press press : {Press{"Count1", 7},
                              {"Count3", 6},
                              {"Count5", 0},
                              {"Count3", 0},
                              {"Count0", 1},
                              {"Count0", 2},
                              {"Count0", 3},
                              {"Count4", 0},
                              {"Count2", 7},
                              {"Count0", 7}}) {
        Tap(press.button);
        EXPECT_EQ(popup.currCount, press.count) << press.button;
    }

    // A held step button repeats once a frame, and stops at the ends.
    Tap("Count5");
    const Ref<Node> more = page.DecompositionPoup->FindInTree("3");
    ASSERT_TRUE(more);
    // The hold is started and ended by direct calls, so that frames can pass in between. Three
    // frames count from 0 to 3, ten more stop at 7, and after the release the count stands still.
    popup.PressHold(more);
    Step(3);
    EXPECT_EQ(popup.currCount, 3);
    Step(10);
    EXPECT_EQ(popup.currCount, 7);
    popup.ReleaseHold(more);
    Step(3);
    EXPECT_EQ(popup.currCount, 7);

    // Confirming a count of zero closes the popup and leaves the card in the bag list.
    Tap("Count5");
    Tap("CountOK");
    EXPECT_TRUE(page.decompositionCardItemList.empty()) << "none chosen moves nothing";
    EXPECT_FALSE(page.DecompositionPoup->Active());
}

TEST_F(GuardianDecompositionPageTest, TheSliderRoundsHalvesToTheEvenCount) {
    const Shared<ItemData> stack = Card(5);
    Open();
    Tap(BagCell(stack->itemUID)->GetNode());
    WaitFor("보유 : 5");
    UIGuardianDecompositionCountPopup& popup = CountPopup();
    // With five cards, 0.5 gives 2.5 and becomes 2, while 0.3 gives 1.5 and also becomes 2. The
    // first rules out rounding halves up, the second cutting them off. 0.75 gives 3.75, which is
    // no half and becomes 4.
    for (const auto [share, count] : {std::pair{0.5F, 2}, {0.75F, 4}, {0.3F, 2}, {1.0F, 5}}) {
        popup.progressBar->SetValue(share);
        EXPECT_EQ(popup.currCount, count) << share;
    }
}

TEST_F(GuardianDecompositionPageTest, AChoiceByGradeThatFillsTheListWarnsOnce) {
    for (int card = 0; card < 21; ++card) Card(1);
    UIGuardianDecompositionPage& page = Open();
    Tap("일괄 선택");
    Tap("노멀");
    Tap("BundleOK");
    EXPECT_EQ(page.decompositionCardItemList.size(), 20U);
    // The texts are counted, since Sees could not tell one warning from two.
    EXPECT_EQ(std::ranges::count(Texts(), CommonUtil::GetSystemStr(kListFullText)), 1);
    EXPECT_EQ(page.guardianCardItemList.size(), 1U);

    // With no grade ticked the list starts empty again.
    Tap("일괄 선택");
    // Confirming replaces the earlier choice and does not add to it, so an empty choice sends all
    // 20 cards back to the bag list.
    Tap("BundleOK");
    EXPECT_TRUE(page.decompositionCardItemList.empty());
    EXPECT_EQ(page.guardianCardItemList.size(), 21U);
}

// The all check follows the grades, and a grade cleared after it clears it; each opening starts clear.
TEST_F(GuardianDecompositionPageTest, TheAllCheckIsSetExactlyWhileEveryGradeIs) {
    UIGuardianDecompositionPage& page = Open();
    Tap("일괄 선택");
    const Ref<UIGuardianBundleSelectPopup> popup = page.BundleSelectPopup->Get<UIGuardianBundleSelectPopup>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->gradeArray.size(), 6U);
    // The all check is read before each tap, so it is seen clear with none to five grades ticked,
    // and set only after the sixth.
    for (size_t grade = 0; grade < popup->gradeArray.size(); ++grade) {
        EXPECT_FALSE(popup->allBtn->IsChecked()) << grade;
        Tap(Format("Grade{0}", grade));
    }
    EXPECT_TRUE(popup->allBtn->IsChecked()) << "every grade ticked one by one";
    Tap("Grade2");
    EXPECT_FALSE(popup->allBtn->IsChecked());
    Tap("AllGrades");
    EXPECT_TRUE(std::ranges::all_of(popup->gradeArray, [](const auto& grade) { return grade->IsChecked(); }));
    Tap("Grade0");
    EXPECT_FALSE(popup->allBtn->IsChecked());
    // The popup is confirmed with five grades and the owned-only check still set, so finding
    // everything clear at the next opening proves that it resets.
    Tap("OwnedOnly");
    Tap("BundleOK");
    Tap("일괄 선택");
    EXPECT_FALSE(popup->allBtn->IsChecked() || popup->resistered->IsChecked());
    EXPECT_TRUE(std::ranges::none_of(popup->gradeArray, [](const auto& grade) { return grade->IsChecked(); }));
}

// The answer of the server, twice while the cards fly: the second run starts from fresh copies, the pieces that the
// cards give show once they have met, and the result stands over the page as the bag now is.
TEST_F(GuardianDecompositionPageTest, TheShowFliesCopiesOfTheChosenCellsAndEndsInTheResult) {
    const Shared<ItemData> card = Card(1);
    UIGuardianDecompositionPage& page = Open();
    Tap(BagCell(card->itemUID)->GetNode());
    const Ref<UIGuardianCardListItem> chosen = page.decompositionCardItemList.front();
    // No request is sent in this test, so the count that the result popup will show is set by
    // hand: one card, five pieces.
    page.resultPopup->pieceNum = page.currPieceNum;  // as the request leaves
    menu->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::GUARDIANDECOMPOSITION);
    const Ref<UIDirectionGuardianDecomposition> show = UIDirectionPageBase::Of<UIDirectionGuardianDecomposition>();
    ASSERT_TRUE(show);
    show->StartDirectionRoutine();
    Step(3);
    ASSERT_EQ(show->tempCardList.size(), 1U);
    // The reference does not keep the copy alive: it turns false once the node is destroyed, which
    // is how the restart is checked below.
    const Ref<Node> firstCopy = show->tempCardList.front().obj;
    EXPECT_FALSE(chosen->Shown()) << "the cell is hidden while its copy flies";
    EXPECT_EQ(show->centerItemIcon->data->itemUID, card->itemUID);

    // The second start comes while the first copy is still flying. It must remove that copy before
    // making its own, or the list would hold two.
    show->StartDirectionRoutine();
    Step();
    ASSERT_EQ(show->tempCardList.size(), 1U);
    EXPECT_FALSE(firstCopy) << "the first run's copy is gone";
    EXPECT_TRUE(show->tempCardList.front().obj->Active());
    // The start is read now, because the list is empty once the cards have met.
    const Vec3 start = show->tempCardList.front().originPos;
    EXPECT_FALSE(Sees("가디언 조각 5개")) << "the pieces wait for the cards to meet";
    WaitUntil([&] { return show->tempCardList.empty(); }, "the cards at the centre");
    EXPECT_NE(start, Vec3(0)) << "the copy set out from its cell";
    EXPECT_TRUE(Sees("가디언 조각 5개")) << "the show names what the cards break down into";
    // The bag changes in both directions while the show runs, one stack in and one out, so a page
    // that kept its old list would fail the checks that follow.
    const Shared<ItemData> kept = Card(2);
    player->itemList.Remove(card->itemUID);  // as the server takes the decomposed card
    WaitFor("획득 개수: 5");
    ASSERT_TRUE(page.resultPopup->itemNameLabel);
    EXPECT_TRUE(page.resultPopup->itemNameLabel->Shown());
    EXPECT_EQ(page.resultPopup->itemNameLabel->Text(), "가디언 조각") << "the result names what it gave";
    EXPECT_TRUE(page.decompositionCardItemList.empty()) << "no card is left laid under the result";
    EXPECT_EQ(page.currPieceNum, 0);
    EXPECT_TRUE(Sees("0개 획득 가능"));
    EXPECT_FALSE(BagCell(card->itemUID)) << "the decomposed card is not offered again";
    EXPECT_TRUE(BagCell(kept->itemUID)) << "the page shows the bag as it is now";
    EXPECT_TRUE(page.resultPopup->Shown());
}

TEST_F(GuardianDecompositionPageTest, AFullBagSendsNothing) {
    // The one unlocked card goes in first and locked ones fill the rest, so the page offers a
    // single cell to tap. The loop shows that currInventoryCount gives the free places, not the
    // cards held: it falls to zero as the bag fills.
    Card(1);
    while (player->currInventoryCount() > 0) Card(1, true);
    UIGuardianDecompositionPage& page = Open();
    Tap(page.guardianCardItemList.front()->GetNode());
    Tap("Decompose");
    EXPECT_TRUE(Warned(5001));
    EXPECT_FALSE(page.isDecomposing);
}

// In the guardian book and in the bag alike, each well is about as wide as its columns of cards and holds them with the
// same margin on both sides, as the other well of the page does.
TEST_F(GuardianDecompositionPageTest, BothWellsHoldTheirCardsWithTheSameMarginsInTheBookAndInTheBag) {
    std::vector<Shared<ItemData>> cards;
    for (int card = 0; card < 14; ++card) cards.push_back(Card(1));
    // Each opener states its return type as a reference. Without it the lambda would return the
    // page by value, not the page on the screen.
    const std::vector<std::pair<std::string, std::function<UIGuardianDecompositionPage&()>>> hosts = {
        {"book", [&]() -> UIGuardianDecompositionPage& { return Open(); }},
        {"bag",
         [&]() -> UIGuardianDecompositionPage& {
             menu->OpenMenu(UI_TYPE::INVENTORY);
             Step(2);
             Tap("확인");  // the bag's guide
             Tap("가디언");
             Step();
             Tap("일괄 분해");
             Step();
             // The page is taken from the bag's own tree, so the one measured is the one that the
             // bag shows.
             return *UIInventory::instance->GetNode().GetInTree<UIGuardianDecompositionPage>();
         }},
    };
    constexpr float kColumn = 78 + 6;  // a card and the gap after it
    for (const auto& [host, open] : hosts) {
        SCOPED_TRACE(host);
        UIGuardianDecompositionPage& page = open();
        // Seven of the 14 cards go over, which gives both wells the same number of cells to
        // measure. BagCell searches the page's current instance, so that must be the page this
        // host has just opened.
        for (int card = 0; card < 7; ++card) Tap(BagCell(cards[card]->itemUID)->GetNode());
        Step();
        std::vector<float> margins;
        for (const auto* cells : {&page.guardianCardItemList, &page.decompositionCardItemList}) {
            ASSERT_FALSE(cells->empty());
            // The grid's scroll view stands in the well.
            const Rect well = (*cells->front()->GetNode().Parent()->Parent()->Parent()->Get<Widget>()).WorldRect();
            // The block is the union of all the cells, so a last row that is not full does not
            // shift the right margin.
            Rect block = cells->front()->Get<Widget>()->WorldRect();
            for (const auto& cell : *cells) block = block.Union(cell->Get<Widget>()->WorldRect());
            const float left = block.min.x - well.min.x;
            const float right = well.max.x - block.max.x;
            EXPECT_NEAR(left, right, 1.0f) << "the cards stand in the middle of their well";
            // Another column needs 84 units, and a margin of 6 on each side adds 12, so the free
            // width must stay below 96.
            EXPECT_LT(left + right, kColumn + 2 * 6) << "the well has room for another column";
            margins.push_back(left);
        }
        EXPECT_NEAR(margins[0], margins[1], 2.0f) << "the two wells hold their cards alike";
        // The page is closed before the menu around it, with a frame after each. The next host
        // needs all 14 cards back in the bag list, since it taps the same seven.
        page.OnClickClose();
        Step();
        menu->Close_Window();
        Step();
    }
}

}  // namespace
}  // namespace halcyra::test
