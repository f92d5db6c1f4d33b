// The checks of the enchant and level-up tabs before they send: each refusal shows its warning and sends nothing,
// and the stone count field keeps to what can be sent.
#include <algorithm>
#include <map>
#include <optional>

#include "app/resources/resource_manager.h"
#include "base/text.h"
#include "data/util/item_rules.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_compose.h"
#include "ui/screens/blacksmith/ui_black_smith_decomposition.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith_inheritance.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/screens/blacksmith/ui_black_smith_sort.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra::test {
namespace {

constexpr int kSword = 14;  // grade 2; the seventh enchant needs two scrolls and three stones
constexpr int kScroll = 13001;
constexpr int kBlessedScroll = 13011;
constexpr int kFloatStone = 13031;
constexpr int kMaterialSword = 13;
constexpr int kLegendSword = 17;
constexpr int kInheritanceScroll = 13055;
constexpr int kProtectionStone = 13052;

class WorkshopTabs : public WireTest {
protected:
    WorkshopTabs() {
        UseSampleContent();
        player = AddLocalPlayer();
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        SetGold(100'000);
        Step();
    }

    Shared<ItemData> Own(int64_t uid, int index, int count = 1) {
        const auto item = MakeShared<ItemData>(index);
        item->itemUID = uid;
        item->itemCount = count;
        item->slotNum = static_cast<uint16_t>(uid);
        item->itemLevelMAX = CommonUtil::GetItemLevel_Max(item->grade, 0);
        item->itemEnchantMax = CommonUtil::GetItemEnchant_Max(item->grade);
        player->itemList.Set(uid, item);
        return item;
    }

    void SetGold(int amount) {
        player->MoneyList.clear();
        const auto gold = MakeShared<ItemData>(IMT_GOLD);
        gold->itemCount = amount;
        player->MoneyList.push_back(gold);
    }

    void OpenWorkshop(const std::string& tab) {
        menu->OpenMenu(UI_TYPE::BLACKSMITH);
        UIBlackSmith::instance->ClickTab(tab);
        Step();
    }

    // The row of that item in the shown tab's list, not one parked with the list that is not shown.
    static Ref<UIBlackSmith_Item> ListedRow(int64_t uid) {
        const std::string name = Format("Item_{0}", uid);
        for (const Ref<UIBlackSmith_Item>& row : UIBlackSmith::instance->GetNode().GetAllInTree<UIBlackSmith_Item>()) {
            if (row->GetNode().Name() == name && row->GetNode().Active()) return row;
        }
        return nullptr;
    }

    // Taps the row of that item in the shown tab's list.
    void TapRow(int64_t uid) {
        const Ref<UIBlackSmith_Item> row = ListedRow(uid);
        ASSERT_TRUE(row) << uid;
        row->ClickItem();
    }

    // The warning on show, as the player reads it; empty when there is none.
    static std::string Warning() {
        const Ref<Node> toast = UIMessageBox_NonBtn::goUIPopWnd;
        if (!toast || !toast->Active()) return "";
        std::string text;
        for (const Ref<Label>& label : toast->GetAllInTree<Label>()) text += label->Text();
        return text;
    }

    static std::string TextOf(int index, std::string_view argument = {}) {
        return CommonUtil::GetSystemStr(index, argument);
    }

    Shared<PlayerData> player;
    Ref<UIGameMenu> menu;
};

TEST_F(WorkshopTabs, EachRefusalWarnsAndSendsNothing) {
    struct Case {
        const char* name;
        std::function<void()> steps;
        int warning;
        std::string_view argument = {};
    };
    const Case cases[] = {
        {"enchant with too few scrolls",
         [&] {
             Own(1, kSword)->itemEnchat_Level = 6;
             Own(2, kScroll, 1);
             OpenWorkshop("1");
             TapRow(1);
             TapRow(2);
             UIBlackSmith_Enchant::instance->OnEnchant_Request();
         },
         6004},
        {"enchant without the gold",
         [&] {
             Own(1, kSword)->itemEnchat_Level = 6;
             Own(2, kScroll, 5);
             SetGold(3999);
             OpenWorkshop("1");
             TapRow(1);
             TapRow(2);
             UIBlackSmith_Enchant::instance->OnEnchant_Request();
         },
         5004},
        {"a second kind of scroll",
         [&] {
             Own(1, kSword);
             Own(2, kScroll, 5);
             Own(3, kBlessedScroll, 5);
             OpenWorkshop("1");
             TapRow(1);
             TapRow(2);
             TapRow(3);
             EXPECT_EQ(UIBlackSmith_Enchant::instance->temp_list_scroll.size(), 1u);
         },
         6003},
        {"protection without the stones",
         [&] {
             Own(1, kSword);
             Own(2, kScroll, 5);
             OpenWorkshop("1");
             TapRow(1);
             UIBlackSmith_Enchant::instance->OnCheckMaprh();
         },
         6001},
        {"a level-up without materials",
         [&] {
             Own(1, kSword);
             OpenWorkshop("0");
             TapRow(1);
             UIBlackSmith_Levelup::instance->OnLevelUpClick();
         },
         6002},
        {"a level-up without the gold",
         [&] {
             Own(1, kSword);
             Own(2, kFloatStone, 3);
             SetGold(0);
             OpenWorkshop("0");
             TapRow(1);
             TapRow(2);
             UIBlackSmith_Levelup::instance->ClickCountBtn("2");
             UIBlackSmith_Levelup::instance->Confirm_StoneCount();
             UIBlackSmith_Levelup::instance->OnLevelUpClick();
         },
         5004},
        {"a material past the cap",
         [&] {
             Own(1, kSword)->itemLevel = 29;
             Own(2, kFloatStone, 3);
             Own(3, kMaterialSword);
             OpenWorkshop("0");
             TapRow(1);
             TapRow(2);
             UIBlackSmith_Levelup::instance->ClickCountBtn("2");
             UIBlackSmith_Levelup::instance->Confirm_StoneCount();
             TapRow(3);
         },
         20002},
        {"a stone that gives nothing",
         [&] {
             Own(1, kSword);
             Own(2, kFloatStone, 3)->item_levelup_exp = 0;
             OpenWorkshop("0");
             TapRow(1);
             TapRow(2);
         },
         20077},
        {"an eleventh material",
         [&] {
             Own(1, kSword);
             for (int64_t uid = 10; uid < 21; ++uid) Own(uid, kMaterialSword);
             OpenWorkshop("0");
             TapRow(1);
             for (int64_t uid = 10; uid < 21; ++uid) TapRow(uid);
             EXPECT_EQ(UIBlackSmith_Levelup::instance->list_backup.size(), 10u);
         },
         6005, "10"},
        {"protection for a level that needs none",
         [&] {
             Own(1, kSword);
             OpenWorkshop("1");
             TapRow(1);
             UIBlackSmith_Enchant::instance->m_NeedSaveStoneCount = 0;
             UIBlackSmith_Enchant::instance->OnCheckMaprh();
             EXPECT_FALSE(UIBlackSmith_Enchant::instance->IsUseMaprh);
         },
         20038},
        {"a compose without the gold",
         [&] {
             for (const int64_t uid : {1, 2}) Own(uid, kSword)->itemLevel = 30;
             SetGold(0);
             OpenWorkshop("3");
             TapRow(1);
             // Choosing the main item reports its guide as reached.
             EXPECT_TRUE(Sent("0800 21 02 07000000"));
             TapRow(2);
             UIBlackSmith_Compose::instance->OnRequest_Compose();
         },
         5004},
        {"a compose without its material",
         [&] {
             for (const int64_t uid : {1, 2}) Own(uid, kSword)->itemLevel = 30;
             OpenWorkshop("3");
             TapRow(1);
             // Choosing the main item reports its guide as reached.
             EXPECT_TRUE(Sent("0800 21 02 07000000"));
             UIBlackSmith_Compose::instance->OnRequest_Compose();
         },
         6002},
        {"an inheritance without the scrolls",
         [&] {
             Own(1, kSword);
             Own(2, kSword)->itemLevel = 5;
             OpenWorkshop("9");
             TapRow(1);
             TapRow(2);
             UIBlackSmith_Inheritance::instance->ClickInheritance();
         },
         20205},
        {"an inheritance without the gold",
         [&] {
             Own(1, kSword);
             Own(2, kSword)->itemLevel = 5;
             Own(3, kInheritanceScroll, 4);
             SetGold(0);
             OpenWorkshop("9");
             TapRow(1);
             TapRow(2);
             UIBlackSmith_Inheritance::instance->ClickInheritance();
         },
         5004},
        {"a locked material to inherit from",
         [&] {
             Own(1, kSword);
             Own(2, kSword)->itemLevel = 5;
             player->itemList.Get(2)->itemBit |= IB_LOCKED;
             OpenWorkshop("9");
             TapRow(1);
             TapRow(2);
             EXPECT_FALSE(UIBlackSmith_Inheritance::instance->m_raw_data);
         },
         20208},
        {"a twenty-first item to decompose",
         [&] {
             for (int64_t uid = 10; uid < 31; ++uid) Own(uid, kLegendSword);
             OpenWorkshop("7");
             for (int64_t uid = 10; uid < 31; ++uid) TapRow(uid);
             EXPECT_FALSE(UIBlackSmith::instance->GetNode().FindInTree("Sent_30"));
             EXPECT_TRUE(UIBlackSmith::instance->GetNode().FindInTree("Sent_29"));
         },
         5011},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.steps();
        EXPECT_EQ(Warning(), TextOf(test.warning, test.argument));
        EXPECT_TRUE(Sent(""));
        menu->Close_Window();
        UIMessageBox_NonBtn::StanbyMsgList->clear();
        if (UIMessageBox_NonBtn::goUIPopWnd) UIMessageBox_NonBtn::goUIPopWnd->DestroyNow();
        player->itemList.clear();
        SetGold(100'000);
        Step();
    }
}

std::string Reference(int64_t uid) {
    return fmt::format(" {:02x}00000000000000 01 {:02x}00 ", uid, uid);
}

TEST_F(WorkshopTabs, AnEnchantSendsTheSmallStackFirstAndKeepsItsItemUntilTheResult) {
    Own(1, kSword)->itemEnchat_Level = 6;
    Own(2, kScroll, 10);
    Own(3, kScroll, 1);
    OpenWorkshop("1");
    TapRow(1);
    TapRow(2);
    TapRow(3);
    UIBlackSmith_Enchant::instance->OnEnchant_Request();
    // No stones; two scroll entries, one of each stack, the smaller first.
    EXPECT_TRUE(Sent("3000 18 13 00" + Reference(1) + "00 02" + Reference(3) + "01000000" + Reference(2) + "01000000"));
    UIBlackSmith_Enchant::instance->OnEnchant_Request();
    UIBlackSmith_Enchant::instance->Release_SrcItem();
    EXPECT_TRUE(Sent(""));
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->MODE_ENCHANT());

    // The item leaves the bag while the answer is awaited; the result still shows it, and though it failed below the
    // highest level the item is no longer chosen.
    const std::string name = player->itemList.Get(1)->item_name;
    player->itemList.Remove(1);
    UIBlackSmith_Enchant::instance->EnchantOK(6, 6);
    const Ref<Node> result = UIBlackSmith_Enchant::instance->GetNode().FindInTree("Result");
    EXPECT_TRUE(result->Active());
    EXPECT_FALSE(UIBlackSmith_Enchant::instance->MODE_ENCHANT());
    // The failure names the item once more under its icon, and gives both levels as plain numbers.
    std::vector<std::string> texts;
    for (const Ref<Label>& label : result->GetAllInTree<Label>()) texts.push_back(label->Text());
    EXPECT_EQ(std::ranges::count(texts, name), 2);
    EXPECT_EQ(std::ranges::count(texts, "6"), 2);
}

// The answer spends the picked scrolls and stones before the direction ends in the result: from then on the counters
// under the slots read what the bag holds, as the list's cells do, and a stack spent to its last piece leaves the list.
TEST_F(WorkshopTabs, TheCountersReadWhatTheEnchantLeftWhileItsDirectionPlays) {
    Own(1, kSword)->itemEnchat_Level = 6;
    Own(2, kScroll, 1);
    Own(3, kScroll, 10);
    Own(4, kProtectionStone, 5);
    OpenWorkshop("1");
    TapRow(1);
    TapRow(2);
    TapRow(3);
    const Ref<UIBlackSmith_Enchant> tab = UIBlackSmith_Enchant::instance;
    tab->OnCheckMaprh();
    ASSERT_TRUE(tab->IsUseMaprh);
    // The tab's shown texts, the counters with their colours.
    const auto shown = [&] { return ShownLabels(tab->GetNode()); };
    EXPECT_NE(shown().find("11 / 2[-]|"), std::string::npos) << shown();
    EXPECT_NE(shown().find("[00FF00FF]5 / 3[-]|"), std::string::npos) << shown();
    tab->OnEnchant_Request();
    ASSERT_FALSE(tab->isRecv);

    // One scroll of each stack and three stones, as the sandbox's answer takes them.
    Receive(G2C_ITEM, "02 00" + Reference(2));
    Receive(G2C_ITEM, "0e 00" + Reference(3) + "09000000");
    Receive(G2C_ITEM, "0e 00" + Reference(4) + "02000000");
    const std::string after = shown();
    EXPECT_NE(after.find(" 9 / 2[-]|"), std::string::npos) << after;
    EXPECT_NE(after.find("|[FF0005FF]2 / 3[-]|"), std::string::npos) << after;
    EXPECT_EQ(after.find("11 / 2"), std::string::npos) << after;
    EXPECT_FALSE(ListedRow(2));
    ASSERT_TRUE(ListedRow(3));
    EXPECT_TRUE(ListedRow(3)->IsChecked());
    EXPECT_TRUE(tab->MODE_ENCHANT());
}

// A long material name under its slot breaks onto a second line at the caption's own size rather than shrinking.
TEST_F(WorkshopTabs, ALongMaterialNameWrapsUnderItsSlotAtTheCaptionsSize) {
    constexpr int kHeroSword = 18;
    Own(1, kHeroSword);
    Own(2, kBlessedScroll, 5);
    OpenWorkshop("1");
    TapRow(1);
    TapRow(2);
    Step();
    Ref<Label> caption;
    for (const Ref<Label>& label :
         UIBlackSmith_Enchant::instance->GetNode().FindInTree("Slots")->GetAllInTree<Label>()) {
        if (label->Text().find("축복받은 무기 강화 주문서 5 / 1") != std::string::npos) caption = label;
    }
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->LineCount(), 2);
    EXPECT_FLOAT_EQ(caption->TextSize().y, 2 * caption->LineHeight()) << "drawn at the caption's size";
}

TEST_F(WorkshopTabs, ALevelledItemThatLeftTheBagMeanwhileIsNoLongerChosen) {
    Own(1, kSword);
    Own(2, kMaterialSword);
    OpenWorkshop("0");
    TapRow(1);
    TapRow(2);
    const Ref<UIBlackSmith_Levelup> tab = UIBlackSmith_Levelup::instance;
    tab->OnLevelUpClick();
    ASSERT_TRUE(UIBlackSmith::instance->isPlayDirection);
    player->itemList.Remove(1);
    tab->RecvData(1, 2, 0);
    // The effect plays to its end first.
    for (int frame = 0; frame < 600 && UIBlackSmith::instance->isPlayDirection; ++frame) Step();
    ASSERT_FALSE(UIBlackSmith::instance->isPlayDirection);
    EXPECT_TRUE(tab->GetNode().FindInTree("Result")->Active());
    EXPECT_FALSE(tab->MODE_LEVELUP);
    EXPECT_FALSE(tab->GetNode().FindInTree("Item_1"));
}

// The level-up result names both levels as levels and has a line for each stat the piece has, with the window ending
// under the last of them.
TEST_F(WorkshopTabs, TheLevelUpResultHasALineForEachStatOfThePiece) {
    constexpr int kHelmet = 102;
    constexpr int kMaterialHelmet = 101;
    const struct {
        int piece, material, type;
        size_t lines;
    } cases[] = {{kSword, kMaterialSword, 0, 2}, {kHelmet, kMaterialHelmet, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        player->itemList.clear();
        Own(1, c.piece);
        Own(2, c.material);
        OpenWorkshop("0");
        const Ref<UIBlackSmith_Levelup> tab = UIBlackSmith_Levelup::instance;
        tab->ClickTabToInsideInven(c.type);
        TapRow(1);
        TapRow(2);
        tab->OnLevelUpClick();
        tab->RecvData(1, 2, 0);
        for (int frame = 0; frame < 600 && UIBlackSmith::instance->isPlayDirection; ++frame) Step();
        const Ref<Node> result = tab->GetNode().FindInTree("Result");
        ASSERT_TRUE(result->Active());
        // Past the window's opening tween.
        for (int frame = 0; frame < 30; ++frame) Step();

        std::vector<std::string> levels;
        for (const Ref<Label>& label : result->FindInTree("Levels")->GetAllInTree<Label>()) {
            levels.push_back(label->Text());
        }
        EXPECT_EQ(levels, (std::vector<std::string>{"Lv.", "1", "Lv.", "2"}));
        const Ref<Node> dialog = result->Find("Popup");
        std::vector<Ref<Widget>> lines;
        for (int i = 0; i < dialog->ChildCount(); ++i) {
            const Ref<Node> line = dialog->Child(i);
            if (line->Name() == "StatLine" && line->Active()) lines.push_back(line->Get<Widget>());
        }
        ASSERT_EQ(lines.size(), c.lines);
        const Ref<Widget> window = dialog->Get<Widget>();
        const Ref<Widget> button = result->FindInTree("Confirm")->Get<Widget>();
        // One gap of the window's column between the last line and the button, and no room for a line more.
        EXPECT_NEAR(lines.back()->WorldRect().min.y - button->WorldRect().max.y, 16, 1);
        EXPECT_LT(button->WorldRect().min.y - window->WorldRect().min.y, 40);
        result->SetActive(false);
    }
}

// The tabs stand right of the tab column, but their popups stand in the middle of the screen that their shade covers,
// as every other box does.
TEST_F(WorkshopTabs, TheTabsPopupsStandInTheMiddleOfTheScreen) {
    Own(1, kSword);
    Own(2, kScroll, 10);
    Own(3, kFloatStone, 1000);
    Own(4, kMaterialSword);
    const Vec2 middle = Canvas::Area().Center();
    const auto expectCentred = [&](const Ref<Node>& popup) {
        ASSERT_TRUE(popup->Active()) << popup->Name();
        for (int frame = 0; frame < 30; ++frame) Step();  // past the opening tween
        const Rect dialog = popup->Find("Popup")->Get<Widget>()->WorldRect();
        EXPECT_NEAR(dialog.Center().x, middle.x, 1) << popup->Name();
        EXPECT_NEAR(dialog.Center().y, middle.y, 1) << popup->Name();
        EXPECT_EQ(popup->FindInTree("Shade")->Get<Widget>()->WorldRect().Size(), Canvas::Area().Size());
    };

    OpenWorkshop("1");
    const Ref<UIBlackSmith_Enchant> enchant = UIBlackSmith_Enchant::instance;
    EXPECT_GT(enchant->GetNode().FindInTree("Work")->Get<Widget>()->WorldRect().Center().x, middle.x + 40)
        << "the tab's own work stands right of the middle";
    TapRow(1);
    TapRow(2);
    enchant->OnEnchant_Request();
    enchant->EnchantOK(0, 1);
    expectCentred(enchant->GetNode().FindInTree("Result"));

    OpenWorkshop("0");
    const Ref<UIBlackSmith_Levelup> levelUp = UIBlackSmith_Levelup::instance;
    TapRow(1);
    TapRow(3);
    expectCentred(levelUp->GetNode().FindInTree("Count"));
    levelUp->Cancel_PopupCount();
    TapRow(4);
    levelUp->OnLevelUpClick();
    levelUp->RecvData(1, 2, 0);
    for (int frame = 0; frame < 600 && UIBlackSmith::instance->isPlayDirection; ++frame) Step();
    expectCentred(levelUp->GetNode().FindInTree("Result"));
}

// The counter beside the level-up list tells the bag's room, whichever of its two lists shows.
TEST_F(WorkshopTabs, TheLevelUpTabCountsTheBagWithEitherList) {
    player->MY_INVENTORY_COUNT = 100;
    Own(1, kSword);
    Own(2, kMaterialSword);
    Own(3, kScroll);
    OpenWorkshop("0");
    // The first text of the button row, beside the bag's icon.
    const Ref<Label> count =
        UIBlackSmith_Levelup::instance->GetNode().FindInTree("Buttons")->GetAllInTree<Label>().front();
    EXPECT_EQ(count->Text(), "3/100");
    TapRow(1);
    EXPECT_EQ(count->Text(), "3/100");
}

// The compose preview's chance takes two lines; the grade above it and the gold under it stay clear of them.
TEST_F(WorkshopTabs, TheComposePreviewKeepsItsLinesApart) {
    Own(1, kSword)->itemLevel = 30;
    OpenWorkshop("3");
    TapRow(1);
    Step();
    const Ref<Node> preview = UIBlackSmith_Compose::instance->GetNode().FindInTree("NextInfo");
    ASSERT_TRUE(preview && preview->Active());
    std::vector<Rect> lines;
    for (Node* line : preview->Children()) {
        if (line->Active() && line->Get<Widget>()) lines.push_back(line->Get<Widget>()->WorldRect());
    }
    ASSERT_EQ(lines.size(), 3U);
    for (size_t line = 1; line < lines.size(); ++line) {
        EXPECT_GE(lines[line - 1].min.y - lines[line].max.y, 6.0f) << "line " << line << " touches the one above";
    }
    EXPECT_EQ(preview->Child(1)->Get<Label>()->LineCount(), 2);
}

// With nothing chosen, the compose tab's hint stands in the framed box under the slots, as the other tabs' hints do,
// and breaks into lines of about one length, none a word or two left alone.
TEST_F(WorkshopTabs, TheComposeHintStandsInItsBoxInEvenLines) {
    OpenWorkshop("3");
    Step();
    const Ref<Node> box = UIBlackSmith_Compose::instance->GetNode().FindInTree("Info");
    ASSERT_TRUE(box);
    const Ref<Sprite> frame = box->Get<Sprite>();
    ASSERT_TRUE(frame) << "the hint's box draws no frame";
    EXPECT_EQ(frame->SpriteName(), "well");
    const Ref<Node> desc = box->FindInTree("Desc");
    const Ref<Label> hint = desc ? desc->Get<Label>() : nullptr;
    ASSERT_TRUE(hint && hint->GetNode().Active());
    const Rect inside = frame->WorldRect();
    EXPECT_TRUE(inside.Contains(hint->WorldRect().min) && inside.Contains(hint->WorldRect().max));
    const std::vector<std::string> lines = Split(hint->ShownText(), '\n');
    ASSERT_EQ(lines.size(), 2U) << hint->ShownText();
    // By value: the pair of references that two sizes would give outlives them.
    const auto [shorter, longer] = std::minmax({lines[0].size(), lines[1].size()});
    EXPECT_GE(4 * shorter, 3 * longer) << hint->ShownText();
}

TEST_F(WorkshopTabs, ASecondComposeWhileTheFirstWaitsSendsNothingAndEveryResultSaysItsOwnState) {
    for (const int64_t uid : {1, 2}) Own(uid, kSword)->itemLevel = 30;
    OpenWorkshop("3");
    TapRow(1);
    TapRow(2);
    UIBlackSmith_Compose::instance->OnRequest_Compose();
    // The compose guide is reported as reached when the main item is chosen.
    EXPECT_TRUE(Sent("0800 21 02 07000000 1a00 18 3c" + Reference(1) + Reference(2)));
    UIBlackSmith_Compose::instance->OnRequest_Compose();
    EXPECT_TRUE(Sent(""));

    UIBlackSmith_Compose::instance->ComposeOK(1, 0);
    // A failure for an item that is no longer held still says so.
    UIBlackSmith_Compose::instance->ComposeFail(99, 0);
    const Ref<Node> result = UIBlackSmith_Compose::instance->GetNode().FindInTree("Result");
    bool saysFailure = false;
    for (const Ref<Label>& label : result->GetAllInTree<Label>()) saysFailure |= label->Text() == "합성 실패";
    EXPECT_TRUE(saysFailure);
}

TEST_F(WorkshopTabs, AnInheritanceWithoutAMaterialIsRefusedAndAFreeOneSendsAnEmptyScrollEntry) {
    Own(1, kSword)->itemLevel = 1;
    Own(2, kSword)->itemLevel = 5;
    player->itemList.Get(2)->itemEnchat_Level = 2;
    Own(3, 13055, 4);
    OpenWorkshop("9");
    UIBlackSmith_Inheritance::instance->ClickInheritance();
    EXPECT_EQ(Warning(), TextOf(6002));
    EXPECT_TRUE(Sent(""));

    TapRow(1);
    TapRow(2);
    // The cost view says what the main item takes over.
    const Ref<Node> cost = UIBlackSmith_Inheritance::instance->GetNode().FindInTree("NextInfo");
    std::vector<std::string> texts;
    for (const Ref<Label>& label : cost->GetAllInTree<Label>()) texts.push_back(label->Text());
    EXPECT_NE(std::ranges::find(texts, "Lv.1 ▶ Lv.5"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "+0 ▶ +2"), texts.end());
    UIBlackSmith_Inheritance::instance->costScrollCount = 0;
    UIBlackSmith_Inheritance::instance->ClickInheritance();
    EXPECT_TRUE(Sent("2a00 18 3a" + Reference(1) + Reference(2) + "01" + Reference(3) + "00000000"));
}

TEST_F(WorkshopTabs, ASortKeepsThePickedStacksMarkedSoThatNoneIsPickedTwice) {
    Own(1, kSword);
    Own(2, kScroll, 2);
    Own(3, kScroll, 3);
    OpenWorkshop("1");
    TapRow(1);
    TapRow(2);
    const Ref<UIBlackSmith_Sort> sort = UIBlackSmith::instance->_uiSort;
    UIBlackSmith_Enchant::instance->ClickSort();
    sort->GetNode().FindInTree("3")->Get<Toggle>()->SetOn(true);
    sort->ClickClose();
    Step();
    TapRow(2);
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->temp_list_scroll.empty());
}

// An item that leaves the bag rebuilds the materials: what was picked stays marked, so that a second tap lets it go
// rather than counting it twice. The level-up tab's bag counter counts the bag, as the bag's own counter does,
// whichever list the grid shows.
TEST_F(WorkshopTabs, AListRebuiltAfterADeletionKeepsThePicksMarked) {
    Own(1, kSword);
    Own(2, kScroll, 2);
    Own(3, kScroll, 3);
    OpenWorkshop("1");
    TapRow(1);
    TapRow(2);
    player->itemList.Remove(3);
    UIBlackSmith_Enchant::instance->SetUIRawsitemList();
    TapRow(2);
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->temp_list_scroll.empty());

