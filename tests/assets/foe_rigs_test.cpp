/*
 * Checks the rigs of foes and props in two ways. A table lists the skins and animations that
 * scripts ask for, and each animation is played to see that it ends and announces just the event
 * expected. Then the poses of walking and running rigs are computed directly, without playing
 * them, to see that a foot on the ground stays where it landed.
 */
#include "engine/core/text.h"
#include "engine/skeleton/skeleton.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// Names that scripts ask of a rig, and the one event that each of those animations must announce.
struct Repertoire {
    const char* rig;
    // Skins and animations are lists separated by single spaces, which the test splits.
    std::string_view skins;
    std::string_view animations;
    // Null means that the animations must announce no event at all.
    const char* event = nullptr;
};

constexpr std::string_view kZombies =
    "Char/zombie1 Char/zombie2 Char/zombie3 Char/zombie4 Char/zombie5 Char/zombie6";
constexpr std::string_view kZombieMoves = "idle idle1 run run1 attack1 attack2 attack3 die win_sword";

// A rig has a second row where some of its animations announce an event. The drone's "attack" row
// also leaves out the skin "Chaser", so that pair is not tested.
constexpr Repertoire kRepertoires[] = {
    {"enemy", "Enemies/B0 Enemies/G0 Enemies/Gold Sword/S0 Weapon/S0 Props",
     "idle gloat electric1 electric2 fuel1 fuel2 toilet1 toilet2 electric_run fuel_run toilet_run "
     "scary scary2 toilet_scary run run2 run3 die die_blood die_blood_green "
     "electric_die_blood electric_die_blood_green fuel_die_blood fuel_die_blood_green "
     "toilet_die_blood toilet_die_blood_green"},
    {"rescue_button", "default", "red_idle red_press blue_idle blue_press"},
    {"bubble", "default", "red_on red_idle red_off blue_on blue_idle blue_off sob"},
    {"guard", "default",
     "idle walk run scan_idle scan_walk scan_run idle_key walk_key run_key "
     "scan_idle_key scan_walk_key scan_run_key idle_weapon dance die_blood die_blood_green"},
    {"guard", "default", "attack scan_attack attack_key scan_attack_key", "attack"},
    {"zombie", kZombies, kZombieMoves},
    {"creep", kZombies, kZombieMoves},
    {"drone", "Red Blue Chaser", "fake spawn idle fade"},
    {"drone", "Red Blue", "attack", "attack"},
    {"cage", "default", "idle1_help idle1_help2 scan_help scan_help2 idle2_help idle2_help2"},
    {"cage", "default", "open_help open_help2", "end_connect"},
    {"ghost", "default", "idle"},
    {"spike_box", "default", "idle rotate_in rotate_out"},
    {"chest", "default Royal Gift", "close open"},
    {"pickup", "Heart Magnet Costume", "collect free try"},
    {"warning_sign", "default", "idle warning"},
    {"fight_button", "default", "idle click"},
    {"boss_jelly", "default", "idle run die"},
    {"boss_jelly", "default", "attack1 attack2", "attack"},
    {"boss_brute", "boss1 boss2", "idle run die"},
    {"boss_brute", "boss1 boss2", "attack1 attack2", "attack"},
    {"boss_beast", "boss3 boss4", "idle run die"},
    {"boss_beast", "boss3 boss4", "attack1 attack2", "attack"},
};

using FoeRigsTest = GameTest;

// One skeleton is used for the whole table and changes its rig from row to row.
TEST_F(FoeRigsTest, EachPlaysWhatScriptsAskForWithItsEvents) {
    const Ref<Skeleton> figure =
        Build("foe: {Skeleton: {rig: enemy}}\ncamera: {Camera: {}}")->Get<Skeleton>();
    std::vector<std::string> heard;
    // Both listeners write to the same list, so the order is checked too: the event has to come
    // before the end.
    figure->onEvent.Add({figure.Get(), [&](const std::string& event) { heard.push_back(event); }});
    figure->onComplete.Add({figure.Get(), [&](const std::string&) { heard.push_back("end"); }});

    for (const auto& [rig, skins, animations, event] : kRepertoires) {
        figure->SetRig(rig);
        for (const std::string_view skin : Split(skins, ' ')) figure->Wear({std::string(skin)});
        std::vector<std::string> expected{"end"};
        // For the guard's "attack" the list becomes "attack", "end"; for its "idle" it stays
        // "end".
        if (event) expected.insert(expected.begin(), event);
        for (const std::string_view animation : Split(animations, ' ')) {
            // Drops what the previous animation announced.
            heard.clear();
            // At a hundred times the speed, three steps have to be enough to reach the end, and
            // the end may be heard only once.
            figure->Play(std::string(animation), {.speed = 100});
            driver.Step(3);
            EXPECT_EQ(heard, expected) << rig << ": " << animation;
        }
    }
}

TEST_F(FoeRigsTest, APlantedFootKeepsToTheGroundAtTheSpeedOfItsGait) {
    struct Gait {
        const char* rig;
        const char* animation;
        // In world units per second; dividing by `kWorldArtScale` turns it into the units of the
        // rig.
        float speed;
    };
    for (const auto& [name, gait, speed] :
         {Gait{"enemy", "run", 2}, Gait{"enemy", "run2", 2}, Gait{"enemy", "run3", 2},
          Gait{"guard", "scan_walk", 1}, Gait{"guard", "scan_run", 3.2f}, Gait{"zombie", "run", 1},
          Gait{"zombie", "run1", 1}, Gait{"creep", "run", 2}, Gait{"creep", "run1", 2},
          Gait{"boss_brute", "run", 2.5f}, Gait{"boss_beast", "run", 2.5f}}) {
        const Rig& rig = Rig::Named(name);
        const RigAnimation& animation = *rig.FindAnimation(gait);
        // Finds the foot's place on the ground at a share of the animation's length. The pose
        // itself does not travel, so the distance covered by then is added. At speed 2 and share
        // 0.1 of a one-second animation, that is 0.2 world units. A planted foot moves back in the
        // pose by as much, and the sum stays constant.
        const auto onGround = [&](const char* foot, float share) {
            const float time = share * animation.length;
            const RigPlayback playback{.animation = &animation, .loops = true, .time = time};
            return RigPose(rig, {&playback, 1}).Bone(rig.layout.BoneNamed(foot, {})).origin +
                   Vec2{speed / kWorldArtScale * time, 0};
        };
        // The near foot lands at the start of the cycle and the far foot half a cycle later, so
        // the far foot is checked at shares 0.6 and 0.74. Each time it must be where it landed, at
        // height 0, within 0.1.
        for (const auto& [foot, contact] : {std::pair("nearFoot", 0.0f), std::pair("farFoot", 0.5f)}) {
            for (const float later : {0.1f, 0.24f})
                EXPECT_THAT(onGround(foot, contact + later), IsAt(onGround(foot, contact).x, 0, 0.1f))
                    << name << ": " << gait;
        }
    }
}

}  // namespace
}  // namespace ember
