#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember::Utilities {

bool IsInternetAvailable();

}  // namespace ember::Utilities

namespace ember::AFramework::Utility {

/// The data folder, followed by "/".
std::string GetSavePath();
/// What follows the last "/", without the query; nothing when there is no "/".
std::optional<std::string> GetUrlFilename(std::string_view url);

bool HasInternet();
/// The same, but asks the device at most once in three seconds.
bool DelayHasInternet();

}  // namespace ember::AFramework::Utility
