/*
 * Checks how the enemies behave in a level: the tasks they repeat, their fright and death, the
 * taunting bubble and their sounds. The fixtures build a scene for a given task number and level
 * type, and the tests then step time, move heroes or post events and read which animation the
 * body, prop or bubble plays. Many animations are chosen in a step after building, so the tests
 * step the driver before they look or frighten.
 */
#include "levels/enemies/enemy_control.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "levels/enemies/enemy_audio.h"
#include "support/foe_scene.h"

namespace ember {
namespace {

using testing::AnyOf;
using testing::StartsWith;

// The defaults give plain tests a "Coin" level with task 0, while the parameterised fixtures below
// pass their own values. The three helpers read separate skeletons of one enemy, since body, prop
// and bubble can play different animations at the same time.
struct EnemyTest : FoeSceneTest {
    explicit EnemyTest(int enemyNormal = 0, std::string_view levelType = "Coin")
        : FoeSceneTest(enemyNormal, levelType) {}

    static std::string BodyPlays(std::string_view enemy) { return BodyOf(enemy)->Get<Skeleton>()->Playing(); }
    static std::string PropPlays(std::string_view enemy) {
        return Named(enemy)->Find("prop")->Get<Skeleton>()->Playing();
    }
    static std::string BubblePlays(std::string_view enemy) {
        return Named(enemy)->Find("taunt/bubble")->Get<Skeleton>()->Playing();
    }
};

// The strings are animation names, but death is only a stem: "fuel_die" becomes "fuel_die_blood"
// or "fuel_die_blood_green" according to the blood setting.
struct Task {
    int enemyNormal;
    std::string mishap, loop, death;
};

void PrintTo(const Task& task, std::ostream* out) { *out << task.mishap; }

struct EnemyTaskTest : EnemyTest, testing::WithParamInterface<Task> {
    // The test framework sets the parameter before it builds the fixture, so GetParam() can
    // already be read here.
    EnemyTaskTest() : EnemyTest(GetParam().enemyNormal) {}
};

TEST_P(EnemyTaskTest, BothEnemiesShareTheTaskOfTheLevelAndRepeatItsMishap) {
    const Task& task = GetParam();
    driver.Step();
    for (const char* enemy : {"red", "blue"}) {
        EXPECT_EQ(BodyPlays(enemy), task.mishap);
        EXPECT_EQ(PropPlays(enemy), task.mishap);
    }
    EXPECT_TRUE(driver.WaitUntil([&] { return BodyPlays("red") == task.loop; }, 3));
    EXPECT_EQ(PropPlays("red"), task.loop);
    // The loop began within the last check. It must still play after 1.9 s, and the mishap must
    // return within 3.6 s more, so the pause is bounded to about 2 to 5.5 s.
    driver.Wait(1.9);
    EXPECT_EQ(BodyPlays("red"), task.loop) << "the mishap waits at least 2 s";
    EXPECT_TRUE(driver.WaitUntil([&] { return BodyPlays("red") == task.mishap; }, 3.6));

    // Set before the death, so the body starts with the plain "_blood" animation. The later event
    // then has to change a body that is already dead.
    GameConfig::ModeBlood = false;
    Enemy("red")->Die();
    EXPECT_EQ(BodyPlays("red"), task.death + "_blood");
    GameConfig::ModeBlood = true;
    PostEvent(nullptr, EventID::ChangeBloodMode);
    EXPECT_EQ(BodyPlays("red"), task.death + "_blood_green");
    EXPECT_EQ(PropPlays("red"), task.death + "_blood") << "only the body changes its blood";
}

INSTANTIATE_TEST_SUITE_P(Tasks, EnemyTaskTest,
                         testing::Values(Task{0, "fuel2", "fuel1", "fuel_die"},
                                         Task{1, "toilet2", "toilet1", "toilet_die"}));

// The level type goes to the fixture's constructor; the other fields are what both enemies must
// show after the first step.
struct Kind {
    std::string levelType, first;
    bool hasButton;
    Masking masking;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.levelType; }

struct EnemyKindTest : EnemyTest, testing::WithParamInterface<Kind> {
    EnemyKindTest() : EnemyTest(0, GetParam().levelType) {}
};

TEST_P(EnemyKindTest, TheLevelsKindSetsTheEnemiesToWorkOrToGuardTheCage) {
    driver.Step();
    for (const char* enemy : {"red", "blue"}) {
        EXPECT_EQ(BodyPlays(enemy), GetParam().first);
        EXPECT_EQ(Enemy(enemy)->nutbam->node->IsActive(), GetParam().hasButton);
        EXPECT_EQ(Enemy(enemy)->playerSkeleton->masking, GetParam().masking);
    }
    // An enemy without a button has its node switched off, and its skeleton then reports an empty
    // name.
    EXPECT_EQ(Enemy("blue")->nutbam->Playing(), GetParam().hasButton ? "blue_idle" : "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyKindTest,
                         testing::Values(Kind{"Coin", "fuel2", false, Masking::None},
                                         Kind{"Rescue", "idle", true, Masking::None},
                                         Kind{"DarkNight", "electric2", false, Masking::InsideMasks}));

TEST_F(EnemyTest, TheManagerFindsTheEnemiesThatTheLevelLeavesUnset) {
    EXPECT_EQ(EnemyManager::Instance()->enemyRed, Enemy("red"));
    EXPECT_EQ(EnemyManager::Instance()->enemyWater, Enemy("blue"));
}

TEST_F(EnemyTest, AKillFrightensTheOtherEnemyForGoodAndADeadOneAcceptsNothing) {
    driver.Step();
    Enemy("red")->Die();
    const Ref<EnemyControl> blue = Enemy("blue");
    EXPECT_TRUE(blue->frightened);
    // Fright picks among cowering and running animations, so any of the five is right.
    EXPECT_THAT(BodyPlays("blue"), AnyOf("scary", "scary2", "run", "run2", "run3"));
    EXPECT_EQ(PropPlays("blue"), "fuel_run");
    EXPECT_FALSE(Named("blue")->Find("taunt")->IsActive());

    // The pose is read before the two calls, so the comparison shows that neither of them moves a
    // dead enemy out of his death animation.
    const std::string pose = BodyPlays("red");
    Enemy("red")->SetAnimation("idle", true, 1);
    Enemy("red")->Frighten();
    EXPECT_EQ(BodyPlays("red"), pose);
    EXPECT_FALSE(Enemy("red")->frightened);
}

TEST_F(EnemyTest, AFrightenedEnemyEitherCowersOrRunsBetweenHisTwoEnds) {
    int runners = 0;
    // The choice differs from one enemy to the next. Twenty fresh ones must give at least one
    // runner and one who cowers, and for each of them the flag must agree with the animation:
    // "run2" goes with true, "scary" with false.
    for (int i = 0; i < 20; ++i) {
        const Ref<EnemyControl> enemy = Build("extra: {use: EnemyBlue, at: [20, 0]}")->Get<EnemyControl>();
        driver.Step();
        enemy->Frighten();
        runners += enemy->run;
        EXPECT_EQ(enemy->run, enemy->playerSkeleton->Playing().starts_with("run"));
        enemy->node->Destroy();
    }
    EXPECT_GT(runners, 0);
    EXPECT_LT(runners, 20);

    const Ref<EnemyControl> runner = Enemy("blue");
    runner->isRunOnFrighten = true;
    // Repeats the fright until it picks running. The frightened flag is cleared first so that each
    // try starts from a calm enemy.
    while (!runner->run) {
        runner->frightened = false;
        runner->Frighten();
    }
    runner->left = true;
    driver.Wait(2);  // 4 units at 2 a second reach the left end
    EXPECT_THAT(BodyOf("blue")->Position(), IsAt(4, 0, 0.05f));
    EXPECT_LT(BodyOf("blue")->LocalScale().x, 0);
    // One second at 2 units a second leads from the left end at 4 back to 6. The sign of the
    // body's x scale follows the direction: negative to the left, positive to the right.
    driver.Wait(1);
    EXPECT_FALSE(runner->left);
    EXPECT_THAT(BodyOf("blue")->Position(), IsAt(6, 0, 0.05f));
    EXPECT_GT(BodyOf("blue")->LocalScale().x, 0);

    runner->StopMove();
    // A runner who had not stopped would have left x = 6 by the end of this second.
    driver.Wait(1);
    EXPECT_THAT(BodyOf("blue")->Position(), IsAt(6, 0, 0.05f));
}

TEST_F(EnemyTest, AnEnemyWhoMayNotRunAlwaysCowers) {
    // A single try could cower by chance, so ten must all do so.
    for (int i = 0; i < 10; ++i) {
        const Ref<EnemyControl> enemy = Build("extra: {use: EnemyRed, at: [20, 0]}")->Get<EnemyControl>();
        enemy->isRunOnFrighten = false;
        driver.Step();
        enemy->Frighten();
        EXPECT_FALSE(enemy->run);
        EXPECT_THAT(enemy->playerSkeleton->Playing(), StartsWith("scary"));
        enemy->node->Destroy();
    }
}

TEST_F(EnemyTest, TheBubbleTauntsOnlyTheHeroOfTheOtherColourAndLingersHalfASecond) {
    driver.Step(2);
    // The scene starts with the ice hero close to the red enemy, whose bubble opens with "red_on"
    // and settles into "red_idle". The blue one has no fire hero near and stays off.
    EXPECT_EQ(BubblePlays("red"), "red_on") << "the ice hero stands near";
    driver.Wait(0.4);
    EXPECT_EQ(BubblePlays("red"), "red_idle");
    EXPECT_EQ(BubblePlays("blue"), "blue_off");

    Named("ice")->SetPosition({-20, 0});
    // An absence of 0.3 s is shorter than the half second of lingering, so the bubble stays open;
    // the 0.6 s further down exceeds it and closes the bubble.
    driver.Wait(0.3);
    Named("ice")->SetPosition({2, 0});
    driver.Wait(0.5);
    EXPECT_EQ(BubblePlays("red"), "red_idle") << "back within the half second, it goes on";

    Named("ice")->SetPosition({-20, 0});
    driver.Wait(0.6);
    EXPECT_EQ(BubblePlays("red"), "red_off");
    Named("fire")->SetPosition({0, 0});
    driver.Wait(0.3);
    EXPECT_EQ(BubblePlays("red"), "red_off") << "a hero is not taunted by his own enemy";
}

TEST_F(EnemyTest, TheSoundSwitchReachesTheEnemysOwnSource) {
    const Ref<AudioSource> source = BodyOf("red")->Get<AudioSource>();
    PostEvent(nullptr, EventID::SetSound, false);
    EXPECT_FALSE(source->IsEnabled());
    PostEvent(nullptr, EventID::SetSound, true);
    EXPECT_TRUE(source->IsEnabled());

    // No event is posted here: the volume must be 0 before the enemy is built, because he has to
    // pick it up by himself.
    GameTool::AudioManager::sfxVolume = 0;
    const Ref<Node> hushed = Build("hushed: {use: EnemyBlue, at: [20, 0]}");
    EXPECT_FALSE(hushed->Find("body")->Get<AudioSource>()->IsEnabled()) << "a level entered with sound off";
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

TEST_F(EnemyTest, ARunnerScreamsOnlyOnceHeComesIntoViewAndTheTremblingStartsAtOnce) {
    // At x = 40 he stands out of view, so the scream asked for with Play(true) is held back until
    // he is moved to x = 5.
    const Ref<EnemyControl> far = Build("far: {use: EnemyRed, at: [40, 0]}")->Get<EnemyControl>();
    driver.Step();
    const Ref<AudioSource> source = far->enemyAudio->source;
    far->enemyAudio->Play(true);
    driver.Step(2);
    EXPECT_FALSE(source->IsPlaying());
    far->node->SetPosition({5, 0});
    driver.Step(2);
    EXPECT_TRUE(source->IsPlaying());

    far->Die();
    EXPECT_FALSE(source->IsPlaying());
    Enemy("blue")->enemyAudio->Play(false);
    // No step lies between the call and this check, so Play(false) must start the sound at once,
    // without waiting for a view test.
    EXPECT_TRUE(Enemy("blue")->enemyAudio->source->IsPlaying());
}

}  // namespace
}  // namespace ember
