// The wardrobe's store tab as costumes are tried on: the row on the figure, and the box of its stats.
#include "ui/screens/items/ui_costume.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/items/pages/item_sheet.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/screens/items/ui_store_item.h"

namespace halcyra::test {
namespace {

constexpr int kOneStat = 501;
constexpr int kTwoStats = 526;

class Wardrobe : public ScreenTest {
protected:
    Wardrobe() {
        menu->OpenMenu(UI_TYPE::COSTUME);
        Step(2);
        Tap("코스튬 상점");
        Step();
    }

    // The names of the goods whose rows are framed.
    static std::vector<std::string> Framed() {
        std::vector<std::string> names;
        for (const Ref<UIStoreItem>& row : UICostume::instance->GetNode().GetAllInTree<UIStoreItem>()) {
            if (row->IsPicked()) names.push_back(row->goods_data->name);
        }
        return names;
    }
};

TEST_F(Wardrobe, TheRowOnTheFigureIsFramedUntilTheFigureWearsItsOwnLookAgain) {
    EXPECT_THAT(Framed(), testing::IsEmpty());
    Tap("설원 의상");
    EXPECT_THAT(Framed(), testing::ElementsAre("팔라딘 설원 의상"));
    const Rect rim = Find("Picked")->Get<Widget>()->WorldRect();
    const Rect name = Find("설원 의상")->Get<Widget>()->WorldRect();
    EXPECT_EQ(rim.Intersection(name), name) << "the rim is round the row that was tapped";
    Tap("사막 의상");
    EXPECT_THAT(Framed(), testing::ElementsAre("팔라딘 사막 의상")) << "one row at a time";

    Tap("되돌리기");
    EXPECT_THAT(Framed(), testing::IsEmpty());

    Tap("사막 의상");
    Tap("옷장");
    Tap("코스튬 상점");
    EXPECT_THAT(Framed(), testing::IsEmpty()) << "the wardrobe tab dressed the figure again";
}

// The picked row's gold rim runs along the row's own edge, so that its contents keep the margin of every other row
// inside it; a rim drawn within the row had run into the end of the price.
TEST_F(Wardrobe, ThePickedRowsRimRunsAlongItsEdge) {
    Tap("축제 의상");
    Ref<UIStoreItem> picked;
    for (const Ref<UIStoreItem>& row : UICostume::instance->GetNode().GetAllInTree<UIStoreItem>()) {
        if (row->IsPicked()) picked = row;
    }
    ASSERT_TRUE(picked);
    const Rect plate = picked->GetNode().Get<Widget>()->WorldRect();
    const Image frame = DrawnFrame();
    const float unit = Canvas::ToPixels(Vec2(1, 0)).x - Canvas::ToPixels(Vec2(0)).x;
    const auto isGold = [&](Vec2 place) {
        const glm::ivec2 pixel(Canvas::ToPixels(place));
        const Pixel drawn = frame.At(pixel.x, frame.height - 1 - pixel.y);
        return drawn.r >= 140 && drawn.r - drawn.b >= 50;
    };
    struct Side {
        const char* name;
        Vec2 edge;  // the middle of a side, or a quarter along the top and the foot, clear of the cart
        Vec2 inwards;
    };
    const Side sides[] = {
        {"left", {plate.min.x, plate.Center().y}, {1, 0}},
        {"right", {plate.max.x, plate.Center().y}, {-1, 0}},
        {"top", {plate.At({0.25f, 1}).x, plate.max.y}, {0, -1}},
        {"foot", {plate.At({0.25f, 0}).x, plate.min.y}, {0, 1}},
    };
    for (const Side& side : sides) {
        // From just outside the edge inwards, to where the first run of gold ends.
        std::optional<float> inner;
        for (float depth = -3; depth < 30; depth += 1 / unit) {
            const bool gold = isGold(side.edge + side.inwards * depth);
            if (gold) inner = depth;
            if (!gold && inner) break;
        }
        ASSERT_TRUE(inner) << side.name << ": the rim shows";
        EXPECT_LE(*inner, 2) << side.name;
    }
}

// The box holds the costume's lines and no empty ones, and keeps its foot in the corner of the fitting room.
TEST_F(Wardrobe, TheStatBoxStandsAtTheHeightOfItsLines) {
    struct Case {
        const char* goods;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"설원 의상", {"최대MP"}},
        {"사막 의상", {"물리방어력", "최대HP"}},
        {"설원 의상", {"최대MP"}},
    };
    std::optional<float> foot;
    for (const Case& c : cases) {
        Tap(c.goods);
        Step();
        const Ref<Widget> box = Find("Stats")->Get<Widget>();
        std::vector<std::string> shown;
        Rect lines{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Ref<Label>& line : box->GetNode().GetAllInTree<Label>()) {
            if (!line->GetNode().Active() || line->GetNode().Parent() != &box->GetNode()) continue;
            shown.push_back(line->Text());
            if (line->Text().empty()) continue;
            const Rect rect = line->WorldRect();
            lines = {glm::min(lines.min, rect.min), glm::max(lines.max, rect.max)};
        }
        EXPECT_EQ(shown, c.lines) << c.goods;
        const Rect rect = box->WorldRect();
        EXPECT_EQ(rect.Intersection(lines), lines) << c.goods;
        EXPECT_LE(rect.Size().y - lines.Size().y, 16) << c.goods << ": no room for lines it does not have";
        if (foot) EXPECT_EQ(rect.min.y, *foot) << c.goods;
        foot = rect.min.y;
    }
}

// The wardrobe tab over costumes in the bag.
class OwnedCostumes : public ScreenTest {
protected:
    Shared<ItemData> Give(int index) {
        const auto item = MakeShared<ItemData>(index);
        item->itemUID = index;
        item->SetInventory(IT_BASE);
        player->itemList.Set(item->itemUID, item);
        return item;
    }

