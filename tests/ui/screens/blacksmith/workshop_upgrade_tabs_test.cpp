// The promotion, option change, transcend and signature skill-up tabs where they could go wrong without a server:
// what a request carries, and what a late or stale answer and a tap on a slot's copy do.
#include <fmt/format.h>

#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "data/tables/attribute_keys.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/item_rules.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_item_page.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_option_change.h"
#include "ui/screens/blacksmith/ui_black_smith_popup_option_effect.h"
#include "ui/screens/blacksmith/ui_black_smith_promotion.h"
#include "ui/screens/blacksmith/ui_black_smith_skill_up.h"
#include "ui/screens/blacksmith/ui_black_smith_sort.h"
#include "ui/screens/blacksmith/ui_black_smith_transcend.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

constexpr int kSword = 14;  // grade 2: one option line, four grade-up stones
constexpr int kHeroSword = 18;
constexpr int kGradeUpStone = 13041;
constexpr int kUpperStone = 13051;
constexpr int kRageSkill = 171;

class WorkshopUpgradeTabs : public WireTest {
protected:
    WorkshopUpgradeTabs() {
        UseSampleContent();
        player = AddLocalPlayer();
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        const auto gold = MakeShared<ItemData>(IMT_GOLD);
        gold->itemCount = 1'000'000;
        const auto diamonds = MakeShared<ItemData>(IMT_DIAMOND_RED);
        diamonds->itemCount = 1'000;
        player->MoneyList = {gold, diamonds};
        HalcyraManager::instance->gameData.Fill(*GetTable<TXGameTable::XML_GameData_Table>(),
                                                *GetTable<TXGameTable::XML_ClassDataTable>());
        Step();
    }

    Shared<ItemData> Own(int64_t uid, int index, int count = 1) {
        const auto item = MakeShared<ItemData>(index);
        item->itemUID = uid;
        item->itemCount = count;
        item->slotNum = static_cast<uint16_t>(uid);
        item->itemLevelMAX = CommonUtil::GetItemLevel_Max(item->grade, 0);
        player->itemList.Set(uid, item);
        return item;
    }

    void OpenWorkshop(const std::string& tab) {
        menu->OpenMenu(UI_TYPE::BLACKSMITH);
        UIBlackSmith::instance->ClickTab(tab);
        Step();
        Sent("");
    }

    void TapRow(int64_t uid) {
        const Ref<Node> row = UIBlackSmith::instance->GetNode().FindInTree(Format("Item_{0}", uid));
        ASSERT_TRUE(row) << uid;
        row->Get<UIBlackSmith_Item>()->ClickItem();
    }

    static std::string Reference(int64_t uid) { return fmt::format(" {:02x}00000000000000 01 {:02x}00 ", uid, uid); }

    Shared<PlayerData> player;
    Ref<UIGameMenu> menu;
};

TEST_F(WorkshopUpgradeTabs, ASortKeepsThePickedStonesMarkedAndTheRequestCountsItsEntries) {
    Own(1, kSword)->itemLevel = 30;
    Own(2, kGradeUpStone, 3);
    Own(3, kGradeUpStone, 5);
    OpenWorkshop("2");
    TapRow(1);
    TapRow(2);
    const Ref<UIBlackSmith_Sort> sort = UIBlackSmith::instance->_uiSort;
    UIBlackSmith_Promotion::instance->ClickSort();
    sort->GetNode().FindInTree("3")->Get<Toggle>()->SetOn(true);
    sort->ClickClose();
    Step();
    // The picked stack is let go rather than picked twice.
    TapRow(2);
    EXPECT_TRUE(UIBlackSmith_Promotion::instance->temp_list_stone.empty());

    TapRow(3);
    TapRow(2);
    Sent("");
    UIBlackSmith_Promotion::instance->OnPromotion_Request();
    // Three from the smaller stack and one from the larger: two entries.
    EXPECT_TRUE(Sent("2f00 18 17 00" + Reference(1) + "02" + Reference(2) + "03000000" + Reference(3) + "01000000"));
}

