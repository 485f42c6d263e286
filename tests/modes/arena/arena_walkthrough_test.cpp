/*
 * Walks through the arena levels in one unbroken session: the rooms of each level are dragged to
 * in hint order, the win is awaited and its coins are taken before the next index begins. The
 * scene is opened just once, so each level depends on the one before having closed its popup and
 * moved the saved level on.
 */
#include "frame/profile/game_config.h"
#include "modes/arena/arena_test.h"

namespace ember {
namespace {

using ArenaWalkthrough = ArenaTest;

/// Takes the coins of a won level: at once, or after the offer of more when there is one.
void TakeCoins(playtest::Player& player, playtest::Driver& driver) {
    if (!Named("next")->IsActiveInScene()) {
        ASSERT_TRUE(driver.WaitUntil([] { return Named("noThanks")->IsActiveInScene(); }));
        player.Tap("noThanks");
        return;
    }
    player.Tap("next");
}

TEST_F(ArenaWalkthrough, EveryLevelIsWonByItsHintsAndPaysWhatItShowsOnce) {
    Open(0);
    const int levels = Level()->GetTotalLevelData();
    ASSERT_EQ(levels, 30);
    for (int index = 0; index < levels; ++index) {
        SCOPED_TRACE(Level()->Levels().listArenaLevelInfo[static_cast<size_t>(index)].levelName);
        for (const std::string& room : HintOrder(index)) {
            ASSERT_FALSE(Level()->isLose) << "lost before " << room;
            DragTo(room);
        }
        ASSERT_TRUE(Level()->isWin);
        AwaitResult();
        // Read before the coins are taken, so the later difference is this level's payout alone
        // and a second payment would break the equality.
        const float before = GameConfig::Gold;
        const int shown = Level()->coinEarnOfLevel;
        EXPECT_EQ(ArenaResultPanel::Instance()->rewardValueText->PlainText(), std::to_string(shown));
        TakeCoins(player, driver);
        ASSERT_TRUE(driver.WaitUntil([] { return !Named("result")->IsActiveInScene(); }));
        EXPECT_EQ(GameConfig::Gold, before + static_cast<float>(shown));
        EXPECT_EQ(GameConfig::ArenaCurrentLevel, index + 1);
    }
}

}  // namespace
}  // namespace ember
