/*
 * Writes each event as one line of JSON and remembers it for Sent and WasSent. While collection is
 * off, an event is neither written nor remembered.
 */
#include "platform/online/analytics.h"

#include "platform/device.h"

namespace ember {

void Analytics::Send(std::string name, Json::Members params) {
    Analytics& self = Get();
    if (!self.isCollecting) return;
    Json::Members line{{"event", {name}}, {"params", {params}}};
    if (!self.userId.empty()) line.emplace_back("user", Json{self.userId});
    self.Append(Json{std::move(line)}.Text());
    self.namesSent.insert(name);
    self.sent.Add({std::move(name), std::move(params)});
}

void Analytics::Append(const std::string& line) {
    const std::filesystem::path path = Device::DataFolder() / kFileName;
    std::error_code error;
    // For a missing file the size comes back as the largest number, so the error must be checked
    // too.
    if (std::filesystem::file_size(path, error) >= kRotateBytes && !error) {
        file.close();
        std::filesystem::rename(path, path.string() + ".1", error);
    }
    if (!file.is_open()) file.open(path, std::ios::app);
    // Closing after a failed write makes the next event open the file again.
    if (!(file << line << '\n' << std::flush)) file.close();
}

void Attribution::Send(std::string token) { Analytics::Send("attribution", {{"token", {std::move(token)}}}); }

}  // namespace ember
