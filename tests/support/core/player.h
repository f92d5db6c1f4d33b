// Looks at the interface and works it as a player does: through injected input and real hit testing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/user_input.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace halcyra {
class Label;
}

namespace halcyra::test {

// Where a label's characters are drawn, on the screen; a label may be wider than its text.
Rect InkOf(Label& label);

// `what` is a visible text, the end of a shown node's path ("Popup/YES_Btn"), or else a piece of a visible text.
// Places are in layout units. Whatever cannot be done throws an Error that says why.
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kPatience = 60;

    virtual ~Player() = default;

    virtual void Step(int frames = 1) = 0;
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds = kPatience);
    void WaitFor(std::string_view what, double seconds = kPatience);

    // Waits up to a second for it to come within reach, as at the end of an opening tween.
    void Tap(std::string_view what);
    void Tap(const char* what) { Tap(std::string_view(what)); }
    // A node in a list is scrolled to first.
    void Tap(const Ref<Node>& node);
    void TapAt(Vec2 place);
    void Drag(Vec2 from, Vec2 to);
    void TurnWheel(Vec2 place, float steps);
    // One event of one touch, and one frame.
    void MoveFinger(int id, TouchPhase phase, Vec2 place);

    // Into the field that has the keyboard.
    void Type(std::string_view text);
    void Press(Key key) { Hold(key, 0); }
    void Hold(Key key, double seconds);
    void Back() { Press(Key::Escape); }

    bool Sees(std::string_view what) const { return !FindAll(what).empty(); }
    // Whether a finger could tap it now: shown, and not covered by something that takes the touch.
    bool CanReach(std::string_view what) const { return PlaceToTap(what).has_value(); }
    // Where a finger would tap it now; empty when that cannot be done.
    std::optional<Vec2> PlaceToTap(std::string_view what) const;
    // The topmost match; empty when there is none.
    Ref<Node> Find(std::string_view what) const;
    // From the back to the front, without their markup.
    std::vector<std::string> Texts() const;
    // The shown nodes of all canvases, one a line, with their places in a screenshot.
    std::string Tree() const;

    // Draws one frame and reads it back as the window shows it, opaque.
    Image DrawnFrame();
    // Draws one frame and saves it as a PNG file.
    void Shot(const std::filesystem::path& file);

private:
    static constexpr float kWheelSteps = 2;
    static constexpr int kWheelTurns = 20;
    static constexpr double kWheelSettleSeconds = 0.2;

    void ScrollIntoReach(const Node& node);
    // From the front to the back.
    std::vector<Ref<Node>> FindAll(std::string_view what) const;
    void TapFirstInReach(const std::function<std::vector<Ref<Node>>()>& candidates, std::string_view what);
};

}  // namespace halcyra::test
