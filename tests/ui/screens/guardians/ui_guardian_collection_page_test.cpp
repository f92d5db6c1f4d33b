// The collections page's sums, marks and pages on collections of its own: a bonus to both kinds of damage adds to both
// totals, each total in its own form, a collection of three held guardians in its first slots is complete, each row's
// mark follows its state, and 25 collections make three pages.
#include <gtest/gtest.h>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/guardian_table.h"
#include "engine/ui/label.h"
#include "support/screen_test.h"
#include "ui/screens/guardians/ui_guardian_collection_list_item.h"
#include "ui/screens/guardians/ui_guardian_collection_page.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra::test {
namespace {

class GuardianCollectionPageTest : public ScreenTest {
protected:
    GuardianCollectionPageTest() {
        std::string rows = R"(
            <guardian_collect_info index="1" grade="1" desc="셋" guardian_index_01="11" guardian_index_02="12"
                                   guardian_index_03="13" attr_type_1="a_dmg" attr_value_1="100"/>
            <guardian_collect_info index="2" grade="1" desc="하나" guardian_index_01="11" attr_type_1="a_physical_dmg"
                                   attr_value_1="50" attr_type_2="a_critical_prob" attr_value_2="1250"/>
            <guardian_collect_info index="3" grade="2" desc="체력" guardian_index_05="12" attr_type_1="a_max_hp"
                                   attr_value_1="1500" attr_type_2="a_unknown" attr_value_2="7"/>)";
        for (int index = 4; index <= 25; ++index) {
            rows += Format(R"(<guardian_collect_info index="{0}" grade="3" desc="남은 {0}" guardian_index_01="21"
                                                     attr_type_1="a_max_mp" attr_value_1="10"/>)",
                           index);
        }
        UseGameData("<guardian_collection_info>" + rows + "</guardian_collection_info>");
        for (const int index : {11, 12, 13}) {
            auto guardian = MakeShared<GuardianData>();
            guardian->SetGuardianIndex(index);
            guardian->ishave = true;
            player->GuardianList.Add(index, guardian);
        }
    }

    UIGuardianCollectionPage& Open() {
        menu->OpenMenu(UI_TYPE::GUARDIAN_COLLECTION);
        Step(2);
        return *UIGuardianCollectionPage::instance;
    }

    static std::string Total(std::string_view key) {
        for (const Ref<CollectionStatusLabel>& stat : UIGuardianCollectionPage::instance->statusLabels) {
            if (stat->GetNode().Name() == key) return stat->label->Text();
        }
        return "no label";
    }
};

TEST_F(GuardianCollectionPageTest, TheTotalsSumTheCompleteCollectionsEachInItsForm) {
    UIGuardianCollectionPage& page = Open();
    EXPECT_EQ(page.clearList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Total("a_physical_dmg"), "+ 150");
    EXPECT_EQ(Total("a_magic_dmg"), "+ 100");
    EXPECT_EQ(Total("a_critical_prob"), "12.5%");
    EXPECT_EQ(Total("a_max_hp"), "+ 1,500");
    EXPECT_EQ(Total("a_max_mp"), "") << "only complete collections count";
    EXPECT_TRUE(Sees("셋 (3 / 3)"));
    EXPECT_TRUE(Sees("체력 (1 / 1)")) << "empty slots do not count";
    EXPECT_TRUE(Sees("3 / 25"));
}

// The totals list only the attributes that a complete collection raises; with none complete a line says so.
TEST_F(GuardianCollectionPageTest, TheTotalsShowOnlyTheRaisedAttributes) {
    const auto shown = [] {
        std::vector<std::string> keys;
        for (const Ref<CollectionStatusLabel>& stat : UIGuardianCollectionPage::instance->statusLabels) {
            if (stat->ActiveSelf()) keys.push_back(stat->GetNode().Name());
        }
        return keys;
    };
    const auto hint = [this] { return Sees("컬렉션을 완성하면 보너스 능력치가 여기에 더해집니다."); };
    Open();
    EXPECT_EQ(shown(), (std::vector<std::string>{"a_physical_dmg", "a_magic_dmg", "a_max_hp", "a_critical_prob"}));
    EXPECT_FALSE(hint());

    menu->Close_Window();
    player->GuardianList.clear();
    Open();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(hint());
}

// Each bonus has a line of its own; a second bonus after a skipped first keeps its line, and no line is left empty at
// the end, where it would push the others to the top of the row.
TEST_F(GuardianCollectionPageTest, ARowWritesALineForEachBonusItHas) {
    UseGameData(R"(<guardian_collection_info>
        <guardian_collect_info index="1" grade="1" desc="하나" guardian_index_01="11" attr_type_1="a_max_hp" attr_value_1="150"/>
        <guardian_collect_info index="2" grade="1" desc="둘" guardian_index_01="12" attr_type_1="a_max_hp" attr_value_1="10"
                               attr_type_2="a_max_mp" attr_value_2="20"/>
        <guardian_collect_info index="3" grade="1" desc="둘째만" guardian_index_01="13" attr_type_2="a_max_mp" attr_value_2="5"/>
    </guardian_collection_info>)");
    const UIGuardianCollectionPage& page = Open();
    const auto stats = [&](size_t row) {
        const std::string text = page.collectionItemList[row]->statLabel->Text();
        return std::ranges::count(text, '\n');
    };
    EXPECT_EQ(stats(0), 0);
    EXPECT_EQ(stats(1), 1);
    EXPECT_EQ(stats(2), 1);
    EXPECT_TRUE(page.collectionItemList[2]->statLabel->Text().starts_with("[7C9FB2]\n"));
}

