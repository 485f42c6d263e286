#include "platform/json_record.h"
#include "platform/online/remote_config.h"
#include "playtest/shortcuts.h"
#include "services/api.h"
#include "support/fuzz.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// The remote records as the game holds them after a plain launch, each as "KEY RECORD". Two more hold them
/// all as a whole remote_config.json: each record in the document itself, or as a text that holds it, as a
/// configuration service may send it.
std::vector<std::string> RealRecords() {
    playtest::Driver driver;
    playtest::LaunchIntoScene(driver, "Home");
    const API& hub = *API::Instance();
    const Json::Members records{
        {"apiInfor_android", ToJson(hub.ApiInfor)}, {"Using_Banner_Android", ToJson(hub.bannerConfig)},
        {"game_remote", ToJson(hub.gameRemote)},    {"new_shop_remote_v2", ToJson(hub.skinShopRemote)},
        {"level_remote", ToJson(hub.levelRemote)},  {"level_config_v141", ToJson(hub.levelConfig)},
        {"home_remote", ToJson(hub.homeRemote)},    {"word_config", ToJson(hub.wordInGame)},
        {"spin_config", ToJson(hub.spinConfig)},    {"skin_remote_2", ToJson(hub.skinRemote)},
        {"engage_data", ToJson(hub.engageData)}};
    Json::Members asTexts;
    for (const auto& [key, record] : records) asTexts.emplace_back(key, Json{record.Text()});
    driver.Quit();
    std::vector<std::string> corpus{Json{records}.Text(), Json{asTexts}.Text()};
    for (const auto& [key, record] : records) corpus.push_back(key + ' ' + record.Text());
    return corpus;
}

/// Inputs that the fuzzer found.
const std::vector<std::string> kFound = {};

/// A whole document, or one record set as the `remote` step of a script sets it.
void PlayWithRemote(const std::string& input) {
    playtest::Driver driver;
    const size_t space = input.find(' ');
    if (input.starts_with('{') || space == input.npos)
        std::ofstream(driver.DataFolder() / RemoteConfig::kFileName, std::ios::binary) << input;
    else driver.SetRemote(input.substr(0, space), input.substr(space + 1));
    PlayAWhile(driver);
    EXPECT_EQ(driver.FaultCount(), 0);
}

TEST(RecordsFuzz, SpoiltRemoteRecordsNeitherCrashNorFaultTheGame) {
    Log::Capture log;
    KeepRequestsOnThisMachine();
    Mutator mutator(RealRecords(), FuzzSeed(13));
    ForEachFuzzCase("remote_config.json", kFound, mutator, 6, PlayWithRemote);
}

}  // namespace
}  // namespace ember
