// The item popup's sheet: the divider and the options follow the last line of stats that the item has.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "data/tables/item_table.h"
#include "data/util/attributes.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/items/ui_item_popup_info.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

using ItemPopupInfoTest = ScreenTest;

TEST_F(ItemPopupInfoTest, TheDividerFollowsTheLastStatLineWithTheSameGapHoweverManyStatsTheItemHas) {
    UseTable<XML_Item_Table>(R"(
        <item index="1" name="세 줄 창" main_type="ic_Weapon" grade="2" main_01="a_physical_dmg" value_01="50"
              main_02="a_magic_dmg" value_02="25" main_03="a_max_hp" value_03="300"/>
        <item index="2" name="두 줄 창" main_type="ic_Weapon" grade="2" main_01="a_physical_dmg" value_01="50"
              main_02="a_magic_dmg" value_02="25"/>
        <item index="3" name="한 줄 창" main_type="ic_Weapon" grade="2" main_01="a_physical_dmg" value_01="50"/>)");
    const auto name = [](std::string_view key) {
        return CommonUtil::GetAttributeText(CommonUtil::GetAttributeTextIndex(key));
    };
    struct Case {
        int index;
        std::string lastStat;
    };
    std::optional<float> gap;
    for (const Case& c : {Case{1, name("a_max_hp")}, Case{2, name("a_magic_dmg")}, Case{3, name("a_physical_dmg")}}) {
        const auto popup = menu->Open<UIItemPopupInfo>(UI_TYPE::ITEMPOPUPINFO);
        ASSERT_TRUE(popup);
        popup->SetInfo(c.index);
        Step(2);
        const Ref<Node> line = Find(c.lastStat)->Parent();
        const Ref<Node> below = popup->GetNode().FindInTree("BelowStats");
        ASSERT_TRUE(line && below && !below->Children().empty()) << c.index;
        const Rect divider = below->Children().front()->Get<Widget>()->WorldRect();
        const float space = line->Get<Widget>()->WorldRect().min.y - divider.max.y;
        EXPECT_GE(space, 0) << c.index << ": the divider keeps below the stats";
        if (gap) EXPECT_NEAR(space, *gap, 0.5f) << c.index;
        gap = space;
        popup->GetNode().DestroyNow();
        Step();
    }
}

// The window ends under the lowest fact at its own inset: an owned weapon of one stat line has a window two lines
// shorter than one of three, and neither cuts a line.
TEST_F(ItemPopupInfoTest, TheWindowEndsUnderItsLowestFact) {
    UseTable<XML_Item_Table>(R"(
        <item index="1" name="세 줄 창" main_type="ic_Weapon" grade="2" main_01="a_physical_dmg" value_01="50"
              main_02="a_magic_dmg" value_02="25" main_03="a_max_hp" value_03="300"/>
        <item index="3" name="한 줄 창" main_type="ic_Weapon" grade="2" main_01="a_physical_dmg" value_01="50"/>)");
    // As far from the foot as the facts stand from the sides.
    constexpr float kInset = 26;
    constexpr float kStatLine = 28;
    std::vector<float> heights;
    for (const int index : {1, 3}) {
        const auto popup = menu->Open<UIItemPopupInfo>(UI_TYPE::ITEMPOPUPINFO);
        ASSERT_TRUE(popup);
        const auto item = MakeShared<ItemData>(index);
        item->itemUID = index;  // owned, so that no note of options still to come stands in the window
        popup->SetInfo(item);
        Step(30);
        const Ref<Node> window = popup->GetNode().FindInTree("Popup");
        ASSERT_TRUE(window);
        const Rect frame = window->Get<Widget>()->WorldRect();
        float lowest = frame.max.y;
        for (const Ref<Label>& label : window->GetAllInTree<Label>()) {
            if (!label->GetNode().Active() || label->Text().empty()) continue;
            lowest = std::min(lowest, label->WorldRect().min.y);
        }
        const Rect facts = window->Find("Widget")->Get<Widget>()->WorldRect();
        EXPECT_NEAR(facts.min.x - frame.min.x, kInset, 1) << index;
        EXPECT_NEAR(frame.max.x - facts.max.x, kInset, 1) << index;
        // A label sits a little inside the line that holds it.
        EXPECT_GE(lowest - frame.min.y, kInset) << index;
        EXPECT_LE(lowest - frame.min.y, kInset + 4) << index;
        heights.push_back(frame.Size().y);
        popup->GetNode().DestroyNow();
        Step();
    }
    EXPECT_NEAR(heights[0] - heights[1], 2 * kStatLine, 1);
}

}  // namespace
}  // namespace halcyra::test
