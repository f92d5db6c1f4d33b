// Guardian cards broken down by taps on the book's decomposition page: single cards and counted stacks moved to the
// list and back, the grades chosen in one go up to the piece cap, the show and the result, and the server's refusal.
#include "sandbox/features/guardian_cards.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "sandbox/features/guardians.h"
#include "sandbox/features/inventory.h"
#include "support/game_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_decomposition.h"
#include "ui/screens/guardians/ui_guardian_card_list_item.h"
#include "ui/screens/guardians/ui_guardian_decomposition_count_popup.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/items/ui_inventory_item.h"

namespace halcyra::test {
namespace {

// Plays the breaking down of guardian cards through the client's widgets, while the sandbox server
// keeps the bag that counts. The scenarios share one starting bag, reach the decomposition page
// from the book, from a held card or from the bag, and read the page's two lists through its
// static instance. Cards moved on the page are only a choice until Decompose is tapped, so the
// server's counts are taken just before that tap and compared afterwards. Page and the cell
// helpers dereference the instance, so a wait for the page has to come first.
constexpr int kGoat = 11;
constexpr int kGoatCard = 12011;   // five pieces
constexpr int kFoxCard = 12021;    // five pieces; the fox is not held
constexpr int kGolemCard = 12062;  // a legend, 25 pieces
constexpr int kPiece = 13061;
// Has to equal the page's own MaxCount, which the scenario of the choice by grade asserts before
// it relies on this number.
constexpr int kPieceCap = 100;
// Behind the starting gear.
constexpr int kFreeSlot = 60;
constexpr int kGuardianTab = 4;

class GuardianCardScenario : public GameTest {
protected:
    void SetUp() override {
        EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) {
                        DropStarterCard(hero);
                        sandbox::AddGuardian(hero, kGoat);
                        // Each item takes the next slot: the goats 60, the fox 61 and the golems
                        // 62 to 66.
                        int slot = kFreeSlot;
                        hero.items.push_back({.uid = 9501, .index = kGoatCard, .count = 5, .slot = slot++});
                        hero.items.push_back({.uid = 9502, .index = kFoxCard, .slot = slot++});
                        // Five records with uids 9510 to 9514 instead of one stack, so that a
                        // choice can take four and leave a card that can be told by its uid.
                        for (int golem = 0; golem < 5; ++golem) {
                            hero.items.push_back({.uid = 9510 + golem, .index = kGolemCard, .slot = slot++});
                        }
                    }});
        WaitUntil([] { return LocalPlayer() && LocalPlayer()->GuardianList.size() == 1; }, "the book");
    }

    void OpenFromTheBook() {
        Tap("Btn_Menu");
        Tap("Btn_guardian_collection");
        WaitUntil([] { return static_cast<bool>(UIGuardianInfoPage::instance); }, "the book");
        Step(2);
        Tap("카드 분해");
        // The instance is tested first because Page() dereferences it. Shown is needed too, since
        // the page outlives its closing and may exist while hidden.
        WaitUntil([] { return UIGuardianDecompositionPage::instance && Page().Shown(); }, "the decomposition page");
    }

    static UIGuardianDecompositionPage& Page() { return *UIGuardianDecompositionPage::instance; }
    static UIGuardianDecompositionCountPopup& CountPopup() {
        return *Page().DecompositionPoup->Get<UIGuardianDecompositionCountPopup>();
    }

    // Reads the server's character and not the client's copy, so a change appears only once the
    // server has handled the request.
    int Held(int index) { return sandbox::Inventory::Count(ServerPlayer().character, index); }

    // Searches by uid because the golems share one index. Empty references are passed over, and
    // null means that the card has no cell in the bag's list, as after it has moved whole.
    static Ref<UIGuardianCardListItem> BagCell(int64_t uid) {
        for (const Ref<UIGuardianCardListItem>& cell : Page().guardianCardItemList) {
            if (cell && cell->data->itemUID == uid) return cell;
        }
        return nullptr;
    }

    // Adds up over the cells, so a stack chosen in two goes gives the same total in one cell or in
    // two. The number of cells therefore needs a check of its own.
    static int Chosen(int64_t uid) {
        int count = 0;
        for (const Ref<UIGuardianCardListItem>& cell : Page().decompositionCardItemList) {
            if (cell && cell->data->itemUID == uid) count += cell->data->itemCount;
        }
        return count;
    }
};

