// The stacks that a rune's raise spends, the tree and its type page, and the boxes of a raise.
#include <gtest/gtest.h>

#include <functional>

#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/screen_test.h"
#include "support/world_test.h"
#include "ui/screens/progress/ui_rune.h"
#include "ui/screens/progress/ui_rune_icon.h"
#include "ui/screens/progress/ui_rune_type_info_page.h"
#include "ui/screens/progress/ui_rune_type_option_list_item.h"

namespace halcyra::test {
namespace {

// Checks how a raise picks its material stacks, what the rune tree and its type page show for
// owned and unowned runes, and how the boxes of a raise are laid out and keep taps from the page.
// The stack and glow tests call static functions of the rune screen directly, while the others
// open it through the menu. Runes, items and table changes are put in place before that opening,
// because the screen is filled from them. Widgets are then read through the screen's instance, and
// their gaps are measured from world rectangles.
constexpr int kRuneStone = 13091;

class RuneMaterials : public WorldTest {
protected:
    RuneMaterials() { UseSampleContent(); }

    // Adds a stack of rune stones under the next UID, counting from 1 in the order of the calls,
    // so that a test can name its stacks by that order. Worn and locked stacks differ from the
    // rest just in their inventory or their lock bit.
    Shared<ItemData> Stack(int count, bool isWorn = false, bool isLocked = false) {
        auto item = MakeShared<ItemData>(kRuneStone);
        item->itemUID = ++lastUID_;
        item->itemCount = count;
        if (isWorn) item->SetInventory(IT_WEAR);
        if (isLocked) item->itemBit |= IB_LOCKED;
        player->itemList.Add(item->itemUID, item);
        return item;
    }

    // Turns the picked stacks into pairs of UID and count that compare easily. A refusal and an
    // empty pick both come out as an empty list, so the tests check a refusal on the optional
    // itself.
    static std::vector<std::pair<int64_t, int>> Picked(const std::optional<ItemList>& stacks) {
        std::vector<std::pair<int64_t, int>> picked;
        for (const Shared<ItemData>& item : stacks.value_or(ItemList{}))
            picked.emplace_back(item->itemUID, item->itemCount);
        return picked;
    }

