// A count written across a gold bar reads on the bright fill: its white strokes stand in a dark band, as they do over
// the dark track of an empty bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/format.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/screen_test.h"

namespace halcyra::test {
namespace {

class GaugeCountTest : public ScreenTest {
protected:
    struct Ink {
        int bright = 0;  // the letters' white
        int dark = 0;    // the band round them
    };

    // What the count of each gold bar of the layout is drawn with, the bars filled to the end: the pixels that the
    // count turns white, and those that it turns dark, on the bar.
    std::vector<Ink> CountsOnFullBars(const Ref<Node>& layout) {
        Step(2);
        std::vector<std::pair<Ref<Label>, Rect>> counts;
        for (const Ref<Sprite>& fill : layout->GetAllInTree<Sprite>(Node::Search::All)) {
            if (fill->SpriteName() != "bar_gold") continue;
            fill->SetFillAmount(1);
            for (const Ref<Label>& label : fill->GetNode().Parent()->GetAllInTree<Label>())
                counts.emplace_back(label, fill->WorldRect());
        }
        const auto drawnWith = [&](std::string_view text) {
            for (const auto& [count, bar] : counts) count->SetText(text);
            return DrawnFrame();
        };
        const Image bare = drawnWith("");
        const Image written = drawnWith("3 / 3");
        std::vector<Ink> inks;
        for (const auto& [count, bar] : counts) {
            const glm::ivec2 low(Canvas::ToPixels(bar.min));
            const glm::ivec2 high(Canvas::ToPixels(bar.max));
            Ink ink;
            for (int y = low.y; y < high.y; ++y) {
                for (int x = low.x; x < high.x; ++x) {
                    const int row = written.height - 1 - y;
                    const Pixel before = bare.At(x, row);
                    const Pixel after = written.At(x, row);
                    if (before == after) continue;
                    if (std::min({after.r, after.g, after.b}) >= 200) ++ink.bright;
                    if (std::max({after.r, after.g, after.b}) < 100) ++ink.dark;
                }
            }
            inks.push_back(ink);
        }
        return inks;
    }
};

TEST_F(GaugeCountTest, ACountOnAFullGoldBarStandsInADarkBand) {
    const struct {
        const char* what;
        const char* xml;  // a row template, or the theme's gauge
    } layouts[] = {
        {"mission row", R"(<Include path="UI/UIItem/UIQuestSubItem"/>)"},
        {"hunting row", R"(<Include path="UI/UIItem/UIQuestHuntListItem"/>)"},
        {"achievement row", R"(<Include path="UI/UIItem/UIAchieveListItem"/>)"},
        {"gauge", R"(<Gauge text="0" width="400"/>)"},
    };
    for (const auto& layout : layouts) {
        const Ref<Node> shown = Spawn(Format(R"(<Box size="fill">{0}</Box>)", layout.xml), menu->GetNode());
        const std::vector<Ink> inks = CountsOnFullBars(shown);
        ASSERT_FALSE(inks.empty()) << layout.what;
        for (const Ink& ink : inks) {
            EXPECT_GT(ink.bright, 20) << layout.what;
            // The usual outline, at these sizes a single pixel, leaves about one and a half dark pixels for a white
            // one, and the digits fade into the gold; the heavier band leaves well over three.
            EXPECT_GE(ink.dark, 3 * ink.bright)
                << layout.what << ": " << ink.dark << " dark, " << ink.bright << " white";
        }
        shown->DestroyNow();
    }
}

}  // namespace
}  // namespace halcyra::test