    Own(5, kMaterialSword);
    Own(6, kMaterialSword);
    UIBlackSmith::instance->ClickTab("0");
    Step();
    const Ref<UIBlackSmith_Levelup> tab = UIBlackSmith_Levelup::instance;
    const auto counts = [&](size_t items) {
        const std::string text = Format("{0}/{1}", items, player->MY_INVENTORY_COUNT);
        return std::ranges::any_of(tab->GetNode().GetAllInTree<Label>(),
                                   [&](const Ref<Label>& label) { return label->Text() == text; });
    };
    EXPECT_TRUE(counts(4));  // the sword, the scrolls and the two material swords, with no piece chosen yet
    TapRow(1);
    TapRow(5);
    EXPECT_TRUE(counts(4));
    player->itemList.Remove(6);
    tab->SetUIRawsitemList();
    EXPECT_TRUE(counts(3));
    TapRow(5);
    EXPECT_TRUE(tab->list_backup.empty());
}

// A request whose lists outgrow the frame is never sent: the workshop is not left waiting for its answer.
TEST_F(WorkshopTabs, AnEnchantTooLongForItsFrameLeavesTheWorkshopFree) {
    constexpr int kStacks = 68;
    Own(1, kSword);
    for (int64_t uid = 10; uid < 10 + kStacks; ++uid) Own(uid, kScroll, 1);
    OpenWorkshop("1");
    TapRow(1);
    for (int64_t uid = 10; uid < 10 + kStacks; ++uid) TapRow(uid);
    UIBlackSmith_Enchant::instance->m_nNeedScrollCount = kStacks;
    UIBlackSmith_Enchant::instance->OnEnchant_Request();
    EXPECT_TRUE(Sent(""));
    EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->isRecv);
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->MODE_ENCHANT());
}

