/*
 * Finds widgets in the interface's paint list and posts input events at their places, stepping the
 * game so that it handles them. For a tap, FindAll or the given node supplies candidates, ReachFor
 * looks for a place on each that can be tapped, FirstInReach picks one, and TapFirstInReach
 * repeats this until the place is at rest or time runs out. The paint list runs from back to
 * front, and both the search order and the checks for covering widgets depend on that. Loops that
 * wait must call Step, or a stepped clock would stand still.
 */
#include "support/core/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "base/error.h"
#include "base/files.h"
#include "engine/platform/window.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"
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
    // The entry that paints over a widget's children counts as empty, so searches and text lists
    // do not meet the widget twice.
    return item.widget && !item.isAfterChildren ? item.widget->WorldRect().Intersection(item.state.clip) : Rect{};
}

std::string TextOf(const PaintItem& item) {
    auto* label = dynamic_cast<Label*>(item.widget);
    return label && !ShownPart(item).Empty() ? std::string(Trim(label->PlainText())) : "";
}

// How much of a quadrilateral's colour shows at a window pixel inside its bounds.
float CoverageAt(const Painter::Batch& batch, size_t quad, Vec2 pixel) {
    const Painter::Vertex* corners = &batch.vertices[4 * quad];
    // The quadrilateral is tested as two triangles that share the diagonal from corner 0 to corner
    // 2.
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const Vec2 side1 = corners[b].position - corners[a].position;
        const Vec2 side2 = corners[c].position - corners[a].position;
        const float area = side1.x * side2.y - side1.y * side2.x;
        // A triangle without area covers nothing, and would cause a division by zero below.
        if (area == 0) continue;
        const Vec2 offset = pixel - corners[a].position;
        // `u` and `v` are the weights of corners b and c, and corner a has the rest. With a (0,0),
        // b (10,0) and c (10,10), the area term is 100, and pixel (6,2) gives u = 0.4 and v = 0.2.
        // A negative weight, or a sum above 1, means the pixel is outside.
        const float u = (offset.x * side2.y - offset.y * side2.x) / area;
        const float v = (side1.x * offset.y - side1.y * offset.x) / area;
        if (u < 0 || v < 0 || u + v > 1) continue;
        const auto blend = [&](auto field) {
            return (1 - u - v) * corners[a].*field + u * corners[b].*field + v * corners[c].*field;
        };
        const Vec2 uv = blend(&Painter::Vertex::uv);
        const float alpha = blend(&Painter::Vertex::color).a;
        // Without texels to look at, the vertex alpha alone decides.
        if (!batch.texture || batch.texture->GetImage().pixels.empty()) return alpha;
        const Image& texels = batch.texture->GetImage();
        // A uv of exactly 1 would land one past the last texel: with a width of 64 it gives 64,
        // which is clamped to 63.
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(texels.width)), 0, texels.width - 1);
        const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(texels.height)), 0, texels.height - 1);
        return alpha * static_cast<float>(texels.At(x, y).a) / 255;
    }
    return 0;
}

// Whether the items after `below`, up to and including `top`, draw anything that shows over a place.
bool IsDrawnOver(std::span<const PaintItem> items, size_t below, size_t top, Vec2 place) {
    // Each quadrilateral is judged by itself: one that covers the place with alpha 0.04 counts as
    // unseen, one with 0.06 as showing.
    constexpr float kUnseen = 0.05f;
    // Uses the mapping of Canvas::ToPixels, so that the painted batches can be compared with
    // `pixel` below.
    Painter painter(Compose(Vec3(Canvas::ToPixels({0, 0}), 0), kNoRotation, Vec3(Canvas::Scale())));
    for (size_t i = below + 1; i <= top; ++i) {
        const PaintItem& item = items[i];
        painter.SetState(item.state);
        painter.SetTransform(item.component->GetNode().WorldMatrix());
        item.isAfterChildren ? item.widget->PaintOver(painter) : item.paintable->Paint(painter);
    }
    const Vec2 pixel = Canvas::ToPixels(place);
    for (const Painter::Batch& batch : painter.Batches()) {
        if (!batch.clip.Contains(pixel)) continue;
        for (size_t quad = 0; quad < batch.quadBounds.size(); ++quad) {
            if (batch.quadBounds[quad].Contains(pixel) && CoverageAt(batch, quad, pixel) > kUnseen) return true;
        }
    }
    return false;
}

// Where to tap a node, or why that cannot be done. A bare area that takes touches and is laid over the node, with
// nothing that shows drawn over it, stands in for it (as a guide's lit frame over a control does): the node is in
// sight there, and a player taps it, though the area takes the touch.
struct Reach {
    Vec2 place;
    std::string obstacle;
    bool isThroughStandIn = false;
};

