/*
 * Passes online checks to the device, either directly or through an answer kept for three seconds,
 * and builds the save path and the file name of a URL.
 */
#include "frame/utilities.h"

#include "engine/core/class_wide.h"
#include "engine/core/time.h"
#include "platform/device.h"

namespace ember {

bool Utilities::IsInternetAvailable() { return Device::IsOnline(); }

namespace AFramework::Utility {
namespace {

constexpr double kRecheckSeconds = 3;
constinit ClassWide<double> checkedAt{-999.0};
constinit ClassWide<bool> wasOnline{true};

}  // namespace

std::string GetSavePath() { return Device::DataFolder() / ""; }

// The query is cut off first, so a "/" inside it does not count: "a/b.png?x=/c" gives "b.png".
// "a/" gives an empty string, not nothing.
std::optional<std::string> GetUrlFilename(std::string_view url) {
    const std::string_view path = url.substr(0, url.find('?'));
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return std::nullopt;
    return std::string(path.substr(slash + 1));
}

bool HasInternet() { return Device::IsOnline(); }

bool DelayHasInternet() {
    if (Time::RealNow() - checkedAt >= kRecheckSeconds) {
        checkedAt = Time::RealNow();
        wasOnline = HasInternet();
    }
    return wasOnline;
}

}  // namespace AFramework::Utility
}  // namespace ember
