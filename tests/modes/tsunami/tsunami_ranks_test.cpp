/*
 * Checks the text in which Tsunami times are kept, longest first with a semicolon after each, and
 * how a time is shown.
 */
#include "modes/tsunami/tsunami_ranks.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(TsunamiRanks, TheFirstTimeIsStoredWithItsEnd) { EXPECT_EQ(TsunamiRanks::Add("", 95.3f), "95.3;"); }

TEST(TsunamiRanks, TimesAreKeptLongestFirst) {
    EXPECT_EQ(TsunamiRanks::Add("95.3;", 73.5f), "95.3;73.5;");
    EXPECT_EQ(TsunamiRanks::Add("95.3;73.5;", 120.25f), "120.25;95.3;73.5;");
}

TEST(TsunamiRanks, OnlyTheEightLongestStay) {
    // In a full list 5 is too short and changes nothing, while 65.5 goes in third and pushes out
    // the 10.
    const std::string eight = "80;70;60;50;40;30;20;10;";
    EXPECT_EQ(TsunamiRanks::Add(eight, 5), eight);
    EXPECT_EQ(TsunamiRanks::Add(eight, 65.5f), "80;70;65.5;60;50;40;30;20;");
}

TEST(TsunamiRanks, WhatCannotBeReadIsPassedOver) {
    EXPECT_EQ(TsunamiRanks::Read("95.3;x;;7,5;12;"), (std::vector{95.3f, 12.0f}));
    EXPECT_EQ(TsunamiRanks::Add("x;", 3.5f), "3.5;");
}

// Hundredths get no leading zero: 65.05 ends in 5, not 05.
TEST(TsunamiRanks, TimesShowAsMinutesSecondsAndHundredths) {
    const std::vector<std::pair<float, std::string>> cases{
        {73.5f, "01:13:50"}, {61.25f, "01:01:25"}, {65.05f, "01:05:5"}, {0, "00:00:0"}, {725.5f, "12:05:50"}};
    for (const auto& [time, shown] : cases) EXPECT_EQ(TsunamiRanks::Show(time), shown) << time;
}

}  // namespace
}  // namespace ember
