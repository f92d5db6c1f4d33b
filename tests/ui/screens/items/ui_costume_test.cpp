// The wardrobe's store tab as costumes are tried on: the row on the figure, and the box of its stats.
#include "ui/screens/items/ui_costume.h"

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/items/ui_store_item.h"

namespace halcyra::test {
namespace {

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

}  // namespace
}  // namespace halcyra::test
