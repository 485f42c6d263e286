#pragma once

#include <sstream>

#include "levels/hud/game_play_canvas_controller.h"
#include "platform/online/analytics.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {

/// The real game, on a level scene of the least kind: two heroes, two enemies, the managers and the HUD.
/// Level 1 has the swap tutorial, level 2 the step tutorial, and level 11 a bare node for the free gift.
class HudTest : public GameTest {
protected:
    HudTest() : GameTest({.extraAssets = InSources("tests/levels/hud/assets")}) {}

    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }
    void OpenLevel(int level = 9) {
        Play(fmt::format("level {}", level));
        hud = GamePlayCanvasController::Instance();
    }

    static bool IsShown(std::string_view name) { return Named(name)->IsActiveInScene(); }
    /// How often an analytics event of this launch has that name.
    static int TimesSent(std::string_view name) {
        return std::ranges::count(Analytics::Sent(), name, &AnalyticsEvent::name);
    }

    playtest::Player player{driver};
    std::ostringstream printed;
    Ref<GamePlayCanvasController> hud;
};

}  // namespace ember