    void Pick(const Shared<ItemData>& costume) {
        for (const Ref<UIInventoryItem>& slot : UICostume::instance->GetNode().GetAllInTree<UIInventoryItem>()) {
            if (slot->data == costume) Tap(slot->GetNode());
        }
        Step();
    }
};

// A costume's explanation follows its last line of stats, however many it has, and the page ends under it with its
// buttons, keeping its top.
TEST_F(OwnedCostumes, TheExplanationFollowsTheStatsAndThePageEndsUnderIt) {
    const auto oneLine = Give(kOneStat);
    const auto twoLines = Give(kTwoStats);
    menu->OpenMenu(UI_TYPE::COSTUME);
    Step(2);
    std::optional<float> gap;
    std::optional<float> top;
    for (const auto& [costume, stats] : {std::pair{oneLine, 1}, std::pair{twoLines, 2}, std::pair{oneLine, 1}}) {
        Pick(costume);
        const Ref<Node> page = UICostume::instance->GetNode().FindInTree("ItemPage");
        ASSERT_TRUE(page && page->Active());
        const Ref<Label> explanation = Find(costume->item_explain)->Get<Label>();
        const Ref<Label> lastStat = Find(StatName(costume->mainStats[stats - 1]))->Get<Label>();
        const float space = lastStat->WorldRect().min.y - explanation->WorldRect().max.y;
        EXPECT_GT(space, 0) << costume->item_name;
        if (gap) EXPECT_NEAR(space, *gap, 0.5f) << costume->item_name << ": the same gap under one line as under two";
        gap = space;
        const float textFoot = explanation->WorldRect().max.y - explanation->TextSize().y;
        const Rect buttons = page->FindInTree("Buttons")->Get<Widget>()->WorldRect();
        EXPECT_GT(textFoot, buttons.max.y) << costume->item_name << ": clear of the buttons";
        EXPECT_LT(textFoot - buttons.max.y, 40) << costume->item_name << ": no bare band above them";
        const float pageTop = page->Get<Widget>()->WorldRect().max.y;
        if (top) EXPECT_FLOAT_EQ(pageTop, *top) << costume->item_name;
        top = pageTop;
    }
}

}  // namespace
}  // namespace halcyra::test