TEST_F(WorkshopTabs, TheSortPutsHighValuesFirstOrLastAndNamesAlwaysRising) {
    const auto item = [&](int64_t uid, int level, std::string name) {
        auto made = Own(uid, kSword);
        made->itemLevel = static_cast<uint8_t>(level);
        made->item_name = std::move(name);
        return made;
    };
    const ItemList items{item(1, 29, "나"), item(2, 30, "다"), item(3, 29, "가")};
    OpenWorkshop("1");
    const Ref<UIBlackSmith_Sort> sort = UIBlackSmith::instance->_uiSort;
    const auto order = [&](bool rising) {
        sort->Open(items);
        if (rising) sort->OnClickDesc();
        sort->GetNode().FindInTree("2")->Get<Toggle>()->SetOn(true);
        sort->ClickClose();
        std::vector<int64_t> uids;
        for (const Shared<ItemData>& sorted : sort->m_list) uids.push_back(sorted->itemUID);
        return uids;
    };
    EXPECT_EQ(order(false), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(order(true), (std::vector<int64_t>{3, 1, 2}));
    // The key stays for the next opening; the direction does not.
    sort->Open(items);
    EXPECT_EQ(sort->m_nSortType, 2);
    EXPECT_EQ(sort->m_nAscendingType, 0);
}

TEST_F(WorkshopTabs, AnAnswerWithoutItsDirectionStillUnlocksTheWorkshop) {
    Own(1, kSword)->itemEnchat_Level = 6;
    Own(2, kScroll, 5);
    OpenWorkshop("1");
    TapRow(1);
    TapRow(2);
    UIBlackSmith_Enchant::instance->OnEnchant_Request();
    ASSERT_TRUE(UIBlackSmith::instance->isPlayDirection);
    // The reconnect box, for one, takes the page away.
    UIDirectionPageBase::instance->Close();
    Receive(G2C_ITEM, "13 01000000" + Reference(1) + "07 00");
    EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->GetNode().FindInTree("Result")->Active());
}

