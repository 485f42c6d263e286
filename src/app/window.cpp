/*
 * Runs the loop that drives the game: wait until a frame is due, pass on the input, step the app,
 * then draw and show the result. SDL's events are translated here into the game's own keys and
 * into pointers placed on its screen, so the rest of the loop deals with neither scancodes nor
 * window coordinates. The set of held keys lasts from frame to frame, and decides when a release
 * is reported.
 */
#include "app/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/app.h"
#include "engine/input/input.h"

namespace ember {
namespace {

// The mouse's pointer number. Those of fingers are masked to 0 or above, so the two cannot be
// confused.
constexpr int kMouse = -1;

// Scancodes stand for places on the keyboard, so W, A and D keep their places in other layouts.
// The parameter is an int because this also serves as the projection over `heldKeys`.
std::optional<Key> MeaningOf(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return Key::Right;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_SPACE: return Key::Jump;
        case SDL_SCANCODE_TAB:
        case SDL_SCANCODE_T: return Key::Swap;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        default: return std::nullopt;
    }
}

/// From shares of the window, counted from its top left.
Vec2 OnScreen(Vec2 share) { return Vec2{share.x, 1 - share.y} * Graphics::ScreenSize(); }

/// Holds the target frame rate, whatever the monitor's is.
class Pacer {
public:
    /// Sleeps until the next frame is due, and returns its length in seconds.
    double NextFrame() {
        // Worked out anew for each frame, so a changed target rate holds from the next one.
        const Seconds period(1.0 / Time::TargetFrameRate());
        std::this_thread::sleep_until(due + period);
        const Seconds lateness = Clock::now() - (due + period);
        // A little lateness is made up for in the next frame, so that steady frames all have the same length.
        const Seconds length = lateness < period / 2 ? period : period + lateness;
        // At 60 frames a second the period is 16.7 ms. After waking 3 ms late, `due` moves by 16.7
        // ms and the next sleep is 3 ms shorter. After waking 20 ms late, it moves by 36.7 ms to
        // the present, so that the missed frames are not run in a burst.
        due += length;
        // A stall (a load, a dragged window) must not swallow the animation that follows it.
        return std::min<double>(length.count(), Time::kMaxFrameTime);
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    // One period in the past, so the first frame comes without a wait and still has a full
    // period's length.
    std::chrono::time_point<Clock, Seconds> due = Clock::now() - Seconds(1.0 / Time::TargetFrameRate());
};

}  // namespace

Window::Window(const DisplayOptions& options) : display(options) {
    // Otherwise SDL would also make mouse events out of touches, and a finger would be reported
    // twice: as itself and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts in the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void Window::Run(App& app) {
    for (Pacer pacer;;) {
        const double seconds = pacer.NextFrame();
        if (!PassOnEvents()) return;
        // Asked for in each frame, since the window can change its size, and before the step, so
        // that stepping and drawing go by the same size.
        Graphics::SetScreenSize(display.PixelSize());
        app.Step(seconds);
        // Comes after the step, so that a setting changed in it already holds for this frame.
        display.SetVerticalSync(Time::IsVerticalSyncOn());
        display.Show(Graphics::Draw());
    }
}

bool Window::PassOnEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            PassOnKey(event.key);
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Releases that happen while another window has the focus do not arrive here, and the
            // keys would seem to be held on.
            heldKeys.clear();
            Input::ReleaseAll();
        } else {
            PassOnPointer(event);
        }
    }
    return true;
}

void Window::PassOnPointer(const SDL_Event& event) const {
    // The mouse comes in window units and a finger in shares, so the mouse is divided by the
    // window's size first. A click at (320, 180) in a window of 1280 by 720 is the share (0.25,
    // 0.25), which `OnScreen` turns into a quarter of the width and three quarters of the height.
    const auto mouseAt = [&](int x, int y) { return OnScreen(Vec2(x, y) / display.WindowSize()); };
    const auto finger = [&](auto report) {
        // SDL's finger numbers have 64 bits and may be negative; the mask keeps the lowest 31,
        // which fit an int.
        report(event.tfinger.fingerId & std::numeric_limits<int>::max(),
               OnScreen({event.tfinger.x, event.tfinger.y}));
    };
    const auto button = [&](auto report) {
        if (event.button.button == SDL_BUTTON_LEFT) report(kMouse, mouseAt(event.button.x, event.button.y));
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return finger(Input::PointerDown);
        case SDL_FINGERMOTION: return finger(Input::PointerMove);
        case SDL_FINGERUP: return finger(Input::PointerUp);
        case SDL_MOUSEBUTTONDOWN: return button(Input::PointerDown);
        case SDL_MOUSEBUTTONUP: return button(Input::PointerUp);
        case SDL_MOUSEMOTION: return Input::PointerMove(kMouse, mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return Input::Wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        default: return;
    }
}

void Window::PassOnKey(const SDL_KeyboardEvent& event) {
    const bool altEnter = event.keysym.scancode == SDL_SCANCODE_RETURN && (event.keysym.mod & KMOD_ALT) != 0;
    if (event.keysym.scancode == SDL_SCANCODE_F11 || altEnter) {
        // A held key repeats, and would switch back and forth. The release is swallowed too, so
        // neither shortcut reaches the game.
        if (event.state == SDL_PRESSED && !event.repeat) display.ToggleFullscreen();
        return;
    }
    const std::optional<Key> key = MeaningOf(event.keysym.scancode);
    if (!key || event.repeat) return;
    if (event.state == SDL_PRESSED) {
        heldKeys.insert(event.keysym.scancode);
        Input::KeyDown(*key);
    } else {
        heldKeys.erase(event.keysym.scancode);
        // With A and Left both held, letting go of A still finds Left in the set, and nothing is
        // reported; letting go of Left then counts 0 and reports the release. The key must be
        // erased before the count, or it would find itself.
        if (std::ranges::count(heldKeys, key, MeaningOf) == 0) Input::KeyUp(*key);
    }
}

}  // namespace ember
