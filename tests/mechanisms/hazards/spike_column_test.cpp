/*
 * Follows a spiked column through its cycle: hang, draw up, wait, thrust down and wait again. The
 * fixture gives it round numbers, and the rod's height serves as the measure of its length. A
 * second test checks that the spike and both colliders are placed from that length.
 */
#include "mechanisms/hazards/spike_column.h"

#include "engine/physics/shapes.h"
#include "support/game_test.h"

namespace ember {
namespace {

class SpikeColumnTest : public GameTest {
protected:
    SpikeColumnTest() {
        column = Build(R"(
column:
  ColumnSpikeMoveController:
    {delayTimeStartMove: 1, speedMove: 1, delayTimeMoveBack: 1, speedMoveBack: 4, delayTimeNextMove: 1,
     minSizeMove: 0.5, maxSizeMove: 2, columnSpriteRender: rod, boxColumn1: rod, boxColumn2: tip, spikeTrans: spike}
  children:
    rod: {size: [0.5, 3], pivot: top, BoxCollider: {size: [0.4, 1]}, Sprite: {image: hazards/column-rod, fit: Tile}}
    spike: {}
    tip: {BoxCollider: {size: [0.5, 0.4], offset: [0.1, 0], trigger: true}}
)");
    }

    float Length() const { return column->Find("rod")->Size().y; }

    Ref<Node> column;
};

TEST_F(SpikeColumnTest, HangsAtFullLengthThenDrawsUpWaitsAndThrustsDownFasterAndFaster) {
    // The rod is laid out 3 long but hangs at the maximum of 2. After 1 s it shortens at 1 a
    // second, so it is 1.5 at 1.5 s and reaches the minimum of 0.5 at 2.5 s. It then waits until
    // 3.5 s.
    const std::pair<double, float> lengths[] = {{0.9, 2}, {1.5, 1.5}, {2.4, 0.6}, {2.6, 0.5}, {3.45, 0.5}};
    for (const auto& [time, length] : lengths) {
        driver.Wait(time - Time::Now());
        EXPECT_NEAR(Length(), length, 0.02f) << time;
    }
    // Thrusting down: slow at first, then quicker.
    driver.Wait(3.6 - Time::Now());
    // Growth in the first 0.1 s of the thrust, which the next 0.1 s must exceed.
    const float firstPart = Length() - 0.5f;
    driver.Wait(0.1);
    EXPECT_GT(Length() - 0.5f - firstPart, firstPart);
    ASSERT_TRUE(driver.WaitUntil([&] { return Length() == 2; }, 3));
    driver.Wait(0.9);
    EXPECT_EQ(Length(), 2);
    driver.Wait(0.2);
    EXPECT_LT(Length(), 2);
}

TEST_F(SpikeColumnTest, ItsSpikeAndCollidersFollowItsLength) {
    driver.Wait(1.7);
    // Read from the rod and not worked out from the clock, so frame rounding cannot upset the
    // checks below.
    const float length = Length();
    EXPECT_THAT(column->Find("spike")->LocalPosition(), IsAt(0, -0.15f - length));
    const BoxCollider& shaft = *column->Find("rod")->Get<BoxCollider>();
    EXPECT_THAT(shaft.Size(), IsAt(0.4f, length));
    // The rod hangs from its top, so its collider's centre lies half the length below.
    EXPECT_THAT(shaft.Offset(), IsAt(0, -length / 2));
    EXPECT_THAT(column->Find("tip")->Get<BoxCollider>()->Offset(), IsAt(0.1f, 0.3f - length));
}

}  // namespace
}  // namespace ember
