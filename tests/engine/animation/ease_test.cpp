/*
 * Samples the easing curves to check their ends and their smoothness, then compares chosen points
 * with known values.
 */
#include "engine/animation/ease.h"

#include <gmock/gmock.h>

#include "engine/core/enum_names.h"

namespace ember {
namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutALeap) {
    constexpr int kSteps = 2000;
    // This covers every curve only as long as InOutBounce is the last enumerator and the numbers
    // have no gaps.
    for (int number = 0; number <= static_cast<int>(Ease::InOutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        float last = 0;
        // One step too many at each end checks that shares outside 0 to 1 are held to the end
        // values.
        for (int step = -1; step <= kSteps + 1; ++step) {
            const float share = Eased(ease, static_cast<float>(step) / kSteps);
            // Steep curves need this much room: InCirc climbs by sqrt(1 - 0.9995²), about 0.032,
            // in its last step.
            ASSERT_NEAR(share, last, 0.04) << NameOf(ease) << " at step " << step;
            last = share;
        }
        EXPECT_EQ(last, 1) << NameOf(ease);
    }
}

TEST(Ease, MatchesTheTextbookValues) {
    // OutElastic and OutBack overshoot, so their values here lie above 1.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutSine, 0.5f, 0.7071f}, {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutQuart, 0.5f, 0.9375f},  {Ease::InOutQuint, 0.25f, 0.0156f},
        {Ease::InExpo, 0.5f, 0.0313f},  {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutBack, 0.5f, 1.0877f}, {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutBounce, 0.8f, 0.94f},
    };
    for (const auto& [ease, t, share] : cases) EXPECT_NEAR(Eased(ease, t), share, 1e-4) << NameOf(ease);
}

}  // namespace
}  // namespace ember
