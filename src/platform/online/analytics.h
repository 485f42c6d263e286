#pragma once

#include <cstdint>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/current.h"
#include "engine/core/history.h"
#include "platform/json.h"

namespace ember {

struct AnalyticsEvent {
    std::string name;
    Json::Members params;
};

/// Appends what the player does to analytics.jsonl in the data folder. Nothing leaves the machine, and a file
/// that cannot be written is no trouble to the game.
class Analytics : public Current<Analytics> {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    /// A file of this size becomes analytics.jsonl.1, in place of the one before.
    static constexpr std::uintmax_t kRotateBytes = 1 << 20;
    static constexpr const char* kLoginEvent = "login";

    static void Send(std::string name, Json::Members params = {});
    /// Goes into each later line as "user".
    static void SetUserId(std::string id) { Get().userId = std::move(id); }
    static void SetCollectionEnabled(bool enabled) { Get().isCollecting = enabled; }

    static const std::deque<AnalyticsEvent>& Sent() { return Get().sent.Entries(); }
    /// At any time in this launch.
    static bool WasSent(const std::string& name) { return Get().namesSent.contains(name); }

private:
    void Append(const std::string& line);

    std::ofstream file;
    std::string userId;
    bool isCollecting = true;
    History<AnalyticsEvent> sent;
    std::set<std::string> namesSent;
};

namespace Attribution {

/// Goes into the same file, as the event "attribution".
void Send(std::string token);

}  // namespace Attribution
}  // namespace ember
