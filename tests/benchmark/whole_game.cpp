// What the whole game costs: every walkthrough played as fast as the machine allows, on one core, loading
// included. Run build/benchmarks --benchmark_filter=Game on a quiet machine.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "playtest/script.h"
#include "support/folders.h"

namespace ember {
namespace {

std::vector<std::filesystem::path> Walkthroughs() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& file : std::filesystem::directory_iterator(InSources("tests/walkthroughs"))) {
        if (file.path().extension() == ".play") scripts.push_back(file.path());
    }
    std::ranges::sort(scripts);
    return scripts;
}

/// The memory that the process holds now, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Plays one walkthrough, and notes the longest load and the most draw calls of a frame on the way.
struct Playing {
    /// Listing a frame is no part of the simulation; without it, nothing but the game time is noted.
    bool isListing = false;
    double slowestLoadMs = 0;
    std::string slowestScene;
    int mostDrawCalls = 0;
    std::string busiestScene;
    double gameSeconds = 0;

    void Play(const std::filesystem::path& script) {
        using Clock = std::chrono::steady_clock;
        playtest::Driver driver;
        Clock::time_point frameStart = Clock::now();
        std::string scene;
        int frame = 0;
        if (isListing)
            driver.beforeFrame = [&] {
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
                if (Scenes::ActiveName() != scene && ms > slowestLoadMs) {
                    slowestLoadMs = ms;
                    slowestScene = Scenes::ActiveName();
                }
                scene = Scenes::ActiveName();
                // Listing a frame is costly; one in ten tells enough.
                if (++frame % 10 == 0) {
                    const int calls = Graphics::Draw().DrawCalls();
                    if (calls > mostDrawCalls) std::tie(mostDrawCalls, busiestScene) = std::tie(calls, scene);
                }
                frameStart = Clock::now();
            };
        std::ifstream file(script);
        std::ostringstream printed;
        playtest::Player player(driver);
        playtest::ScriptRunner(driver, player, printed).Run(file);
        gameSeconds += driver.FrameCount() * playtest::Driver::kFrameTime;
    }
};

void GameWalkthroughs(benchmark::State& state) {
    Playing playing;
    const std::vector<std::filesystem::path> scripts = Walkthroughs();
    for (auto _ : state) {
        for (const auto& script : scripts) playing.Play(script);
    }
    state.counters["gameSecondsPerSecond"] =
        benchmark::Counter(playing.gameSeconds, benchmark::Counter::kIsRate);
}

void GameLoadsAndDrawCalls(benchmark::State& state) {
    Playing playing{.isListing = true};
    const std::vector<std::filesystem::path> scripts = Walkthroughs();
    for (auto _ : state) {
        for (const auto& script : scripts) playing.Play(script);
    }
    state.counters["slowestLoadMs"] = playing.slowestLoadMs;
    state.counters["mostDrawCalls"] = playing.mostDrawCalls;
    state.SetLabel(
        fmt::format("slowest load {}, most draw calls {}", playing.slowestScene, playing.busiestScene));
}

/// Plays the walkthroughs over and over, for an hour of game time, and tells how the memory grew after the
/// first round.
void GameHourOfPlay(benchmark::State& state) {
    const std::vector<std::filesystem::path> scripts = Walkthroughs();
    for (auto _ : state) {
        Playing playing;
        double afterFirstRound = 0;
        while (playing.gameSeconds < 3600) {
            for (const auto& script : scripts) playing.Play(script);
            if (afterFirstRound == 0) afterFirstRound = ResidentMegabytes();
        }
        state.counters["firstRoundMB"] = afterFirstRound;
        state.counters["growthMB"] = ResidentMegabytes() - afterFirstRound;
    }
}

BENCHMARK(GameWalkthroughs)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(GameLoadsAndDrawCalls)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(GameHourOfPlay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace ember