// Another screen's warning may come while an answered enchant leads into its direction: the result still comes.
TEST_F(WorkshopTabs, AWarningAfterTheAnswerLeavesTheResultToCome) {
    Own(1, kSword)->itemEnchat_Level = 6;
    Own(2, kScroll, 5);
    OpenWorkshop("1");
    TapRow(1);
    TapRow(2);
    UIBlackSmith_Enchant::instance->OnEnchant_Request();
    Receive(G2C_ITEM, "13 01000000" + Reference(1) + "07 00");
    Receive(G2C_MESSAGE, "8c130000");  // too little gold
    EXPECT_TRUE(UIBlackSmith::instance->isPlayDirection);
    for (int frame = 0; frame < 600 && UIBlackSmith::instance->isPlayDirection; ++frame) Step();
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->GetNode().FindInTree("Result")->Active());
}

TEST_F(WorkshopTabs, AnItemLeavingTheBagWithNoMainItemChosenListsTheCandidates) {
    Own(1, kSword);
    OpenWorkshop("1");
    Own(2, kSword);
    UIBlackSmith_Enchant::instance->SetUIRawsitemList();
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->GetNode().FindInTree("Item_2"));
    EXPECT_EQ(UIBlackSmith_Enchant::instance->itemdata_list.size(), 2u);
}

