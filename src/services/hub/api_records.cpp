/*
 * Keeps the configuration records in step with their remote values. InitDefault publishes the
 * built-in defaults, FetchData asks for newer values, and FetchComplete activates them. InitAPI
 * reads the texts into the live records, hands some of them on to GameConfig and may start the
 * ads. ForEachRecord ties each key to its live record and its default, and serves both InitDefault
 * and InitAPI.
 */
#include "frame/profile/game_tables.h"
#include "platform/json_record.h"
#include "platform/online/remote_config.h"
#include "services/api.h"
#include "services/hub/api_extention.h"

namespace ember {
namespace {

constexpr std::string_view kSecretField = "MediationSDKKey";

/// The text of a record as it may be logged. Where the key cannot be told from the rest, the rest goes too.
std::string Masked(const std::string& text) {
    try {
        Json::Members members = Json::Parse(text).AsMembers();
        const auto field = std::ranges::find(members, kSecretField, &Json::Members::value_type::first);
        if (field != members.end()) {
            field->second = {std::string("***")};
            return Json{std::move(members)}.Text();
        }
    } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): a text that is not JSON is masked below
    }
    // Reached when the text does not parse or has no such field at its top level. Everything after
    // the field's name is dropped: "x MediationSDKKey:1 y" becomes "x MediationSDKKey***".
    const size_t secret = text.find(kSecretField);
    return secret == text.npos ? text : text.substr(0, secret + kSecretField.size()) + "***";
}

/// Leaves the record as it is when the remote text is of no use.
template <class Record>
void ReadRecord(const std::string& key, Record& live) {
    const std::string text = APIExtention::CorrectString(RemoteConfig::GetString(key)).value_or("");
    API::ApiDebug(key + "\n" + Masked(text));
    try {
        // Built apart from the live record, so that an error halfway or a flaw leaves the live one
        // whole. A record type without a Flaw method is taken as soon as it parses.
        auto record = FromJson<Record>(Json::Parse(text));
        if constexpr (requires { record.Flaw(); }) {
            if (const std::string flaw = record.Flaw(); !flaw.empty()) throw JsonError(flaw);
        }
        live = std::move(record);
    } catch (const JsonError& error) {
        Log::Warning("The record {} is ignored: {}", key, error.what());
    }
}

std::string_view Outcome(FetchResult::Task task) {
    if (task == FetchResult::Task::Canceled) return "Fetch canceled.";
    return task == FetchResult::Task::Faulted ? "Fetch encountered an error."
                                              : "Fetch completed successfully!";
}

}  // namespace

// A record added here gets both its published default and its remote reading. The keys must match
// the remote names exactly.
void API::ForEachRecord(auto visit) {
    visit(GetKey(), ApiInfor, AndroidApiInfor);
    visit("Using_Banner_Android", bannerConfig, bannerConfigDF);
    visit("game_remote", gameRemote, gameRemoteDF);
    visit("new_shop_remote_v2", skinShopRemote, skinShopRemoteDF);
    visit("level_remote", levelRemote, levelRemoteDF);
    visit("level_config_v141", levelConfig, levelConfigDF);
    visit("home_remote", homeRemote, homeRemoteDF);
    visit("word_config", wordInGame, wordInGameDF);
    visit("spin_config", spinConfig, spinConfigDF);
    visit("skin_remote_2", skinRemote, skinRemoteDF);
    visit("engage_data", engageData, engageDataDF);
}

void API::InitDefault() {
    DefaultValues defaults;
    ForEachRecord([&](const std::string& key, auto&, const auto& byDefault) {
        defaults[key] = ToJson(byDefault).Text();
    });
    // Has to come before SetDefaults, which takes the values away by move.
    OnSetDefault->Raise(defaults);
    RemoteConfig::SetDefaults(std::move(defaults));
}

void API::FetchData() {
    ApiDebug("Fetching data...");
    RemoteConfig::Fetch({this, &API::FetchComplete});
}

// Only a successful fetch activates new values; the other outcomes are just logged.
void API::FetchComplete(const FetchResult& result) {
    ApiDebug(Outcome(result.task));
    const std::string time = FormatDateTime(result.time);
    switch (result.status) {
        case FetchResult::Status::Pending: ApiDebug("Latest Fetch call still pending."); break;
        case FetchResult::Status::Throttled: ApiDebug("Fetch throttled until " + time); break;
        case FetchResult::Status::Error: ApiDebug("Fetch failed for unknown reason"); break;
        case FetchResult::Status::Success:
            RemoteConfig::Activate();
            ApiDebug(fmt::format("Remote data loaded and ready (last fetch time {0}).", time));
            break;
    }
    // Set on every outcome, even a failed or throttled one: it means that an answer came, not that
    // new values did.
    IsRemoteFetchCompleted = true;
}

// The records are read first because the later steps use them: SetConfigData copies from them, and
// the log switch follows IsEnableDebug. In the editor the log stays as it is.
void API::InitAPI() {
    ApiDebug("Get data...");
    ForEachRecord([](const std::string& key, auto& live, const auto&) { ReadRecord(key, live); });
    SetConfigData();
    if (!IsEditor()) Log::SetEnabled(ApiInfor.IsEnableDebug);
    if (CheckInfoApp()) InitAds();
}

void API::SetConfigData() {
    GameConfig::ListWordInGame = wordInGame.ListWordInGame;
    GameConfig::DefaultBlood = gameRemote.DefaultBlood;
    // The skins and their levels are taken over together or not at all, which keeps the two lists
    // in step. With four skins, both lists in GameConfig stay as they were.
    if (skinRemote.skinRescueDefaults.size() < SkinRemote::kLeastRescueSkins) return;
    GameConfig::skinRescueDefaults = skinRemote.skinRescueDefaults;
    GameConfig::skinRescueLv = skinRemote.skinRescueLv;
}

}  // namespace ember
