#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/current.h"

namespace ember {

enum class DeviceLanguage {
    Other,
    English,
    Portuguese,
    Vietnamese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional
};

enum class Reachability { None, CarrierData, LocalNetwork };

/// Facts about the machine that the game runs on. The settings can override them, and tests can set them.
class Device : public Current<Device> {
public:
    /// Unless it asks the system, it is an English device in the US.
    Device(std::filesystem::path folder, bool askSystem);

    /// The system's folder for this user's data of that app.
    static std::filesystem::path DefaultDataFolder(const std::string& appName);
    static const std::filesystem::path& DataFolder() { return Get().dataFolder; }

    static DeviceLanguage Language() { return Get().language; }
    /// Takes a code such as "vi", "pt-BR" or "zh_TW".
    static void SetLanguage(std::string_view code);

    /// The two-letter code in lower case; empty when it is not known.
    static const std::string& Region() { return Get().region; }
    static void SetRegion(std::string_view code);

    static Reachability Network() { return Get().network; }
    static bool IsOnline() { return Network() != Reachability::None; }
    static void SetNetwork(Reachability reachability) { Get().network = reachability; }

private:
    void ReadSystemLocale();
    void ReadOverrides();

    std::filesystem::path dataFolder;
    DeviceLanguage language = DeviceLanguage::English;
    std::string region = "us";
    Reachability network = Reachability::LocalNetwork;
};

}  // namespace ember
