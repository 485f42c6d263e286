#pragma once

#include <set>
#include <vector>

#include "engine/core/current.h"
#include "engine/input/router.h"

namespace ember {

/// The first finger down, or the mouse, for scripts that look at it every frame. Widgets do not hide it.
struct MainPointer : Pointer {
    bool isDown = false;
    /// In this frame.
    bool wasPressed = false;
    bool wasReleased = false;
};

/// Takes pointers and keys from the app, and delivers them at the start of the next frame. Each press and
/// each release of a pointer or key gets a frame of its own, so that no script misses even the shortest tap.
class Input : public Current<Input> {
public:
    // For the app. Positions are in pixels from the screen's bottom left.

    static void PointerDown(int id, Vec2 position) { Get().queue.push_back({Kind::Down, id, position}); }
    static void PointerMove(int id, Vec2 position) { Get().queue.push_back({Kind::Move, id, position}); }
    static void PointerUp(int id, Vec2 position) { Get().queue.push_back({Kind::Up, id, position}); }
    static void KeyDown(Key key) { Get().queue.push_back({Kind::Down, key}); }
    static void KeyUp(Key key) { Get().queue.push_back({Kind::Up, key}); }
    /// Positive is away from the player.
    static void Wheel(Vec2 position, float notches) {
        Get().queue.push_back({Kind::Wheel, 0, position, notches});
    }
    /// For when the window loses the focus: lets go of everything, and taps nothing.
    static void ReleaseAll() { Get().queue = {{Kind::ReleaseAll}}; }

    // For scripts.

    static const MainPointer& Main() { return Get().modalCount == 0 ? Get().main : kNoPointer; }
    /// It went down in this frame, whether or not a control took it.
    static bool WasPressed(Key key) { return Get().modalCount == 0 && Get().pressedKeys.contains(key); }
    /// Whether pointers and keys reach widgets. A new scene starts with this on.
    static bool IsRouting() { return Get().modalCount > 0 || !Get().routingOffSince; }
    static void SetRouting(bool on);

    void NoteNewScene();
    void Deliver();

private:
    friend class Modal;

    static constexpr MainPointer kNoPointer{};

    enum class Kind { Down, Move, Up, Wheel, ReleaseAll };

    struct Event {
        Kind kind;
        InputSource source;
        Vec2 position;
        float notches = 0;
    };

    /// False for a repeated key, a mouse that only hovers, and the like.
    bool Counts(const Event& event) const;
    void Handle(const Event& event);
    void Track(const Event& event);

    std::vector<Event> queue;
    Router router;
    MainPointer main;
    InputSource mainSource;
    std::set<Key> pressedKeys;
    int modalCount = 0;
    /// The frame.
    std::optional<std::int64_t> routingOffSince;
};

}  // namespace ember
