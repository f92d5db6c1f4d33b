// The shows of the guardians: the grade-up plays only the light of the grade it leaves and turns the card into the
// next guardian's, a row that is missing closes the page, and the summon's show draws its guardian's card. Each card
// says whose it is, and the level-up, grade-up and rune's raise say what changes.
#include "data/records/guardian_data.h"
#include "data/util/display_names.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/features/guardian_announcements.h"
#include "support/screen_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_grade_up.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_levelup.h"
#include "ui/screens/blacksmith/directions/ui_direction_guardian_summon.h"
#include "ui/screens/blacksmith/directions/ui_direction_rune_enchant.h"

namespace halcyra::test {
namespace {

using Direction = UIGameMenu::DIRECTIONTYPE;
using GuardianDirectionPages = ScreenTest;

constexpr int kOwl = 31;  // grade 3, graded up into 32

TEST_F(GuardianDirectionPages, AGradeUpPlaysTheTrackOfItsGradeAndEndsOnTheNextCard) {
    menu->OpenUIDirection(Direction::GUARDIANGRADEUP);
    const Ref<UIDirectionGuardianGradeUp> page = UIDirectionPageBase::Of<UIDirectionGuardianGradeUp>();
    ASSERT_TRUE(page);
    GuardianAnnouncements::GradedUp(kOwl);
    EXPECT_TRUE(page->ActiveSelf());
    EXPECT_EQ(page->nextguardianIndex, 32);
    for (const char* track : {"0_1", "1_2", "2_3", "3_4", "4_5"}) {
        ASSERT_TRUE(page->timelineDirector->FindTrack(track)) << track;
        EXPECT_EQ(page->timelineDirector->FindTrack(track)->muted, std::string_view(track) != "2_3") << track;
    }
    EXPECT_EQ(page->cardName->Text(), "올빼미 오르");
    EXPECT_EQ(page->cardGrade->SpriteName(), CommonUtil::GetItemGradeName(3));
    EXPECT_EQ(page->changeLabel->Text(), "[1DDB16]레어[-] ▶ [2478FF]유니크[-]") << "in the words of the grade tabs";
    page->ChangeCard();
    EXPECT_EQ(page->cardBg->SpriteName(), "pet_slot_04U_Large");
    EXPECT_EQ(page->cardGrade->SpriteName(), CommonUtil::GetItemGradeName(4)) << "the letter turns with the card";

    menu->OpenUIDirection(Direction::GUARDIANGRADEUP);
    GuardianAnnouncements::GradedUp(99);
    Step();
    EXPECT_FALSE(UIDirectionPageBase::instance) << "a guardian without a row closes the page";
}

TEST_F(GuardianDirectionPages, TheSummonsShowDrawsItsGuardiansCard) {
    menu->OpenUIDirection(Direction::GUARDIANSUMMON);
    const Ref<UIDirectionGuardianSummon> page = UIDirectionPageBase::Of<UIDirectionGuardianSummon>();
    ASSERT_TRUE(page);
    page->GuardianIndex = kOwl;
    page->PlayDirection();
    EXPECT_TRUE(page->ActiveSelf());
    EXPECT_EQ(page->cardIcon->SpriteName(), "Guardian_Owl");
    EXPECT_EQ(page->cardName->Text(), "올빼미 오르");
    page->OpenResult();
    EXPECT_FALSE(page->ActiveSelf());
}

TEST_F(GuardianDirectionPages, TheLevelUpsShowWritesTheLevelsBeforeAndAfter) {
    menu->OpenUIDirection(Direction::GUARDIANLEVELUP);
    const Ref<UIDirectionGuardianLevelup> page = UIDirectionPageBase::Of<UIDirectionGuardianLevelup>();
    ASSERT_TRUE(page);
    page->inputData = MakeShared<GuardianData>();
    ASSERT_TRUE(page->inputData->SetGuardianIndex(kOwl));
    page->currLevel = 3;
    page->nextLevel = 4;
    page->PlayDirection();
    EXPECT_EQ(page->cardName->Text(), "올빼미 오르");
    EXPECT_EQ(page->changeLabel->Text(), "Lv.3 ▶ Lv.4");
}

TEST_F(GuardianDirectionPages, TheRunesShowNamesItsRuneAndTheLevelsOfItsAnswer) {
    menu->OpenUIDirection(Direction::RUNE_ENCHANT);
    const Ref<UIDirectionRuneEnchant> page = UIDirectionPageBase::Of<UIDirectionRuneEnchant>();
    ASSERT_TRUE(page);
    page->rune_index = 1;
    page->rune_level = 2;
    page->rune_up_grade_success = 1;
    page->PlayDirection();
    EXPECT_EQ(page->runeName->Text(), "대지의 룬");
    ASSERT_TRUE(page->changeLabel);
    EXPECT_EQ(page->changeLabel->Text(), "Lv.1 ▶ Lv.2") << "as the other shows write levels";

    // The answer of a failure names the level tried for, which the rune did not reach.
    page->rune_level = 3;
    page->rune_up_grade_success = 0;
    page->PlayDirection();
    EXPECT_EQ(page->changeLabel->Text(), "Lv.2 ▶ Lv.2");
}

}  // namespace
}  // namespace halcyra::test
