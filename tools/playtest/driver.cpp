/*
 * Keeps one app standing at a time and moves it on frame by frame. Construction goes through
 * Restart, which ends a standing app and builds the next on the same data folder. Launching and
 * both kinds of waiting go through Step, so the hook, the ads and the frame count work alike in
 * all of them.
 */
#include "playtest/driver.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace ember::playtest {

Driver::Driver(DriverOptions given) : options(std::move(given)) {
    if (!options.dataFolder) options.dataFolder = temporaryFolder.emplace().Path();
    Restart();
}

void Driver::Launch() {
    if (std::exchange(isLaunched, true)) throw StepFailure("the game is running already");
    app->Launch();
    Step();
}

void Driver::Quit() {
    if (!app) return;
    app->Quit();
    // This must come before the reset, because the app's own faults are counted only while it
    // stands.
    earlierFaults = FaultCount();
    // The next app takes up the clock where this one left it, not at the first start time.
    if (options.clock) options.clock = Calendar::Now();
    app.reset();
    isLaunched = false;
}

void Driver::Restart() {
    Quit();
    app.emplace(
        AppOptions{.dataFolder = DataFolder(), .seed = options.seed, .extraAssets = options.extraAssets});
    Graphics::SetScreenSize(options.screenSize);
    if (options.clock) Calendar::Set(*options.clock);
    adViewer.Resume();
}

void Driver::SetRemote(const std::string& key, const std::string& record) {
    using nlohmann::json;
    const std::filesystem::path path = DataFolder() / RemoteConfig::kFileName;
    json records = json::parse(std::ifstream(path), nullptr, /*allow_exceptions=*/false);
    if (!records.is_object()) records = json::object();
    // Text that is not JSON is stored as a string: true becomes a boolean, hello becomes "hello".
    records[key] = json::accept(record) ? json::parse(record) : json(record);
    std::ofstream(path) << records.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (beforeFrame) beforeFrame();
        adViewer.BeforeFrame();
        app->Step(kFrameTime);
        ++frameCount;
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last, so zero seconds
    // still gives it one chance.
    for (const std::int64_t last = frameCount + std::lround(seconds / kFrameTime); !condition(); Step()) {
        if (frameCount >= last) return false;
    }
    return true;
}

Bitmap Driver::Screenshot() {
    if (!display) display.emplace(DisplayOptions{.size = Graphics::ScreenSize(), .offscreen = true});
    return display->Capture(Graphics::Draw());
}

}  // namespace ember::playtest