Reach ReachFor(const Node& node) {
    const std::vector<PaintItem> items = Interface::instance->PaintList();
    // Takes the rearmost shown widget at or below the node, so a node without a widget of its own
    // can be tapped through its descendants.
    const auto target = std::ranges::find_if(
        items, [&](const PaintItem& item) { return !ShownPart(item).Empty() && item.widget->GetNode().IsUnder(node); });
    if (target == items.end()) return {.obstacle = "it is not on the screen"};
    const Vec2 place = ShownPart(*target).Center();
    const Ref<Widget> hit = Interface::instance->WidgetAt(place);
    if (!hit) return {.obstacle = "nothing there takes touches"};
    const auto top = std::ranges::find_if(
        items, [&](const PaintItem& item) { return item.widget == hit.Get() && !item.isAfterChildren; });
    // A hit that is painted no later than the target does not cover it: a label that takes no
    // touches is tapped through the button behind it. A hit inside the node is the node's own
    // part.
    if (top <= target || hit->GetNode().IsUnder(node)) return {place};
    // The area's own parts are drawn after it.
    const auto last =
        std::find_if(std::make_reverse_iterator(items.end()), std::make_reverse_iterator(top),
                     [&](const PaintItem& item) { return item.component->GetNode().IsUnder(hit->GetNode()); });
    const auto index = [&](auto item) { return static_cast<size_t>(item - items.begin()); };
    // base() points one past the item found, hence the - 1. Everything painted after the target up
    // to that item is checked, including items that do not belong to the area.
    if (IsDrawnOver(items, index(target), index(last.base() - 1), place)) {
        return {.obstacle = "it is covered by " + hit->GetNode().Path()};
    }
    return {.place = place, .isThroughStandIn = true};
}

// The first of the nodes, from the front to the back, that a tap reaches itself, or else the first that a stand-in
// over it takes for it; with neither, the obstacle of the first.
std::pair<Ref<Node>, Reach> FirstInReach(const std::vector<Ref<Node>>& nodes) {
    std::optional<std::pair<Ref<Node>, Reach>> throughStandIn;
    std::string obstacle;
    for (const Ref<Node>& node : nodes) {
        Reach reach = ReachFor(*node);
        if (!reach.obstacle.empty()) {
            if (obstacle.empty()) obstacle = std::move(reach.obstacle);
        } else if (!reach.isThroughStandIn) {
            return {node, std::move(reach)};
        } else if (!throughStandIn) {
            throughStandIn.emplace(node, std::move(reach));
        }
    }
    if (throughStandIn) return std::move(*throughStandIn);
    // For an empty list the obstacle stays empty too, by which TapFirstInReach knows that nothing
    // matched.
    return {nullptr, {.obstacle = std::move(obstacle)}};
}

// Appends one line for the node and then its children, indented by two more spaces a level. An
// inactive node leaves out its whole subtree.
void Describe(const Node& node, int depth, std::string& lines) {
    if (!node.ActiveSelf()) return;
    lines += std::string(2 * depth, ' ') + node.Name();
    for (const Component* component : node.Components()) lines += " <" + component->Description().Name() + ">";
    if (const Ref<Widget> widget = node.Get<Widget>()) {
        const Vec2 corner = Canvas::ToPixels(widget->WorldRect().At({0, 1}));
        const Vec2 size = widget->WorldRect().Size() * Canvas::Scale();
        // Window pixels count upwards from the bottom, but the places written here count down from
        // the top: a corner at y 700 in a window 720 high is written as 20.
        lines += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", corner.x, Window::instance->Size().y - corner.y, size.x,
                             size.y);
    }
    if (const Ref<Sprite> sprite = node.Get<Sprite>()) lines += " " + sprite->SpriteName();
    // Line breaks are written as \n, since each node must stay on one line.
    if (const Ref<Label> label = node.Get<Label>()) lines += " \"" + ReplaceAll(label->PlainText(), "\n", "\\n") + '"';
    lines += '\n';
    for (const Node* child : node.Children()) Describe(*child, depth + 1, lines);
}

}  // namespace

void Player::Wait(double seconds) {
    // Ending half a frame early keeps rounding errors in the clock from adding a frame. With a
    // stepped clock, 0.2 s ends at 11.5 frames and so takes 12 steps. A time of zero or less takes
    // none.
    const double end = Time::Real() + seconds - kFrameSeconds / 2;
    while (Time::Real() < end) Step();
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds) {
    // The condition is checked before the first step, so one that already holds costs no frame.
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
    // The search is repeated on each try, so a node that appears or is replaced during the wait is
    // still found.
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
    // The search starts at the parent, so tapping a list does not scroll that list itself.
    const Ref<ScrollView> list = parent ? parent->GetInParents<ScrollView>() : nullptr;
    if (!list || !list->Shown()) return;
    const auto isInReach = [&] { return ReachFor(node).obstacle.empty(); };
    const Vec2 middle = list->WorldRect().Center();
    // Each direction gets up to 20 turns. Once the row is in reach, the second pass ends before
    // its first turn. If neither pass finds it, nothing is thrown here, and the tap that follows
    // reports the obstacle.
    for (const float steps : {-kWheelSteps, kWheelSteps}) {
        for (int turn = 0; turn < kWheelTurns && !isInReach(); ++turn) {
            TurnWheel(middle, steps);
            // Lets the list move on before the row's reach is judged again.
            Wait(kWheelSettleSeconds);
        }
    }
}

