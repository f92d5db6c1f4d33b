// The guardian collections page by taps: reached from the book and from the completion result, the new completion
// first with its mark, the sums of the complete collections, the filters by completion, grade, bonus and guardian, and
// the guardians of a chosen collection.
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/guardians.h"
#include "support/game_test.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/guardians/ui_guardian_collection_icon.h"
#include "ui/screens/guardians/ui_guardian_collection_list_item.h"
#include "ui/screens/guardians/ui_guardian_collection_page.h"
#include "ui/screens/guardians/ui_guardian_collection_result.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/bag/ui_inventory_guardian_register_result.h"
#include "world/my_character.h"

namespace halcyra::test {
namespace {

constexpr int kGoat = 11;
constexpr int kSpirit = 55;
constexpr int kFoxCard = 12021;
// Behind the starting gear.
constexpr int kFreeSlot = 60;

class GuardianCollectionScenario : public GameTest {
protected:
    static UIGuardianCollectionPage& Page() { return *UIGuardianCollectionPage::instance; }

    // The titles of the rows shown, in order.
    static std::vector<int> Shown() {
        std::vector<int> shown;
        for (const Ref<UIGuardianCollectionListItem>& row : Page().collectionItemList) {
            if (row->Shown()) shown.push_back(row->collectionData->index);
        }
        return shown;
    }
};

TEST_F(GuardianCollectionScenario, ACompletionLeadsToItsPageWhoseFiltersAndTotalsFollowTheTaps) {
    EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) {
                    DropStarterCard(hero);
                    sandbox::AddGuardian(hero, kGoat);
                    hero.items.push_back({.uid = 9601, .index = kFoxCard, .slot = kFreeSlot});
                }});
    WaitUntil([] { return LocalPlayer() && LocalPlayer()->GuardianList.size() == 1; }, "the book");
    Tap("Btn_Menu");
    Tap("Btn_guardian_collection");
    WaitUntil([] { return static_cast<bool>(UIGuardianInfoPage::instance); }, "the book");
    Step(2);

    // The fox completes the meadow, whose result leads to the page.
    Tap("모두 각인");
    WaitUntil([] { return UIGuardianInfoPage::instance->guardinRegisterResult->Shown(); }, "the registration");
    Tap("확인");
    WaitFor("초원의 친구들");
    ASSERT_FALSE(UIGuardianCollectionResult::instance->effects.empty());
    EXPECT_TRUE(UIGuardianCollectionResult::instance->effects.front()->GetNode().Active())
        << "its burst with the title";
    Tap("컬렉션 보기");
    WaitUntil([] { return static_cast<bool>(UIGuardianCollectionPage::instance); }, "the collections");
    Step(2);
    // Those that hold the book's chosen guardian, the goat, come first.
    EXPECT_EQ(Shown(), (std::vector<int>{1, 4, 6, 7, 2, 3, 5, 8, 9}));
    EXPECT_TRUE(Sees("초원의 친구들 (2 / 2)"));
    EXPECT_TRUE(Sees("밤의 길잡이 (0 / 3)"));
    EXPECT_TRUE(Sees("현재 획득 컬랙션"));
    EXPECT_TRUE(Sees("1 / 9"));
    EXPECT_TRUE(Sees("+ 150")) << "the meadow's bonus in the totals";
    EXPECT_TRUE(Page().collectionItemList[0]->newicon->Active());
    EXPECT_FALSE(Page().collectionItemList[1]->newicon->Active());

    // The chosen collection shows its guardians below its row, and the rows after it move down.
    Tap("Collection0");
    EXPECT_FALSE(Page().collectionItemList[0]->newicon->Active()) << "a look takes the mark away";
    ASSERT_TRUE(Page().currIconGrid->Shown());
    EXPECT_EQ(Page().iconList[0]->index, kGoat);
    EXPECT_TRUE(Page().iconList[1]->Shown());
    EXPECT_FALSE(Page().iconList[2]->Shown()) << "an empty slot";
    EXPECT_FLOAT_EQ(Page().collectionItemList[1]->GetNode().LocalPosition().y, -70 - 74);
    Tap("CollectionGuardian0");
    WaitFor("가디언 정보");
    EXPECT_TRUE(Sees("산양 메이"));
    Tap("InfoOK");
    Tap("Collection4");
    EXPECT_TRUE(Page().iconList[0]->IconSpr->SpriteName().ends_with("_s_gray")) << "the night's guardians are not held";
    Tap("Collection4");
    EXPECT_FALSE(Page().currIconGrid->Shown()) << "a second tap closes it";
    EXPECT_FLOAT_EQ(Page().collectionItemList[1]->GetNode().LocalPosition().y, -70);

    // Completion, then grade.
    Tap("HaveTab");
    Tap("미완성");
    EXPECT_EQ(Shown(), (std::vector<int>{4, 6, 7, 2, 3, 5, 8, 9}));
    Tap("HaveTab");
    Tap("Have0");
    Tap("Grade3");
    EXPECT_EQ(Shown(), (std::vector<int>{6, 2}));
    Tap("Grade0");

    // The bonus filter: nothing ticked shows nothing; the maximum HP shows those that give it.
    Tap("OptionTab");
    Tap("Option0");
    Tap("OptionTab");
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Sees("1 / 0"));
    Tap("OptionTab");
    Tap("Option20");
    Tap("OptionTab");
    EXPECT_EQ(Shown(), (std::vector<int>{1, 7, 3}));

    // A guardian's cell keeps only its collections, and a second tap all of them.
    Tap("View1");
    Tap("Guardian_61");
    EXPECT_EQ(Shown(), (std::vector<int>{7, 3, 9}));
    Tap("Guardian_61");
    EXPECT_EQ(Shown(), (std::vector<int>{1, 4, 6, 7, 2, 3, 5, 8, 9}))
        << "the guardian's choice also lifts the bonus filter";

    // Back goes to the book, with the mark of new collections seen.
    Tap("Btn_Back");
    WaitUntil([] { return !UIGuardianCollectionPage::instance && UIGuardianInfoPage::instance; }, "the book again");
    EXPECT_TRUE(UIGame::instance->newCollectionList.empty());
}

