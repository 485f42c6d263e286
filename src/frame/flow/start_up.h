#pragma once

#include "engine/script.h"
#include "frame/profile/saved.h"
#include "platform/device.h"

namespace ember {
namespace AFramework {

/// The start gate: it goes on to the splash, unless the game is not offered where the device is.
class APlayerFilter final : public Component {
public:
    static void Describe(Schema<APlayerFilter>& schema);

private:
    void OnStart() override { Start(Admit()); }

    Routine Admit();
    bool IsRestricted() const;

    std::vector<DeviceLanguage> RestrictLanguages{DeviceLanguage::Chinese, DeviceLanguage::ChineseSimplified,
                                                  DeviceLanguage::ChineseTraditional};
    std::vector<std::string> RestrictRegions{"cn", "zh"};
    /// Decides only whether the location is asked for; the answer stops nobody.
    std::vector<std::string> RestrictRegionsByIP{"cn"};
};

}  // namespace AFramework

/// The splash. It gives the services time to start, then leads to the story or to the next level to be won.
class splControl final : public Component {
public:
    /// In real time.
    static constexpr float kSeconds = 3;
    /// How many launches there have been, counted up to 2.
    static constexpr Saved<int> LoadedGame{"LoadedGame"};

private:
    void OnStart() override;

    Routine Launch();
    void Resume();
    /// The step that asks for consent to tracking, which no system that the game runs on wants.
    static Routine ATT();
    static bool IsOSReady();

    static inline constinit ClassWide<bool> isChecked;
    static inline constinit ClassWide<bool> _isOSready;
};

}  // namespace ember
