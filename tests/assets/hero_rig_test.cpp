/*
 * Checks the hero's rig: that costumes, weapons and animations can be combined, that attacks
 * announce their blow once and other animations never do, and that feet do not slide while
 * running. The bare animation names are expanded by `Composed` into the variants that scripts may
 * ask for, and the first two tests share that list. The last test loads all rigs, not only the
 * hero's.
 */
#include "engine/core/text.h"
#include "engine/skeleton/skeleton.h"
#include "support/game_test.h"

namespace ember {
namespace {

// The weapon skins run from "Sword/S0" to "Sword/S11".
constexpr int kWeapons = 12;
// A name's list decides what is expected of it: one "attack" event here, none in `kOthers`. A new
// animation has to go into the right one.
constexpr std::string_view kAttacks =
    "attack attack2 attack3 s3_attack s6_attack s7_attack s8_attack s8_attack_ui s9_attack";
constexpr std::string_view kOthers =
    "idle idle2 idle_sword anim_fake run run2 run3 run_sword s8_run push jump jump_up jump_down air_on "
    "air_off "
    "press door_1 rescue1 rescue2 die lose win_1 win_2 win_sword_1 win_sword_2 "
    "dance_1 dance_2 dance_3 dance_4 dance_5 dance_6 attack_bonus_start attack_bonus_loop attack_bonus_end "
    "s8_attack_bonus_start s8_attack_bonus_loop s8_attack_bonus_end "
    "s9_attack_bonus_start s9_attack_bonus_loop s9_attack_bonus_end";

/// Each of the bare names in all the ways that a script may put it.
std::vector<std::string> Composed(std::string_view bareNames) {
    // Four folders and two suffixes make eight names of each: "run" gives "run", "run_magnet",
    // "Basic/run" and so on to "S11/run_magnet".
    std::vector<std::string> names;
    for (const std::string_view bare : Split(bareNames, ' ')) {
        for (const char* folder : {"", "Basic/", "S10/", "S11/"}) {
            for (const char* suffix : {"", "_magnet"})
                names.push_back(fmt::format("{}{}{}", folder, bare, suffix));
        }
    }
    return names;
}

class HeroRigTest : public GameTest {
protected:
    Ref<Skeleton> hero = Build("hero: {Skeleton: {rig: hero}}\ncamera: {Camera: {}}")->Get<Skeleton>();
    const Rig& rig = Rig::Named("hero");
};

TEST_F(HeroRigTest, EveryCostumeWithEveryWeaponPlaysEveryAnimation) {
    const std::vector<std::string> animations = Composed(fmt::format("{} {}", kAttacks, kOthers));
    size_t outfits = 0;
    for (const std::string& costume : rig.SkinNames()) {
        if (!costume.starts_with("Char/")) continue;
        for (int weapon = 0; weapon < kWeapons; ++weapon, ++outfits) {
            hero->Wear({costume, fmt::format("Sword/S{}", weapon)});
            // No step is run in between, so this asks only that each animation can be started in
            // each outfit.
            for (const std::string& animation : animations) hero->Play(animation);
        }
    }
    // Guards against a loop that skipped everything: at least two costumes with 12 weapons each
    // make 24 outfits.
    EXPECT_GE(outfits, 2 * kWeapons);
}

TEST_F(HeroRigTest, EachAttackStrikesOnceAndNothingElseDoes) {
    int blows = 0;
    hero->onEvent.Add({hero.Get(), [&](const std::string& event) { blows += event == "attack"; }});
    for (const auto& [names, expected] : {std::pair(kAttacks, 1), std::pair(kOthers, 0)}) {
        for (const std::string& name : Composed(names)) {
            // Reset for each name, or the blows of earlier animations would be counted again.
            blows = 0;
            hero->Play(name, {.speed = 100});
            driver.Step(3);
            EXPECT_EQ(blows, expected) << name;
        }
    }
}

TEST_F(HeroRigTest, APlantedFootNeitherSlidesNorSinks) {
    // Two world units per second, in the units of the rig.
    constexpr float kGroundSpeed = 2 / kWorldArtScale;
    for (const char* name : {"run", "run2", "run3", "s8_run", "push"}) {
        const RigAnimation& animation = *rig.FindAnimation(name);
        // Adds the ground covered by that time to the foot's place in the pose; for a planted foot
        // the sum does not change.
        const auto onGround = [&](const char* foot, float time) {
            const RigPlayback playback{.animation = &animation, .loops = true, .time = time};
            return RigPose(rig, {&playback, 1}).Bone(rig.layout.BoneNamed(foot, {})).origin +
                   Vec2{kGroundSpeed * time, 0};
        };
        for (const auto& [foot, contact] :
             {std::pair("nearFoot", 0.0f), std::pair("farFoot", animation.length / 2)}) {
            // These are seconds after the landing, not shares of the animation's length.
            for (const float later : {0.05f, 0.1f, 0.19f})
                EXPECT_THAT(onGround(foot, contact + later), IsAt(onGround(foot, contact).x, 0, 0.1f))
                    << name;
        }
    }
}

using RigsTest = GameTest;

TEST_F(RigsTest, EverySkinAndAnimationOfEveryRigLoads) {
    ASSERT_THAT(Rig::AllNames(), testing::Contains("hero"));
    for (const std::string& name : Rig::AllNames()) Rig::Named(name).LoadAll();
}

}  // namespace
}  // namespace ember
