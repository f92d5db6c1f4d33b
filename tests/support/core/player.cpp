#include "support/core/player.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "engine/platform/window.h"
#include "engine/render/render_target.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace halcyra::test {
namespace {

constexpr double kReachSeconds = 1;
constexpr int kDragFrames = 12;

// The part of a widget that is inside the window and its clipping panels.
Rect ShownPart(const PaintItem& item) {
    return item.widget && !item.isAfterChildren ? item.widget->WorldRect().Intersection(item.state.clip) : Rect{};
}

std::string TextOf(const PaintItem& item) {
    auto* label = dynamic_cast<Label*>(item.widget);
    return label && !ShownPart(item).Empty() ? std::string(Trim(label->PlainText())) : "";
}

// Where to tap a node, or why that cannot be done.
struct Reach {
    Vec2 place;
    std::string obstacle;
};

Reach ReachFor(const Node& node) {
    const std::vector<PaintItem> items = Interface::instance->PaintList();
    const auto target = std::ranges::find_if(
        items, [&](const PaintItem& item) { return !ShownPart(item).Empty() && item.widget->GetNode().IsUnder(node); });
    if (target == items.end()) return {.obstacle = "it is not on the screen"};
    const Vec2 place = ShownPart(*target).Center();
    const Ref<Widget> hit = Interface::instance->WidgetAt(place);
    if (!hit) return {.obstacle = "nothing there takes touches"};
    const bool liesAbove = std::ranges::find(items, hit.Get(), &PaintItem::widget) > target;
    if (liesAbove && !hit->GetNode().IsUnder(node)) return {.obstacle = "it is covered by " + hit->GetNode().Path()};
    return {place};
}

void Describe(const Node& node, int depth, std::string& lines) {
    if (!node.ActiveSelf()) return;
    lines += std::string(2 * depth, ' ') + node.Name();
    for (const Component* component : node.Components()) lines += " <" + component->Description().Name() + ">";
    if (const Ref<Widget> widget = node.Get<Widget>()) {
        const Vec2 corner = Canvas::ToPixels(widget->WorldRect().At({0, 1}));
        const Vec2 size = widget->WorldRect().Size() * Canvas::Scale();
        lines += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", corner.x, Window::instance->Size().y - corner.y, size.x,
                             size.y);
    }
    if (const Ref<Sprite> sprite = node.Get<Sprite>()) lines += " " + sprite->SpriteName();
    if (const Ref<Label> label = node.Get<Label>()) lines += " \"" + ReplaceAll(label->PlainText(), "\n", "\\n") + '"';
    lines += '\n';
    for (const Node* child : node.Children()) Describe(*child, depth + 1, lines);
}

}  // namespace

void Player::Wait(double seconds) {
    const double end = Time::Real() + seconds - kFrameSeconds / 2;
    while (Time::Real() < end) Step();
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds) {
    for (const double end = Time::Real() + seconds; !condition(); Step()) {
        if (Time::Real() > end) {
            throw Error(
                fmt::format("waited {} s for {}; the screen shows: {}", seconds, awaited, Join(Texts(), " | ")));
        }
    }
}

void Player::WaitFor(std::string_view what, double seconds) {
    WaitUntil([&] { return Sees(what); }, fmt::format("\"{}\"", what), seconds);
}

void Player::Tap(std::string_view what) {
    TapFirstInReach([&] { return FindAll(what); }, what);
}

void Player::Tap(const Ref<Node>& node) {
    if (node) ScrollIntoReach(*node);
    TapFirstInReach([&] { return std::vector<Ref<Node>>(node ? 1 : 0, node); }, node->Path());
}

// As a player looks for a row that lies beyond its list's window: the wheel turns over the list, on towards the end and
// then back towards the start, until the row can be tapped.
void Player::ScrollIntoReach(const Node& node) {
    const Ref<Node> parent = node.Parent();
    const Ref<ScrollView> list = parent ? parent->GetInParents<ScrollView>() : nullptr;
    if (!list || !list->Shown()) return;
    const auto isInReach = [&] { return ReachFor(node).obstacle.empty(); };
    const Vec2 middle = list->WorldRect().Center();
    for (const float steps : {-kWheelSteps, kWheelSteps}) {
        for (int turn = 0; turn < kWheelTurns && !isInReach(); ++turn) {
            TurnWheel(middle, steps);
            Wait(kWheelSettleSeconds);
        }
    }
}

void Player::TapAt(Vec2 place) {
    MoveFinger(Touch::kMouse, TouchPhase::Began, place);
    MoveFinger(Touch::kMouse, TouchPhase::Ended, place);
    Step();
}

