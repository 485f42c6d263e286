/*
 * Plays keyframe clips through ClipPlayer and Timeline and compares the nodes, components and cues
 * with values worked out from the keys. Most ClipPlayer tests write one clip into the same popup,
 * then move it with the engine's frames or by hand with SetTime and Advance. Events report through
 * the Puppet, whose list of words shows which were called and in what order.
 */
#include "animation_test.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/graphics/sprite.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ClipTest : public AnimationTest {
protected:
    /// A popup with a panel, and a clip "show" that is written on line 4.
    static std::string PopupWith(const std::string& clip) {
        return fmt::format(R"(popup:
  Puppet: {{}}
  children: {{panel: {{at: [1, 2], scale: 2, Puppet: {{}}, children: {{star: {{}}}}}}}}
  ClipPlayer: {{clips: {{show: {}}}}})",
                           clip);
    }
    static Ref<ClipPlayer> PlayerOf(const std::string& clip) {
        return Build(PopupWith(clip))->Get<ClipPlayer>();
    }
};

TEST_F(ClipTest, AnimatesEveryKindOfProperty) {
    const Ref<ClipPlayer> player = PlayerOf(R"({
      panel/x: {0: 0, 1 InQuad: 8}, panel/y+: {1: 4, 0: 0}, panel/scale*: {0: 1, 1: [3, 0]},
      rotation: {0.75: 30, 1: 0}, size: {0: 0, 0.25: 6}, panel/star/active: {0: false, 0.5: true},
      Puppet.weight: {0: 2, 1: 4}, Puppet.reach: {0: 0, 1: [2, 4]}, Puppet.isAwake: {0: true, 0.6: false},
      Puppet.paint: {0: "#000000", 1: "#ff000000"}, panel/Puppet.enabled: {0: true, 0.4: false}})");
    player->Play("show");
    EXPECT_FALSE(Named("star")->IsActive()) << "the first frame shows at once";
    // Halfway, InQuad gives x a share of 0.25, so 8 becomes 2. The track y+ adds 2 to the placed
    // 2, and scale* multiplies the placed 2 by (2, 0.5). Before its first key a track holds that
    // key's value (rotation 30), and after its last key the last one (size 6). Flags switch at
    // their key without blending.
    player->SetTime(0.5f);
    EXPECT_THAT(Named("panel")->LocalPosition(), IsAt(2, 4));
    EXPECT_THAT(Named("panel")->LocalScale(), IsAt(4, 1));
    EXPECT_EQ(player->node->LocalRotation(), 30);
    EXPECT_THAT(player->node->Size(), IsAt(6, 6));
    EXPECT_TRUE(Named("star")->IsActive());
    EXPECT_FALSE(Named<Puppet>("panel")->IsEnabled());
    const Ref<Puppet> puppet = Named<Puppet>("popup");
    EXPECT_EQ(puppet->weight, 3);
    EXPECT_THAT(puppet->reach, IsAt(1, 2));
    EXPECT_EQ(puppet->paint, (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_TRUE(puppet->isAwake);

    // The tracks of a destroyed node must drop out without stopping the others, so weight still
    // reaches its last key.
    Named("panel")->Destroy();
    RunFor(0.5);
    EXPECT_EQ(puppet->weight, 4);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipTest, FadesAndFlipsPictures) {
    const Ref<Node> coin = Build(R"(
coin:
  Opacity: {}
  Sprite: {image: shapes/square}
  children: {shine: {Sprite: {image: shapes/ball}}}
  ClipPlayer:
    autoPlay: spin
    clips:
      spin:
        Sprite.image: {0: shapes/ball, 0.5: shapes/sky}
        alpha: {0: 1, 1: 0}
        color: {0: fire}
        shine/alpha: {0: 0, 1: 1})");
    const Ref<Sprite> sprite = coin->Get<Sprite>();
    RunFor(0.25);
    EXPECT_EQ(sprite->image, Picture("shapes/ball"));
    EXPECT_EQ(sprite->color, Color::Hex(0xff4d3d));
    // The coin has an Opacity, which takes the alpha track and leaves the sprite's colour alone.
    // The shine has none, so there the alpha goes into the sprite's colour.
    EXPECT_NEAR(coin->Get<Opacity>()->alpha, 0.75, 1e-3);
    EXPECT_NEAR(Named<Sprite>("shine")->color.a, 0.25, 1e-3);
    RunFor(0.3);
    EXPECT_EQ(sprite->image, Picture("shapes/sky"));
}

TEST_F(ClipTest, ASharedClipIsMovedOnByHandWhileTheGameIsFrozen) {
    const Ref<ClipPlayer> player = PlayerOf("{use: PopIn, events: {0.1: Puppet.Say(early), 0.5: Bow}}");
    player->Hold("show");
    RunFor(1);
    EXPECT_THAT(Named("panel")->LocalScale(), IsAt(1, 1));
    Time::SetScale(0);
    Step();
    // SetTime jumps, so the event at 0.1 s is passed over without a call, whereas Advance calls
    // the events that it crosses. Both work at time scale 0, and Advance(9) stops at the clip's
    // end.
    player->SetTime(0.2f);
    player->Advance(0.05f);
    EXPECT_THAT(Named("panel")->LocalScale(), IsAt(1.5f, 1.5f));
    player->Advance(9);
    EXPECT_EQ(player->Elapsed(), player->Length());
    EXPECT_THAT(Said("popup"), ElementsAre("bow"));
}

TEST_F(ClipTest, ALongStepCallsEveryEventOfEveryRoundInOrder) {
    const Ref<ClipPlayer> player = PlayerOf(
        "{loop: true, events: {1: Puppet.Say(end), 0: [Puppet.Say(a), Puppet.Say(b)]}, x: {0: 0, 1: 4}}");
    player->Play("show");
    player->Advance(2.25f);
    // In 2.25 s the loop starts three rounds and ends two. At each seam the end of the old round
    // comes before the start of the new one, although the keys are written the other way round,
    // and x is a quarter of the way to 4.
    EXPECT_THAT(Said("popup"), ElementsAre("a", "b", "end", "a", "b", "end", "a", "b"));
    EXPECT_THAT(player->node->Position(), IsAt(1, 0));
}

TEST_F(ClipTest, AnEventMayInterruptItsOwnClip) {
    // Each interruption comes at 0.5 s of a step of 1 s, and the rest of that step must be thrown
    // away. Thus x stays at 2, or at 0 after a new Play, and "late" is not said. Had the new Play
    // used up the other 0.5 s, there would be a second bow.
    const std::pair<std::function<void(ClipPlayer&)>, float> cases[] = {
        {[](ClipPlayer& player) { player.Stop(); }, 2},
        {[](ClipPlayer& player) { player.Play("show"); }, 0},
        {[](ClipPlayer& player) { player.SetEnabled(false); }, 2},
        {[](ClipPlayer& player) { player.node->SetActive(false); }, 2},
        {[](ClipPlayer& player) { player.node->Destroy(); }, 2},
    };
    for (const auto& [interrupt, x] : cases) {
        const Ref<ClipPlayer> player =
            PlayerOf("{x: {0: 0, 1: 4}, events: {0.5: Bow, 0.6: Puppet.Say(late)}}");
        const Ref<Puppet> puppet = player->node->Get<Puppet>();
        // The reference wrapper is needed because bind_front would otherwise store a copy of the
        // player.
        puppet->onBow = std::bind_front(interrupt, std::ref(*player));
        player->Play("show");
        player->Advance(1);
        EXPECT_THAT(puppet->said, ElementsAre("bow"));
        EXPECT_THAT(player->node->Position(), IsAt(x, 0));
    }
}

TEST_F(ClipTest, PlaysWhenShownInItsOwnTime) {
    const Ref<Node> toast = Build(R"(
toast:
  children: {panel: {}}
  ClipPlayer: {autoPlay: in, timing: Real, speed: 2, clips: {in: {use: PopIn, events: {2: Node.SetActive(false)}}}})");
    Time::SetScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        toast->SetActive(true);
        // At speed 2 the event at 2 s falls due after 1 s of real time, which is 60 frames. The
        // second showing takes just as long, so the clip starts again from 0.
        Step(59);
        EXPECT_TRUE(toast->IsActive());
        Step();
        EXPECT_FALSE(toast->IsActive());
    }
}