TEST_F(GuardianCardScenario, CardsMoveByTapsAndByCountAndTheirPiecesAreGiven) {
    OpenFromTheBook();
    EXPECT_FALSE(UIGuardianInfoPage::instance->Shown()) << "the page takes the info page's place";
    for (const int64_t uid : {9501, 9502, 9510, 9514}) EXPECT_TRUE(BagCell(uid)) << uid;
    EXPECT_TRUE(Sees("0개 획득 가능"));
    EXPECT_TRUE(Sees("분해할 카드를 선택해 주세요."));
    EXPECT_TRUE(BagCell(9501)->equipSpr->GetNode().Active()) << "the goat is held";
    EXPECT_FALSE(BagCell(9502)->equipSpr->GetNode().Active());

    // One card moves at once, and comes back whole.
    Tap(BagCell(9502)->GetNode());
    EXPECT_EQ(Chosen(9502), 1);
    EXPECT_FALSE(BagCell(9502));
    EXPECT_TRUE(Sees("5개 획득 가능"));
    Tap(Page().decompositionCardItemList.front()->GetNode());
    EXPECT_EQ(Chosen(9502), 0);
    ASSERT_TRUE(BagCell(9502));
    EXPECT_TRUE(Sees("분해할 카드를 선택해 주세요."));

    // A stack asks how many.
    Tap(BagCell(9501)->GetNode());
    WaitFor("보유 : 5");
    Tap("Count1");
    EXPECT_EQ(CountPopup().currCount, 5) << "ten more stops at the stack";
    // Count5 takes the count from 5 back to zero, and each Count0 adds one, so the two taps that
    // follow choose 2 and leave 3 in the bag.
    Tap("Count5");
    Tap("Count0");
    Tap("Count0");
    Tap("CountOK");
    EXPECT_EQ(Chosen(9501), 2);
    EXPECT_EQ(BagCell(9501)->data->itemCount, 3);
    // The popup starts from zero again, so one step adds a single card: 2 + 1 = 3 chosen, at five
    // pieces each 15.
    Tap(BagCell(9501)->GetNode());
    Tap("Count0");
    Tap("CountOK");
    EXPECT_EQ(Chosen(9501), 3) << "the same stack joins its cell";
    EXPECT_EQ(Page().decompositionCardItemList.size(), 1U);
    EXPECT_TRUE(Sees("15개 획득 가능"));

    const int pieces = Held(kPiece);
    const int cards = Held(kGoatCard);
    Tap("Decompose");
    WaitUntil([] { return static_cast<bool>(UIDirectionPageBase::Of<UIDirectionGuardianDecomposition>()); },
              "the show");
    WaitFor("획득 개수: 15");
    EXPECT_EQ(Held(kPiece), pieces + 15);
    EXPECT_EQ(Held(kGoatCard), cards - 3);
    Tap("ResultOK");
    EXPECT_EQ(Chosen(9501), 0) << "the page starts again from the bag";
    // The bag held 5 and 3 were spent. A page that put its choice back without taking the new
    // count would show 5 here.
    WaitUntil([] { return BagCell(9501) && BagCell(9501)->data->itemCount == 2; }, "the stack as the bag holds it");
}

