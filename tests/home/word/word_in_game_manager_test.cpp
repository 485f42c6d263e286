#include "home/word/word_in_game_manager.h"

#include "engine/animation/tween_player.h"
#include "engine/graphics/sprite.h"
#include "home/main_menu_manager.h"
#include "home/word/word_test.h"

namespace ember {
namespace {

using Letters = std::vector<LetterInGameInfo>;

/// The letters that the level's pickups carry, of those that show.
Letters OnPickups(const WordInGameManager& word) {
    Letters carried;
    for (const Ref<LetterIngameController>& pickup : word.listLetterInGameController) {
        if (pickup->node->IsActive()) carried.push_back(pickup->letterIngameInfo.value());
    }
    return carried;
}

/// The places in the word of the slots that show their letter green.
std::vector<int> GreenSlots(const WordInGameManager& word) {
    std::vector<int> green;
    for (const Ref<LetterSlotController>& slot : word.listLetterSlotController) {
        if (slot->letterDisplay->node->IsActive()) green.push_back(slot->GetID());
    }
    return green;
}

TEST_F(WordTest, AWinSavesTheLettersOfTheWordSoFar) {
    struct Case {
        std::string saved;
        Letters collected;
        std::string savedAfterWin;
    };
    const std::vector<Case> cases{
        {"0 K;3 L;", {{0, 'K'}, {3, 'L'}}, "0 K;3 L;"},
        {"0  K;;", {{0, 'K'}}, "0 K;"},
        // Not a letter of "KILLER" at that place.
        {"3 X;", {}, ""},
        // Entries that cannot be read are left out, and the rest still count.
        {"0 K X;3 L;", {{3, 'L'}}, "3 L;"},
        {"x K;1 I;1 II;", {{1, 'I'}}, "1 I;"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.saved);
        GameConfig::CurrentLetterIngameCollected = each.saved;
        WordInGameManager::Instance()->Destroy();
        driver.Step();
        const Ref<WordInGameManager> word = WordInGameManager::Instance();
        EXPECT_EQ(word->letterCurrentCollected, each.collected);
        word->CheckWordVictory();
        EXPECT_EQ(GameConfig::CurrentLetterIngameCollected.Get(), each.savedAfterWin);
    }
}

TEST_F(WordTest, OnlyTheNewestLevelHandsOutTheMissingLetters) {
    struct Case {
        int levelsWon;
        int wordsDone;
        Letters onPickups;
        std::vector<int> green;
    };
    const std::vector<Case> cases{
        // Level 1 has three pickups, so R waits for a later level.
        {0, 0, {{1, 'I'}, {2, 'L'}, {4, 'E'}}, {0, 3}},
        {1, 0, {}, {0, 3}},
        // Every word is done.
        {0, 11, {}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.levelsWon);
        GameConfig::SetLevelUnLock(each.levelsWon);
        GameConfig::CurrentIDWordIngame = each.wordsDone;
        GameConfig::CurrentLetterIngameCollected = "0 K;3 L;";
        Play("level 1");
        const Ref<WordInGameManager> word = WordInGameManager::Instance();
        EXPECT_EQ(OnPickups(*word), each.onPickups);
        EXPECT_EQ(GreenSlots(*word), each.green);
        EXPECT_EQ(word->listLetterSlotController.size(), each.wordsDone == 0 ? 6 : 0);
        driver.Restart();
    }
}

TEST_F(WordTest, AHeroFliesALetterIntoTheBarButOnlyAWinKeepsIt) {
    Play("level 1 \n walk R");
    const Ref<WordInGameManager> word = WordInGameManager::Instance();
    EXPECT_TRUE(word->wordParentRect->IsActive());
    EXPECT_EQ(GreenSlots(*word), (std::vector<int>{1, 2}));
    Play("wait 3.1");
    EXPECT_FALSE(word->wordParentRect->IsActive());
    Play("quit \n level 1");
    EXPECT_EQ(GameConfig::CurrentLetterIngameCollected.Get(), "");
}

TEST_F(WordTest, TheLastLetterCelebratesTheWord) {
    GameConfig::CurrentLetterIngameCollected = "0 K;1 I;2 L;3 L;4 E;";
    Play("level 1");
    const Ref<WordInGameManager> word = WordInGameManager::Instance();
    ASSERT_EQ(OnPickups(*word), (Letters{{5, 'R'}}));
    word->listLetterInGameController.front()->Collect();
    EXPECT_TRUE(word->IsWordComplete());
    // Half a second on, the slots hop one after the other.
    Play("wait 0.55");
    const auto& slots = word->listLetterSlotController;
    for (const Ref<LetterSlotController>& slot : slots)
        EXPECT_FLOAT_EQ(slot->tweenAnim->delay, 0.1f * static_cast<float>(slot->GetID()));
    EXPECT_GT(slots.front()->node->LocalScale().x, 1);
    EXPECT_EQ(slots.back()->node->LocalScale().x, 1);
    // The green letters flare again once every slot has hopped.
    Play("wait 1.5");
    EXPECT_EQ(GreenSlots(*word), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(word->listLetterSlotController.back()->letterDisplayFake->node->IsActive());
}

// Level 1 gives K, I and L on the way, and level 2 the second L, the E and the R, which completes the word.
TEST_F(WordTest, AWordSpeltOverTwoLevelsOpensItsChestAtHome) {
    WinLevel(1);
    EXPECT_EQ(GameConfig::CurrentLetterIngameCollected.Get(), "0 K;2 L;1 I;");
    EXPECT_FALSE(*MainMenuManager::isWordComplete);
    WinLevel(2);
    EXPECT_EQ(GameConfig::CurrentIDWordIngame.Get(), 1);
    EXPECT_EQ(GameConfig::CurrentLetterIngameCollected.Get(), "");
    // The new weapon's page comes first.
    Play("until button NewSkinUI.ClosePopup \n tap NewSkinUI.ClosePopup \n until text \"WORD COMPLETED\"");
    Play("expect text KILLER \n tap WordCompletedController.OpenButtonClick \n until button noThanksButton");
    EXPECT_FALSE(*MainMenuManager::isWordComplete);
}

}  // namespace
}  // namespace ember
