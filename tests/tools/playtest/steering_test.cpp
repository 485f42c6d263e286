/*
 * Steers a hero through one test level by script steps, and checks where it ends up, what is
 * printed and which error is raised. The constructor loads the level anew for each test; within a
 * test the steps share one game.
 */
#include <sstream>

#include "playtest/heroes.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember::playtest {
namespace {

using testing::HasSubstr;

class SteeringTest : public GameTest {
protected:
    SteeringTest() : GameTest({.extraAssets = InSources("tests/tools/playtest/assets")}) {
        Run("scene Level_950");
    }

    void Run(const std::string& script) { ScriptRunner(driver, player, printed).Run(script); }

    // Catches only the named type, so any other exception fails the test. A script that runs
    // through gives an empty text, which no expected message matches.
    template <class Error>
    std::string ErrorOf(const std::string& script) {
        try {
            Run(script);
            return "";
        } catch (const Error& error) {
            return error.what();
        }
    }

    Player player{driver};
    std::ostringstream printed;
};

TEST_F(SteeringTest, TheHeroWalksOrLeapsToAMarkOrAnXAndStandsThere) {
    // A whole number names a mark and one with a decimal point is an x: "walk 3" ends at 17.5,
    // "walk 5.0" at 5. Each step starts where the last one left the hero, so their order matters.
    for (const auto& [step, x, y] : {std::tuple("walk 1", 7.5f, 2),
                                     {"leap 2", 11.5f, 4},
                                     {"walk 3", 17.5f, 2},
                                     {"walk 15.5", 15.5f, 2},
                                     {"leap 12.0", 12, 4},
                                     {"walk 5.0", 5, 2}}) {
        Run(step);
        const std::optional<HeroView> hero = SteeredHero();
        ASSERT_TRUE(hero) << step;
        EXPECT_EQ(hero->name, "fire");
        EXPECT_TRUE(hero->isStanding) << step;
        EXPECT_THAT(hero->position, IsAt(x, y + 0.03f, 0.26f)) << step;
    }
}

TEST_F(SteeringTest, PrintShowsWhereTheHeroesAre) {
    Run("print");
    EXPECT_THAT(printed.str(), HasSubstr(R"("heroes":[{"name":"fire","x":2.5,"y":2.03,"dead":false},)"
                                         R"({"name":"ice","x":4.5,"y":2.03,"dead":false}])"));
}

TEST_F(SteeringTest, SaysWhyItCannotGetThere) {
    // A mark that the map cannot resolve fails as a step, while a word that is neither a mark nor
    // an x is an error of the script.
    EXPECT_THAT(ErrorOf<StepFailure>("walk 0.5"), HasSubstr("the hero stops at x 1.3"));
    EXPECT_THAT(ErrorOf<StepFailure>("walk q"), HasSubstr("the map holds no single 'q'"));
    EXPECT_THAT(ErrorOf<StepFailure>("walk c"), HasSubstr("the map holds no single 'c'"));
    EXPECT_THAT(ErrorOf<ScriptError>("leap far"), HasSubstr("expected a mark of the map, or an x"));
}

}  // namespace
}  // namespace ember::playtest
