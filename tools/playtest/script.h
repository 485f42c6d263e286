#pragma once

#include <functional>
#include <iosfwd>

#include "playtest/line.h"
#include "playtest/player.h"

namespace ember::playtest {

/// Runs scripts: one step a line, as docs/playtest.md lists them.
class ScriptRunner {
public:
    /// What `print` prints goes to `output`.
    ScriptRunner(Driver& game, Player& hands, std::ostream& output)
        : driver(game), player(hands), out(output) {}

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

    Driver& driver;
    Player& player;
    std::ostream& out;
};

}  // namespace ember::playtest
