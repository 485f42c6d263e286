/*
 * Holds the progress of the current word and moves it between the profile and the level. On
 * creation it spells out the word, reads the saved letters and sorts the word into collected and
 * missing, which the bar and the pickups build on. Letters taken in the level are added to the
 * collected list in memory alone. CheckWordVictory then either moves the profile on to the next
 * word or writes the list back as text such as "0 C;2 T;".
 */
#include "home/word/word_in_game_manager.h"

#include <charconv>

#include "engine/data/decode.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "home/word/letters.h"

namespace ember {
namespace {

std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        // When no separator is left, find gives npos, which min turns into the end of the text.
        // For "0 C;2 T;" the last round starts at 8, finds an empty piece and ends the loop.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

/// "3 L" as the letter L at place 3. Anything else is none, and so is left out: a save that cannot be read
/// costs the letters that it held, and nothing more.
std::optional<LetterInGameInfo> ReadEntry(const std::string& entry) {
    const std::vector<std::string> parts = SplitDroppingEmpty(entry, ' ');
    if (parts.size() != 2 || parts[1].size() != 1) return std::nullopt;
    int id = 0;
    const auto [end, error] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), id);
    // from_chars stops at the first character that is no digit, so "3x" would read as 3 without
    // the test on the end.
    if (error != std::errc() || end != parts[0].data() + parts[0].size()) return std::nullopt;
    return LetterInGameInfo{id, parts[1][0]};
}

}  // namespace

void Decode(const Data& data, char& letter) {
    const std::string& text = data.Text();
    // The size counts bytes, so an accented letter in UTF-8 is longer than one.
    if (text.size() != 1) data.Fail("a letter is one character, not \"{}\"", text);
    letter = text[0];
}

void AlphabetSprite::Describe(Schema<AlphabetSprite>& schema) {
    schema.Field("letter", &AlphabetSprite::letter)
        .Field("letterSpriteGreen", &AlphabetSprite::letterSpriteGreen)
        .Field("letterSpriteGray", &AlphabetSprite::letterSpriteGray);
}

void WordInGameManager::Describe(Schema<WordInGameManager>& schema) {
    schema.Field("letterSlotTemplate", &WordInGameManager::letterSlotTemplate)
        .Field("letterFlyTemplate", &WordInGameManager::letterFlyTemplate)
        .Link("wordParentRect", &WordInGameManager::wordParentRect)
        .Field("alphabetSprite", &WordInGameManager::alphabetSprite);
}

// A manager made bare, for a scene without one, still reads the save, so that a win saves it right.
void WordInGameManager::OnCreate() {
    if (!CheckInstance()) return;
    ReadWord();
}

void WordInGameManager::ReadWord() {
    const std::vector<std::string>& words = *GameConfig::ListWordInGame;
    const int index = GameConfig::CurrentIDWordIngame;
    // Past the last word the lists stay empty, so no letters are placed and no word counts as
    // complete.
    if (index >= std::ssize(words)) return;
    const std::string& word = words[index];
    for (int i = 0; i < std::ssize(word); ++i) letterWordInGame.push_back({i, word[i]});
    for (const std::string& entry : SplitDroppingEmpty(GameConfig::CurrentLetterIngameCollected.Get(), ';')) {
        const std::optional<LetterInGameInfo> saved = ReadEntry(entry);
        // Both place and letter must fit the current word, so entries left from a different word
        // are dropped.
        if (saved && std::ranges::find(letterWordInGame, *saved) != letterWordInGame.end())
            letterCurrentCollected.push_back(*saved);
    }
    // Must run after the saved letters are read, since it takes as missing whatever the collected
    // list lacks.
    for (const LetterInGameInfo& letter : letterWordInGame) {
        if (!IsIdLetterCollected(letter.id, letter.letter)) letterCurrentNotCollected.push_back(letter);
    }
}

bool WordInGameManager::IsWordComplete() const {
    // Without the test for empty, 0 >= 0 would complete a word that does not exist. Only the
    // counts are compared, so each letter may be in the collected list just once.
    return !letterWordInGame.empty() && letterCurrentCollected.size() >= letterWordInGame.size();
}

bool WordInGameManager::IsIdLetterCollected(int id, char letter) const {
    return std::ranges::find(letterCurrentCollected, LetterInGameInfo{id, letter}) !=
           letterCurrentCollected.end();
}

const AlphabetSprite* WordInGameManager::FindAlphabetSprite(char letter) const {
    const auto row = std::ranges::find(alphabetSprite, letter, &AlphabetSprite::letter);
    // Points into the table, so it holds only while alphabetSprite is unchanged.
    return row == alphabetSprite.end() ? nullptr : &*row;
}

void WordInGameManager::CheckWordVictory() {
    if (!IsWordComplete()) return SetWordNotVictoryYet();
    GameConfig::CurrentLetterIngameCollected = "";
    // The popup for the completed word allows for this step by looking one id back. Each call on a
    // complete word moves on by one, so a win must call it once.
    GameConfig::CurrentIDWordIngame += 1;
    MainMenuManager::isWordComplete = true;
}

void WordInGameManager::SetWordNotVictoryYet() {
    std::string saved;
    for (const LetterInGameInfo& letter : letterCurrentCollected)
        saved += fmt::format("{} {};", letter.id, letter.letter);
    GameConfig::CurrentLetterIngameCollected = saved;
}

}  // namespace ember