TEST_F(WorkshopTabs, TheStoneCountKeepsWithinNothingAndTheMostThatHelps) {
    Own(1, kSword);             // 200 experience a level, up to 30
    Own(2, kFloatStone, 1000);  // 200 experience each
    OpenWorkshop("0");
    TapRow(1);
    TapRow(2);
    const Ref<UIBlackSmith_Levelup> tab = UIBlackSmith_Levelup::instance;
    ASSERT_EQ(tab->m_nMaxCount, 29);
    const Ref<Input> field = tab->GetNode().FindInTree("CountInput")->Get<Input>();
    // The field takes digits only, so no sign reaches the count; grouped digits read as their number.
    field->SetText("-5");
    EXPECT_EQ(tab->m_nStoneCount, 5);
    field->SetText("1,000");
    EXPECT_EQ(tab->m_nStoneCount, 29);
    EXPECT_EQ(field->Text(), "29");
    // What the field was rewritten to reads back as the same count.
    tab->ClickCountBtn("3");
    EXPECT_EQ(tab->m_nStoneCount, 28);
    tab->Confirm_StoneCount();
    ASSERT_EQ(tab->list_backup.size(), 1u);
    EXPECT_EQ(tab->list_backup[0]->itemCount, 28);
}

// Each laid material wears the material's mark, a stone stack as much as a piece and a piece that the pick by grade
// laid as much as a tapped one, until it is let go: by a second tap, by letting all go at once, or with the main item.
TEST_F(WorkshopTabs, ALaidMaterialShowsItsMarkUntilItIsLetGo) {
    Own(1, kSword);
    Own(2, kMaterialSword);
    Own(3, kMaterialSword);
    Own(4, kFloatStone, 10);
    OpenWorkshop("0");
    // The mark that the player sees: shown, in the material's look.
    const auto marked = [](int64_t uid) {
        const Ref<Node> check = ListedRow(uid)->GetNode().FindInTree("Check");
        return check->Active() && check->Get<Sprite>()->SpriteName() == "item_select";
    };
    TapRow(1);
    EXPECT_FALSE(marked(2) || marked(3) || marked(4));
    TapRow(2);
    TapRow(4);
    UIBlackSmith_Levelup::instance->GetNode().FindInTree("CountInput")->Get<Input>()->SetText("3");
    UIBlackSmith_Levelup::instance->Confirm_StoneCount();
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(3));
    EXPECT_TRUE(marked(4));

    TapRow(2);
    TapRow(4);
    EXPECT_FALSE(marked(2) || marked(4));

    TapRow(3);
    ASSERT_TRUE(marked(3));
    UIBlackSmith_Levelup::instance->Release_AllRawItems();
    EXPECT_FALSE(marked(3));

    // The pick by grade lays the pieces of that grade as a player's taps would, and leaves the stones alone.
    UIBlackSmith_Levelup::instance->BundleSelect({1});
    EXPECT_TRUE(marked(2) && marked(3));
    EXPECT_FALSE(marked(4));

    UIBlackSmith_Levelup::instance->Release_SrcItem();
    EXPECT_FALSE(ListedRow(1)->IsChecked());
    TapRow(1);
    EXPECT_FALSE(marked(2) || marked(3));
}

