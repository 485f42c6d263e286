#include "home/word/word_in_game_manager.h"

#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "levels/flow/level_flow_test.h"

namespace ember {
namespace {

using Letters = std::vector<LetterInGameInfo>;

class WordInGameManagerTest : public LevelFlowTest {};

TEST_F(WordInGameManagerTest, AWinSavesTheLettersOfTheWordSoFar) {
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
    const Ref<WordInGameManager> word = WordInGameManager::Instance();
    EXPECT_EQ(word->letterCurrentNotCollected,
              (Letters{{0, 'K'}, {1, 'I'}, {2, 'L'}, {3, 'L'}, {4, 'E'}, {5, 'R'}}));
}

TEST_F(WordInGameManagerTest, TheLastLetterCompletesTheWordAndMovesOnToTheNext) {
    Play(R"(pref CurrentLetterIngameCollected "0 K;1 I;2 L;3 L;4 E;"
            level 1)");
    const Ref<WordInGameManager> word = WordInGameManager::Instance();
    EXPECT_EQ(word->letterCurrentNotCollected, (Letters{{5, 'R'}}));
    word->CollectLetterInGame({5, 'R'});
    word->CheckWordVictory();
    EXPECT_EQ(GameConfig::CurrentIDWordIngame.Get(), 1);
    EXPECT_EQ(GameConfig::CurrentLetterIngameCollected.Get(), "");
    EXPECT_TRUE(*MainMenuManager::isWordComplete);
}

}  // namespace
}  // namespace ember
