// The HUD's boxes over the field hide what lies beneath them: the fight's numbers and the names over heads draw
// beneath the HUD, and through a see-through plate they read into the box's own text.
#include <algorithm>
#include <cstdlib>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/shell/ui_message_box_non_btn.h"

namespace halcyra::test {
namespace {

// What a box lets through of a white field beneath it, in steps of a colour channel: an eighth of the field at most,
// so that a number behind the box is no more than a faint shade in it.
constexpr int kMostLetThrough = 255 / 8;

class HudBoxesTest : public ScreenTest {
protected:
    HudBoxesTest() {
        hud = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"));
        // The field lies under all of the HUD, where the world and its numbers are drawn.
        field = Spawn(R"(<Sprite sprite="white" size="fill"/>)", hud);
        field->SetSiblingIndex(0);
        Step();
    }

    // The most that any pixel of the rect changes when the field beneath turns from white to black.
    int MostLetThrough(const Rect& rect) {
        Widget& fill = *field->Get<Widget>();
        fill.SetColor(Color(1, 1, 1, 1));
        const Image over = DrawnFrame();
        fill.SetColor(Color(0, 0, 0, 1));
        const Image bare = DrawnFrame();
        const glm::ivec2 low(Canvas::ToPixels(rect.min));
        const glm::ivec2 high(Canvas::ToPixels(rect.max));
        int most = 0;
        for (int y = low.y; y < high.y; ++y) {
            const int row = over.height - 1 - y;
            for (int x = low.x; x < high.x; ++x) {
                const Pixel a = over.At(x, row);
                const Pixel b = bare.At(x, row);
                for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(a[channel] - b[channel]));
            }
        }
        return most;
    }

    Ref<Node> hud;
    Ref<Node> field;
};

// The raid matching box stands at the top centre over the fight, where the numbers rise over a boss's head; the world
// boss's mark and the tower's wave count stand on the same plate. The toast and the mode clock (the guild raid's
// among them) stand on the banner, whose fading ends lie outside their texts.
TEST_F(HudBoxesTest, TheBoxesOverTheFieldHideWhatLiesBeneath) {
    const Ref<Node> modes = hud->FindInTree("Modes");
    ASSERT_TRUE(modes);
    const Ref<UIRaidSearchingBtn> matching = modes->GetInTree<UIRaidSearchingBtn>(Node::Search::All);
    ASSERT_TRUE(matching);
    matching->StartSearching(1);
    const Ref<Node> search = &matching->GetNode();
    const struct {
        const char* what;
        Ref<Node> node;
        Insets inside;
    } boxes[] = {
        {"matching box", search, {8, 8, 8, 8}},
        {"world boss mark", modes->FindInTree("WorldBoss"), {8, 8, 8, 8}},
        {"wave count", modes->FindInTree("DungeonInfo"), {8, 8, 8, 8}},
        {"mode clock", modes->FindInTree("Clock"), {70, 8, 70, 8}},
    };
    // Each is measured alone: the boxes of the modes overlap where they stand.
    for (const auto& box : boxes) box.node->SetActive(false);
    for (const auto& box : boxes) {
        box.node->SetActive(true);
        Wait(0.5);
        EXPECT_LE(MostLetThrough(box.node->Get<Widget>()->WorldRect().Inset(box.inside)), kMostLetThrough) << box.what;
        box.node->SetActive(false);
    }

    UIMessageBox_NonBtn::Open("레이드 매칭 중에는 할 수 없습니다.", 10);
    Wait(0.5);
    const auto toasts = Scenes::FindComponents<UIMessageBox_NonBtn>();
    ASSERT_FALSE(toasts.empty());
    const Ref<Node> toast = toasts.front()->GetNode().FindInTree("Popup");
    ASSERT_TRUE(toast);
    EXPECT_LE(MostLetThrough(toast->Get<Widget>()->WorldRect().Inset({160, 8, 160, 8})), kMostLetThrough) << "toast";
}

}  // namespace
}  // namespace halcyra::test
