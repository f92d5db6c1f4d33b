// The workshop's result directions and what the upgrade answers tell them: each answer plays only a page of its own
// kind, a page's end clears the workshop's lock, and a skip ends it at once.
#include "data/records/item_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/features/workshop_announcements.h"
#include "support/screen_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_item_page.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/items/item_picture.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_popup_receive.h"

namespace halcyra::test {
namespace {

using Direction = UIGameMenu::DIRECTIONTYPE;

class DirectionPages : public ScreenTest {
protected:
    DirectionPages() { workshop = Node::Create("Workshop", &menu->GetNode())->Add<UIBlackSmith>(); }

    template <class Page>
    Ref<Page> Open(Direction type) {
        menu->OpenUIDirection(type);
        return UIDirectionPageBase::Of<Page>();
    }

    Ref<UIBlackSmith> workshop;
};

TEST_F(DirectionPages, AnOpenedPageWaitsHiddenAndAnotherKindTakesItsPlace) {
    const Ref<UIDirectionEnchant> enchant = Open<UIDirectionEnchant>(Direction::ENCHANT);
    ASSERT_TRUE(enchant);
    EXPECT_FALSE(enchant->ActiveSelf());
    EXPECT_EQ(Open<UIDirectionEnchant>(Direction::ENCHANT), enchant);

    EXPECT_TRUE(Open<UIDirectionCompose>(Direction::COMPOSE));
    EXPECT_FALSE(enchant);
    Open<UIDirectionCompose>(Direction::OPTIOCHANGE);
    EXPECT_TRUE(UIDirectionPageBase::Of<UIDirectionCompose>());
}

TEST_F(DirectionPages, AnAnswerFillsAndPlaysOnlyAPageOfItsOwnKind) {
    const Ref<UIDirectionCompose> compose = Open<UIDirectionCompose>(Direction::COMPOSE);
    WorkshopAnnouncements::Enchanted(3, 4);
    WorkshopAnnouncements::Inherited(77);
    EXPECT_FALSE(compose->ActiveSelf());
    EXPECT_EQ(compose->itemIID, 0);

    WorkshopAnnouncements::Composed(55, 0);
    EXPECT_TRUE(compose->ActiveSelf());
    EXPECT_EQ(compose->itemIID, 55);
    EXPECT_EQ(compose->isSuccess, 0);
    EXPECT_TRUE(workshop->isPlayDirection);

    // The older answer has no result of its own, and the page keeps the last one.
    Open<UIDirectionCompose>(Direction::COMPOSE);
    WorkshopAnnouncements::Composed(56, std::nullopt);
    EXPECT_EQ(compose->isSuccess, 0);
}

TEST_F(DirectionPages, TheEnchantAnswerLeavesItsLevelsForTheLeadIn) {
    const Ref<UIDirectionEnchant> enchant = Open<UIDirectionEnchant>(Direction::ENCHANT);
    WorkshopAnnouncements::Enchanted(7, 5);
    EXPECT_EQ(enchant->berforeLevel, 7);
    EXPECT_EQ(enchant->enchantLevel, 5);
    // The tab's particles start the page; without the tab nothing plays.
    EXPECT_FALSE(enchant->ActiveSelf());
}

TEST_F(DirectionPages, APageThatEndsOrIsSkippedHidesAndUnlocksTheWorkshop) {
    const Ref<UIDirectionInheritance> page = Open<UIDirectionInheritance>(Direction::INHERITANCE);
    WorkshopAnnouncements::Inherited(9);
    ASSERT_TRUE(page->ActiveSelf());
    ASSERT_TRUE(workshop->isPlayDirection);
    Wait(1);
    EXPECT_TRUE(page->ActiveSelf());
    Wait(2);
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_FALSE(workshop->isPlayDirection);

    // Played again, it keeps what it was told and ends on the frame after the skip.
    Open<UIDirectionInheritance>(Direction::INHERITANCE);
    WorkshopAnnouncements::Inherited(10);
    Step();
    page->clickSkilp();
    Step();
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_FALSE(workshop->isPlayDirection);
    EXPECT_EQ(page->itemIID, 10);
}

TEST_F(DirectionPages, TheSkillUpPageHidesItsSkillUntilItPlays) {
    const Ref<UIDirectionSkillup> page = Open<UIDirectionSkillup>(Direction::SKILLUP);
    ASSERT_TRUE(page && page->Icon);
    EXPECT_FALSE(page->Icon->ActiveSelf());
    page->PlayDirection();
    EXPECT_TRUE(page->Icon->ActiveSelf());
}

// As a page plays, it tells what the answer changed: the enchant and skill levels, the promotion's new item and its
// name.
TEST_F(DirectionPages, APlayingPageShowsWhatTheAnswerChanged) {
    const Ref<UIDirectionEnchant> enchant = Open<UIDirectionEnchant>(Direction::ENCHANT);
    ASSERT_TRUE(enchant && enchant->changeLabel);
    EXPECT_FALSE(enchant->changeLabel->ActiveSelf());
    WorkshopAnnouncements::Enchanted(3, 4);
    enchant->PlayDirection();
    EXPECT_TRUE(enchant->changeLabel->ActiveSelf());
    EXPECT_EQ(enchant->changeLabel->Text(), "+3 ▶ +4");

    const Ref<UIDirectionSkillup> skill = Open<UIDirectionSkillup>(Direction::SKILLUP);
    skill->Skill_level_before = 2;
    skill->Skill_Level = 2;
    skill->PlayDirection();
    EXPECT_EQ(skill->changeLabel->Text(), "Lv.2 ▶ Lv.2");

    const Ref<UIDirectionTranscend> transcend = Open<UIDirectionTranscend>(Direction::TRANSCEND);
    WorkshopAnnouncements::Transcended(8, 3, 2);
    transcend->PlayDirection();
    EXPECT_EQ(transcend->changeLabel->Text(), "초월2 ▶ 초월3");

    const Ref<UIDirectionPromotion> promotion = Open<UIDirectionPromotion>(Direction::PROMOTION);
    ASSERT_TRUE(promotion && promotion->RightItemIcon && promotion->RightObj);
    WorkshopAnnouncements::Promoted(8, 15);
    promotion->PlayDirection();
    EXPECT_TRUE(promotion->RightObj->ActiveSelf());
    EXPECT_EQ(promotion->RightItemIcon->GradeIconSpr->SpriteName(), GradeLetterOf(ItemData(15)));
    ASSERT_TRUE(promotion->rightName);
    EXPECT_EQ(promotion->rightName->Text(), ItemData(15).item_name) << "the new item is named under its icon";
    // The piece keeps its level and its lock mark through the promotion, whether or not the bag's record has turned
    // yet: the new card shows the lock as the card of the item before does.
    for (const int heldIndex : {14, 15}) {
        const auto held = MakeShared<ItemData>(heldIndex);
        held->itemUID = 8;
        held->itemLevel = 30;
        held->itemBit |= IB_LOCKED;
        player->itemList.Set(8, held);
        Open<UIDirectionPromotion>(Direction::PROMOTION);
        WorkshopAnnouncements::Promoted(8, 15);
        promotion->PlayDirection();
        EXPECT_EQ(promotion->RightItemIcon->LevelLabel->Text(), "Lv.30") << "the bag holds item " << heldIndex;
        EXPECT_EQ(promotion->RightItemIcon->GradeIconSpr->SpriteName(), GradeLetterOf(ItemData(15)));
        ASSERT_TRUE(promotion->RightItemIcon->lockicon);
        EXPECT_TRUE(promotion->RightItemIcon->lockicon->ActiveSelf()) << "the bag holds item " << heldIndex;
        EXPECT_EQ(promotion->RightItemIcon->lockicon->SpriteName(), "icon_lock");
    }
    // An answer that names no item of the table shows only the item before.
    Open<UIDirectionPromotion>(Direction::PROMOTION);
    WorkshopAnnouncements::Promoted(8, 0);
    promotion->PlayDirection();
    EXPECT_FALSE(promotion->RightObj->ActiveSelf());
}

TEST_F(DirectionPages, ADecompositionListsOnlyTheShardsItGave) {
    WorkshopAnnouncements::Decomposed(0, 3);
    ASSERT_TRUE(UIPopupReceive::instance);
    ASSERT_EQ(UIPopupReceive::instance->itemList.size(), 1u);
    EXPECT_EQ(UIPopupReceive::instance->itemList[0]->index(), 10227);
    EXPECT_EQ(UIPopupReceive::instance->itemList[0]->itemCount, 3);
}

}  // namespace
}  // namespace halcyra::test