    Shared<PlayerData> player = AddLocalPlayer();
    int64_t lastUID_ = 0;
};

TEST_F(RuneMaterials, OnlyTheCountedStacksAreSpentAndNothingWhenTheyFallShort) {
    Stack(9, false, true);  // locked
    Stack(3);
    Stack(9, true);  // worn
    Stack(4);
    EXPECT_EQ(player->GetItemTotalCount(kRuneStone), 7);
    // Five are needed: stack 2 gives all of its 3 and stack 4 gives 2 of its 4. Stacks 1 and 3 are
    // passed over as locked and worn.
    EXPECT_EQ(Picked(UIRune::MaterialStacks(*player, kRuneStone, 5)),
              (std::vector<std::pair<int64_t, int>>{{2, 3}, {4, 2}}));
    // The four stacks hold 25 stones together but just 7 of them count, so a need of 8 is refused
    // as a whole instead of giving a part.
    EXPECT_FALSE(UIRune::MaterialStacks(*player, kRuneStone, 8)) << "the locked and worn stones do not count";
}

TEST_F(RuneMaterials, ANeedSpreadOverMoreStacksThanARequestHoldsSendsNothing) {
    // The loop runs up to and including the limit, which makes one single-stone stack more than a
    // request holds.
    for (size_t stack = 0; stack <= UIRune::kMaxMaterialStacks; ++stack) Stack(1);
    EXPECT_EQ(Picked(UIRune::MaterialStacks(*player, kRuneStone, UIRune::kMaxMaterialStacks)).size(),
              UIRune::kMaxMaterialStacks);
    // There are enough stones for this need, but they lie in one stack too many, so the refusal
    // comes from the limit on stacks and not from a shortage.
    EXPECT_FALSE(UIRune::MaterialStacks(*player, kRuneStone, UIRune::kMaxMaterialStacks + 1));
}

using RuneTypePage = ScreenTest;

// The earth rune at level 4 sums the first type to 4: its bonus of level 3 is unlocked, that of level 6 not.
TEST_F(RuneTypePage, ItListsTheTypesBonusesBrightOnceTheSummedLevelReachesThemAndPutsOutTheGlowsMeanwhile) {
    auto rune = MakeShared<RuneData>();
    rune->SetIndex(1);
    rune->level = 4;
    player->AddRune(rune);
    menu->OpenMenu(UI_TYPE::UIRUNE);
    Step(2);
    const Ref<UIRune> screen = UIRune::instance;
    ASSERT_TRUE(screen);
    const Ref<Node> glow = screen->iconList.front()->runeEffectList.front();
    EXPECT_TRUE(glow->ActiveSelf()) << "levels 4 to 6 light the first glow";

    Tap("TypeInfo");
    const Ref<UIRune_TypeInfoPage> page = screen->infopage;
    ASSERT_TRUE(page->GetNode().ActiveSelf());
    std::vector<std::string> shown;
    // The list can keep rows that are switched off, so just the active ones are compared.
    for (const Ref<UIRune_TypeOptionListItem>& item : page->itemlist) {
        if (item->GetNode().ActiveSelf()) shown.push_back(item->descLabel->Text());
    }
    // The colour code tells the two states apart: a summed level of 4 reaches 3 but not 6.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"[FFC000]LV 3 : 최대 HP 3% 증가[-]", "[D8D7DC]LV 6 : 최대 HP 6% 증가[-]"}));
    EXPECT_FALSE(glow->ActiveSelf()) << "the page covers the runes";

    TapAt({620, 40});
    Step();
    EXPECT_FALSE(page->GetNode().ActiveSelf()) << "a tap beside the page, on its shade, puts it away";
    EXPECT_TRUE(glow->ActiveSelf()) << "and they light up again after it";
}

// An owned rune lights the line that leads to it, shows its level and its row's description; one never raised stands
// in grey without a level or its plate; a type whose material has no item row shows no material picture.
TEST_F(RuneTypePage, TheTreeLightsTheLinesOfOwnedRunesAndTheDetailShowsTheDescription) {
    auto rune = MakeShared<RuneData>();
    rune->SetIndex(2);
    rune->level = 2;
    player->AddRune(rune);
    // Changes the loaded table in place, so that the first type asks for an item without a row. It
    // has to come before the menu opens, as the screen reads the table.
    for (const auto& row : GetTable<TXGameTable::XML_GameData_Table>()->RuneLevels()) {
        if (row.rune_type == 1) const_cast<TXGameTable::XML_GameData_rune_info&>(row).item_index_for_levelup = 99999;
    }
    menu->OpenMenu(UI_TYPE::UIRUNE);
    Step(2);
    ASSERT_TRUE(UIRune::instance);
    const auto& icons = UIRune::instance->iconList;
    ASSERT_EQ(icons.size(), 12u) << "three runes of each type";
    // The icons stand in rune order from place 0, so the owned rune 2 is icons[1], and icons[3]
    // belongs to a rune that the player does not have.
    EXPECT_TRUE(icons[1]->LineEffectList.front()->ActiveSelf());
    EXPECT_FALSE(icons[3]->LineEffectList.front()->ActiveSelf()) << "a rune never raised";
    EXPECT_EQ(icons[1]->levelLabel->Text(), "2");
    EXPECT_FALSE(icons[1]->icon->IsGrey());
    // An icon without a level holds a single space, not an empty text, and the comparison is
    // exact.
    EXPECT_EQ(icons[3]->levelLabel->Text(), " ");
    EXPECT_TRUE(icons[3]->icon->IsGrey());
    EXPECT_TRUE(icons[1]->levelPlate->ActiveSelf());
    EXPECT_FALSE(icons[3]->levelPlate->ActiveSelf()) << "no empty plate under a rune without a level";

    // The three flags stand for the panel of the level held, the arrow, and the panel of the next
    // level, in that order.
    const auto panels = [] {
        const UIRune& rune = *UIRune::instance;
        return std::vector<bool>{rune.frontInfoPanel->ActiveSelf(), rune.levelArrow->ActiveSelf(),
                                 rune.nextInfoPanel->ActiveSelf()};
    };
    // A lone panel has the room of both: its text is larger, over the rune's crest.
    const auto crests = [] {
        std::vector<bool> shown;
        for (const Ref<Sprite>& crest : UIRune::instance->infoCrests) shown.push_back(crest->GetNode().ActiveSelf());
        return shown;
    };
    Tap("Rune2");
    EXPECT_EQ(UIRune::instance->info_descLabel->Text(), "최대 HP 10% 증가");
    EXPECT_EQ(panels(), std::vector<bool>({true, true, true})) << "the level held, and the next";
    EXPECT_EQ(crests(), std::vector<bool>({false, false}));
    // Taken while both panels show, as the measure for the larger text of a lone panel and for the
    // return to the smaller one.
    const float pairSize = UIRune::instance->next_infoLabel->FontSize();
    Tap("Rune1");
    EXPECT_EQ(UIRune::instance->info_descLabel->Text(), "방어력 5% 증가") << "the first level's, unowned";
    EXPECT_EQ(panels(), std::vector<bool>({false, false, true})) << "no empty panel for a level not held";
    EXPECT_EQ(crests(), std::vector<bool>({true, true}));
    EXPECT_EQ(UIRune::instance->infoCrests.back()->SpriteName(), UIRune::instance->info_runeicon->SpriteName());
    EXPECT_GT(UIRune::instance->next_infoLabel->FontSize(), pairSize);
    Tap("Rune2");
    EXPECT_EQ(UIRune::instance->next_infoLabel->FontSize(), pairSize) << "back to the pair's size";
    // This follows from the missing item row set up above; a sprite name of one space means that
    // no picture is shown.
    EXPECT_EQ(UIRune::instance->curTypeNeedItemIcon->SpriteName(), " ");

    // The material held and the effects button stand beside the sigil, inside its box, not over its arc.
    Node& page = UIRune::instance->GetNode();
    const Rect sigil = page.FindInTree("Sigil")->Get<Widget>()->WorldRect();
    const Rect box = page.FindInTree("Sigil")->Parent()->Get<Widget>()->WorldRect();
    for (const char* name : {"Held", "TypeInfo"}) {
        const Rect rect = page.FindInTree(name)->Get<Widget>()->WorldRect();
        EXPECT_FALSE(rect.Overlaps(sigil)) << name;
        // The intersection equals the widget's own rectangle just when the widget lies wholly
        // inside the box; any part sticking out would be cut off and make them differ.
        EXPECT_EQ(box.Intersection(rect), rect) << name;
    }
}

// A hero with the stones and the gold for the earth rune's first level, on the rune screen.
class RuneBoxes : public ScreenTest {
protected:
    // The stones go into the item list and the gold into the money list, both before the menu
    // opens, so that the raise can be paid for when the screen is first filled.
    RuneBoxes() {
        auto stones = MakeShared<ItemData>(kRuneStone);
        stones->itemUID = 1;
        stones->itemCount = 9;
        player->itemList.Add(stones->itemUID, stones);
        auto gold = MakeShared<ItemData>(IMT_GOLD);
        gold->itemCount = 100000;
        player->MoneyList.push_back(gold);
        menu->OpenMenu(UI_TYPE::UIRUNE);
        Step(2);
    }

