#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/current.h"
#include "platform/json.h"

namespace ember {

/// The optional settings.json of the data folder. A key may lead into objects, as in "ads.bannerUnit"; one
/// that is missing, or holds another type, yields the default.
class Settings : public Current<Settings> {
public:
    explicit Settings(const std::filesystem::path& folder);

    static bool GetBool(std::string_view key, bool fallback = false);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = "");

private:
    template <class T, class Reader>
    static T Read(std::string_view key, Reader as, T fallback);

    Json root;
};

}  // namespace ember
