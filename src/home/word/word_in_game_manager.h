#pragma once

#include "engine/graphics/picture.h"
#include "frame/singleton.h"

namespace ember {

class LetterIngameController;
class LetterSlotController;
class Sprite;

/// One letter of the word in progress, by its place in the word, which tells repeated letters apart.
struct LetterInGameInfo {
    int id = 0;
    char letter = 0;

    bool operator==(const LetterInGameInfo&) const = default;
};

/// How a letter looks once it is collected, and while it is still missing.
struct AlphabetSprite {
    char letter = 0;
    Picture letterSpriteGreen;
    Picture letterSpriteGray;

    static void Describe(Schema<AlphabetSprite>& schema);
};

/// A letter in data is a text of one character.
void Decode(const Data& data, char& letter);

/// The letters of the current word: those won in earlier levels, and those that this level has given. They
/// count only once the level is won. It puts the missing letters on the level's pickups, and keeps a bar of
/// the word on the screen, into which each letter taken flies.
class WordInGameManager final : public SceneSingleton<WordInGameManager> {
public:
    Template letterSlotTemplate;
    /// Its first child shows the letter.
    Template letterFlyTemplate;
    /// The bar of the word, which holds the slots and the flying letters.
    Ref<Node> wordParentRect;
    /// The word in progress, letter by letter; empty once every word is done.
    std::vector<LetterInGameInfo> letterWordInGame;
    /// From the save, then from this level's pickups, in that order.
    std::vector<LetterInGameInfo> letterCurrentCollected;
    std::vector<LetterInGameInfo> letterCurrentNotCollected;
    std::vector<Ref<LetterIngameController>> listLetterInGameController;
    /// In the order of the word.
    std::vector<Ref<LetterSlotController>> listLetterSlotController;
    /// The flying letters, which are used again once they have landed.
    std::vector<Ref<Node>> listObjFake;
    std::vector<AlphabetSprite> alphabetSprite;

    static void Describe(Schema<WordInGameManager>& schema);

    /// Once a level is won: the word is complete, or its letters so far are saved.
    void CheckWordVictory();
    void CollectLetterInGame(LetterInGameInfo info) { letterCurrentCollected.push_back(info); }
    bool IsWordComplete() const;
    bool IsIdLetterCollected(int id, char letter) const;
    /// Saves the letters so far without completing the word.
    void SetWordNotVictoryYet();

    /// Shows the bar for a while, and flies a letter picture from a point of the world into its slot.
    void SetPosLetterInGame(int id, Vec2 startPos, const Picture& letterSprite);
    Ref<LetterSlotController> GetLetterSlotCollect(int id) const;
    /// A flying letter that is free, or a new one; none for a name other than "LetterFake".
    Ref<Node> GetFakeObj(const std::string& name);
    /// Builds the bar anew, one slot to a letter.
    void SpawnLetterSlot(const std::vector<LetterInGameInfo>& letters);
    /// The pictures of a letter; none when the table has no row for it.
    const AlphabetSprite* FindAlphabetSprite(char letter) const;

private:
    void OnCreate() override;
    void OnStart() override;

    void ReadWord();
    void PlaceLetters();
    /// The level's pickups get letters only in the newest level, and only while a word is in progress.
    bool PlacesLetters() const;
    Routine ShowWordBar();
    Routine CheckWordComplete();
    void FlyLetter(Ref<Node> copy, Ref<LetterSlotController> slot);
};

/// Shows a picture on a sprite at a quarter of its own size, which is how the letters are drawn.
void ShowAtQuarterSize(Sprite& sprite, const Picture& picture);

}  // namespace ember
