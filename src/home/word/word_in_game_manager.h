#pragma once

#include "frame/singleton.h"

namespace ember {

/// One letter of the word in progress, by its place in the word, which tells repeated letters apart.
struct LetterInGameInfo {
    int id = 0;
    char letter = 0;

    bool operator==(const LetterInGameInfo&) const = default;
};

/// The letters of the current word: those won in earlier levels, and those that this level has given. They
/// count only once the level is won.
class WordInGameManager final : public SceneSingleton<WordInGameManager> {
public:
    /// The word in progress, letter by letter; empty once every word is done.
    std::vector<LetterInGameInfo> letterWordInGame;
    /// From the save, then from this level's pickups, in that order.
    std::vector<LetterInGameInfo> letterCurrentCollected;
    std::vector<LetterInGameInfo> letterCurrentNotCollected;

    /// Once a level is won: the word is complete, or its letters so far are saved.
    void CheckWordVictory();
    void CollectLetterInGame(LetterInGameInfo info) { letterCurrentCollected.push_back(info); }
    bool IsWordComplete() const;
    bool IsIdLetterCollected(int id, char letter) const;
    /// Saves the letters so far without completing the word.
    void SetWordNotVictoryYet();

private:
    void OnCreate() override;
    void ReadWord();
};

}  // namespace ember
