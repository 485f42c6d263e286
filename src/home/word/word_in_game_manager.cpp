#include "home/word/word_in_game_manager.h"

namespace ember {

void WordInGameManager::CheckWordVictory() {}

}  // namespace ember