TEST_F(ClipTest, WrongDataStopsTheLoadAtItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"PopOut", "unknown clip 'PopOut'"},
        {"{pane/x: {0: 1}}", "there is no 'pane' under 'popup'"},
        {"{panel/z: {0: 1}}", "a node has no property 'z'"},
        {"{star/Puppet.weight: {0: 1}}", "'star' has no Puppet"},
        {"{Puppet.strings: {0: 1}}", "Puppet has no field 'strings' that can be animated"},
        {"{Puppet.isAwake+: {0: true}}", "'Puppet.isAwake' cannot be relative"},
        {"{alpha: {0: 1}}", "'popup' has nothing to take the property 'alpha'"},
        {"{active: {0: false}}", "only a descendant"},
        {"{x: {}}", "the track 'x' has no keys"},
        {"{x: {0 Wobbly: 1}}", ""},
        {"{x: {-1: 1}}", "a time cannot be negative"},
        {"{x: {2: 1}, length: 1}", "a key or event lies beyond the length"},
        {"{x: {0: 1}, loop: true}", "a clip without length cannot loop"},
        {"{events: {0: Wave}}", "no component of 'popup' has the operation 'Wave'"},
        {"{events: {0: Say}}", "'Say' needs an argument"},
        {"{events: {0: panel/Puppet.Wave}}", "Puppet has no operation 'Wave'"},
    };
    for (const auto& [clip, error] : cases)
        EXPECT_THAT(LoadError(PopupWith(clip)), HasSubstr(fmt::format("ClipPlayer: test.yaml:4: {}", error)));
    EXPECT_THROW(PlayerOf("PopIn")->Play("hide"), Fault);
}

TEST_F(ClipTest, ATimelineGivesItsCuesAndSaysOnceThatItHasStopped) {
    const Ref<Node> story = Build(R"(
story:
  active: false
  Timeline:
    autoPlay: true
    stopped: hero/Puppet.Say(stopped)
    clip: {length: 2, events: {0: hero/Puppet.Say(run), 1: hero/Puppet.Say(jump)}}
hero: {Puppet: {}})");
    const Ref<Timeline> timeline = story->Get<Timeline>();
    story->SetActive(true);
    RunFor(1.9);
    EXPECT_THAT(Said("hero"), ElementsAre("run", "jump"));
    RunFor(1);
    // The timeline already ended by itself at 2 s, so this Stop must not say "stopped" again.
    timeline->Stop();
    EXPECT_THAT(Said("hero"), ElementsAre("stopped"));

    timeline->Play();
    RunFor(0.5);
    timeline->Stop();
    RunFor(3);
    EXPECT_THAT(Said("hero"), ElementsAre("run", "stopped"));

    timeline->Play();
    // Play leaves the cue at 0 to the next step, so destroying the node first means that neither
    // "run" nor "stopped" is heard.
    story->Destroy();
    Step();
    EXPECT_THAT(Said("hero"), IsEmpty());
}

}  // namespace
}  // namespace ember
