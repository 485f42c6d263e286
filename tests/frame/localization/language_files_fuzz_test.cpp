#include <fstream>

#include "frame/localization/custom_localization.h"
#include "playtest/temp_folder.h"
#include "support/folders.h"
#include "support/fuzz.h"
#include "support/game_test.h"

// A case is "LANGUAGE FILE" on its first line, then the file: the game's table, text/Language.xml, or a
// single language's text/<name>.txt of `key = value` lines, which is read when the table cannot be.

namespace ember {
namespace {

constexpr std::string_view kTable = "Language.xml";

std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream file(InSources(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The game's own table, and its English column as lines.
std::vector<std::string> RealLanguageFiles() {
    const std::string table = ReadSource("assets/text/Language.xml");
    std::string lines;
    {
        playtest::Driver driver;
        for (const auto& [key, texts] : CustomLocalization::dictionary())
            lines += key + " = " + texts[0] + '\n';
    }
    return {"en Language.xml\n" + table, "vi Language.xml\n" + table, "pt-BR Language.xml\n" + table,
            "en English.txt\n" + lines};
}

/// Inputs that the fuzzer found.
const std::vector<std::string> kFound = {
    "en English.txt\nLEVEL {0} = LEVEL {0}-1e300, thanks = No,\"{0}{1}\": your best times show here.\n",
};

void PlayWithLanguageFile(const std::string& input) {
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string head = input.substr(0, lineEnd);
    const size_t space = std::min(head.find(' '), head.size());
    std::string name = space < head.size() ? head.substr(space + 1) : std::string(kTable);
    if (name.empty() || name.find_first_of("/\\") != name.npos || name.starts_with('.')) name = kTable;

    TempFolder data;
    TempFolder assets;
    // A table of its own would be read before any single language.
    assets.Write(fmt::format("text/{}", kTable), "");
    assets.Write("text/" + name, input.substr(std::min(lineEnd + 1, input.size())));
    data.Write("settings.json", Json{Json::Members{{"language", Json{head.substr(0, space)}}}}.Text());
    playtest::Driver driver({.dataFolder = data.Path(), .extraAssets = assets.Path()});
    PlayAWhile(driver);
    EXPECT_EQ(driver.FaultCount(), 0);
}

TEST(LanguageFilesFuzz, SpoiltLanguageFilesNeitherCrashNorFaultTheGame) {
    Log::Capture log;
    Mutator mutator(RealLanguageFiles(), FuzzSeed(3));
    ForEachFuzzCase("language", kFound, mutator, 6, PlayWithLanguageFile);
}

}  // namespace
}  // namespace ember
