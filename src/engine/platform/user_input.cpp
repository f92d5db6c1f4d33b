/*
 * Gathers input events into the state that one frame sees. Posted events wait in a queue until
 * `BeginFrame`, which runs as a system of the Input phase, drops what lasted one frame and applies
 * the queue from its front. An `Apply` that returns false ends this: its event and those behind it
 * stay for the next frame, so their order is kept.
 */
#include "engine/platform/user_input.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/engine.h"

namespace halcyra {
namespace {

constexpr int kFirstOfAll = -100;

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> kNames[] = {
        {"SPACE", Key::Space},   {"ESCAPE", Key::Escape}, {"ENTER", Key::Enter}, {"BACKSPACE", Key::Backspace},
        {"DELETE", Key::Delete}, {"LEFT", Key::Left},     {"RIGHT", Key::Right}, {"UP", Key::Up},
        {"DOWN", Key::Down},     {"HOME", Key::Home},     {"END", Key::End},     {"PAGEUP", Key::PageUp},
        {"TAB", Key::Tab},
    };
    std::string capitals(name);
    std::ranges::transform(capitals, capitals.begin(), [](unsigned char letter) { return std::toupper(letter); });
    // Characters lie below 256, where the named keys start, so the two kinds never collide.
    if (capitals.size() == 1 && std::isalnum(static_cast<unsigned char>(capitals[0]))) {
        return Key{capitals[0]};
    }
    for (const auto& [known, key] : kNames) {
        if (known == capitals) {
            return key;
        }
    }
    return std::nullopt;
}

UserInput::UserInput() {
    Engine::Current().AddSystem(Phase::Input, "Input", [this] { BeginFrame(); }, kFirstOfAll);
}

void UserInput::BeginFrame() {
    // Ended touches go before the queue is read, so that a new touch may take the same id.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Resting;
        touch.delta = {0, 0};
    }
    pressed_.clear();
    edits_.clear();
    wheel_ = 0;
    look_ = {0, 0};
    // With a key's down and up both queued, this frame applies the down and stops at the up, which
    // the next frame takes once `pressed_` is empty.
    while (!queue_.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue_.front())) {
        queue_.pop_front();
    }
}

glm::vec2 UserInput::SteeringAxes() const {
    const auto either = [this](Key arrow, char letter) { return IsHeld(arrow) || IsHeld(Key{letter}) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and D with the right arrow still gives 1.
    return {either(Key::Right, 'D') - either(Key::Left, 'A'), either(Key::Up, 'W') - either(Key::Down, 'S')};
}

void UserInput::SetTyping(bool isTyping) {
    isTyping_ = isTyping;
    // A key held while typing starts or stops must not go on steering. Its later release then
    // erases nothing.
    held_.clear();
}

bool UserInput::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch == touches_.end()) {
        if (event.phase == TouchPhase::Began) {
            touches_.push_back({event.id, TouchPhase::Began, event.position, event.position, {0, 0}});
        }
    } else if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
        // The touch began or ended in this very frame, and another change would hide that.
        return false;
    } else {
        // Moves add up: from 10 to 14 to 20 gives 4 + 6 = 10. This needs the old position, so it
        // comes first.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    }
    pointer_ = event.position;
    hasMouse_ = event.id == Touch::kMouse;
    return true;
}

bool UserInput::Apply(const WheelEvent& event) {
    wheel_ += event.steps;
    return true;
}

bool UserInput::Apply(const LookEvent& event) {
    look_ += event.pixels;
    return true;
}

bool UserInput::Apply(const KeyEvent& event) {
    if (!event.isDown) {
        if (WasPressed(event.key)) {
            return false;
        }
        held_.erase(event.key);
        return true;
    }
    edits_.push_back(event);
    const bool reachesGame = !isTyping_ || event.key == Key::Escape;
    // A repeat finds the key in `held_` already, so it shows in `edits_` but is not a new press.
    if (reachesGame && held_.insert(event.key).second) {
        pressed_.insert(event.key);
    }
    return true;
}

bool UserInput::Apply(const TextEvent& event) {
    edits_.push_back(event);
    return true;
}

}  // namespace halcyra