// A lone stone stack keeps one row of the shelf and is told of under it; a second stack takes the shelf back.
TEST_F(WorkshopUpgradeTabs, ALoneMaterialStackIsToldOfUnderOneRowOfTheShelf) {
    Own(1, kSword)->itemLevel = 30;
    Own(2, kGradeUpStone, 10);
    OpenWorkshop("2");
    Node& tab = UIBlackSmith_Promotion::instance->GetNode();
    const Ref<Node> note = tab.FindInTree("MaterialNote");
    const Ref<Node> shelf = tab.FindInTree("Shelf");
    ASSERT_TRUE(note && shelf);
    const auto places = [&] {
        int shown = 0;
        for (int i = 0; i < shelf->ChildCount(); ++i) shown += shelf->Child(i)->ActiveSelf() ? 1 : 0;
        return shown;
    };
    const auto text = [&](std::string_view name) { return tab.FindInTree(name)->Get<Label>()->Text(); };
    EXPECT_FALSE(note->Active()) << "the candidates are listed";

    TapRow(1);
    EXPECT_TRUE(note->Active());
    EXPECT_EQ(places(), 4);
    EXPECT_EQ(text("NoteName"), "무기 승급석");
    EXPECT_EQ(text("NoteCount"), "보유량 10개");
    EXPECT_EQ(text("NoteUse"), "무기를 다음 등급으로 승급합니다.");

    Own(3, kGradeUpStone, 5);
    UIBlackSmith_Promotion::instance->SetUIRawsitemList();
    EXPECT_FALSE(note->Active());
    EXPECT_EQ(places(), 16);
}

// The chosen piece's base stats and options stand under their headings and inside their box, for the tallest piece the
// tab takes as for the barest: the lines a piece lacks are left out, and the options' heading of a piece without any.
TEST_F(WorkshopUpgradeTabs, ThePromotionStatsShowOnlyTheLinesThePieceHasInsideTheirBox) {
    struct Case {
        int index;
        int stats;
        int options;
    };
    constexpr Case kCases[] = {
        {105, 3, 4},  // a helmet of the fifth grade: three base stats
        {kSword, 2, 1},
        {13, 2, 0},  // the first grade has no options
    };
    for (const Case& c : kCases) {
        const auto item = Own(1, c.index);
        item->itemLevel = item->itemLevelMAX;
        for (int i = 0; i < c.options; ++i) item->options[i] = {A_PHYSICAL_DMG, 10 + i};
        OpenWorkshop("2");
        UIBlackSmith_Promotion::instance->InsideItem(item);
        ASSERT_TRUE(UIBlackSmith_Promotion::instance->MODE_PROMOTION()) << c.index;
        Step();
        Node& tab = UIBlackSmith_Promotion::instance->GetNode();
        const Ref<Node> info = tab.FindInTree("NextInfo");
        ASSERT_TRUE(info && info->Active()) << c.index;
        const auto shown = [&](std::string_view name) {
            int count = 0;
            for (int i = 0; i < info->ChildCount(); ++i)
                count += info->Child(i)->Name() == name && info->Child(i)->ActiveSelf();
            return count;
        };
        EXPECT_EQ(shown("StatLine"), c.stats) << c.index;
        EXPECT_EQ(shown("OptionLine"), c.options) << c.index;
        EXPECT_EQ(shown("OptionsHeading"), c.options > 0 ? 1 : 0) << c.index;
        const Rect box = tab.FindInTree("Info")->Get<Widget>()->WorldRect();
        const Rect lines = info->Get<Widget>()->WorldRect();
        EXPECT_EQ(box.Intersection(lines).Size(), lines.Size()) << c.index << ": inside the box";
    }
}

TEST_F(WorkshopUpgradeTabs, LettingTheMainItemGoTakesItsCostOffTheTab) {
    Own(1, kSword)->itemLevel = 30;
    OpenWorkshop("2");
    const Ref<Node> cost = UIBlackSmith_Promotion::instance->GetNode().FindInTree("Work")->FindInTree("Value");
    ASSERT_TRUE(cost);
    TapRow(1);
    EXPECT_EQ(cost->Get<Label>()->Text(), "10,000");
    UIBlackSmith_Promotion::instance->Release_SrcItem();
    EXPECT_EQ(cost->Get<Label>()->Text(), "0");
}

