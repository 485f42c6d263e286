/*
 * Samples rigs without a scene: a bone's transform is read from a pose made for one animation at
 * one time. Further tests cover the curve between keys, a rig that extends another, and the
 * messages for mistakes in rig files. The expected points depend on the rigs "puppet" and
 * "tall_puppet", so a change to their data has to be matched here.
 */
#include "engine/skeleton/rig_pose.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class RigTest : public EngineTest {
protected:
    // Makes a new pose for each call, from a single playback, so the result can't depend on what
    // was sampled before. The transform is returned by value because the pose ends with the
    // statement.
    static Transform BoneAt(const std::string& bone, const std::string& animation, double time,
                            const std::string& rigName = "puppet") {
        const Rig& rig = Rig::Named(rigName);
        const RigPlayback playback{.animation = rig.FindAnimation(animation), .time = time};
        return RigPose(rig, {&playback, 1}).Bone(rig.layout.BoneNamed(bone, {}));
    }
};

TEST_F(RigTest, PosesItsBones) {
    const struct {
        const char *bone, *animation;
        double time;
        Vec2 expected;
    } cases[] = {
        {"knee", "still", 0, {40, 30}},
        {"foot", "kick", 0.05, {8, 0}},          // from rest, with the key's ease
        {"foot", "kick", 9, {0, 0}},             // holds its end
        {"foot", "walk", 0, {0, 0}},             // across the seam of a cycle
        {"hip", "walk", 0.25, {-10, 60}},        // an echo
        {"hip", "Any/kick_low", 0.25, {0, 20}},  // an overlay...
        {"foot", "Any/kick_low", 0.25, {40, 0}},
        {"hip", "still_low", 0, {0, 60}},  // ...only on those that it names
    };
    for (const auto& [bone, animation, time, expected] : cases)
        EXPECT_THAT(BoneAt(bone, animation, time).origin, IsNear(expected, 0.001f))
            << bone << " in " << animation;
}

TEST_F(RigTest, ALooseBoneTrailsBehindTheMovement) {
    EXPECT_NEAR(BoneAt("tassel", "still", 0.5).Rotation(), 0, 0.001);
    // No earlier frames are played, so the lag has to follow from the animation and the time
    // alone. Only its direction and a least size are fixed, not an exact angle.
    EXPECT_LT(BoneAt("tassel", "walk", 0.5).Rotation(), -3);
}

TEST_F(RigTest, ASmoothCurveKeepsItsPaceThroughAKeyAndNeverOvershoots) {
    const KeyCurve curve({{0, 0}, {0.25f, 10}, {0.5f, 20}, {1, 20}}, false);
    // The keys on both sides climb 10 in 0.25, or 40 per second; across 0.002 seconds that makes
    // 0.08. A curve that eased to a halt at the key would give almost nothing.
    EXPECT_NEAR(curve.ValueAt(0.251f) - curve.ValueAt(0.249f), 0.08f, 0.002f);
    // The last two keys are both 20, so speed carried over from the climb would show here as a
    // value above 20.
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(curve.ValueAt(time), 20);
}

TEST_F(RigTest, AnExtensionKeepsWhatItDoesNotReplace) {
    EXPECT_THAT(BoneAt("knee", "still", 0, "tall_puppet").origin, IsAt(30, 40));
    EXPECT_THAT(BoneAt("hip", "squat", 0, "tall_puppet").origin, IsAt(0, 80));
    EXPECT_EQ(Rig::Named("tall_puppet").layout.slots.front().name, "tassel");
}

TEST_F(RigTest, AMistakeIsReportedWithItsPlace) {
    const Rig& rig = Rig::Named("tall_puppet");
    // Matches a part of the message, which leaves the folder in front of the file name open.
    const auto faults = [](const char* text) {
        return testing::ThrowsMessage<Fault>(testing::HasSubstr(text));
    };
    // Rig::Named has succeeded in spite of these mistakes: the ones in animations come up when
    // that animation is asked for, and LoadAll brings up the unknown part.
    EXPECT_THAT([&] { rig.FindAnimation("misspelt"); }, faults("mistakes.yaml:2: unknown bone 'fot'"));
    EXPECT_THAT([&] { rig.FindAnimation("circular"); }, faults("mistakes.yaml:3: 'circular' is like itself"));
    EXPECT_THAT([&] { rig.FindAnimation("late"); }, faults("mistakes.yaml:4: the key at 2 lies outside"));
    EXPECT_THAT([&] { rig.LoadAll(); }, faults("mistakes.yaml:6: unknown part 'wing'"));
}

}  // namespace
}  // namespace ember
