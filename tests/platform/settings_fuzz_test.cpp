#include <fstream>

#include "playtest/temp_folder.h"
#include "support/fuzz.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// Settings files as players and testers write them. Addresses stay on this machine, on a port where nobody
/// answers.
const std::vector<std::string> kRealSettings = {
    R"({"language": "vi", "region": "VN"})",
    R"({"language": "pt-BR", "reachability": "CarrierData", "editor": true})",
    R"({"language": "zh_TW", "region": "tw", "reachability": "None"})",
    R"({"IPSite": "http://127.0.0.1:9/where", "remoteConfig": {"url": "http://127.0.0.1:9/remote.json"}})",
    R"({"ads": {"sdkKey": "house", "bannerUnit": "b-1", "interstitialUnit": "i-1", "rewardedUnit": "r-1"},
        "attribution": {"Lv_Com12": "tok12"}, "market": {"url": "http://127.0.0.1:9/market"},
        "sheets": {"url": "http://127.0.0.1:9/sheets"}})",
};

/// Inputs that the fuzzer found.
const std::vector<std::string> kFound = {};

void PlayWithSettings(const std::string& settings) {
    TempFolder folder;
    std::ofstream(folder.Path() / "settings.json", std::ios::binary) << settings;
    playtest::Driver driver({.dataFolder = folder.Path()});
    PlayAWhile(driver);
    EXPECT_EQ(driver.FaultCount(), 0);
}

TEST(SettingsFuzz, SpoiltSettingsNeitherCrashNorFaultTheGame) {
    Log::Capture log;
    KeepRequestsOnThisMachine();
    Mutator mutator(kRealSettings, FuzzSeed(7));
    ForEachFuzzCase("settings.json", kFound, mutator, 6, PlayWithSettings);
}

}  // namespace
}  // namespace ember