// The promotion's answer takes the stones before its direction ends: the counter under the slot and the note of the
// lone stack read what the stack holds from then on.
TEST_F(WorkshopUpgradeTabs, TheStoneCounterAndNoteReadWhatThePromotionLeft) {
    Own(1, kSword)->itemLevel = 30;
    Own(2, kGradeUpStone, 6);
    OpenWorkshop("2");
    TapRow(1);
    TapRow(2);
    const Ref<UIBlackSmith_Promotion> tab = UIBlackSmith_Promotion::instance;
    const auto shown = [&] { return ShownLabels(tab->GetNode()); };
    EXPECT_NE(shown().find(" [6 / 4] 개[-]|"), std::string::npos) << shown();
    EXPECT_NE(shown().find("|보유량 6개|"), std::string::npos) << shown();
    tab->OnPromotion_Request();
    Receive(G2C_ITEM, "0e 00" + Reference(2) + "02000000");
    const std::string after = shown();
    EXPECT_NE(after.find("[FF0005FF]"), std::string::npos) << after;
    EXPECT_NE(after.find(" [2 / 4] 개[-]|"), std::string::npos) << after;
    EXPECT_NE(after.find("|보유량 2개|"), std::string::npos) << after;
}

// A lone copy of equipment keeps its row's level and enchant, and gets no note.
TEST_F(WorkshopUpgradeTabs, ALoneCopyOfEquipmentIsNotToldOf) {
    const auto main = Own(1, kHeroSword);
    main->itemTrans_Count = 4;
    main->itemLevel = main->itemLevelMAX = CommonUtil::GetItemLevel_Max(main->grade, 4);
    Own(2, kHeroSword);
    OpenWorkshop("5");
    TapRow(1);
    ASSERT_EQ(UIBlackSmith_Transcend::instance->itemdata_list.size(), 1u);
    EXPECT_FALSE(UIBlackSmith_Transcend::instance->GetNode().FindInTree("MaterialNote")->Active());
}

TEST_F(WorkshopUpgradeTabs, AnUpperTranscendSendsTheItemThenTheStoneThenTheCopy) {
    const auto main = Own(1, kHeroSword);
    main->itemTrans_Count = 4;
    main->itemLevel = main->itemLevelMAX = CommonUtil::GetItemLevel_Max(main->grade, 4);
    Own(2, kHeroSword);
    Own(3, kUpperStone);
    OpenWorkshop("5");
    TapRow(1);
    TapRow(2);
    Step();
    // What an upper transcend also spends stands along the box's foot, clear of the level cap and its chance.
    Node& tab = UIBlackSmith_Transcend::instance->GetNode();
    const Ref<Node> upper = tab.FindInTree("UpperStone");
    ASSERT_TRUE(upper && upper->Active());
    const Rect box = tab.FindInTree("Info")->Get<Widget>()->WorldRect();
    const Rect foot = upper->Get<Widget>()->WorldRect();
    const Rect levels = tab.FindInTree("NextInfo")->Get<Widget>()->WorldRect();
    EXPECT_FALSE(foot.Overlaps(levels));
    EXPECT_EQ(box.Intersection(levels), levels);
    UIBlackSmith_Transcend::instance->OnRequest_Transcend();
    EXPECT_TRUE(Sent("2500 18 37" + Reference(1) + Reference(3) + Reference(2)));
}

