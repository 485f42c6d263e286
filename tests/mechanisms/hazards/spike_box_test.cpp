/*
 * Checks the order and timing in which a box slides its four spike groups in and out. Make builds
 * a box for a pattern, Groups turns the heights of the groups into a four-letter string, and
 * AfterStep waits for the next change and reads that string. AfterStep adds to a running time in
 * turnEnds, so a test that uses it must set turnEnds to the current time whenever it makes a new
 * box.
 */
#include "mechanisms/hazards/spike_box.h"

#include "engine/skeleton/skeleton.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// A box with the defaults of a new one, four bare groups and the real rig.
class SpikeBoxTest : public GameTest {
protected:
    // The extra text is spliced in as further keys of the controller, and the rig can be swapped
    // for one that lacks animations.
    void Make(std::string_view pattern, std::string_view extra = "", std::string_view rig = "spike_box") {
        box = Build(fmt::format(R"(
box:
  BoxSpikeRotateController: {{typeShowSpike: {}, boxSkeleton: look, listParentSpike: [g0, g1, g2, g3], {}}}
  children:
    g0: {{}}
    g1: {{}}
    g2: {{}}
    g3: {{}}
    look: {{Skeleton: {{rig: {}}}}}
)",
                                pattern, extra, rig));
    }

    /// "1" for each group that is out, "0" for each that is in, "~" for one on its way.
    std::string Groups() const {
        std::string shown;
        for (const char* name : {"g0", "g1", "g2", "g3"}) {
            const float y = box->Find(name)->LocalPosition().y;
            // A group is out at height 0 and in at -0.75. Both are matched within 0.001, so a
            // group that is nearly there still counts as on its way.
            shown += std::abs(y) < 0.001f ? '1' : std::abs(y + 0.75f) < 0.001f ? '0' : '~';
        }
        return shown;
    }

    /// After the next step: its wait of 3 s and its turn, and then the 0.75 s slide at speed 1.
    std::string AfterStep(double turn) {
        // The slide is not added, because it overlaps the next 3 s wait. With turns of 0.7 and 0.6
        // the turns end at 3.7 s and 7.3 s, and the groups are read at 4.47 s and 8.07 s, 0.02 s
        // after the slides should be over.
        turnEnds += 3 + turn;
        driver.Wait(turnEnds + 0.77 - Time::Now());
        return Groups();
    }

    Ref<Node> box;
    double turnEnds = 0;
};

struct PatternCase {
    std::string_view pattern;
    std::string_view flags;
    std::string_view start;
    std::vector<std::string_view> steps;
};

TEST_F(SpikeBoxTest, EachPatternMovesItsGroupsInTurn) {
    const PatternCase cases[] = {
        {"All", "", "0000", {"1111", "0000", "1111"}},
        {"TopBottomAndLeftRight", "isAndTopBottomFirst: true", "1010", {"0101", "1010", "0101"}},
        {"TopBottomAndLeftRight", "isAndTopBottomFirst: false", "0101", {"1010", "0101"}},
        {"TopBottomOrLeftRight",
         "isOrTopBottomFirst: true",
         "0000",
         {"1010", "0000", "0101", "0000", "1010"}},
    };
    for (const PatternCase& each : cases) {
        Make(each.pattern, each.flags);
        turnEnds = Time::Now();
        driver.Step();
        EXPECT_EQ(Groups(), each.start) << each.pattern << ' ' << each.flags;
        for (size_t i = 0; i < each.steps.size(); ++i)
            EXPECT_EQ(AfterStep(i % 2 == 0 ? 0.7f : 0.6f), each.steps[i])
                << each.pattern << ' ' << each.flags << ' ' << i;
        box->Destroy();
    }
}

TEST_F(SpikeBoxTest, AGroupTakesThreeQuartersOfASecondToComeOutAtTheDefaultSpeed) {
    Make("All");
    // The slide starts at 3.7 s, so at 4.4 s it still has 0.05 s to go, and 0.07 s more takes it
    // past the end.
    driver.Wait(3.7 + 0.7);
    EXPECT_EQ(Groups(), "~~~~");
    driver.Wait(0.07);
    EXPECT_EQ(Groups(), "1111");
}

TEST_F(SpikeBoxTest, ASequenceWaitsForItsWholeStaggerAndSendsItsGroupsOneAfterAnother) {
    Make("Sequence", "delayTimeBetweenSpike: 0.25");
    const Skeleton& look = *box->Find("look")->Get<Skeleton>();
    std::optional<double> turned;
    std::vector<double> setOut;
    // The number of groups already noted is also the index of the next one to watch, so the size
    // check keeps the index inside the string. The time limit ends the loop if a group never sets
    // out.
    while (setOut.size() < 4 && Time::Now() < 10) {
        driver.Step();
        if (!turned && look.Playing() == "rotate_in") turned = Time::Now();
        if (Groups()[setOut.size()] == '~') setOut.push_back(Time::Now());
    }
    ASSERT_TRUE(turned);
    ASSERT_EQ(setOut.size(), 4);
    constexpr double kFrame = 1.0 / 60;
    // The 3 s wait is followed by four staggers of 0.25 s, which makes 4 s. From the first group
    // to the last there are only three staggers, 0.75 s.
    EXPECT_NEAR(*turned, 4, kFrame);
    EXPECT_NEAR(setOut[0] - *turned, 0.7, 1.5 * kFrame);
    EXPECT_NEAR(setOut[3] - setOut[0], 0.75, 1.5 * kFrame);
}

TEST_F(SpikeBoxTest, StopsWhereItsRigLacksAnAnimation) {
    Make("All", "", "ghost");
    // Long enough for several steps, had the box gone on.
    driver.Wait(20);
    EXPECT_EQ(Groups(), "0000");
    EXPECT_EQ(box->Find("look")->Get<Skeleton>()->Playing(), "idle");
}

}  // namespace
}  // namespace ember
