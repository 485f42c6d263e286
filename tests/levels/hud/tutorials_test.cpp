/*
 * Plays through the tutorials and hints of the levels. The step tutorial of level 2 and the swap
 * tutorial of level 1 run in opened levels, with keys and kills stood in for by setting the
 * controllers' and the manager's flags; the two kinds of hint are built alone from small YAML
 * scenes. StepsShown turns the active steps into one string, so a single comparison checks both
 * which step shows and that no other does.
 */
#include "engine/physics/collider.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"
#include "levels/hud/hud_test.h"

namespace ember {
namespace {

using Tutorials = HudTest;

/// The steps of the step tutorial that show.
std::string StepsShown() {
    std::string shown;
    for (const Ref<Node>& step : Named("stepTutorial/steps")->Children()) {
        // Names are joined by a space, so two steps active together would read "run key" and fail
        // against either name alone.
        if (step->IsActive()) shown += (shown.empty() ? "" : " ") + step->name;
    }
    return shown;
}

TEST_F(Tutorials, TheStepTutorialTeachesOneControlAtATime) {
    OpenLevel(2);
    Play("until button right");
    EXPECT_EQ(StepsShown(), "run");
    // False over the whole "or" demands that all three stay hidden while running is being taught.
    EXPECT_FALSE(IsShown("controls/swap") || IsShown("controls/jump") || IsShown("buttons/skip"));

    Play("hold right \n wait 0.2 \n hold none");
    EXPECT_EQ(StepsShown(), "key");
    (*touchButton::TB)->PressDown();  // a swap before any key is held teaches nothing
    driver.Step(2);
    EXPECT_EQ(StepsShown(), "key");

    // Setting the flag takes the place of fetching the key; the tutorial notices it within the
    // next step.
    FireController::Instance()->hasKey = true;
    driver.Step();
    EXPECT_EQ(StepsShown(), "swap");
    Play("swap");
    EXPECT_EQ(StepsShown(), "jump");
    Play("jump");
    EXPECT_EQ(StepsShown(), "otherKey");
    // The step named otherKey waits for the ice hero's key, as the one named key waited for the
    // fire hero's.
    IceController::Instance()->hasKey = true;
    driver.Step();
    EXPECT_EQ(StepsShown(), "doors");
    EXPECT_FALSE(IsShown("buttons/skip"));
}

TEST_F(Tutorials, TheSwapTutorialMarksTheEnemyOfTheSteeredHeroAndBringsTheSwapAfterAKill) {
    OpenLevel(1);
    const Ref<Node> red = Named("redMark");
    EXPECT_TRUE(red->IsActiveInScene());
    // The mark hangs under the enemy's node, so it moves along with it.
    EXPECT_EQ(red->Parent(), EnemyManager::Instance()->enemyRed->node);
    EXPECT_FALSE(IsShown("controls/swap"));

    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    tutorial->HideTutorial();
    EXPECT_FALSE(red->IsActive());
    // Stands in for the kill of the red enemy. The check is then called by hand, and the swap that
    // follows must bring up the blue mark and leave the red one hidden.
    GameManager::Instance()->redWin = true;
    tutorial->CheckShowTutorial();
    Play("swap");
    EXPECT_TRUE(IsShown("blueMark"));
    EXPECT_FALSE(red->IsActive());
}

TEST_F(Tutorials, OtherLevelsHaveNone) {
    OpenLevel();
    EXPECT_FALSE(IsShown("swapTutorial") || IsShown("stepTutorial"));
    EXPECT_TRUE(IsShown("controls/swap") && IsShown("controls/jump"));
}

TEST_F(Tutorials, AHintShowsOnTheFirstVisitOnly) {
    const Ref<Node> stage = Build(R"(
      stage:
        children:
          item: {use: ItemHint, with: {text: Push me}}
          visitor: {tag: Player, BoxCollider: {size: [1, 1]}})");
    const Ref<HintOfItem> hint = stage->Find("item")->Get<HintOfItem>();
    Collider& hero = *stage->Find("visitor")->Get<Collider>();
    std::string seen;
    for (int visit = 0; visit < 2; ++visit) {
        // The trigger methods are called directly, so no physics step is needed; the visitor
        // counts by its Player tag.
        hint->OnTriggerEnter(hero);
        seen += stage->Find("item/hint")->IsActive() ? 'y' : 'n';
        hint->OnTriggerExit(hero);
        seen += stage->Find("item/hint")->IsActive() ? 'y' : 'n';
    }
    // Two letters a visit: shown on entering and hidden on leaving the first time, then hidden at
    // both moments of the second.
    EXPECT_EQ(seen, "ynnn");
}

TEST_F(Tutorials, ALeverHintGoesOnceTheHandleIsTurned) {
    const Ref<Node> hint = Build("hint: {ActiveTutorial: {tran: handle}, children: {handle: {}}}");
    // The smaller angle comes first, because the larger one takes the hint away. The two angles
    // lie on either side of 23: at 20 degrees the hint stays, at 25 it goes.
    for (const float degrees : {20.0f, 25.0f}) {
        hint->Find("handle")->SetLocalRotation(degrees);
        driver.Step();
        EXPECT_EQ(hint->IsActive(), degrees < 23) << degrees;
    }
}

}  // namespace
}  // namespace ember
