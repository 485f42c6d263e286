/*
 * Builds a bare camera with a head and a scan zone and follows the head's angle and the zone's
 * visibility through a sweep. It also calls the methods that stop the sweep, start it and colour
 * the zone, which take effect without any hero in the scene.
 */
#include "mechanisms/hazards/camera_bot.h"

#include "engine/graphics/shapes.h"
#include "support/game_test.h"

namespace ember {
namespace {

class CameraBotTest : public GameTest {
protected:
    CameraBotTest() {
        bot = Build(R"(
bot:
  CameraBotController: {cameraObject: head, scanZone: head/zone, redlColor: "#ff0000", whiteColor: "#ffffff"}
  children:
    head: {rotation: 30, children: {zone: {Mesh: {}}}}
)");
    }

    float Angle() const { return bot->Find("head")->LocalRotation(); }
    bool Seeing() const { return bot->Find("zone")->IsActive(); }

    Ref<Node> bot;
};

TEST_F(CameraBotTest, SweepsToEachEndAndBlinksThereForThreeQuartersOfASecond) {
    // With the defaults: from 30 down to 20 in a second, blinking from 1.5 to 1.75, then up to 160 in 14 s.
    struct Moment {
        double time;
        float angle;
        bool seeing;
    };
    // Times count from the start of the clock, so they must ascend. At 10 degrees a second the
    // head is at 25 after 0.5 s, and at 20.5 by 1.8, 0.05 s after it sets off again. The probes
    // from 1.525 to 1.725 fall in the middle of blinks that last 0.05 s each.
    const Moment moments[] = {{0.5, 25, true},      {1.2, 20, true},    {1.525, 20, false},
                              {1.575, 20, true},    {1.625, 20, false}, {1.675, 20, true},
                              {1.725, 20, false},   {1.8, 20.5f, true}, {8.75, 90, true},
                              {15.7, 159.5f, true}, {16.1, 160, true},  {16.275, 160, false}};
    for (const Moment& moment : moments) {
        driver.Wait(moment.time - Time::Now());
        EXPECT_NEAR(Angle(), moment.angle, 0.2f) << moment.time;
        EXPECT_EQ(Seeing(), moment.seeing) << moment.time;
    }
}

TEST_F(CameraBotTest, ItsClipsCanStopItStartItAndColourItsGaze) {
    CameraBotController& camera = *bot->Get<CameraBotController>();
    driver.Wait(0.5);
    // This holds the head where it is; StartScan then sends it on in the same direction, still
    // downwards.
    camera.Reverse();
    const float stopped = Angle();
    driver.Wait(0.3);
    EXPECT_EQ(Angle(), stopped);
    camera.StartScan();
    driver.Wait(0.1);
    EXPECT_LT(Angle(), stopped);
    for (const auto& [code, colour] : {std::pair{1, "#ff0000"}, std::pair{0, "#ffffff"}}) {
        camera.colorCode = code;
        // Setting the code alone is not relied on: the zone's colour is read only after this call.
        camera.UpdateColor();
        EXPECT_EQ(bot->Find("zone")->Get<Mesh>()->color, Color::Parse(colour)) << code;
    }
}

}  // namespace
}  // namespace ember
