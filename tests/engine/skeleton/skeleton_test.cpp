/*
 * Plays animations on a figure in a scene and checks the events it raises, the callbacks it makes
 * and the pixels it draws. Events and callbacks append to one list, so their order relative to
 * each other is tested too. Time passes only through Step and RunFor, with 60 frames to a second;
 * the half second of "kick" therefore takes 30 steps.
 */
#include "engine/skeleton/skeleton.h"

#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SkeletonTest : public EngineTest {
protected:
    // The callbacks are tied to the figure but write into the fixture. This can run in the
    // constructor's body because `figure` and `heard` are both built by then.
    SkeletonTest() {
        figure->onEvent.Add({figure.Get(), [this](const std::string& name) { heard.push_back(name); }});
    }

    Callback<> Note(const std::string& what) {
        return {figure.Get(), [this, what] { heard.push_back(what); }};
    }

    /// What the screen shows at a point of the figure, in art units.
    Color Seen(Vec2 point) {
        // Rows count downwards from the top, so y is flipped: the point (20, 45) is read at pixel
        // (660, 315).
        const Pixel pixel = Screenshot().At(640 + point.x, 360 - point.y);
        return Color::Hex(pixel.r << 16 | pixel.g << 8 | pixel.b);
    }

    // Seen relies on this camera size, at which one art unit covers one pixel, and on the figure
    // standing in the middle of the screen.
    Ref<Skeleton> figure = Build(R"(
figure: {Skeleton: {rig: puppet, animation: still}}
camera: {Camera: {size: 5.625, background: "#000000"}}
)")
                               ->Get<Skeleton>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AnnouncesEventsAndTheEndOnceAndOnTime) {
    figure->Play("kick", {.onComplete = Note("done")});
    Step(14);
    EXPECT_THAT(heard, ElementsAre("start"));
    Step(15);
    EXPECT_THAT(heard, ElementsAre("start", "hit"));
    Step();
    EXPECT_THAT(heard, ElementsAre("start", "hit", "end", "done"));
    RunFor(2);
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(SkeletonTest, ALoopMissesNoPassHoweverFastItRuns) {
    figure->speed = 6;
    // The two speeds multiply to 60, so a frame covers a whole second: from 0.3 to 1.3, past the
    // ends at 0.5 and 1.0. The start and hit of the first pass lie before 0.3 and stay unheard.
    figure->Play("kick", {.loop = true, .speed = 10, .onComplete = Note("done"), .startTime = 0.3f});
    Step();
    EXPECT_THAT(heard, ElementsAre("end", "done", "start", "hit", "end", "done", "start", "hit"));
}

TEST_F(SkeletonTest, AReplacedAnimationSaysNoMore) {
    figure->onComplete.Add(
        {figure.Get(), [this](const std::string& name) { heard.push_back("any " + name); }});
    figure->onEvent.Add(
        {figure.Get(), [this](const std::string&) {
             // The one frame would run through all of "kick", but its first event replaces it, so
             // "hit", "end" and "done" must not follow. "still" then hands over to "squat" from
             // its own callback.
             figure->Play("still", {.onComplete = {figure.Get(), [this] { figure->Play("squat"); }}});
         }});
    figure->Play("kick", {.speed = 100, .onComplete = Note("done")});
    RunFor(3);
    EXPECT_THAT(heard, ElementsAre("start", "any still", "any squat"));
}

TEST_F(SkeletonTest, ACallbackMayDeactivateOrDestroyIt) {
    for (const bool destroys : {false, true}) {
        int calls = 0;
        const auto stop = [&] {
            ++calls;
            if (destroys) figure->node->Destroy();
            else figure->node->SetActive(false);
        };
        figure->node->SetActive(true);
        // At this speed a frame spans ten seconds of animation, so passes may still be due when
        // the first callback stops the figure. The callback refers to this round's variables; the
        // next round's Play has to replace it before stepping.
        figure->Play("still", {.loop = true, .speed = 600, .onComplete = {figure.Get(), stop}});
        Step(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SkeletonTest, OnlyRealTimeRunsInAPause) {
    Time::SetScale(0);
    figure->Play("kick");
    RunFor(1);
    // Even "start" waits for time to pass: Play itself announces nothing.
    EXPECT_THAT(heard, IsEmpty());
    figure->timing = Timing::Real;
    RunFor(1);
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(SkeletonTest, WhatIsMissingIsAFaultAndChangesNothing) {
    EXPECT_THROW(figure->Play("fly"), Fault);
    // "Socks" exists, yet it must not be worn when another name in the same call is missing.
    EXPECT_THROW(figure->Wear({"Socks", "Hat"}), Fault);
    EXPECT_THROW(figure->SetRig("nobody"), Fault);
    EXPECT_EQ(figure->Playing(), "still");
    EXPECT_THAT(figure->Skins(), IsEmpty());
    // Asking for the length of an unknown animation is no fault, unlike playing it.
    EXPECT_EQ(figure->Duration("Any/fly"), 0);
    EXPECT_EQ(figure->Duration("Any/kick_low"), 0.5f);
    EXPECT_THAT(LoadError("a: {Skeleton: {rig: puppet, animation: fly}}"), HasSubstr("no animation 'fly'"));
}

TEST_F(SkeletonTest, DrawsItsSkinsInThePaletteOfTheirForm) {
    // "still" has the hip at (0, 60) and the knee at (40, 30): the thigh point lies halfway
    // between them, the shin point halfway from the knee to (0, 0).
    const Vec2 thigh{20, 45}, shin{20, 15}, rim{50, 30};
    figure->Wear({"Suit/H"});
    EXPECT_EQ(Seen(shin), Color::Hex(0xff4d3d));
    EXPECT_EQ(Seen(rim), Color::Hex(0x1d1a33));
    figure->Wear({"Suit/C", "Socks"});
    EXPECT_EQ(Seen(thigh), Color::Hex(0x35b6ff));
    EXPECT_EQ(Seen(shin), Color::Hex(0x00ff00));
}

TEST_F(SkeletonTest, BlendsFromWhatItShowed) {
    const Vec2 standingHip{0, 60};
    // Lets the standing pose be shown once, as that is what the blend starts from. After 0.2
    // seconds the hip has left the point and the black background shows.
    Step();
    figure->Play("squat");
    EXPECT_EQ(Seen(standingHip), Color{});
    RunFor(0.2);
    EXPECT_EQ(Seen(standingHip), Color::Hex(0));
}

}  // namespace
}  // namespace ember