// A new level's show closes the book, and with it the registration's result, which hands on to the completions: they
// come up one after the other once the show has ended, never over it.
TEST_F(GuardianCollectionScenario, CompletionsThatANewLevelsShowClosesTheBookOnWaitForTheShow) {
    EnterWorld({.level = 30, .prepare = [](sandbox::Character& hero) {
                    DropStarterCard(hero);
                    sandbox::AddGuardian(hero, kGoat);
                    sandbox::AddGuardian(hero, kSpirit);
                    hero.items.push_back({.uid = 9601, .index = kFoxCard, .slot = kFreeSlot});
                }});
    WaitUntil([] { return LocalPlayer() && LocalPlayer()->GuardianList.size() == 2; }, "the book");
    Tap("Btn_Menu");
    Tap("Btn_guardian_collection");
    WaitUntil([] { return static_cast<bool>(UIGuardianInfoPage::instance); }, "the book");
    Step(2);
    // The fox completes the meadow and the forest.
    Tap("모두 각인");
    WaitUntil([] { return UIGuardianInfoPage::instance->guardinRegisterResult->Shown(); }, "the registration");
    Server().Get<sandbox::Attributes>().GiveExp(ServerPlayer(), GetTable<XML_GameData_Table>()->FindLevel(30)->value);

    bool showed = false;
    bool together = false;
    WaitUntil(
        [&] {
            showed = showed || UILevelupShow::instance;
            together = together || (UIGuardianCollectionResult::instance && UILevelupShow::IsOnOrDue());
            return showed && UIGuardianCollectionResult::instance;
        },
        "the show and then the first completion", 60);
    EXPECT_FALSE(together);
    EXPECT_EQ(MyCharacter::Level(), 31);
    EXPECT_FALSE(UIGuardianInfoPage::instance) << "the show closed the book";
    EXPECT_TRUE(Sees("초원의 친구들"));
    Tap("다음");
    WaitFor("숲의 파수꾼");
    Tap("확인");
    WaitUntil([] { return !UIGuardianCollectionResult::instance; }, "the completions worked off");
    EXPECT_TRUE(UIGame::instance->CollectionResultList.empty());
}

}  // namespace
}  // namespace halcyra::test