// A collection of three bonuses fills its row's height with them, yet its first and last lines keep clear of the
// plate's edges.
TEST_F(GuardianCollectionPageTest, ThreeBonusLinesKeepClearOfTheRowsEdges) {
    UseGameData(R"(<guardian_collection_info>
        <guardian_collect_info index="1" grade="1" desc="셋" guardian_index_01="11" attr_type_1="a_dmg" attr_value_1="50"
                               attr_type_2="a_critical_prob" attr_value_2="200" attr_type_3="a_max_hp" attr_value_3="1000"/>
    </guardian_collection_info>)");
    const UIGuardianCollectionPage& page = Open();
    const Ref<UIGuardianCollectionListItem>& row = page.collectionItemList[0];
    const Rect plate = row->GetNode().Get<Widget>()->WorldRect();
    const Rect box = row->statLabel->WorldRect();
    const float textHeight = row->statLabel->TextSize().y;
    ASSERT_EQ(std::ranges::count(row->statLabel->Text(), '\n'), 2);
    ASSERT_LE(textHeight, box.Size().y) << "all three lines are shown";
    const float middle = (box.min.y + box.max.y) / 2;
    EXPECT_GE(plate.max.y - (middle + textHeight / 2), 5);
    EXPECT_GE((middle - textHeight / 2) - plate.min.y, 5);
}

// A row's mark tells whether its collection is complete; the row whose guardians are shown under it trades its mark
// for the open one and is lit, until it or another row is tapped.
TEST_F(GuardianCollectionPageTest, EachRowsMarkTellsItsStateAndTheOpenRowIsLit) {
    const UIGuardianCollectionPage& page = Open();
    const auto mark = [&](size_t row) {
        const Ref<UIGuardianCollectionListItem>& item = page.collectionItemList[row];
        return item->statusIcon->SpriteName() + (item->IsOpen() ? " lit" : "");
    };
    const auto marks = [&] { return std::vector<std::string>{mark(0), mark(3)}; };
    using Marks = std::vector<std::string>;
    EXPECT_EQ(marks(), (Marks{"icon_guardian_complete", "icon_guardian_normal"})) << "three of three, none of one";
    Tap("Collection3");
    EXPECT_EQ(marks(), (Marks{"icon_guardian_complete", "icon_guardian_open lit"}));
    Tap("Collection0");
    EXPECT_EQ(marks(), (Marks{"icon_guardian_open lit", "icon_guardian_normal"}));
    Tap("Collection0");
    EXPECT_EQ(marks(), (Marks{"icon_guardian_complete", "icon_guardian_normal"})) << "tapped again, it closes";
}

// The book closes under the collections; the guardian it had chosen keeps its rows bright through every redraw, the
// attribute filter's own included, whose button stays lit while its panel is up.
TEST_F(GuardianCollectionPageTest, TheBooksGuardianKeepsItsRowsBrightAfterTheBookCloses) {
    UseTable<TXGameTable::XML_Guardian_Table>(R"(
        <guardian index="11" item_index="12011" name="산양 메이" grade="1" guardianicon="Guardian_Goat"/>)");
    player->GuardianList.Get(11)->SetGuardianIndex(11);
    menu->OpenMenu(UI_TYPE::GURDIANBOOK);
    Step(2);
    const Ref<UIGuardianInfoPage> book = UIGuardianInfoPage::instance;
    ASSERT_TRUE(book);
    book->ClickEquipItem(11);
    ASSERT_TRUE(book->selectItem && book->selectItem->guardianData && book->selectItem->guardianData->index == 11);
    const UIGuardianCollectionPage& page = Open();
    const auto colours = [&] {
        std::vector<std::string> shown;
        for (size_t row = 0; row < 4; ++row)
            shown.push_back(page.collectionItemList[row]->titleLabel->Text().substr(0, 8));
        return shown;
    };
    using Colours = std::vector<std::string>;
    const Colours bright{"[00FF00]", "[00FF00]", "[7C9FB2]", "[808080]"};
    EXPECT_EQ(colours(), bright) << "both collections of guardian 11 first, then the complete one without it";
    Tap("OptionTab");
    EXPECT_TRUE(page.optionTab->IsChecked());
    Tap("OptionClose");
    EXPECT_FALSE(page.optionTab->IsChecked());
    EXPECT_EQ(colours(), bright);
    Tap("Grade1");
    EXPECT_EQ(colours().front(), "[00FF00]");
}

TEST_F(GuardianCollectionPageTest, TwentyFiveCollectionsMakeThreePages) {
    UIGuardianCollectionPage& page = Open();
    EXPECT_EQ(page.MaxPageNum, 3);
    EXPECT_TRUE(Sees("1 / 3"));
    Tap("PageNext");
    Tap("PageNext");
    Tap("PageNext");
    EXPECT_EQ(page.offset, 3) << "the last page is as far as it goes";
    int shown = 0;
    for (const Ref<UIGuardianCollectionListItem>& row : page.collectionItemList) shown += row->Shown() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    Tap("PagePrev");
    EXPECT_TRUE(Sees("2 / 3"));
}

}  // namespace
}  // namespace halcyra::test
