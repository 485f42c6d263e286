#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

#include "playtest/line.h"
#include "playtest/player.h"

namespace ember::playtest {

/// Runs scripts: one step a line, as docs/playtest.md lists them.
class ScriptRunner {
public:
    /// What `print` prints goes to `output`; `play` finds its scripts in `folder`.
    ScriptRunner(Driver& game, Player& hands, std::ostream& output, std::filesystem::path folder = ".")
        : driver(game), player(hands), out(output), scriptFolder(std::move(folder)) {}

    /// Throws a `StepFailure` or a `ScriptError` that says which line it was.
    void Run(std::istream& script);
    void Run(const std::string& script);

private:
    using Condition = std::function<bool()>;

    void RunStep(const std::string& step, Line& line);
    bool RunSetUpStep(const std::string& step, Line& line);
    bool RunPlayStep(const std::string& step, Line& line);
    bool RunCheckStep(const std::string& step, Line& line);
    static Condition ReadCondition(Line& line);
    /// Runs another script on the game as it stands: its `level N` waits for that level instead of starting
    /// it.
    void PlayAlong(const std::string& file);
    /// Closes what covers the buttons, by the buttons that let a player out, until one of them is in reach
    /// and stays so a while; then taps it.
    void Settle(const std::vector<std::string>& buttons);
    /// Goes back to the home screen by the ways out alone, or says which scene and page hold the player.
    void Leave();
    /// Closes what covers the screen until `isCalm` holds a while; false when it never does.
    bool CloseUntil(const Condition& isCalm, bool isLeaving);

    Driver& driver;
    Player& player;
    std::ostream& out;
    std::filesystem::path scriptFolder;
    bool isPlayingAlong = false;
};

}  // namespace ember::playtest
