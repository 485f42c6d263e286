/*
 * Loads settings.json once, in the constructor, and answers typed lookups from the parsed tree.
 * The getters share `Read`, which turns any `JsonError` into the caller's default.
 */
#include "platform/settings.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ember {

Settings::Settings(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "settings.json";
    const std::optional<std::string> text = TryReadFile(path);
    if (!text) return;
    try {
        // Parsing comes before the assignment, so text that fails to parse leaves `root` as it
        // was.
        root.value = Json::Parse(*text).AsMembers();
    } catch (const JsonError&) {
        Log::Warning("{} is ignored: it is not a JSON object.", path.string());
    }
}

// The try block spans the whole body, so a failed step on the path and a value of the wrong type
// end alike. `ads.bannerUnit` looks up `ads` in the root, then `bannerUnit` in that.
template <class T, class Reader>
T Settings::Read(std::string_view key, Reader as, T fallback) try {
    const Json* value = &Get().root;
    for (const std::string_view name : Split(key, '.')) value = &(*value)[name];
    return (value->*as)();
} catch (const JsonError&) {
    return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) { return Read(key, &Json::AsBool, fallback); }

int Settings::GetInt(std::string_view key, int fallback) { return Read(key, &Json::AsInt, fallback); }

float Settings::GetFloat(std::string_view key, float fallback) { return Read(key, &Json::AsFloat, fallback); }

std::string Settings::GetString(std::string_view key, std::string fallback) {
    return Read(key, &Json::AsString, std::move(fallback));
}

}  // namespace ember