// A laid stack keeps its count readable: drawn over the mark that dims the piece, and inside the mark's rim. The shelf
// that the rows stand on is centred in its box, and the remove button's cross is large enough to read.
// A tab that sorts nothing gives its list the sort button's room, so that the list ends level with the tab's other
// column; one that sorts keeps the button at the list's foot. The note on a lone material reaches as near the list's
// foot either way.
TEST_F(WorkshopTabs, TheListEndsLevelWithTheWorkWhetherOrNotItSorts) {
    std::optional<float> noteGap;
    const struct {
        const char* tab;
        const char* page;
        bool sorts;
    } cases[] = {{"0", "Levelup", true}, {"5", "Transcend", true}, {"8", "Vested", false}};
    for (const auto& [tab, page, sorts] : cases) {
        SCOPED_TRACE(page);
        OpenWorkshop(tab);
        const Ref<Node> shown = UIBlackSmith::instance->GetNode().FindInTree(page);
        ASSERT_TRUE(shown);
        const Ref<Node> sort = shown->FindInTree("SortButton");
        ASSERT_TRUE(sort);
        const Ref<Node> list = sort->Parent();
        EXPECT_EQ(sort->Active(), sorts);
        const Rect column = list->Get<Widget>()->WorldRect();
        const Rect well = list->Child(1)->Get<Widget>()->WorldRect();
        if (sorts) {
            EXPECT_NEAR(sort->Get<Widget>()->WorldRect().min.y, column.min.y, 1);
        } else {
            EXPECT_NEAR(well.min.y, column.min.y, 1);
        }
        const Rect note = shown->FindInTree("MaterialNote")->Get<Widget>()->WorldRect();
        EXPECT_GE(note.min.y, well.min.y);
        if (!noteGap) noteGap = note.min.y - well.min.y;
        EXPECT_NEAR(note.min.y - well.min.y, *noteGap, 1);
    }
}