// The transcend tab lists its candidates in the bag's order, and sorts only the copies of an upper transcend.
TEST_F(WorkshopUpgradeTabs, TheTranscendCandidatesKeepTheBagsOrderAndTheCopiesAreSorted) {
    for (const int64_t uid : {1, 2, 3, 4}) {
        const auto sword = Own(uid, kHeroSword);
        sword->itemTrans_Count = uid == 1 ? 4 : 0;
        sword->itemLevel = sword->itemLevelMAX = CommonUtil::GetItemLevel_Max(sword->grade, sword->itemTrans_Count);
        sword->itemEnchat_Level = static_cast<int>(uid);
    }
    OpenWorkshop("5");
    const auto listed = [] {
        std::vector<int64_t> uids;
        for (const Shared<ItemData>& item : UIBlackSmith_Transcend::instance->itemdata_list)
            uids.push_back(item->itemUID);
        return uids;
    };
    EXPECT_THAT(listed(), testing::ElementsAre(1, 2, 3, 4));
    // The copies of the upper transcend, from the highest enchant down.
    TapRow(1);
    EXPECT_THAT(listed(), testing::ElementsAre(4, 3, 2));
}

TEST_F(WorkshopUpgradeTabs, AResultForAnItemThatLeftTheBagSaysItsOwnStateAndNoEarlierName) {
    const auto main = Own(1, kHeroSword);
    main->itemLevel = main->itemLevelMAX;
    OpenWorkshop("5");
    const Ref<UIBlackSmith_Transcend> tab = UIBlackSmith_Transcend::instance;
    tab->TranscendOK(1, 1, 0);
    const Ref<Node> result = tab->GetNode().FindInTree("Result");
    const auto texts = [&] {
        std::string all;
        for (const Ref<Label>& label : result->GetAllInTree<Label>()) all += label->Text() + "|";
        return all;
    };
    EXPECT_NE(texts().find("초월 성공"), std::string::npos);
    EXPECT_NE(texts().find(main->item_name), std::string::npos);
    tab->TranscendOK(99, 2, 2);
    EXPECT_NE(texts().find("초월 실패"), std::string::npos);
    EXPECT_EQ(texts().find("초월 성공"), std::string::npos);
    EXPECT_EQ(texts().find(main->item_name), std::string::npos);
}

TEST_F(WorkshopUpgradeTabs, ASkillAtLevelZeroIsListedAndShowsNoEffectForItsLevelAndItsShowNamesIt) {
    const auto weapon = Own(1, kSword);
    weapon->Skill_Index = kRageSkill;
    weapon->Skill_level = 0;
    OpenWorkshop("6");
    TapRow(1);
    ASSERT_TRUE(UIBlackSmith_SkillUp::instance->MODE_SKILLUP());
    const Ref<Node> info = UIBlackSmith_SkillUp::instance->GetNode().FindInTree("NextInfo");
    std::vector<std::string> texts;
    for (const Ref<Label>& label : info->GetAllInTree<Label>(Node::Search::All)) texts.push_back(label->Text());
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "[ Lv.0 ] 천상의 심판");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2], "[ Lv.1 ] 천상의 심판");
    EXPECT_EQ(texts[3], "공격력의 400% 범위 피해");

    // The show that the tab opens names the skill that it raises.
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::SKILLUP);
    const Ref<UIDirectionSkillup> show = UIDirectionPageBase::Of<UIDirectionSkillup>();
    ASSERT_TRUE(show && show->skillName);
    EXPECT_EQ(show->skillName->Text(), "천상의 심판");
}

TEST_F(WorkshopUpgradeTabs, ATapOnTheCopyInTheMainSlotOrOnTheTypeOnShowKeepsTheChosenItem) {
    Own(1, kSword);
    OpenWorkshop("4");
    TapRow(1);
    Sent("");
    const Ref<UIBlackSmith_OptionChange> tab = UIBlackSmith_OptionChange::instance;
    ASSERT_TRUE(tab->MODE_OPTIONCHANGE());
    const Ref<Node> copy = tab->GetNode().FindInTree("Slots")->GetInTree<UIBlackSmith_Item>()->GetNode();
    copy->Get<UIBlackSmith_Item>()->ClickItem();
    Step();
    EXPECT_TRUE(tab->MODE_OPTIONCHANGE());
    EXPECT_FALSE(copy->Dying());
    EXPECT_EQ(copy->Parent(), tab->GetNode().FindInTree("Slots")->GetInTree<UIBlackSmith_Item>()->GetNode().Parent());
    EXPECT_TRUE(Sent(""));  // The type on show again keeps the item; another lets it go.
    tab->ClickTab("0");
    EXPECT_TRUE(tab->MODE_OPTIONCHANGE());
    tab->ClickTab("1");
    EXPECT_FALSE(tab->MODE_OPTIONCHANGE());
}

