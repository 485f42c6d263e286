/*
 * Records each address it is asked to open, lets only a few schemes through, and passes those to
 * SDL if the system may be used.
 */
#include "platform/browser.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace ember {
namespace {

// The schemes must be in lower case. Letters are compared as unsigned, or the bytes of non-ASCII
// text could count as negative and be refused as control characters.
bool IsSafe(const std::string& url) {
    return (url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

bool Browser::Open(const std::string& url) {
    Get().requested.Add(url);
    if (!IsSafe(url)) {
        Log::Warning("Only http, https and market addresses are opened.");
        return false;
    }
    // Without the system, an accepted address counts as opened.
    if (!Get().usesSystem || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("An address could not be opened: {}", SDL_GetError());
    return false;
}

}  // namespace ember