    // The gap between two widgets one above the other.
    static float GapBetween(const Widget& upper, const Widget& lower) {
        // World y grows upwards, so this is the bottom of the upper widget less the top of the
        // lower one; it turns negative when they overlap.
        return upper.WorldRect().min.y - lower.WorldRect().max.y;
    }
};

// The check before a raise and its result: what lies behind them takes no tap until they are answered.
TEST_F(RuneBoxes, TheBoxesOverThePageKeepItFromTheTaps) {
    const Ref<UIRune> screen = UIRune::instance;
    ASSERT_TRUE(screen);
    struct Case {
        const char* box;
        std::function<void()> open;
        const char* answer;
        Ref<Node> shown;
    };
    // The openers are stored, not run, so each box opens in its own turn of the loop, after the
    // one before it has been answered.
    const Case cases[] = {
        {"the check", [this] { Tap("LevelUp"); }, "취소", screen->enchantCheck_Popup},
        {"the result", [&] { screen->OpenEnchantResult(1, 1, 0); }, "ResultOK", screen->enchantResult_Popup},
    };
    for (const Case& test : cases) {
        test.open();
        Wait(0.5);
        ASSERT_TRUE(test.shown->ActiveSelf()) << test.box;
        // The box's own button has to be reachable first; otherwise the checks below would also
        // pass if no tap got through anywhere.
        EXPECT_TRUE(CanReach(test.answer)) << test.box;
        for (const char* behind : {"TypeInfo", "LevelUp", "Rune2", "우라노스의 룬"}) {
            EXPECT_FALSE(CanReach(behind)) << behind << " under " << test.box;
        }
        Tap(test.answer);
        Step(2);
        EXPECT_FALSE(test.shown->ActiveSelf()) << test.box;
    }
}

// The check's level row stands even: the arrow keeps the row's gap to the level before it and to the one after it.
TEST_F(RuneBoxes, TheChecksLevelsStandAGapEitherSideOfTheArrow) {
    const Ref<UIRune> screen = UIRune::instance;
    ASSERT_TRUE(screen);
    Tap("LevelUp");
    Wait(0.5);
    ASSERT_TRUE(screen->enchantCheck_Popup->ActiveSelf());
    const Rect front = screen->enchantCheck_frontLevel->WorldRect();
    const Rect next = screen->enchantCheck_nextLevel->WorldRect();
    const Rect arrow = screen->enchantCheck_frontLevel->GetNode().Parent()->Find("Sprite")->Get<Widget>()->WorldRect();
    // A label without width would make the gap measured from it meaningless, so the first level
    // has to take up some room.
    EXPECT_GE(front.Size().x, 10);
    // Both gaps run from a right edge to the next left edge: a level ending at 100 and an arrow
    // from 112 to 140 put the next level at 152.
    EXPECT_NEAR(arrow.min.x - front.max.x, 12, 1);
    EXPECT_NEAR(next.min.x - arrow.max.x, 12, 1);
}

// The lines a result leaves hidden take no room: the level row stands a gap above the first line shown.
TEST_F(RuneBoxes, TheResultClosesUpAroundTheLinesItShows) {
    const Ref<UIRune> screen = UIRune::instance;
    ASSERT_TRUE(screen);
    // The row is the parent of the level label, and its rectangle is measured because the lines
    // below are spaced from the row.
    const Widget& levels = *screen->enchantResult_frontLevel->GetNode().Parent()->Get<Widget>();
    const Widget& button = *screen->enchantResult_Popup->FindInTree("ResultOK")->Get<Widget>();
    constexpr float kGap = 16;  // the box's gap between its lines
    struct Case {
        const char* result;
        int level;
        int check;
        Ref<Label> firstLine;
        Ref<Label> lastLine;
    };
    // The last number is 1 for a success and 0 for a failure. A failure shows a single line, so it
    // is both first and last; a success at level 1 has no earlier level to describe, while level 2
    // shows both descriptions.
    const Case cases[] = {
        {"a failure at the first level", 1, 0, screen->enchantResult_failDesc, screen->enchantResult_failDesc},
        {"a first level reached", 1, 1, screen->enchantResult_nextDesc, screen->enchantResult_nextDesc},
        {"a second level reached", 2, 1, screen->enchantResult_frontDesc, screen->enchantResult_nextDesc},
        {"a failure at the second level", 2, 0, screen->enchantResult_failDesc, screen->enchantResult_failDesc},
    };
    for (const Case& test : cases) {
        screen->OpenEnchantResult(1, test.level, test.check);
        Wait(0.5);
        EXPECT_NEAR(GapBetween(levels, *test.firstLine), kGap, 1) << test.result;
        EXPECT_NEAR(GapBetween(*test.lastLine, button), kGap, 1) << test.result;
        // The same screen serves all the cases, so the box is closed before the next result opens.
        screen->closeResult();
    }
}

using RuneTypeGlows = WorldTest;

// Runs the glow refresh on bare nodes, two names and two lines, without opening the screen.
TEST_F(RuneTypeGlows, EachTenLevelsLightOneNameMoreAndTheLineOfTheirTier) {
    std::vector<Ref<Node>> names;
    std::vector<Ref<Node>> lines;
    for (int i = 0; i < 2; ++i) {
        names.push_back(Node::Create("Name"));
        lines.push_back(Node::Create("Line"));
    }
    // Writes one digit for each node in list order, so "01" means that the second alone is lit.
    const auto lit = [](const std::vector<Ref<Node>>& effects) {
        std::string shown;
        for (const Ref<Node>& effect : effects) shown += effect->ActiveSelf() ? '1' : '0';
        return shown;
    };
    struct Case {
        int level;
        std::string names;
        std::string lines;
    };
    // The names add up while the lines replace each other: 10 lights one of each, and 25, with two
    // full tens, lights both names but just the second line. Level 40 has four tens for two nodes
    // and has to stop at the last. The nodes carry over between cases, so the first line also has
    // to be put out again.
    for (const Case& test : {Case{9, "00", "00"}, Case{10, "10", "10"}, Case{25, "11", "01"}, Case{40, "11", "01"}}) {
        UIRune::RefreshRuneUIEffect(test.level, names, lines);
        EXPECT_EQ(lit(names), test.names) << test.level;
        EXPECT_EQ(lit(lines), test.lines) << test.level;
    }
}

}  // namespace
}  // namespace halcyra::test