void Player::Drag(Vec2 from, Vec2 to) {
    MoveFinger(Touch::kMouse, TouchPhase::Began, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        MoveFinger(Touch::kMouse, TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    MoveFinger(Touch::kMouse, TouchPhase::Ended, to);
    Step();
}

void Player::TurnWheel(Vec2 place, float steps) {
    UserInput::instance->Post(WheelEvent{steps});
    MoveFinger(Touch::kMouse, TouchPhase::Moved, place);
}

void Player::MoveFinger(int id, TouchPhase phase, Vec2 place) {
    UserInput::instance->Post(TouchEvent{id, phase, Canvas::ToPixels(place)});
    Step();
}

void Player::Type(std::string_view text) {
    if (!Interface::instance->Focused()) throw Error("no text field has the keyboard");
    UserInput::instance->Post(TextEvent{std::string(text)});
    Step();
}

void Player::Hold(Key key, double seconds) {
    UserInput::instance->Post(KeyEvent{key, true});
    Step();
    Wait(seconds - kFrameSeconds);
    UserInput::instance->Post(KeyEvent{key, false});
    Step();
}

std::optional<Vec2> Player::PlaceToTap(std::string_view what) const {
    for (const Ref<Node>& node : FindAll(what)) {
        if (const Reach reach = ReachFor(*node); reach.obstacle.empty()) return reach.place;
    }
    return std::nullopt;
}

Ref<Node> Player::Find(std::string_view what) const {
    const std::vector<Ref<Node>> found = FindAll(what);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> Player::Texts() const {
    std::vector<std::string> texts;
    for (const PaintItem& item : Interface::instance->PaintList()) texts.push_back(TextOf(item));
    std::erase(texts, "");
    return texts;
}

std::string Player::Tree() const {
    std::string lines;
    for (const Ref<Canvas>& canvas : Scenes::FindComponents<Canvas>()) Describe(canvas->GetNode(), 0, lines);
    return lines;
}

Image Player::DrawnFrame() {
    Window::instance->Open("", Window::Mode::Offscreen);
    Engine& engine = Engine::Current();
    const bool wasDrawing = engine.Drawing();
    engine.SetDrawing(true);
    Step();
    engine.SetDrawing(wasDrawing);

    RenderTarget::ActivateWindow(Window::instance->Size());
    Image picture = RenderTarget::ReadActive(Window::instance->Size());
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Player::Shot(const std::filesystem::path& file) {
    WriteTextFile(std::filesystem::absolute(file), EncodePng(DrawnFrame()));
}

std::vector<Ref<Node>> Player::FindAll(std::string_view what) const {
    std::vector<Ref<Node>> byText;
    std::vector<Ref<Node>> byPiece;
    std::vector<Ref<Node>> byPath;
    const std::string ending = "/" + std::string(what);
    std::vector<PaintItem> items = Interface::instance->PaintList();
    std::ranges::reverse(items);
    for (const PaintItem& item : items) {
        if (ShownPart(item).Empty()) continue;
        const std::string text = TextOf(item);
        if (Contains(text, what)) (text == what ? byText : byPiece).emplace_back(item.widget->GetNode());
        // Nodes without a widget are found through the widgets below them.
        Ref<Node> node = item.widget->GetNode();
        do {
            const bool matches = ending.ends_with(node->Name()) && ("/" + node->Path()).ends_with(ending);
            if (matches && std::ranges::count(byPath, node) == 0) byPath.push_back(node);
            node = node->Parent();
        } while (node && !node->Get<Widget>());
    }
    return !byText.empty() ? byText : !byPath.empty() ? byPath : byPiece;
}

void Player::TapFirstInReach(const std::function<std::vector<Ref<Node>>()>& candidates, std::string_view what) {
    for (const double end = Time::Real() + kReachSeconds;; Step()) {
        std::string obstacle;
        for (const Ref<Node>& node : candidates()) {
            const Reach reach = ReachFor(*node);
            if (!reach.obstacle.empty()) {
                if (obstacle.empty()) obstacle = reach.obstacle;
                continue;
            }
            // What is still moving would slip from under the finger.
            Step();
            const bool isAtRest = node && Distance(Vec3(ReachFor(*node).place, 0), Vec3(reach.place, 0)) < 1;
            if (isAtRest || Time::Real() > end) return TapAt(reach.place);
            break;
        }
        if (Time::Real() > end + 2 * kFrameSeconds) {
            if (obstacle.empty()) obstacle = "the screen shows only: " + Join(Texts(), " | ");
            throw Error(fmt::format("cannot tap \"{}\": {}", what, obstacle));
        }
    }
}

Rect InkOf(Label& label) {
    Rect ink = label.CharacterRect(0);
    for (int i = 1; i < label.CharacterCount(); ++i) ink = ink.Union(label.CharacterRect(i));
    return ink.Transformed(label.GetNode().WorldMatrix());
}

}  // namespace halcyra::test
