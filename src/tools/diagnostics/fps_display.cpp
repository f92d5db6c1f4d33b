#include "tools/diagnostics/fps_display.h"

#include <fmt/format.h>

#include "engine/platform/window.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace halcyra {
namespace {

// Each frame moves the reading this share of the way to the frame's own time.
constexpr float kSmoothing = 0.1f;
constexpr int kFontPercent = 5;
constexpr int kHeightPercent = 2;
constexpr Color kTextColor{0, 0, 0.5f, 1};

}  // namespace

HALCYRA_COMPONENT(FPSDisplay);

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.Field("deltaTime", &FPSDisplay::deltaTime);
}

std::string FPSDisplay::Reading(float frameSeconds) {
    return fmt::format("{:.1f} ms ({:.0f} fps)", frameSeconds * 1000, 1 / frameSeconds);
}

int FPSDisplay::FontSize(int screenHeight) {
    return screenHeight * kFontPercent / 100;
}

glm::ivec2 FPSDisplay::LabelSize(glm::ivec2 screen) {
    return {screen.x, screen.y * kHeightPercent / 100};
}

void FPSDisplay::Update() {
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
    const Ref<Label> label = GetNode().GetInTree<Label>();
    if (!label) return;
    const glm::ivec2 screen = Window::instance->Size();
    const float scale = Canvas::Scale();
    // The strip is the node's own widget, and lower than the text; the label below it is as large as its text, which
    // stands out of the strip below rather than being shrunk into it.
    if (const Ref<Widget> strip = GetNode().Get<Widget>(); strip && strip != label) {
        strip->SetSize(Vec2(LabelSize(screen)) / scale);
    }
    label->SetFontSize(static_cast<float>(FontSize(screen.y)) / scale);
    label->SetColor(kTextColor);
    label->SetText(Reading(deltaTime));
}

}  // namespace halcyra