// A handed-over item gets a row of its own when the list lacks it, and the option change chooses it again after each
// switch of type that lists it.
TEST_F(WorkshopUpgradeTabs, AHandedOverItemIsChosenEvenUnlistedAndAgainAfterATypeSwitch) {
    const auto sword = Own(1, kSword);  // below its cap, so the promotion does not list it
    Own(2, 102);                        // a helmet of the second grade
    OpenWorkshop("2");
    UIBlackSmith_Promotion::instance->InsideItem(sword);
    ASSERT_TRUE(UIBlackSmith_Promotion::instance->MODE_PROMOTION());
    EXPECT_EQ(UIBlackSmith_Promotion::instance->m_uiSource->data->itemUID, 1);

    OpenWorkshop("4");
    const Ref<UIBlackSmith_OptionChange> tab = UIBlackSmith_OptionChange::instance;
    tab->InsideItem(sword);
    ASSERT_TRUE(tab->MODE_OPTIONCHANGE());
    tab->ClickTab("1");
    EXPECT_FALSE(tab->MODE_OPTIONCHANGE());
    tab->ClickTab("0");
    ASSERT_TRUE(tab->MODE_OPTIONCHANGE());
    EXPECT_EQ(tab->m_source_data->itemUID, 1);
}

TEST_F(WorkshopUpgradeTabs, AnAnswerLeftFromAnEarlierDrawDoesNotEndTheNextOne) {
    Own(1, kSword);
    OpenWorkshop("4");
    TapRow(1);
    UIBlackSmith_OptionChange::instance->SendChange_All();
    const Ref<UIBlackSmith_PopupOptionEffect> popup = UIBlackSmith_PopupOptionEffect::instance;
    ASSERT_TRUE(popup);
    popup->SkipDirection();
    // The answer of the skipped draw comes after the skip.
    popup->isRecv = true;
    UIBlackSmith_OptionChange::instance->SendChange_All();
    RunFor(popup->loopTime + 1);
    EXPECT_TRUE(popup->currRoutine);
    EXPECT_EQ(popup->TitleLabel->Text(), "옵션변경중");
    popup->isRecv = true;
    RunFor(1);
    EXPECT_EQ(popup->TitleLabel->Text(), "옵션변경 결과");
}

// The skip button shows only while there is something to skip: the reels, until the result is complete.
TEST_F(WorkshopUpgradeTabs, TheOptionDrawOffersItsSkipOnlyUntilTheResultIsComplete) {
    Own(1, kSword);
    OpenWorkshop("4");
    TapRow(1);
    UIBlackSmith_OptionChange::instance->SendChange_All();
    const Ref<UIBlackSmith_PopupOptionEffect> popup = UIBlackSmith_PopupOptionEffect::instance;
    ASSERT_TRUE(popup);
    const Ref<Node> skip = popup->GetNode().FindInTree("Skip");
    const Ref<Node> confirm = popup->GetNode().FindInTree("Confirm");
    ASSERT_TRUE(skip && confirm);
    EXPECT_TRUE(skip->Active());
    EXPECT_FALSE(confirm->Active());
    popup->isRecv = true;
    RunFor(popup->loopTime + 2);
    ASSERT_FALSE(popup->currRoutine);
    EXPECT_FALSE(skip->Active()) << "the played result";
    EXPECT_TRUE(confirm->Active());

    UIBlackSmith_OptionChange::instance->SendChange_All();
    EXPECT_TRUE(skip->Active()) << "the next draw";
    popup->SkipDirection();
    EXPECT_FALSE(skip->Active()) << "the skipped draw";
    EXPECT_TRUE(confirm->Active());
}

}  // namespace
}  // namespace halcyra::test