TEST_F(GuardianCardScenario, AChoiceByGradeStopsAtThePieceCapAndTheServerMayRefuse) {
    OpenFromTheBook();
    // The numbers below follow from this cap: at 25 pieces a legend, 100 / 25 = 4 golems fit and
    // the fifth does not.
    ASSERT_EQ(Page().MaxCount, kPieceCap);
    Tap("일괄 선택");
    Tap("레전드");
    Tap("BundleOK");
    WaitFor(Format(CommonUtil::GetSystemStr(20062), kPieceCap));
    EXPECT_EQ(Page().decompositionCardItemList.size(), 4U) << "four legends make the cap";
    EXPECT_TRUE(BagCell(9514)) << "the fifth stays in the bag";
    EXPECT_TRUE(Sees("100개 획득 가능"));

    // Only cards of held guardians: the fox stays.
    Tap("일괄 선택");
    Tap("노멀");
    Tap("OwnedOnly");
    Tap("BundleOK");
    // A choice by grade takes the whole stack without asking for a count.
    EXPECT_EQ(Chosen(9501), 5);
    EXPECT_EQ(Chosen(9502), 0);
    EXPECT_EQ(Chosen(9510), 0) << "a new choice starts from the bag";

    // The field holds the number of the system text to refuse with. Zero, put back at the end,
    // means that requests are not refused.
    Server().Get<sandbox::GuardianCards>().refusal = sandbox::GuardianCards::kBagFullText;
    const int cards = Held(kGoatCard);
    Tap("Decompose");
    WaitFor(CommonUtil::GetSystemStr(sandbox::GuardianCards::kBagFullText));
    // The refusal has been seen by now. Ten more frames give a result that should not open the
    // time to show before its absence is checked.
    Step(10);
    EXPECT_EQ(Held(kGoatCard), cards);
    EXPECT_FALSE(Sees("획득 개수")) << "a refusal shows no result";
    Server().Get<sandbox::GuardianCards>().refusal = 0;
}

// A card of a guardian already held, used from the book's card list, leads to the page.
TEST_F(GuardianCardScenario, UsingACardOfAHeldGuardianInTheBookOpensThePage) {
    Tap("Btn_Menu");
    Tap("Btn_guardian_collection");
    WaitUntil([] { return static_cast<bool>(UIGuardianInfoPage::instance); }, "the book");
    Step(2);
    Ref<UIInventoryItem> goats;
    for (const Ref<UIInventoryItem>& cell : UIGuardianInfoPage::instance->_uiitemList.Rows()) {
        if (cell->data && cell->data->itemUID == 9501) goats = cell;
    }
    ASSERT_TRUE(goats);
    Tap(goats->GetNode());
    Tap("분해");
    WaitUntil([] { return UIGuardianDecompositionPage::instance && Page().Shown(); }, "the decomposition page");
    EXPECT_FALSE(UIGuardianInfoPage::instance->Shown());
    Tap("닫기");
    EXPECT_TRUE(UIGuardianInfoPage::instance->Shown());
}

// The bag holds the same page in place of its own views, and Back gives them back.
TEST_F(GuardianCardScenario, TheBagOpensThePageInPlaceOfItsViews) {
    Tap("Btn_inventory");
    WaitUntil([] { return static_cast<bool>(UIInventory::instance); }, "the bag");
    // The guide box may lie over the bag and take the next tap, so it is confirmed when it is
    // there.
    if (Sees("가방 안내")) Tap("확인");
    Tap(Format("itemTab/{0}", kGuardianTab));
    Tap("일괄 분해");
    WaitUntil([] { return UIGuardianDecompositionPage::instance && Page().Shown(); }, "the decomposition page");
    EXPECT_FALSE(Sees("일괄 판매")) << "the bag's own buttons give way";
    Tap(BagCell(9502)->GetNode());
    EXPECT_TRUE(Sees("5개 획득 가능"));
    Back();
    Step();
    EXPECT_FALSE(Page().Shown());
    EXPECT_TRUE(Sees("일괄 판매")) << "the bag's views are back";
    // The fox chosen before Back would still count 5 pieces if the choice had outlived the
    // closing.
    Tap("일괄 분해");
    EXPECT_TRUE(Sees("0개 획득 가능")) << "the page starts again from the bag";
    Tap("닫기");
    EXPECT_TRUE(Sees("일괄 판매"));
}

}  // namespace
}  // namespace halcyra::test
