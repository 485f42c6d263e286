#include "platform/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ember {

using Json = nlohmann::json;

struct Settings::Document {
    const Json& At(std::string_view key) const {
        const Json* value = &root;
        for (const std::string_view name : Split(key, '.')) {
            const auto found = value->find(name);
            if (found == value->end()) return nothing;
            value = &*found;
        }
        return *value;
    }

    Json root;
    Json nothing;
};

Settings::Settings(const std::filesystem::path& folder) : document(std::make_unique<Document>()) {
    const std::filesystem::path path = folder / "settings.json";
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) return;
    // The parser's own message would quote the file, which may hold keys and tokens.
    document->root = Json::parse(std::ifstream(path), nullptr, /*allow_exceptions=*/false);
    if (!document->root.is_object()) Log::Warning("{} is ignored: it is not a JSON object.", path.string());
}

Settings::~Settings() = default;

bool Settings::GetBool(std::string_view key, bool fallback) {
    const Json& value = Get().document->At(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int Settings::GetInt(std::string_view key, int fallback) {
    const Json& value = Get().document->At(key);
    return value.is_number_integer() ? ParseNumber<int>(value.dump()).value_or(fallback) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const Json& value = Get().document->At(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string Settings::GetString(std::string_view key, std::string fallback) {
    const Json& value = Get().document->At(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

}  // namespace ember
