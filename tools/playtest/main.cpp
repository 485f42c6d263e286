/*
 * Plays a script from a file or standard input and answers with an exit code. Once the options are
 * read, Play runs the script on a new driver, quits the game and prints a line of JSON with the
 * totals, while RunScript turns a malformed line or a failed step into its code. Complaints go to
 * standard error, apart from what the script prints.
 */
#include <chrono>
#include <fstream>

#include "app/command_line.h"
#include "playtest/script.h"

namespace ember::playtest {
namespace {

// The order sets the process's exit codes, 0 to 3, so a new one belongs at the end.
enum ExitCode { kAllHeld, kStepFailed, kBadUsage, kFault };

ExitCode Complain(ExitCode code, std::string_view message) {
    std::cerr << "playtest: " << message << '\n';
    return code;
}

ExitCode RunScript(Driver& driver, std::istream& script, const std::filesystem::path& folder) {
    // The player refers to the driver and is gone before the driver quits.
    Player player(driver);
    try {
        ScriptRunner(driver, player, std::cout, folder).Run(script);
        return kAllHeld;
    } catch (const ScriptError& error) {
        return Complain(kBadUsage, error.what());
    } catch (const StepFailure& failure) {
        return Complain(kStepFailed, failure.what());
    }
}

ExitCode Play(const DriverOptions& options, std::istream& script, const std::filesystem::path& folder = ".") {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    Driver driver(options);
    const ExitCode outcome = RunScript(driver, script, folder);
    // Quitting before the report lets faults raised while closing count too.
    driver.Quit();
    fmt::print("{{\"frames\": {}, \"faults\": {}, \"wallMs\": {}}}\n", driver.FrameCount(),
               driver.FaultCount(), duration_cast<milliseconds>(steady_clock::now() - start).count());
    // Faults outrank the script's outcome: a failed step with one fault exits with 3, not 1.
    return driver.FaultCount() > 0 ? kFault : outcome;
}

}  // namespace
}  // namespace ember::playtest

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options should stop the program loudly
int main(int argc, char** argv) {
    using namespace ember;
    using namespace ember::playtest;
    CommandLine line("playtest", "Plays the game from a script, without a window.");
    DriverOptions options;
    std::string script, clock;
    line.add_option("--seed", options.seed, "What all chance follows from");
    line.add_option("--clock", clock, "The device's local time at the start")
        ->type_name("2026-03-01T10:00:00");
    line.add_option("--assets", options.extraAssets, "A folder whose assets go before the game's own")
        ->type_name("DIR");
    line.add_option("script", script, "A file with one step a line, or - for standard input")->required();
    if (const std::optional<int> exitCode = line.Read(argc, argv)) return *exitCode;

    options.dataFolder = line.dataFolder;
    options.screenSize = line.screenSize;
    options.clock = ParseDateTime(clock);
    // The count tells an unreadable time from an option that was not given, which leaves the clock
    // unset.
    if (line.count("--clock") > 0 && !options.clock)
        return Complain(kBadUsage, "--clock: expected a time like 2026-03-01T10:00:00");
    if (script == "-") return Play(options, std::cin);
    std::ifstream file(script);
    // On some platforms a folder opens as a stream without an error, hence the separate check.
    return file && !std::filesystem::is_directory(script)
               ? Play(options, file, std::filesystem::path(script).parent_path())
               : Complain(kBadUsage, "cannot read " + script);
}
