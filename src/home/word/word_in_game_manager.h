#pragma once

#include "frame/singleton.h"

namespace ember {

/// The letters of the current word that this level has given.
class WordInGameManager final : public SceneSingleton<WordInGameManager> {
public:
    /// Once a level is won: the word is complete, or its letters so far are saved.
    void CheckWordVictory();
};

}  // namespace ember
