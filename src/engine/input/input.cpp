/*
 * Turns the queue of raw events into one frame's input. `Deliver` first clears what held for the
 * last frame and lets the router review its holds. Then each event that counts goes through
 * `Track`, which serves the scripts, and `Handle`, which serves the widgets. Events that come too
 * early for this frame go back into the queue in their order.
 */
#include "engine/input/input.h"

#include "engine/core/time.h"

namespace ember {

void Input::SetRouting(bool on) { Get().routingOffSince = on ? std::nullopt : std::optional(Time::Frame()); }

// The new scene's own scripts may have switched routing off while it loaded.
void Input::NoteNewScene() {
    if (routingOffSince != Time::Frame()) routingOffSince.reset();
}

void Input::Deliver() {
    pressedKeys.clear();
    main.wasPressed = main.wasReleased = false;
    // Set once a frame and not at each event, so several moves in one frame add up to one motion.
    main.previous = main.position;
    router.Review();

    std::set<InputSource> moved, finished;
    for (const Event& event : std::exchange(queue, {})) {
        // A release waits if its source has moved in this frame, and so does whatever follows from
        // that source. Down, Move and Up queued together take three frames, one for each.
        if (event.kind == Kind::Up && moved.contains(event.source)) finished.insert(event.source);
        if (finished.contains(event.source)) {
            queue.push_back(event);
        } else if (Counts(event)) {
            Track(event);
            Handle(event);
            if (event.kind == Kind::Move) moved.insert(event.source);
            if (event.kind == Kind::Down || event.kind == Kind::Up) finished.insert(event.source);
        }
    }
}

bool Input::Counts(const Event& event) const {
    if (event.kind == Kind::Wheel || event.kind == Kind::ReleaseAll) return true;
    // A press counts only for a source that is not held, a move or a release only for one that is.
    return router.IsDown(event.source) != (event.kind == Kind::Down);
}

void Input::Handle(const Event& event) {
    switch (event.kind) {
        case Kind::Down: return router.Press(event.source, event.position);
        case Kind::Move: return router.Move(event.source, event.position);
        case Kind::Up: return router.Release(event.source, event.position);
        case Kind::Wheel: return Router::Wheel(event.position, event.notches);
        case Kind::ReleaseAll: return router.ReleaseAll();
    }
}

void Input::Track(const Event& event) {
    if (const Key* key = std::get_if<Key>(&event.source)) {
        if (event.kind == Kind::Down) pressedKeys.insert(*key);
    } else if (!main.isDown) {
        // A pointer that goes down in the frame of the main one's release is not taken up, as the
        // assignment below would wipe out `wasReleased`.
        if (event.kind != Kind::Down || main.wasReleased) return;
        main = {{event.position, event.position}, true, true};
        mainSource = event.source;
    } else if (event.kind == Kind::ReleaseAll || (event.source == mainSource && event.kind != Kind::Wheel)) {
        // `ReleaseAll` carries no position, so the last one stays.
        if (event.kind != Kind::ReleaseAll) main.position = event.position;
        main.isDown = event.kind == Kind::Move;
        main.wasReleased = !main.isDown;
    }
}

}  // namespace ember
