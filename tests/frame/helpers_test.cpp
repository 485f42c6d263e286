/*
 * Checks the weighted draws, the random pick from a list, the path helpers and the cached network
 * check. The draw tests pair exact rolls with counts over many draws, and the network test moves
 * the game's clock to see when the cached answer expires.
 */
#include "frame/chance.h"
#include "frame/figures/animation_names.h"
#include "frame/utilities.h"
#include "support/game_test.h"

namespace ember {
namespace {

using HelpersTest = GameTest;

TEST_F(HelpersTest, ARollFallsInTheRowWhoseShareCoversIt) {
    // The running sums are 0, 5, 5, 33 and 34. Rolls 0 to 4 fall in row 1, 5 to 32 in row 3 and 33
    // in row 4, and a roll of 34, past the total, falls back to row 0.
    const std::array shares{0, 5, 0, 28, 1};
    for (const auto& [roll, row] : {std::pair{0, 1}, {4, 1}, {5, 3}, {32, 3}, {33, 4}, {34, 0}}) {
        EXPECT_EQ(RowAtRoll(shares, roll), row) << roll;
    }
}

TEST_F(HelpersTest, DrawsFollowTheShares) {
    struct Row {
        float rate;
        int kind;
    };
    const std::vector<Row> table{{0.1f, 0}, {0, 1}, {0.7f, 2}};
    std::array<int, 3> byRate{}, byPercent{};
    for (int i = 0; i < 2000; ++i) {
        ++byRate[DrawByRate(table).kind];
        ++byPercent[DrawByPercent(std::array{10, 0, 70})];
    }
    for (const auto& counts : {byRate, byPercent}) {
        // The shares add up to 80 of 100, and the remaining 20 go to the first row. It therefore
        // gets 30 in 100, or about 600 of 2000 draws.
        EXPECT_NEAR(counts[0], 600, 80);
        EXPECT_EQ(counts[1], 0);
    }
}

TEST_F(HelpersTest, GetRandomReachesEveryElementAndSurvivesNone) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) seen.insert(Utils::GetRandom(CharacterState::Attack));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Utils::GetRandom(std::vector<int>()), 0);
    EXPECT_EQ(Utils::GetRandom(std::vector<const char*>()), "");
}

TEST_F(HelpersTest, FindsPathsAndFileNames) {
    using namespace AFramework::Utility;
    EXPECT_EQ(GetUrlFilename("http://host/a/b.mp4?next=/c"), "b.mp4");
    EXPECT_EQ(GetUrlFilename("a/"), "");
    // The only slash comes after the question mark, so there is no file name at all, unlike the
    // empty name for "a/".
    EXPECT_EQ(GetUrlFilename("b.mp4?/"), std::nullopt);
    EXPECT_EQ(GetSavePath(), driver.DataFolder().string() + "/");
}

TEST_F(HelpersTest, TheDelayedNetworkCheckKeepsItsAnswerForThreeSeconds) {
    using AFramework::Utility::DelayHasInternet;
    Device::SetNetwork(Reachability::None);
    EXPECT_FALSE(DelayHasInternet());
    Device::SetNetwork(Reachability::CarrierData);
    driver.Wait(2.9);
    EXPECT_FALSE(DelayHasInternet());
    // Now 3.1 seconds have passed since the first question, so the network is asked again.
    driver.Wait(0.2);
    EXPECT_TRUE(DelayHasInternet());
}

}  // namespace
}  // namespace ember
