#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "engine/graphics/output/display.h"
#include "playtest/ad_viewer.h"
#include "playtest/temp_folder.h"

namespace ember::playtest {

/// A step did not hold; the message says what was seen instead.
struct StepFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverOptions {
    /// A fresh temporary folder when unset.
    std::optional<std::filesystem::path> dataFolder;
    Vec2 screenSize = Graphics::kReferenceSize;
    std::uint64_t seed = 1;
    std::optional<DateTime> clock;
    std::optional<std::filesystem::path> extraAssets;
};

/// Runs the game without a window, at exactly 60 frames a simulated second and as fast as the machine allows.
class Driver {
public:
    static constexpr double kFrameTime = 1.0 / 60;
    static constexpr double kPatienceSeconds = 60;

    /// The app stands at once, so that its profile and services can be prepared; no scene does until
    /// `Launch`.
    explicit Driver(DriverOptions given = {});

    void Launch();
    bool IsLaunched() const { return isLaunched; }
    /// Ends the app as closing the window does.
    void Quit();
    /// Quits, and stands the app up again on the same data folder, ready for another `Launch`.
    void Restart();

    /// Writes a record into the data folder's remote configuration, for the next fetch. It need not be JSON.
    void SetRemote(const std::string& key, const std::string& record);
    /// From now on, through restarts too.
    void SetAds(Ads habit) { adViewer.SetHabit(habit); }

    void Step(int frames = 1);
    void Wait(double seconds) { Step(std::lround(seconds / kFrameTime)); }
    /// False when the condition did not come true in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatienceSeconds);

    Bitmap Screenshot();

    const std::filesystem::path& DataFolder() const { return *options.dataFolder; }
    std::uint64_t Seed() const { return options.seed; }
    // Over all launches.
    std::int64_t FrameCount() const { return frameCount; }
    int FaultCount() const { return earlierFaults + (app ? Faults::Get().Count() : 0); }

    /// Raised before every frame: for what a player does by the way.
    std::function<void()> beforeFrame;

private:
    DriverOptions options;
    std::optional<TempFolder> temporaryFolder;
    std::optional<Display> display;
    std::optional<App> app;
    AdViewer adViewer;
    std::int64_t frameCount = 0;
    int earlierFaults = 0;
    bool isLaunched = false;
};

}  // namespace ember::playtest
