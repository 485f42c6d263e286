/*
 * Looks up texts by key in the chosen language, from a table with a column for each language or
 * from a dictionary of one language. Lookups go through Ready, which picks the saved language and
 * loads its texts when none is set. Select finds the language's column, and Find reads the cell.
 * All of it works on one shared State, and a successful choice is written to the preferences for
 * the next launch.
 */
#include "frame/localization/custom_localization.h"

#include <array>

#include "engine/core/class_wide.h"
#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/data/xml.h"
#include "frame/localization/byte_reader.h"
#include "platform/preferences.h"

namespace ember::CustomLocalization {
namespace {

constexpr auto kTableAsset = "text/Language.xml";
constexpr auto kHeaderKey = "KEY";
constexpr auto kSavedKey = "Language";
constexpr auto kDefaultLanguage = "English";

// Texts stand either in mDictionary, whose rows hold a cell for each language, or in
// mOldDictionary, which has one text for each key. Find turns to the second when no column is
// selected or the key has no row.
struct State {
    /// The table's asset has been looked for.
    bool localizationHasBeenSet = false;
    std::vector<std::string> mLanguages;
    Table mDictionary;
    Texts mOldDictionary;
    /// The selected column of `mDictionary`.
    std::optional<size_t> mLanguageIndex;
    std::string mLanguage;
};

State& Loaded() {
    static ClassWide<State> state;
    return state;
}

std::string SavedLanguage(const std::string& fallback = kDefaultLanguage) {
    return Preferences::GetString(kSavedKey, fallback);
}

bool IsElement(const XmlNode& node) { return node.kind == XmlNode::Kind::Element; }

std::vector<XmlNode> RowsOfXml(std::string_view text) {
    const auto nodes = ParseXml(text);
    if (!nodes || nodes->size() < 2) return {};
    // The first top-level node is passed over unread, so the table has to come after something
    // else, such as an XML declaration.
    const auto table = std::find_if(nodes->begin() + 1, nodes->end(), IsElement);
    std::vector<XmlNode> rows;
    if (table != nodes->end()) std::ranges::copy_if(table->children, std::back_inserter(rows), IsElement);
    return rows;
}

// Only its place ties a cell to a language, so the cells of a row must stand in the order of the
// first row.
std::vector<std::string> CellsOf(const XmlNode& row) {
    std::vector<std::string> cells;
    cells.reserve(row.children.size());
    for (const XmlNode& cell : row.children) cells.push_back(cell.innerMarkup);
    return cells;
}

bool LoadXml(std::string_view text) {
    const std::vector<XmlNode> rows = RowsOfXml(text);
    // A header row and at least one more are needed. The check comes before the state is touched,
    // so a failed load leaves it as it was.
    if (rows.size() < 2) return false;
    Loaded().mLanguages = CellsOf(rows.front());
    Table& table = Loaded().mDictionary = {};
    // The header row goes into the table too. Its key must be the one in kHeaderKey, or Select
    // cannot find the languages.
    for (const XmlNode& row : rows) {
        const auto key = row.attributes.find("key");
        // Rows without a key and rows with a repeated key are only logged, so the first of equal
        // keys stays.
        if (key == row.attributes.end() || !table.emplace(key->second, CellsOf(row)).second)
            Log::Info("Node: {}", row.markup);
    }
    return true;
}

bool LoadTables(const std::string& name) {
    // The mark is set before the attempt, so a missing or unusable table is not tried again at the
    // next call. Loading a text file below clears it again, by way of Set.
    const bool isFirstLook = !std::exchange(Loaded().localizationHasBeenSet, true);
    if (isFirstLook && Assets::Find(kTableAsset) && LoadXml(Assets::ReadText(kTableAsset))) return true;
    // The name may come from the saved profile, so it is matched against the assets and never made a path.
    for (const std::string& asset : Assets::List("text", ".txt")) {
        // For the name "French", the asset "text/French.txt" fits.
        if (std::filesystem::path(asset).stem().string() != name) continue;
        Load(asset);
        return true;
    }
    return false;
}

bool Select(const std::string& name) {
    State& state = Loaded();
    // Dropped first, so that a failed choice leaves no column selected. The saved language changes
    // only on success.
    state.mLanguageIndex.reset();
    const auto header = state.mDictionary.find(kHeaderKey);
    if (header == state.mDictionary.end()) return false;
    const auto column = std::ranges::find(header->second, name);
    if (column == header->second.end()) return false;
    // Otherwise these texts would still answer for keys that the table lacks.
    state.mOldDictionary.clear();
    // With the languages English and French in the header, French gives column 1.
    state.mLanguageIndex = column - header->second.begin();
    Preferences::SetString(kSavedKey, name);
    return true;
}

void LoadAndSelect(const std::string& name) {
    State& state = Loaded();
    // Taken over before anything is loaded, so the name stands even when no texts are found for
    // it, and SetLanguage ignores a repeat.
    state.mLanguage = name;
    if (!name.empty()) {
        if (state.mDictionary.empty() && !LoadTables(name)) return;
        if (Select(name)) return;
    }
    // A language that came from a text file gets here as well, since it brings no header row for
    // Select. Its texts are in place, so there is nothing to undo.
    if (!state.mOldDictionary.empty()) return;
    state.mDictionary.clear();
    if (name.empty()) Preferences::Delete(kSavedKey);
}

/// The state, once a language has been chosen.
State& Ready() {
    // After Set the mark is cleared but the saved name is the current one, so SetLanguage returns
    // at once and the texts just set stay.
    if (!Loaded().localizationHasBeenSet || Loaded().mLanguage.empty()) SetLanguage(SavedLanguage());
    return Loaded();
}

// The pointer leads into the shared state and is good only until the texts are next replaced, so
// Get copies the text at once.
const std::string* Find(std::string_view key) {
    const State& state = Ready();
    const auto row = state.mDictionary.find(key);
    if (state.mLanguageIndex && row != state.mDictionary.end()) {
        // A row with two cells has none for column 2; the key then counts as missing.
        return *state.mLanguageIndex < row->second.size() ? &row->second[*state.mLanguageIndex] : nullptr;
    }
    const auto entry = state.mOldDictionary.find(key);
    return entry == state.mOldDictionary.end() ? nullptr : &entry->second;
}

// The mobile form comes first: a text under "Play Mobile" wins over the one under "Play".
std::array<std::string, 2> FormsOf(std::string_view key) {
    return {fmt::format("{} Mobile", key), std::string(key)};
}

}  // namespace

std::string Get(std::string_view key) {
    for (const std::string& form : FormsOf(key)) {
        // The first form found ends the search, even when its text is empty.
        if (const std::string* text = Find(form)) return WithLineBreaks(*text);
    }
    return "";
}

std::string GetOrKey(std::string_view key) {
    std::string text = Get(key);
    // A key whose text is empty comes back as itself, just like an unknown one.
    return text.empty() ? std::string(key) : text;
}

// Asks only whether the key has an entry, not whether the selected language has a cell in it, so
// Get may still return an empty text.
bool Exists(std::string_view key) {
    const State& state = Ready();
    return std::ranges::any_of(FormsOf(key), [&](const std::string& form) {
        return state.mDictionary.contains(form) || state.mOldDictionary.contains(form);
    });
}

const std::string& language() {
    const State& state = Loaded();
    if (state.mLanguage.empty()) {
        // The saved language goes first, then the first of the known ones, and the default when
        // none is known yet.
        LoadAndSelect(SavedLanguage(state.mLanguages.empty() ? kDefaultLanguage : state.mLanguages.front()));
        Log::Info("{}", state.mLanguage);
    }
    return state.mLanguage;
}

void SetLanguage(const std::string& name) {
    // An empty name or the current one changes nothing, which spares a reload.
    if (!name.empty() && name != Loaded().mLanguage) LoadAndSelect(name);
}

const std::vector<std::string>& knownLanguages() {
    if (!Loaded().localizationHasBeenSet) LoadTables(SavedLanguage());
    return Loaded().mLanguages;
}

const Table& dictionary() { return Ready().mDictionary; }

void SetDictionary(Table table) {
    State& state = Loaded();
    state.localizationHasBeenSet = !table.empty();
    state.mDictionary = std::move(table);
    Select(state.mLanguage);  // its column may have moved
}

bool LoadCSV(std::string bytes) {
    ByteReader reader(std::move(bytes));
    const BetterList<std::string>* record = reader.ReadCSV();
    if (!record || record->size < 2) return false;
    // The first field only heads the key column. "KEY,English,French" gives two languages, with
    // English as column 0, and the rows below drop their first field in the same way.
    Loaded().mLanguages.assign(record->begin() + 1, record->end());
    Table table{{kHeaderKey, Loaded().mLanguages}};
    while ((record = reader.ReadCSV())) {
        const std::string& key = (*record)[0];
        // A record without any text is passed over silently. Of equal keys the first stays, and
        // the later one is logged.
        if (record->size < 2 || table.try_emplace(key, record->begin() + 1, record->end()).second) continue;
        Log::Error("Unable to add '{}' to the Localization dictionary.\nThe key is already there.", key);
    }
    // Handed over only when complete; this also selects the current language's column in the new
    // table.
    SetDictionary(std::move(table));
    return true;
}

void Load(const std::string& assetPath) {
    Set(std::filesystem::path(assetPath).stem(), Assets::ReadText(assetPath));
}

void Set(const std::string& languageName, std::string bytes) {
    Set(languageName, ByteReader(std::move(bytes)).ReadDictionary());
}

void Set(const std::string& languageName, Texts texts) {
    State& state = Loaded();
    state.mLanguage = languageName;
    state.mLanguages = {state.mLanguage};
    state.mOldDictionary = std::move(texts);
    // With no column selected, Find passes by any table that is still held and reads the new
    // texts.
    state.mLanguageIndex.reset();
    state.localizationHasBeenSet = false;
    Preferences::SetString(kSavedKey, state.mLanguage);
}

}  // namespace ember::CustomLocalization
