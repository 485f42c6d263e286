#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "platform/json.h"
#include "platform/profile_file.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/temp_folder.h"
#include "support/folders.h"
#include "support/fuzz.h"
#include "support/game_test.h"

// The profile as the game reads it back: values of the wrong type, huge numbers, and broken JSON in texts.
// A case is a JSON object of the values changed in a real profile; each lands in profile.db as SQLite
// stores it, so a huge whole number stays whole and a list becomes its text.

namespace ember {
namespace {

/// A profile after a real play: the first levels won, and the home screen visited.
SavedValues RealProfile() {
    TempFolder folder;
    {
        playtest::Driver driver({.dataFolder = folder.Path()});
        playtest::Player player(driver);
        std::ostringstream printed;
        std::ifstream script(InSources("tests/playthrough/first_levels.play"));
        playtest::ScriptRunner(driver, player, printed, InSources("tests/playthrough")).Run(script);
    }
    return ProfileFile(folder.Path() / "profile.db", ProfileFile::Access::ReadOnly).Read();
}

Json AsJson(const SavedValue& value) {
    return std::visit([](const auto& held) { return Json{held}; }, value);
}

/// Writes the profile with the changes over it, as raw SQLite values.
void WriteProfile(const std::filesystem::path& path, const SavedValues& real, const Json& changes) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "REPLACE INTO prefs VALUES (?, ?)", -1, &statement, nullptr);
    const auto store = [&](const std::string& key, const Json& value) {
        sqlite3_bind_text(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT);
        if (const auto* whole = std::get_if<std::int64_t>(&value.value))
            sqlite3_bind_int64(statement, 2, *whole);
        else if (const auto* real = std::get_if<double>(&value.value))
            sqlite3_bind_double(statement, 2, *real);
        else if (const auto* flag = std::get_if<bool>(&value.value)) sqlite3_bind_int(statement, 2, *flag);
        else if (value.IsNull()) sqlite3_bind_null(statement, 2);
        else {
            const std::string text =
                std::holds_alternative<std::string>(value.value) ? value.AsString() : value.Text();
            sqlite3_bind_text(statement, 2, text.data(), text.size(), SQLITE_TRANSIENT);
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
    };
    for (const auto& [key, value] : real) store(key, AsJson(value));
    for (const auto& [key, value] : changes.AsMembers()) store(key, value);
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

/// Those that are not JSON, such as a text that is not UTF-8, are stored as they are.
Json OddValue(Mutator& mutator) {
    const std::string odd = mutator.OddValue();
    try {
        return Json::Parse(odd);
    } catch (const JsonError&) {
        return {odd};
    }
}

/// A few of the real values changed: to an odd value, to another type, or a text spoilt.
std::string SpoiltValues(Mutator& mutator, const SavedValues& real) {
    RandomStream& whim = mutator.Whim();
    Json::Members changes;
    for (int count = whim.Int(1, 6); count > 0; --count) {
        const auto& [key, value] = *std::next(real.begin(), whim.Int(0, std::ssize(real)));
        const auto* text = std::get_if<std::string>(&value);
        const float choice = whim.Value();
        if (text && choice < 0.5f) changes.emplace_back(key, Json{mutator.Spoil(*text)});
        else if (choice < 0.7f) changes.emplace_back(key, Json{AsJson(value).Text()});
        else changes.emplace_back(key, OddValue(mutator));
    }
    return Json{std::move(changes)}.Text();
}

/// Inputs that the fuzzer found.
const std::vector<std::string> kFound = {
    R"({"PersonalItem0": -1})",
    R"({"Gold": 1e300, "Heart": -1e300})",
};

class SavedValuesFuzz : public testing::Test {
protected:
    void PlayWithValues(const std::string& changes) {
        TempFolder folder;
        WriteProfile(folder.Path() / "profile.db", real, Json::Parse(changes));
        playtest::Driver driver({.dataFolder = folder.Path()});
        PlayAWhile(driver);
        EXPECT_EQ(driver.FaultCount(), 0);
    }

    Log::Capture log;
    SavedValues real = RealProfile();
};

TEST_F(SavedValuesFuzz, SpoiltSavedValuesNeitherCrashNorFaultTheGame) {
    for (const std::string& changes : kFound) PlayWithValues(changes);
    std::vector<std::string> texts;
    for (const auto& [key, value] : real) {
        if (const auto* text = std::get_if<std::string>(&value)) texts.push_back(*text);
    }
    Mutator mutator(texts, FuzzSeed(29));
    ForEachFuzzCase(
        "profile.db", 6, [&] { return SpoiltValues(mutator, real); },
        [&](const std::string& changes) { PlayWithValues(changes); });
}

}  // namespace
}  // namespace ember
