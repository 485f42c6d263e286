/*
 * Runs playtest scripts against the scene "Showcase" and checks what they leave behind: the lines
 * logged, the output printed, the errors thrown and the preferences kept. The fixture loads the
 * scene once in its constructor, and a test that restarts the driver has to call `Show` again. The
 * mascot's log lines are the evidence that a step reached the game.
 */
#include <sstream>

#include "app/mascot.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember::playtest {
namespace {

using testing::HasSubstr;

class Playtest : public GameTest {
protected:
    Playtest() : GameTest({.extraAssets = InSources("tests/app/assets")}) { Show(); }

    // The log is cleared last, so that what the scene logs while starting, such as "mascot:
    // ready", stays out of the lines that a test compares.
    void Show() {
        Registry::Get().Add<Mascot>();
        Scenes::Load("Showcase");
        driver.Wait(0.5);
        log.lines.clear();
    }

    // Gives the message of the error, or "" when the script runs to its end. An exception of an
    // unrelated type is not caught here and fails the test.
    template <class Error>
    std::string ErrorOf(const std::string& script) {
        try {
            runner.Run(script);
            return "";
        } catch (const Error& error) {
            return error.what();
        }
    }

    std::ostringstream output;
    // Declared after the driver and the output, because the runner is built from all three.
    Player player{driver};
    ScriptRunner runner{driver, player, output};
};

TEST_F(Playtest, AScriptPlaysByTheScreenAlone) {
    runner.Run(R"(
        tap Mascot.Note   # by its operation: the first of them
        tap sound
        hold right
        jump
        hold left
        wait 0.1
        swap
        hold none
        expect text "I am Ember"
        tap open
        until button close
        back
        until button greet
        drag cell6 cell1
        until button cell12
        print)");
    // Tapping gives the first two lines, and "still" comes from `hold none`. The steps after that
    // must log nothing.
    EXPECT_EQ(fmt::format("{}", fmt::join(log.lines, ", ")),
              "mascot: hello, mascot: false, mascot: right, mascot: jump, mascot: left, mascot: swapped, "
              "mascot: still");
    EXPECT_THAT(output.str(), HasSubstr(R"({"name":"open","action":"Node.SetActive"})"));
    EXPECT_THAT(output.str(), testing::Not(HasSubstr(R"("name":"locked")")));
}

TEST_F(Playtest, AStepThatDoesNotHoldSaysWhereAndWhatItSaw) {
    EXPECT_THAT(ErrorOf<StepFailure>("\ntap locked"),
                HasSubstr("line 2 (tap locked): no button 'locked' is in reach; saw {"));
    // The showcase has no way home: its back key only closes what it opens.
    EXPECT_THAT(ErrorOf<StepFailure>("leave"),
                HasSubstr("the ways out do not lead home: the scene 'Showcase' holds the player"));
    // These are well formed but do not hold. The third from the end of the first row's kind, `3`
    // against `3.0`, shows that a whole number and a decimal are told apart.
    for (const char* script :
         {"expect text \"A POPUP\"", "expect text \"Page 3\"", "tap cell18", "until scene Home",
          "pref a 3\nexpect pref a 3.0", "tap open\nwait 1\ntap greet", "jump", "map whole.png"}) {
        EXPECT_NE(ErrorOf<StepFailure>(script), "") << script;
    }
    // These cannot be understood at all: an unknown word, a missing, wrong or surplus argument, or
    // a stray quote.
    for (const char* script :
         {"dance", "wait", "wait long", "wait 1 2", "hold up", "expect luck good", "pref a \"b"}) {
        EXPECT_NE(ErrorOf<ScriptError>(script), "") << script;
    }
}

TEST_F(Playtest, TheProfileOutlivesALaunch) {
    // Quitting comes between writing and reading. The quoted value holds a "#", which outside
    // quotes would begin a comment.
    runner.Run(
        "pref a 3\npref b 3.0\npref c \"# 3\"\nquit\nexpect pref a 3\nexpect pref b 3.0\nexpect pref c \"# "
        "3\"");
}

TEST_F(Playtest, OneSeedGivesOneRun) {
    // Each run starts from a restart, a fresh scene and a new player, so nothing carries over from
    // the run before.
    const auto play = [&] {
        driver.Restart();
        Show();
        Player(driver).Monkey(30);
        return std::tuple(log.lines, Named("mascot")->Position(), driver.Screenshot().pixels);
    };
    const auto first = play();
    // Two runs in which nothing happened would be equal as well, so the first must contain a jump.
    EXPECT_THAT(std::get<0>(first), testing::Contains("mascot: jump"));
    EXPECT_TRUE(play() == first);
}

}  // namespace
}  // namespace ember::playtest
