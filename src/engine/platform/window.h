// The game's window and its drawing context. Until it is opened it is only a size, and nothing is drawn.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/global.h"

namespace halcyra {

class Window {
public:
    static constexpr Global<Window> instance{};

    enum class Mode { OnScreen, Offscreen };

    Window();
    ~Window();

    // Throws an Error when the system offers no OpenGL ES 3.
    void Open(const std::string& title, Mode mode);
    // A box of the system's own, which needs no open window; false when the system has none to show.
    static bool ShowFailure(const std::string& title, const std::string& text);
    bool IsOpen() const { return native_ != nullptr; }

    // In pixels.
    glm::ivec2 Size() const { return size_; }
    void Resize(glm::ivec2 size);
    // The same, but shrunk to fit the desktop. A window that is not on a screen keeps its size.
    void ResizeWithinDesktop(glm::ivec2 size);

    // Hands the system's events to `UserInput`.
    void PollEvents();
    bool WasClosed() const { return wasClosed_; }
    // Tells the input method where to show its candidates.
    void SetTextCursor(glm::vec2 position);

    void Present();
    // 0 lifts the cap.
    void SetFrameCap(int framesPerSecond) { frameCap_ = framesPerSecond; }
    int FrameCap() const { return frameCap_; }
    // Sleeps for what is left of this frame under the cap.
    void WaitForNextFrame();

private:
    struct Native;

    std::unique_ptr<Native> native_;
    glm::ivec2 size_{1280, 720};
    int frameCap_ = 60;
    bool wasClosed_ = false;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace halcyra
