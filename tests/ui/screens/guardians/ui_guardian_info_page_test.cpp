// The guardian book's info page on table rows that are not as they should be: a grade that no list has and a skill
// that the skill table lacks leave those parts out; and every guardian of the sample table in the page's model view.
#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/guardian_table.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh.h"
#include "engine/ui/model_view.h"
#include "support/screen_test.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"

namespace halcyra::test {
namespace {

class GuardianInfoPageTest : public ScreenTest {
protected:
    // The player owns each of these guardians; the last is returned.
    Shared<GuardianData> Own(std::initializer_list<int> indices) {
        Shared<GuardianData> guardian;
        for (const int index : indices) {
            guardian = MakeShared<GuardianData>();
            guardian->SetGuardianIndex(index);
            guardian->ishave = true;
            player->GuardianList.Set(index, guardian);
        }
        return guardian;
    }
};

TEST_F(GuardianInfoPageTest, AGradeWithoutAListAndASkillWithoutARowAreLeftOut) {
    UseTable<TXGameTable::XML_Guardian_Table>(R"(
        <guardian index="11" item_index="12011" name="산양 메이" grade="1" skill_index="1011" guardianicon="Guardian_Goat"/>
        <guardian index="90" item_index="12011" name="이상한 가디언" grade="9" skill_index="987654" guardianicon="Guardian_Goat"/>)");
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    ASSERT_TRUE(page);
    EXPECT_EQ(page->guardianByListGrade[0].size(), 2U);
    for (int grade = 1; grade <= UIGuardianInfoPage::kGrades; ++grade) {
        EXPECT_EQ(page->guardianByListGrade[grade].size(), grade == 1 ? 1U : 0U) << grade;
    }
    page->ClickEquipItem(90);
    ASSERT_TRUE(page->selectItem && page->selectItem->guardianData);
    EXPECT_EQ(page->selectItem->guardianData->index, 90);
    EXPECT_FALSE(page->uiSkillBtn->ActiveSelf());
    EXPECT_TRUE(page->currSelectInfo->ActiveSelf());
}

// The equip button puts a guardian on or takes it off, and its caption follows whichever it will do.
TEST_F(GuardianInfoPageTest, TheEquipButtonOffersToTakeOffAGuardianThatHoldsASlot) {
    UseTable<TXGameTable::XML_Guardian_Table>(R"(
        <guardian index="11" item_index="12011" name="산양 메이" grade="1" guardianicon="Guardian_Goat"/>)");
    Own({11});
    player->UseGuardianList = {};
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    ASSERT_TRUE(page);
    page->ClickEquipItem(11);
    EXPECT_EQ(page->equipBtnLabel->Text(), "장착");
    page->OnclickEquip();
    ASSERT_EQ(player->UseGuardianList[0], 11);
    EXPECT_EQ(page->equipBtnLabel->Text(), "장착 해제");
    page->OnclickEquip();
    EXPECT_EQ(player->UseGuardianList[0], 0);
    EXPECT_EQ(page->equipBtnLabel->Text(), "장착");

    // Emptied by its slot's own button, the guardian can be put on again.
    page->OnclickEquip();
    ASSERT_TRUE(page->selectObj[0]->ActiveSelf());
    page->OnclickRegisterGuardian("0");
    EXPECT_EQ(player->UseGuardianList[0], 0);
    EXPECT_EQ(page->equipBtnLabel->Text(), "장착");
}

// Each slot shows its guardian's cell when it holds one and the empty slot's marker when it does not, however it was
// filled or emptied: on opening, by the equip button, by the slot's own button and by auto-equip.
TEST_F(GuardianInfoPageTest, EverySlotLooksAsTheLoadoutHoldsIt) {
    UseTable<TXGameTable::XML_Guardian_Table>(R"(
        <guardian index="11" item_index="12011" name="산양 메이" grade="1" ui_skillicon_type="0" guardianicon="Guardian_Goat"/>
        <guardian index="31" item_index="12031" name="올빼미 오르" grade="3" ui_skillicon_type="1" guardianicon="Guardian_Owl"/>)");
    Own({11, 31});
    player->GuardianList.Get(31)->isSlotEquip = true;
    player->UseGuardianList = {0, 0, 0, 31, 0, 0};
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    ASSERT_TRUE(page);
    const auto expectSlotsAsHeld = [&](std::string_view after) {
        for (int slot = 0; slot < UIGuardianInfoPage::kSlots; ++slot) {
            const bool holds = player->UseGuardianList[slot] != 0;
            EXPECT_EQ(page->guardianEquipSlot[slot]->ActiveSelf(), holds) << after << ", slot " << slot;
            EXPECT_EQ(page->equipBlockObjs[slot]->ActiveSelf(), !holds) << after << ", slot " << slot;
        }
    };
    expectSlotsAsHeld("opened");

    page->ClickEquipItem(31);
    page->OnclickEquip();
    ASSERT_EQ(player->UseGuardianList[3], 0);
    expectSlotsAsHeld("taken off by the equip button");
    page->OnclickEquip();
    ASSERT_EQ(player->UseGuardianList[3], 31);
    expectSlotsAsHeld("put on by the equip button");

    ASSERT_TRUE(page->selectObj[3]->ActiveSelf());
    page->OnclickRegisterGuardian("3");
    ASSERT_EQ(player->UseGuardianList[3], 0);
    expectSlotsAsHeld("emptied by the slot's button");
    page->ClickEquipItem(11);
    page->OnclickRegisterGuardian("4");
    ASSERT_EQ(player->UseGuardianList[4], 11);
    expectSlotsAsHeld("filled by the slot's button");

    page->ClickAutoEquip();
    ASSERT_EQ(player->UseGuardianList[0], 11);
    expectSlotsAsHeld("auto-equipped");
}

// A tap on a slot shows that slot's guardian with its own type, not the type of the guardian chosen before.
TEST_F(GuardianInfoPageTest, ASlotsGuardianShowsItsOwnType) {
    UseTable<TXGameTable::XML_Guardian_Table>(R"(
        <guardian index="11" item_index="12011" name="산양 메이" grade="1" ui_skillicon_type="0" guardianicon="Guardian_Goat"/>
        <guardian index="12" item_index="12011" name="여우 루나" grade="1" ui_skillicon_type="2" guardianicon="Guardian_Goat"/>)");
    Own({11, 12});
    player->UseGuardianList = {11, 0, 0, 0, 0, 0};
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    ASSERT_TRUE(page);
    page->ClickEquipItem(12);
    EXPECT_EQ(page->guardian_typelabel->Text(), "Attack");
    page->ClickEquipSlotItem(page->guardianEquipSlot[0]);
    EXPECT_EQ(page->currSelectEquipItemNameLabel->Text(), "산양 메이");
    EXPECT_EQ(page->guardian_typelabel->Text(), "Util");
}

// The bar under the name fills with the share of the level's experience, whose figures it shows; a level that needs
// nothing more is full without figures, and one that the level-up table lacks leaves both empty.
TEST_F(GuardianInfoPageTest, TheExperienceBarShowsTheFiguresOfItsShare) {
    UseTable<TXGameTable::XML_Guardian_Table>(R"(
        <guardian index="11" item_index="12011" name="산양 메이" grade="1" guardianicon="Guardian_Goat"/>)");
    UseGameData(R"(<guardian_levelup_info>
        <guardian_levelup_info grade="1" level="1" exp="50"/>
        <guardian_levelup_info grade="1" level="2" exp="150"/>
        <guardian_levelup_info grade="1" level="3" exp="0"/>
      </guardian_levelup_info>)");
    const Shared<GuardianData> goat = Own({11});
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    ASSERT_TRUE(page);
    struct Case {
        int level;
        int exp;
        float share;
        const char* figures;
    };
    for (const Case& c :
         {Case{2, 40, 0.4f, "40 / 100"}, Case{1, 0, 0, "0 / 50"}, Case{3, 0, 1, ""}, Case{9, 10, 0, ""}}) {
        goat->SetLevel(c.level);
        goat->exp = c.exp;
        page->ClickEquipItem(11);
        EXPECT_FLOAT_EQ(page->currExpBar->FillAmount(), c.share) << c.level;
        EXPECT_EQ(page->currExpLabel->Text(), c.figures) << c.level;
    }
}

// Where the shown model's vertices fall in the page's model view, as shares of its width and height from its bottom
// left corner.
Rect DrawnShare(const UIGuardianInfoPage& page) {
    const Ref<ModelView> view = page.GetNode().GetInTree<ModelView>();
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<SkinnedMesh>& skin : page.guardianModelPos->GetAllInTree<SkinnedMesh>()) {
        const Node& node = skin->GetNode();
        const std::shared_ptr<Mesh> pose = skin->Bake();
        for (const Vertex& vertex : pose->Vertices()) {
            const Vec2 pixel(view->camera->WorldToScreen(node.Position() + node.Rotation() * vertex.position));
            const Vec2 share = pixel / Vec2(view->camera->PixelSize());
            drawn = drawn.Union({share, share});
        }
    }
    return drawn;
}

// Every guardian of the table, the fliers among them, stands in the middle of the model view and spans nearly half
// of its width or height through its idle motion, without leaving it.
TEST_F(GuardianInfoPageTest, EachGuardiansModelFillsTheModelView) {
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    ASSERT_TRUE(page);
    for (const TXGameTable::XML_Guardian& row : GetTable<TXGameTable::XML_Guardian_Table>()->guardian) {
        page->ClickEquipItem(row.index);
        Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // The longest idle loop is under two seconds.
        for (int sample = 0; sample < 20; ++sample) {
            Step(6);
            drawn = drawn.Union(DrawnShare(*page));
        }
        ASSERT_FALSE(drawn.Empty()) << row.index;
        SCOPED_TRACE(fmt::format("{} {}: x {:.2f} to {:.2f}, y {:.2f} to {:.2f}", row.index, row.name, drawn.min.x,
                                 drawn.max.x, drawn.min.y, drawn.max.y));
        const Rect inside{Vec2(0.02f), Vec2(0.98f)};
        EXPECT_TRUE(inside.Intersection(drawn) == drawn) << "cut by the view's edge";
        EXPECT_GE(std::max(drawn.Size().x, drawn.Size().y), 0.45f) << "small";
        EXPECT_NEAR(drawn.Center().x, 0.5f, 0.1f);
        EXPECT_NEAR(drawn.Center().y, 0.5f, 0.1f);
    }
}

}  // namespace
}  // namespace halcyra::test
