// What the player did during this frame: touches, the mouse, keys and typed text.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/global.h"

namespace halcyra {

// A letter or a digit is its capital character, as in `Key{'W'}`.
enum class Key : int {
    Space = ' ',
    Escape = 256,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    Tab
};

// Takes a letter, a digit or the name of a member of `Key`, in any case.
std::optional<Key> KeyNamed(std::string_view name);

enum class TouchPhase { Began, Moved, Resting, Ended };

// A finger, or the mouse while its first button is down. Places are window pixels from the bottom left corner.
struct Touch {
    static constexpr int kMouse = -1;

    int id = kMouse;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
    glm::vec2 start{0};
    glm::vec2 delta{0};  // Since the last frame.
};

struct TouchEvent {
    int id = Touch::kMouse;
    TouchPhase phase = TouchPhase::Began;  // The mouse also moves while it is up.
    glm::vec2 position{0};
};
struct WheelEvent {
    float steps = 0;  // Positive away from the player.
};
struct LookEvent {
    glm::vec2 pixels{0};
};
struct KeyEvent {
    Key key = Key::Escape;
    bool isDown = true;
};
struct TextEvent {
    std::string text;
    bool isComposing = false;  // An unfinished syllable, which replaces the previous unfinished one.
};
using InputEvent = std::variant<TouchEvent, WheelEvent, LookEvent, KeyEvent, TextEvent>;

class UserInput {
public:
    static constexpr Global<UserInput> instance{};

    UserInput();

    // The window and tests feed events here; they show from the next frame on.
    void Post(InputEvent event) { queue_.push_back(std::move(event)); }

    // Oldest first. An ended touch is listed for one last frame.
    const std::vector<Touch>& Touches() const { return touches_; }
    // Where the mouse is or a finger was last.
    glm::vec2 PointerPosition() const { return pointer_; }
    bool HasMouse() const { return hasMouse_; }
    float Wheel() const { return wheel_; }
    // How far the mouse moved with its second button down, in pixels with y up.
    glm::vec2 LookDrag() const { return look_; }

    bool WasPressed(Key key) const { return pressed_.contains(key); }
    bool IsHeld(Key key) const { return held_.contains(key); }
    // The arrow keys and W, A, S, D; each axis is -1, 0 or 1.
    glm::vec2 SteeringAxes() const;

    // While a text field has the keyboard, keys other than Escape reach only `Edits`.
    void SetTyping(bool isTyping);
    bool IsTyping() const { return isTyping_; }
    // This frame's key presses, repeats included, and texts, in their order.
    const std::vector<InputEvent>& Edits() const { return edits_; }

private:
    // A touch or key that goes down and up between two frames is spread over two, so that nobody misses it.
    void BeginFrame();
    // False when the event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const LookEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);

    std::deque<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> edits_;
    std::set<Key> pressed_;
    std::set<Key> held_;
    glm::vec2 pointer_{0};
    glm::vec2 look_{0};
    float wheel_ = 0;
    bool hasMouse_ = false;
    bool isTyping_ = false;
};

}  // namespace halcyra
