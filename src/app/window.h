#pragma once

#include <set>

#include "engine/graphics/output/display.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace ember {

class App;

/// The game's window and its loop: passes on the player's input, steps the app and shows what it draws.
class Window {
public:
    explicit Window(const DisplayOptions& options);

    /// Returns when the window is closed.
    void Run(App& app);

private:
    /// False when the player has closed the window.
    bool PassOnEvents();
    void PassOnPointer(const SDL_Event& event) const;
    void PassOnKey(const SDL_KeyboardEvent& event);

    Display display;
    /// Scancodes. Several mean the same to the game, which hears of a release only when all of them are up.
    std::set<int> heldKeys;
};

}  // namespace ember
