#pragma once

#include <string>

#include "platform/browser.h"
#include "platform/settings.h"

/// The pages of the app market, whose host is the setting "market.url".
namespace ember::Market {

inline constexpr std::string_view kAppPage = "/store/apps/details?id=";
inline constexpr std::string_view kDeveloperByNumber = "/store/apps/dev?id=";
inline constexpr std::string_view kDeveloperByName = "/store/apps/developer?id=";

inline std::string Prefix(std::string_view page) {
    return Settings::GetString("market.url", "https://market.example").append(page);
}

/// Takes an id, or the page's whole address.
inline void Open(std::string_view page, const std::string& idOrAddress) {
    const std::string prefix = Prefix(page);
    Browser::Open(idOrAddress.starts_with(prefix) ? idOrAddress : prefix + idOrAddress);
}

}  // namespace ember::Market