// The shelf's empty places stand under the rows at the rows' own pitch, in whole rows only and with no whole row of
// them missing, in a tall well that sorts nothing as in one above a sort button; the pitch is the tab's whatever the
// number of rows, and the tall well closes its lines up to take five whole rows from its head to its foot.
TEST_F(WorkshopTabs, TheRowsStandOnTheShelfsPlacesWhateverTheirNumber) {
    struct Case {
        const char* tab;
        int items;
    };
    const Case cases[] = {{"0", 3}, {"9", 3}, {"9", 16}, {"9", 17}, {"9", 19}, {"9", 20}, {"9", 24}, {"0", 24}};
    int owned = 0;
    std::map<std::string, float> pitches;
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("tab {0}, {1} items", c.tab, c.items));
        while (owned < c.items) Own(++owned, kSword);
        OpenWorkshop(c.tab);
        UIBlackSmithTab& tab = c.tab == std::string_view("9")
                                   ? static_cast<UIBlackSmithTab&>(*UIBlackSmith_Inheritance::instance)
                                   : static_cast<UIBlackSmithTab&>(*UIBlackSmith_Levelup::instance);
        tab.SetUISourceitemList();
        Step();
        const Ref<Node> shelf = tab.GetNode().FindInTree("Shelf");
        ASSERT_TRUE(shelf);
        const Rect frame = shelf->Parent()->Get<Widget>()->WorldRect();
        std::vector<Rect> places;
        for (int i = 0; i < shelf->ChildCount(); ++i) {
            if (!shelf->Child(i)->ActiveSelf()) continue;
            places.push_back(shelf->Child(i)->Get<Widget>()->WorldRect());
            EXPECT_EQ(frame.Intersection(places.back()), places.back()) << "place " << i << " is whole";
        }
        ASSERT_FALSE(places.empty());
        const float placeHeight = places.front().Size().y;
        EXPECT_LT(places.back().min.y - frame.min.y, placeHeight) << "no whole row of places is missing";
        ASSERT_GT(places.size(), 4u);
        const float pitch = places.front().min.y - places[4].min.y;
        if (!pitches.contains(c.tab)) pitches[c.tab] = pitch;
        EXPECT_NEAR(pitch, pitches[c.tab], 0.5f) << "the tab's pitch";
        if (c.tab == std::string_view("9")) EXPECT_EQ(places.size(), 20u) << "five rows on the tall shelf";
        const std::vector<Ref<UIBlackSmith_Item>> rows = tab.ListedRows();
        ASSERT_EQ(std::ssize(rows), c.items);
        for (int i = 0; i < std::ssize(rows); ++i) {
            const Rect row = rows[i]->GetNode().Get<Widget>()->WorldRect();
            if (frame.Intersection(row) != row) continue;
            const bool onAPlace = std::ranges::any_of(places, [&](const Rect& place) {
                return glm::all(glm::lessThan(glm::abs(place.min - row.min), Vec2(0.5f))) &&
                       glm::all(glm::lessThan(glm::abs(place.max - row.max), Vec2(0.5f)));
            });
            EXPECT_TRUE(onAPlace) << "row " << i << " at " << row.min.y;
        }
    }
}

// A stack of which some stones are raised reads what is left of it, whichever way they are let go again.
TEST_F(WorkshopTabs, APartlyRaisedStackReadsWhatIsLeftUntilItIsLetGo) {
    Own(1, kSword);
    const Shared<ItemData> stack = Own(4, kFloatStone, 50);
    OpenWorkshop("0");
    TapRow(1);
    const Ref<UIBlackSmith_Levelup> tab = UIBlackSmith_Levelup::instance;
    // What the stack's cell says: a stone stack shows no level or enchant, only its count.
    const auto cellReads = [] {
        std::string text;
        for (const Ref<Label>& label : ListedRow(4)->GetNode().GetAllInTree<Label>()) {
            if (label->GetNode().Active()) text += label->Text();
        }
        return text;
    };
    const auto raise = [&](const char* count) {
        TapRow(4);
        tab->GetNode().FindInTree("CountInput")->Get<Input>()->SetText(count);
        tab->Confirm_StoneCount();
    };
    EXPECT_EQ(cellReads(), "50");
    raise("10");
    ASSERT_EQ(tab->list_backup.size(), 1u);
    EXPECT_EQ(cellReads(), "40");
    TapRow(4);
    EXPECT_TRUE(tab->list_backup.empty());
    EXPECT_EQ(cellReads(), "50");

    raise("29");
    EXPECT_EQ(cellReads(), "21");
    tab->Release_AllRawItems();
    EXPECT_EQ(cellReads(), "50");
    raise("3");
    EXPECT_EQ(cellReads(), "47");
    tab->Release_SrcItem();
    TapRow(1);
    EXPECT_EQ(cellReads(), "50");

    // The level-up's answer takes the raised stones from the stack before the rows are cleared: the cell reads what
    // the stack now holds, and takes the stones off it only once.
    raise("3");
    stack->itemCount = 47;
    CommonUtil::SendMSGObject(Messages::OnRecvChangeItem, stack->itemUID);
    EXPECT_EQ(cellReads(), "47");
}

