#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/calendar.h"
#include "engine/core/callback.h"

namespace ember {

/// How a fetch went: the request itself, and what the service makes of it.
struct FetchResult {
    enum class Task { Completed, Canceled, Faulted };
    enum class Status { Success, Pending, Throttled, Error };

    Task task = Task::Completed;
    Status status = Status::Success;
    /// Of the fetch; when throttled, the end of the throttling.
    DateTime time;
};

/// Texts by key, from the address in the setting "remoteConfig.url", or else from remote_config.json in the
/// data folder. The last good answer of an address is kept for the launches on which it fails.
class RemoteConfig : public Current<RemoteConfig>, public Object {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* kFileName = "remote_config.json";
    static constexpr const char* kKeptFileName = "remote_config.kept.json";

    /// For tests: how every fetch ends, without asking anyone.
    std::optional<FetchResult> scriptedResult;

    RemoteConfig();

    static void SetDefaults(Values values) { Get().defaults = std::move(values); }
    /// Always asks anew. What it brings counts only after `Activate`.
    static void Fetch(const Callback<const FetchResult&>& onDone);
    static void Activate();
    /// The active value, else the default, else an empty text.
    static std::string GetString(std::string_view key);

private:
    FetchResult ReadLocalFile();
    FetchResult Take(const std::string& document);
    void Keep(const std::string& document) const;

    std::string address;
    Values defaults;
    Values fetched;
    Values active;
};

}  // namespace ember