void Player::TapAt(Vec2 place) {
    // MoveFinger runs a frame after each event, so press and release fall into different frames.
    MoveFinger(Touch::kMouse, TouchPhase::Began, place);
    MoveFinger(Touch::kMouse, TouchPhase::Ended, place);
    Step();
}

void Player::Drag(Vec2 from, Vec2 to) {
    MoveFinger(Touch::kMouse, TouchPhase::Began, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The cast avoids integer division, which would leave the finger at `from` until the last
        // frame. Frame 3 of 12 is a quarter of the way, and frame 12 is `to` itself.
        MoveFinger(Touch::kMouse, TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    MoveFinger(Touch::kMouse, TouchPhase::Ended, to);
    Step();
}

void Player::TurnWheel(Vec2 place, float steps) {
    // A wheel event has no place of its own. The move is posted before any step, so both reach the
    // same frame with the pointer at `place`.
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
    // The step above already held the key for one frame. With a stepped clock, 0.5 s is that frame
    // and 29 more. For Press the remaining time is negative, so the key is down for just one
    // frame.
    Wait(seconds - kFrameSeconds);
    UserInput::instance->Post(KeyEvent{key, false});
    Step();
}

std::optional<Vec2> Player::PlaceToTap(std::string_view what) const {
    const auto [node, reach] = FirstInReach(FindAll(what));
    return node ? std::optional(reach.place) : std::nullopt;
}

Ref<Node> Player::Find(std::string_view what) const {
    const std::vector<Ref<Node>> found = FindAll(what);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> Player::Texts() const {
    std::vector<std::string> texts;
    for (const PaintItem& item : Interface::instance->PaintList()) texts.push_back(TextOf(item));
    // TextOf gives "" for whatever is not a label or is not in sight.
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
    // Drawing is on for one step and then goes back to its earlier setting, so a caller that
    // already had it on keeps it.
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

// The three lists are never mixed: a whole text beats a path, and a path beats a piece of text.
// For "Play", a label "Play" hides both a node "Menu/Play" and a label "Play again".
std::vector<Ref<Node>> Player::FindAll(std::string_view what) const {
    std::vector<Ref<Node>> byText;
    std::vector<Ref<Node>> byPiece;
    std::vector<Ref<Node>> byPath;
    // The slash makes the match begin at a whole name: "YES_Btn" finds "Popup/YES_Btn" but not
    // "Popup/BIG_YES_Btn".
    const std::string ending = "/" + std::string(what);
    std::vector<PaintItem> items = Interface::instance->PaintList();
    // From here on the frontmost item comes first, which Find and FirstInReach rely on.
    std::ranges::reverse(items);
    for (const PaintItem& item : items) {
        if (ShownPart(item).Empty()) continue;
        const std::string text = TextOf(item);
        if (Contains(text, what)) (text == what ? byText : byPiece).emplace_back(item.widget->GetNode());
        // Nodes without a widget are found through the widgets below them.
        Ref<Node> node = item.widget->GetNode();
        do {
            const bool matches = ending.ends_with(node->Name()) && ("/" + node->Path()).ends_with(ending);
            // Several widgets can lie below the same bare node. It is kept once, at the place of
            // its frontmost widget.
            if (matches && std::ranges::count(byPath, node) == 0) byPath.push_back(node);
            node = node->Parent();
        } while (node && !node->Get<Widget>());
    }
    return !byText.empty() ? byText : !byPath.empty() ? byPath : byPiece;
}

void Player::TapFirstInReach(const std::function<std::vector<Ref<Node>>()>& candidates, std::string_view what) {
    // The loop has no condition of its own: it ends with a tap or with an error.
    for (const double end = Time::Real() + kReachSeconds;; Step()) {
        const auto [node, reach] = FirstInReach(candidates());
        std::string obstacle = reach.obstacle;
        if (node) {
            // What is still moving would slip from under the finger.
            Step();
            // The place is worked out again one frame later, and a shift of less than one unit
            // counts as rest. A button that slides 5 units a frame is tried again until it stops,
            // or is tapped anyway once the second is over.
            const bool isAtRest = Distance(Vec3(ReachFor(*node).place, 0), Vec3(reach.place, 0)) < 1;
            if (isAtRest || Time::Real() > end) return TapAt(reach.place);
        }
        // With nothing in reach, the tries go on for two frames beyond the second.
        if (Time::Real() > end + 2 * kFrameSeconds) {
            if (obstacle.empty()) obstacle = "the screen shows only: " + Join(Texts(), " | ");
            throw Error(fmt::format("cannot tap \"{}\": {}", what, obstacle));
        }
    }
}

// Joins the character rectangles in the label's own space, and transforms only the result to the
// screen.
Rect InkOf(Label& label) {
    Rect ink = label.CharacterRect(0);
    for (int i = 1; i < label.CharacterCount(); ++i) ink = ink.Union(label.CharacterRect(i));
    return ink.Transformed(label.GetNode().WorldMatrix());
}

}  // namespace halcyra::test