TEST_F(WorkshopTabs, ALaidStackKeepsItsCountClearOfItsMarkOnACentredShelf) {
    Own(1, kSword);
    Own(4, kFloatStone, 10);
    OpenWorkshop("0");
    TapRow(1);
    TapRow(4);
    UIBlackSmith_Levelup::instance->GetNode().FindInTree("CountInput")->Get<Input>()->SetText("3");
    UIBlackSmith_Levelup::instance->Confirm_StoneCount();
    Step();
    Node& row = ListedRow(4)->GetNode();
    const Ref<Node> check = row.FindInTree("Check");
    ASSERT_TRUE(check && check->Active());
    constexpr float kRim = 6;  // the mark's rim, from the cell's edge to the inside of its border
    const Rect inside = check->Get<Widget>()->WorldRect().Inset({kRim, kRim, kRim, kRim});
    for (const Ref<Label>& label : row.GetAllInTree<Label>()) {
        if (label->Text().empty() || !label->GetNode().Active()) continue;
        const Rect text = label->WorldRect();
        EXPECT_EQ(inside.Intersection(text), text) << label->Text();
        EXPECT_GT(label->GetNode().SiblingIndex(), check->SiblingIndex())
            << label->Text() << " is drawn under the mark";
    }

    const Ref<Node> shelf = UIBlackSmith_Levelup::instance->GetNode().FindInTree("Shelf");
    ASSERT_TRUE(shelf);
    const Rect box = shelf->Parent()->Parent()->Get<Widget>()->WorldRect();
    const Rect first = shelf->Child(0)->Get<Widget>()->WorldRect();
    const Rect fourth = shelf->Child(3)->Get<Widget>()->WorldRect();
    EXPECT_NEAR(first.min.x - box.min.x, box.max.x - fourth.max.x, 1.0f);
    EXPECT_NEAR(row.Get<Widget>()->WorldRect().min.x, first.min.x, 1.0f) << "the rows stand on the shelf's places";

    const Ref<Node> remove = UIBlackSmith_Levelup::instance->GetNode().FindInTree("Remove");
    ASSERT_TRUE(remove);
    EXPECT_GE(remove->Child(0)->Get<Widget>()->WorldRect().Size().x,
              remove->Get<Widget>()->WorldRect().Size().x * 0.45f);
}

// A tab that opens shows the item type that its list holds as the chosen type tab, before any of them is tapped.
TEST_F(WorkshopTabs, ATabShowsTheTypeOfItsListAsChosen) {
    Own(1, kSword);
    for (const std::string tab : {"0", "4"}) {
        SCOPED_TRACE(tab);
        OpenWorkshop(tab);
        const std::vector<Ref<UITabBase>> types =
            UIBlackSmith::instance->ShownTab()->GetNode().FindInTree("TabBar")->GetAllInTree<UITabBase>();
        ASSERT_EQ(types.size(), 3u);
        EXPECT_TRUE(types[0]->IsChecked());
        EXPECT_FALSE(types[1]->IsChecked() || types[2]->IsChecked());
        menu->CloseMenu(UI_TYPE::BLACKSMITH);
        Step(2);
    }
}

TEST_F(WorkshopTabs, TheDecompositionKeepsItsTicksUntilAnotherTypeIsChosen) {
    Own(1, kLegendSword);
    OpenWorkshop("7");
    TapRow(1);
    const Ref<UIBlackSmith_Decomposition> tab = UIBlackSmith_Decomposition::instance;
    const auto isSent = [&] {
        const Ref<Node> row = tab->GetNode().FindInTree("Sent_1");
        return row && row->Active();
    };
    tab->ClickTab("0");
    EXPECT_TRUE(isSent());
    tab->ClickTab("1");
    EXPECT_FALSE(isSent());
}

// The workshop's own switch to the enchant tab hands a capped item over already; the page's hand-over after it must
// not lay the item on itself as its scroll.
TEST_F(WorkshopTabs, AnItemSentFromTheBagAtItsHighestLevelIsChosenOnceAndTakesItsScrolls) {
    const auto sword = Own(1, kSword);
    sword->itemLevel = sword->itemLevelMAX;
    Own(2, kScroll, 5);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    UIInventory::instance->OpenItemInfo(sword);
    UIInventory::instance->itemInfoPage->OpenBlackSmith();
    Step();
    const Ref<UIBlackSmith_Enchant> tab = UIBlackSmith_Enchant::instance;
    ASSERT_TRUE(tab && tab->Shown());
    ASSERT_TRUE(tab->MODE_ENCHANT());
    EXPECT_EQ(tab->m_uiSource->data, sword);
    EXPECT_TRUE(tab->temp_list_scroll.empty());
    EXPECT_FALSE(ListedRow(1)) << "the scroll list lists the item itself";

    TapRow(2);
    ASSERT_EQ(tab->temp_list_scroll.size(), 1u);
    EXPECT_EQ(tab->temp_list_scroll.front()->itemUID, 2);
}

}  // namespace
}  // namespace halcyra::test
