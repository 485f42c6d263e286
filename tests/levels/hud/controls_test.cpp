/*
 * Touches the on-screen controls at the points where they can be tapped and checks what arrives in
 * the axes, the swap button and the look of the pads. The constructor opens a level, so the
 * controls are there before a test asks for their points. Pointers are pressed and let go by
 * number, and a change is read after the driver has stepped.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "levels/heroes/hero_controller.h"
#include "levels/hud/hud_test.h"

namespace ember {
namespace {

class Controls : public HudTest {
protected:
    Controls() { OpenLevel(); }

    static Vec2 PointOf(std::string_view control) { return playtest::FindTappable(control).value().point; }
};

TEST_F(Controls, TwoFingersRunAndJumpAtOnceUntilTheyAreLetGo) {
    Input::PointerDown(1, PointOf("right"));
    Input::PointerDown(2, PointOf("jump"));
    driver.Step(2);
    EXPECT_EQ(Axes::Value("Horizontal"), 1);
    EXPECT_EQ(Axes::Value("Jump"), 1);

    // Neither finger has been lifted, so it is the reset alone that brings both axes back to 0.
    hud->ResetControl();
    driver.Step();
    EXPECT_EQ(Axes::Value("Horizontal"), 0);
    EXPECT_EQ(Axes::Value("Jump"), 0);
}

TEST_F(Controls, TheSwapButtonWearsTheColourOfTheHeroWhoWaits) {
    const auto colour = [] { return Named<Sprite>("controls/swap")->color; };
    EXPECT_EQ(colour(), Color::Hex(0x35b6ff));
    Play("swap \n wait 0.3");
    EXPECT_EQ(colour(), Color::Hex(0xff4d3d));
    EXPECT_THAT(Audio::Played(), testing::Contains("PlayerSwap"));
}

TEST_F(Controls, TheSwapButtonTellsHowLongItIsHeld) {
    using enum touchButton::ButtonState;
    const Ref<touchButton> swap = *touchButton::TB;
    std::vector<touchButton::ButtonState> states;
    Input::PointerDown(1, PointOf("swap"));
    // The comma steps the frame first and then reads the state, which gives one state per frame:
    // two while pressed, two after the release.
    for (int frame = 0; frame < 2; ++frame) states.push_back((driver.Step(), swap->CurrentState));
    Input::PointerUp(1, PointOf("swap"));
    for (int frame = 0; frame < 2; ++frame) states.push_back((driver.Step(), swap->CurrentState));
    EXPECT_THAT(states, testing::ElementsAre(PressedDown, Held, Released, None));
}

TEST_F(Controls, GiveWayToAHeroBehindThem) {
    const auto alpha = [](std::string_view pad) {
        return Named<Opacity>(fmt::format("controls/{}", pad))->alpha;
    };
    const auto holdHeroAt = [&](Vec2 place) {
        // Puts him back before every frame, so that gravity can't pull him away from the pad. The
        // hook outlives this call, hence the copy of place.
        driver.beforeFrame = [place] { IceController::Instance()->node->SetPosition(place); };
        driver.Wait(0.5);
    };
    const Ref<Node> left = Named("controls/left");
    holdHeroAt(left->ToWorld().Point(left->Area().Center()));
    EXPECT_LT(alpha("left"), 0.5f);
    EXPECT_GT(alpha("jump"), 0.99f);

    holdHeroAt({14, 2});
    EXPECT_GT(alpha("left"), 0.99f);
}

}  // namespace
}  // namespace ember
