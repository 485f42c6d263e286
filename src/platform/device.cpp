/*
 * Works out the language, region, network state and data folder that the rest of the game sees.
 * The constructor starts from the defaults in the class, lets the system's locale replace them if
 * asked to, and applies the settings last, so that these win. Codes from either source pass
 * through the same setters, which normalise them before they are compared or stored.
 */
#include "platform/device.h"

#include <SDL.h>

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/settings.h"

namespace ember {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// Brings both spellings of a code to one form: "zh_TW" and "zh-tw" become "zh-tw".
std::string Normalised(std::string_view code) {
    std::string result(code);
    for (char& letter : result) letter = letter == '_' ? '-' : SDL_tolower(letter);
    return result;
}

// The variant may be a script or a region; one that is not listed leaves the kind of Chinese open.
DeviceLanguage ChineseOf(std::string_view variant) {
    if (variant == "hans" || variant == "cn" || variant == "sg") return DeviceLanguage::ChineseSimplified;
    if (variant == "hant" || variant == "tw" || variant == "hk" || variant == "mo") {
        return DeviceLanguage::ChineseTraditional;
    }
    return DeviceLanguage::Chinese;
}

// Expects a normalised code, and looks past the first piece only for Chinese: "pt-br" is
// Portuguese, "zh-tw" is ChineseTraditional and a bare "zh" is Chinese.
DeviceLanguage LanguageOf(const std::string& code) {
    const std::vector<std::string_view> pieces = Split(code, '-');
    if (pieces[0] == "en") return DeviceLanguage::English;
    if (pieces[0] == "pt") return DeviceLanguage::Portuguese;
    if (pieces[0] == "vi") return DeviceLanguage::Vietnamese;
    if (pieces[0] == "zh") return ChineseOf(pieces.size() > 1 ? pieces[1] : "");
    return DeviceLanguage::Other;
}

}  // namespace

Device::Device(std::filesystem::path folder, bool askSystem) : dataFolder(std::move(folder)) {
    if (askSystem) ReadSystemLocale();
    ReadOverrides();
}

std::filesystem::path Device::DefaultDataFolder(const std::string& appName) {
    const SdlOwned<char> folder(SDL_GetPrefPath("", appName.c_str()), SDL_free);
    if (folder) return folder.get();
    Log::Error("There is no folder for the game's data: {}", SDL_GetError());
    return "/dev/null";  // nothing can be made under it, whereas an empty path would mean the working
                         // directory
}

void Device::SetLanguage(std::string_view code) { Get().language = LanguageOf(Normalised(code)); }

void Device::SetRegion(std::string_view code) { Get().region = Normalised(code); }

void Device::ReadSystemLocale() {
    // SDL lists the locales by preference in one block, so the first entry is the one wanted and a
    // single SDL_free releases them all.
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    const bool isKnown = locale && locale->language;
    // The region goes first because the language code below is built from it: "zh" with "TW" gives
    // "zh-tw". An unknown locale clears the default region but leaves the language English.
    SetRegion(isKnown && locale->country ? locale->country : "");
    if (isKnown) SetLanguage(fmt::format("{}-{}", locale->language, region));
}

void Device::ReadOverrides() {
    if (const std::string code = Settings::GetString("language"); !code.empty()) SetLanguage(code);
    SetRegion(Settings::GetString("region", region));
    // The current value serves as the fallback, so a missing setting changes nothing and causes no
    // warning.
    const std::string name = Settings::GetString("reachability", std::string(NameOf(network)));
    if (const auto reachability = EnumNamed<Reachability>(name)) network = *reachability;
    else Log::Warning("The setting 'reachability' must be None, CarrierData or LocalNetwork.");
}

}  // namespace ember
