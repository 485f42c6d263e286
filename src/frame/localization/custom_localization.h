#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

/// The game's texts by key, in the current language. They are loaded at first use from text/Language.xml or,
/// when that is missing or malformed, from text/<language>.txt.
namespace ember::CustomLocalization {

/// For each key, a text for each language. The row "KEY" names the languages.
using Table = std::map<std::string, std::vector<std::string>, std::less<>>;
/// The texts of a single language.
using Texts = std::map<std::string, std::string, std::less<>>;

inline constexpr bool isActive = true;

/// Empty for a key that is found nowhere. An entry for the key followed by " Mobile" comes first.
std::string Get(std::string_view key);
inline std::string Localize(std::string_view key) { return Get(key); }
/// For a text that is its own key, as the game's English texts are: the key itself where there is no text.
std::string GetOrKey(std::string_view key);
/// Fills in {0}, {1} and so on, in the key itself where there is no text, or where the text is no pattern
/// for these arguments: it comes from a file that translators edit.
template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(GetOrKey(key)), args...);
    } catch (const fmt::format_error&) {
        return fmt::format(fmt::runtime(key), args...);
    }
}
bool Exists(std::string_view key);

const std::string& language();
/// Selects and saves it. After one that the table lacks, nothing is found any more.
void SetLanguage(const std::string& name);
const std::vector<std::string>& knownLanguages();

const Table& dictionary();
void SetDictionary(Table table);
/// Installs a table whose first record names the languages; false when it names none.
bool LoadCSV(std::string bytes);

/// These install a single language: from an asset that is named after it, from `key = value` lines, or as
/// given.
void Load(const std::string& assetPath);
void Set(const std::string& languageName, std::string bytes);
void Set(const std::string& languageName, Texts texts);

}  // namespace ember::CustomLocalization
