/*
 * Runs one SDL window with an OpenGL ES context, passes its events to `UserInput` and paces the
 * frames. `Open` builds both into `native_`, and the methods that need a window do nothing before
 * that. `size_` is in pixels with y up for positions, while SDL counts mouse places in window
 * units from the top, so places are scaled by `Density` and flipped on their way in and out.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "base/error.h"
#include "engine/platform/user_input.h"

namespace halcyra {
namespace {

constexpr glm::ivec2 kSmallestSize(640, 360);
constexpr int kDepthBits = 24;

// Call it right after the step that failed, as a later SDL call may replace the error text.
[[noreturn]] void Fail(const std::string& step) {
    throw Error("cannot " + step + ": " + SDL_GetError());
}

// Letters go by their place on the keyboard, so that steering works under any layout.
std::optional<Key> Translate(SDL_Scancode code) {
    // SDL's own names for these two keys are not among those `KeyNamed` takes.
    if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) {
        return Key::Enter;
    }
    return code == SDL_SCANCODE_AC_BACK ? Key::Escape : KeyNamed(SDL_GetScancodeName(code));
}

void PostKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    // Ctrl+V becomes the pasted text instead of a key press, so the game does not see V go down.
    if (isDown && event.keysym.scancode == SDL_SCANCODE_V && (event.keysym.mod & KMOD_CTRL) != 0) {
        // SDL allocates this text, and it has to go back through `SDL_free`.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        UserInput::instance->Post(TextEvent{pasted ? pasted.get() : ""});
    } else if (const std::optional<Key> key = Translate(event.keysym.scancode)) {
        UserInput::instance->Post(KeyEvent{*key, isDown});
    }
}

void PostFinger(const SDL_TouchFingerEvent& event, glm::vec2 size) {
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL gives finger places as shares of the window from its top left corner: y 0.25 in a height
    // of 720 becomes 0.75 * 720 = 540.
    UserInput::instance->Post(
        TouchEvent{static_cast<int>(event.fingerId), phase, size * glm::vec2(event.x, 1 - event.y)});
}

}  // namespace

// Owns the window and its context, and deletes the context first. `Open` keeps it in a local
// pointer until all is made, so a failure halfway cleans up here.
struct Window::Native {
    ~Native() {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }

    SDL_Window* CreateWindow(const char* title, glm::ivec2 size) const {
        SDL_Window* created = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (created == nullptr) {
            Fail("open a window");
        }
        return created;
    }

    // Pixels for each of the system's window units, which differ on dense screens.
    float Density() const {
        int units = 0;
        int pixels = 0;
        SDL_GetWindowSize(window, &units, nullptr);
        SDL_GL_GetDrawableSize(window, &pixels, nullptr);
        // 2560 pixels over 1280 units give 2. The lower limit of 1 avoids a division by zero.
        return static_cast<float>(pixels) / static_cast<float>(std::max(units, 1));
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Mode mode = Mode::OnScreen;
};

Window::Window() = default;
Window::~Window() = default;

void Window::Open(const std::string& title, Mode mode) {
    if (IsOpen()) {
        return;
    }
    if (mode == Mode::Offscreen) {
        // SDL picks its video driver when the video system starts, so this must come before that.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Interrupt signals keep their usual effect instead of becoming quit events, which
        // `PollEvents` does not read offscreen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise a finger would arrive twice, as itself and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The video system and the GL driver stay loaded until the process ends: the next window would load them again,
    // and leak checks could no longer name the driver's own allocations.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 &&
        (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0)) {
        Fail("start the video system");
    }
    auto native = std::make_unique<Native>();
    native->mode = mode;
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    native->window = native->CreateWindow(title.c_str(), size_);
    native->context = SDL_GL_CreateContext(native->window);
    if (native->context == nullptr) {
        Fail("create an OpenGL ES 3 context");
    }
    SDL_SetWindowMinimumSize(native->window, kSmallestSize.x, kSmallestSize.y);
    // The system may grant another size, and a dense screen has more pixels than units.
    SDL_GL_GetDrawableSize(native->window, &size_.x, &size_.y);
    // Only now does `IsOpen` turn true; a failure above leaves the window closed.
    native_ = std::move(native);
}

bool Window::ShowFailure(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

void Window::ResizeWithinDesktop(glm::ivec2 size) {
    constexpr float kLargestShare = 0.9f;
    SDL_Rect desktop;
    if (!IsOpen() || native_->mode != Mode::OnScreen) return;
    const int display = SDL_GetWindowDisplayIndex(native_->window);
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return;

    // The tighter side decides, and 1 keeps small sizes from growing. On a 1920 by 1080 desktop,
    // 1000 by 2000 may fill 1728 by 972, so the factor is 972 / 2000 = 0.486.
    const glm::vec2 fit = glm::vec2(desktop.w, desktop.h) * kLargestShare / glm::vec2(size);
    Resize(glm::vec2(size) * std::min({fit.x, fit.y, 1.0f}));
    SDL_SetWindowPosition(native_->window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void Window::Resize(glm::ivec2 size) {
    if (size == size_) {
        return;
    }
    // Before the window is open this is all that happens, and `Open` creates it with this size.
    size_ = size;
    if (!IsOpen()) {
        return;
    }
    if (native_->mode == Mode::OnScreen) {
        SDL_SetWindowSize(native_->window, size.x, size.y);
        return;
    }
    // An offscreen surface keeps the size it was made with.
    SDL_Window* replacement = native_->CreateWindow("", size);
    // The context moves to the new window before the old one goes, so textures and buffers
    // survive.
    SDL_GL_MakeCurrent(replacement, native_->context);
    SDL_DestroyWindow(std::exchange(native_->window, replacement));
}

void Window::PollEvents() {
    if (!IsOpen() || native_->mode == Mode::Offscreen) {
        return;
    }
    UserInput& input = *UserInput::instance;
    // With text entry left on, a Korean input method would swallow the steering keys.
    if (input.IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    const auto postMouse = [&](TouchPhase phase, int x, int y) {
        // At density 2 and a height of 1440 pixels, a mouse y of 100 units becomes 1440 - 200 =
        // 1240.
        const glm::vec2 pixel = glm::vec2(x, y) * native_->Density();
        input.Post(TouchEvent{Touch::kMouse, phase, {pixel.x, static_cast<float>(size_.y) - pixel.y}});
    };
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            // Only a flag; the window stays open until its owner acts on it.
            case SDL_QUIT: wasClosed_ = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
                    postMouse(isDown ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                // Sent with the button up as well: `UserInput` then moves the pointer without
                // starting a touch.
                postMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
                if ((event.motion.state & SDL_BUTTON_RMASK) != 0) {
                    input.Post(LookEvent{glm::vec2(event.motion.xrel, -event.motion.yrel) * native_->Density()});
                }
                break;
            case SDL_MOUSEWHEEL: input.Post(WheelEvent{event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: PostFinger(event.tfinger, size_); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: PostKey(event.key); break;
            case SDL_TEXTINPUT: input.Post(TextEvent{event.text.text}); break;
            case SDL_TEXTEDITING: input.Post(TextEvent{event.edit.text, true}); break;
            default: break;
        }
    }
    // Picks up a resize by the player. The places above were still flipped with the size from
    // before.
    SDL_GL_GetDrawableSize(native_->window, &size_.x, &size_.y);
}

void Window::SetTextCursor(glm::vec2 position) {
    if (IsOpen()) {
        // The reverse of `postMouse`: flips y first, then turns pixels into units.
        const glm::ivec2 place = glm::vec2(position.x, static_cast<float>(size_.y) - position.y) / native_->Density();
        SDL_Rect cursor{place.x, place.y, 1, 1};
        SDL_SetTextInputRect(&cursor);
    }
}

void Window::Present() {
    if (IsOpen()) {
        SDL_GL_SwapWindow(native_->window);
    }
}

void Window::WaitForNextFrame() {
    if (frameCap_ > 0) {
        std::this_thread::sleep_until(nextFrame_);
        const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameCap_;
        // Counting from the deadline, not from the waking, keeps oversleeping from adding up: at a
        // cap of 50, a deadline of 100 ms is followed by 120 ms even when the thread woke at 101.
        // After a slow frame that ends at 150 ms the next deadline is 150, so lost time is not
        // made up by a burst of frames.
        nextFrame_ = std::max(nextFrame_ + frame, std::chrono::steady_clock::now());
    }
}

}  // namespace halcyra
