/*
 * Checks what can be pressed while popups open and close over a button, with the game paused.
 * `CanPress` asks the hit map whether a named node has a point within reach, so a covered button
 * counts as out of reach.
 */
#include "engine/animation/clip_player.h"
#include "engine/input/hit_map.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace ember {
namespace {

class UiKitTest : public GameTest {
protected:
    /// Shows a popup over a button, in a paused game.
    void Show(const std::string& popup) {
        // Doubled braces come out as single ones; the one bare pair takes the popup's name.
        Build(fmt::format(R"(
camera: {{Camera: {{}}}}
canvas:
  Canvas: {{}}
  children:
    behind: {{use: BackButton}}
    popup: {{use: {}, children: {{panel: {{children: {{claim: {{use: AdButton}}}}}}}}}}
)",
                          popup));
        Time::SetScale(0);
        driver.Step();
    }

    static bool CanPress(std::string_view name) { return HitMap().PointToReach(*Named(name)).has_value(); }
};

TEST_F(UiKitTest, APopupBlocksWhatIsBehindItAndClosesOnTheBackKeyEveryTime) {
    Show("Popup");
    // The second showing proves that closing leaves the popup fit to open again.
    for (int showing = 0; showing < 2; ++showing) {
        Named("popup")->SetActive(true);
        EXPECT_FALSE(CanPress("behind"));
        driver.Wait(0.5);
        EXPECT_TRUE(CanPress("claim"));

        Input::KeyDown(Key::Back);
        Input::KeyUp(Key::Back);
        // Just after the key the popup is closing: its own button is already dead, yet it still
        // covers the one behind.
        driver.Step(4);
        EXPECT_FALSE(CanPress("claim"));
        EXPECT_FALSE(CanPress("behind"));
        driver.Wait(0.3);
        EXPECT_TRUE(CanPress("behind"));
    }
}

TEST_F(UiKitTest, APageComesBackAsItWasAfterBeingHidden) {
    Show("PagePopup");
    const Bitmap atFirst = driver.Screenshot();
    Named<ClipPlayer>("popup")->Play("hide");
    driver.Wait(0.3);
    EXPECT_FALSE(CanPress("claim"));

    Named<ClipPlayer>("popup")->Play("show");
    driver.Wait(0.5);
    EXPECT_TRUE(CanPress("claim"));
    // Any trace left by hiding, such as a changed scale or opacity, would show as a different
    // pixel.
    EXPECT_TRUE(driver.Screenshot().pixels == atFirst.pixels);
}

}  // namespace
}  // namespace ember
