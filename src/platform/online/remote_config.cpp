/*
 * Serves configuration texts from three maps: what was fetched, what is active, and the defaults.
 * Fetch fills the first through Take, Activate copies it to the second, and GetString looks in the
 * second and then the third. With an address, the constructor starts from the kept file, so the
 * last good values are active before the first fetch.
 */
#include "platform/online/remote_config.h"

#include <fstream>

#include "engine/core/action_queue.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/settings.h"

namespace ember {
namespace {

constexpr float kTimeoutSeconds = 3;
constexpr size_t kMaxBytes = 1 << 20;
constexpr int kTooManyRequests = 429;

std::optional<std::string> ReadDataFile(const char* name) { return TryReadFile(Device::DataFolder() / name); }

FetchResult Failure(std::string_view reason, FetchResult::Status status = FetchResult::Status::Error) {
    Log::Warning("The remote configuration could not be read: {}", reason);
    return {FetchResult::Task::Faulted, status, Calendar::Now()};
}

}  // namespace

// Reads Settings and the data folder of Device, so both must exist before this object does.
RemoteConfig::RemoteConfig() : address(Settings::GetString("remoteConfig.url")) {
    if (address.empty()) return;
    if (const auto kept = ReadDataFile(kKeptFileName)) Take(*kept);
    active = fetched;
}

void RemoteConfig::Fetch(const Callback<const FetchResult&>& onDone) {
    RemoteConfig* self = &Get();
    // These cases need no request, but are still answered through the queue, so onDone does not
    // run inside Fetch. Without an address the local file is read even when offline.
    if (self->scriptedResult || self->address.empty() || !Device::IsOnline()) {
        const auto answer = [self, onDone] {
            if (self->scriptedResult) onDone.CallGuarded(*self->scriptedResult);
            else onDone.CallGuarded(self->address.empty() ? self->ReadLocalFile() : Failure("no network"));
        };
        return ActionQueue::Post({self, answer});
    }
    const auto receive = [self, onDone](const HttpAnswer& answer) {
        using enum FetchResult::Status;
        const FetchResult result =
            answer.Succeeded() ? self->Take(answer.body)
                               : Failure(answer.error, answer.status == kTooManyRequests ? Throttled : Error);
        // Take has parsed the body by now, so a broken answer does not replace the kept file.
        if (result.status == Success) self->Keep(answer.body);
        onDone.CallGuarded(result);
    };
    Http::Fetch(self->address, {.timeoutSeconds = kTimeoutSeconds, .maxBytes = kMaxBytes}, {self, receive});
}

void RemoteConfig::Activate() { Get().active = Get().fetched; }

std::string RemoteConfig::GetString(std::string_view key) {
    for (const Values* values : {&Get().active, &Get().defaults}) {
        // A key that is active with an empty text still wins over its default.
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return "";
}

// A missing file counts as an empty document: the fetch succeeds and leaves no fetched values.
FetchResult RemoteConfig::ReadLocalFile() { return Take(ReadDataFile(kFileName).value_or("{}")); }

// A record may stand in the document as it is, or as a string that holds its text.
FetchResult RemoteConfig::Take(const std::string& document) {
    try {
        const Json root = Json::Parse(document);
        // Filled apart from fetched, so a document that fails to parse leaves the earlier values
        // as they were.
        Values values;
        for (const auto& [key, record] : root.AsMembers()) {
            // The record true and the string "true" both become the text true.
            values[key] =
                std::holds_alternative<std::string>(record.value) ? record.AsString() : record.Text();
        }
        fetched = std::move(values);
        return {.time = Calendar::Now()};
    } catch (const JsonError& error) {
        return Failure(error.what());
    }
}

void RemoteConfig::Keep(const std::string& document) const {
    const std::filesystem::path path = Device::DataFolder() / kKeptFileName;
    const std::filesystem::path partial = path.string() + ".part";
    std::error_code ignored;
    // The flush shows a failed write before the rename, and the temporary stream is closed by
    // then. The kept file is thus replaced only by a fully written one.
    if (std::ofstream(partial) << document << std::flush) std::filesystem::rename(partial, path, ignored);
}

}  // namespace ember
