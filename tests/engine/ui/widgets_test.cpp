/*
 * Works the canvas, layouts, buttons, toggles, sliders, dropdowns, lists and pages with the
 * gestures of the fixture. Positions are compared in screen pixels, which equal canvas units as
 * long as the screen is 1280 by 720. Scrolling and snapping go on after the finger has left, so
 * those tests let time run before they look at where things came to rest.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using WidgetsTest = UiTest;

/// Looks where a widget is when it is created, and moves the camera as late as a script can.
class Onlooker final : public Component {
public:
    Vec2 seen;

private:
    // Runs while the scene is being built, before any frame.
    void OnCreate() override { seen = World::FindNamed("corner")->Position(); }
    void OnLateFrame() override { node->Move({1, 0}); }
};

TEST_F(WidgetsTest, TheCanvasShowsMoreOfOtherShapesUnlessItIsMatched) {
    // Without a match the smaller ratio to 1280 by 720 sets the scale: 1024 by 768 gives 0.8 and
    // thus 1280 by 960 units. A match of 1 goes by the height alone: 768 / 720 makes the width
    // 960.
    const std::tuple<Vec2, std::optional<float>, Vec2> cases[] = {
        {{1024, 768}, {}, {1280, 960}}, {{3200, 1440}, {}, {1600, 720}}, {{1024, 768}, 1, {960, 720}}};
    for (const auto& [screen, match, units] : cases) {
        Graphics::SetScreenSize(screen);
        Named<Canvas>("canvas")->match = match;
        Step();
        EXPECT_THAT(Named("canvas")->Area().Size(), IsNear(units, 0.01f));
        // The pad's middle lies 90 units from the left and bottom edges, so at a scale of 0.8 it
        // is 72 pixels from each.
        EXPECT_THAT(At("left"), IsNear(screen / units * 90, 0.01f));
    }
}

TEST_F(WidgetsTest, TheCanvasIsInPlaceForTheFirstHookAndAfterTheLast) {
    Registry::Get().Add<Onlooker>();
    // Leaves the camera on "eye" as the one that the canvas follows.
    Named("camera")->Destroy();
    Build(R"(
eye: {at: [5, 0], Onlooker: {}, Camera: {size: 9}}
hud: {Canvas: {}, children: {corner: {anchor: top-right}}})");
    // A camera size of 9 means 9 units up and, at 16 to 9, 16 to the right: 5 + 16 = 21. "hud"
    // comes after "eye" in the text, yet it is laid out before this hook runs.
    EXPECT_THAT(Named<Onlooker>("eye")->seen, IsAt(21, 9));
    Step(2);
    // Two late hooks have moved the camera by 2. A canvas placed before the last of them would
    // still be at 22.
    EXPECT_THAT(Named("corner")->Position(), IsAt(23, 9));
}

TEST_F(WidgetsTest, AButtonSinksAndGreysOnlyInThePicture) {
    const auto redAt = [&](Vec2 point) { return Screenshot().At(point.x, 720 - point.y).r; };
    const Vec2 face = At("play") + Vec2{-55, 0};
    const Vec2 nearTop = At("play") + Vec2{0, 26};
    const int lit = redAt(face);
    // With game time stopped, the button must still come back up, so its movement has to run on
    // real time.
    Time::SetScale(0);
    Press(At("play"));
    EXPECT_LT(redAt(nearTop), lit);
    // The sinking is a matter of drawing: the node's own scale stays untouched.
    EXPECT_THAT(Named("play")->LocalScale(), IsAt(1, 1));
    Input::ReleaseAll();
    RunFor(0.5);
    EXPECT_EQ(redAt(nearTop), lit);
    Named<Button>("play")->interactable = false;
    EXPECT_LT(redAt(face), lit * 0.7);
}

TEST_F(WidgetsTest, LayoutsCloseGapsAndFitTheirContent) {
    EXPECT_THAT(At("locked"), IsAt(272, 668, 0.01f));
    // Four cells further on is one column across and one row down, which means three cells to a
    // line, 110 apart.
    EXPECT_THAT(At("cell5") - At("cell1"), IsAt(110, -110, 0.01f));
    Named("hidden")->SetActive(true);
    Step();
    // The node that was hidden now takes up its width and one gap, 172 in all.
    EXPECT_THAT(At("locked"), IsAt(444, 668, 0.01f));
    EXPECT_THAT(Named("buttons")->Size(), IsAt(636, 64));
}

TEST_F(WidgetsTest, AWrappingColumnGoesOnBesideItselfWhereItHasNoRoomLeft) {
    Build(R"(
tiles:
  Canvas: {}
  children:
    down: {anchor: left-tall, pivot: top-left, size: [0, -420], ColumnLayout: {spacing: [10, 20], fitsContent: true, wraps: true}, children: {a: {size: 100}, b: {size: 100}, c: {size: 100}}}
    up: {anchor: right-tall, pivot: top-right, size: [0, -420], ColumnLayout: {spacing: [10, 20], align: [1, 1], fitsContent: true, wraps: true}, children: {d: {size: 100}, e: {size: 100}, f: {size: 100}}})");
    Step();
    // 300 units of room hold two of the three.
    EXPECT_THAT(At("b") - At("a"), IsAt(0, -120, 0.01f));
    // The height is 720 - 420 = 300. Two tiles and a gap need 220 but three need 340, so the third
    // starts a new column, 100 + 10 to the side. The column aligned to the right grows to the left
    // instead.
    EXPECT_THAT(At("c") - At("a"), IsAt(110, 0, 0.01f));
    EXPECT_THAT(At("f") - At("d"), IsAt(-110, 0, 0.01f));
    EXPECT_THAT(At("d"), IsAt(1230, 670, 0.01f));
    // Two columns and the gap between them: 100 + 10 + 100.
    EXPECT_THAT(Named("down")->Size().x, testing::FloatNear(210, 0.01f));
    // The 520 units of height now hold all three, and c goes back below b.
    Named("down")->SetSize({0, -200});
    Step();
    EXPECT_THAT(At("c") - At("a"), IsAt(0, -240, 0.01f));
}

TEST_F(WidgetsTest, AToggleFlipsAndTabsKeepOneOn) {
    Tap(At("sound"));
    EXPECT_FALSE(Named("sound")->Find("onLook")->IsActive());

    std::vector<std::string> changes;
    for (const char* name : {"tabA", "tabB"}) {
        // The name is captured by value because the loop's variable changes and ends before the
        // taps.
        Named<Toggle>(name)->onChange.Add(
            {Named(name).Get(), [&, name](bool on) { changes.push_back(fmt::format("{} {}", name, on)); }});
    }
    Tap(At("tabB"));
    // A second tap can't switch the tab off, as then none would be on; it raises no change either.
    // On the first tap the old tab goes off before the new one comes on.
    Tap(At("tabB"));
    EXPECT_THAT(changes, ElementsAre("tabA false", "tabB true"));
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsEnds) {
    const Ref<Slider> slider = Named<Slider>("volume");
    Tap(At("volume") + Vec2{70, 0});
    // 70 units right of the middle of a track 280 long: 0.5 + 70 / 280.
    EXPECT_NEAR(slider->value, 0.75, 0.001);
    EXPECT_THAT(At("handle") - At("volume"), IsAt(70, 0, 0.01f));
    // Goes far past the end and 90 units off the track; the value stops at 0 and the drag isn't
    // lost.
    Drag(At("handle"), {-500, 90}, 5);
    EXPECT_EQ(slider->value, 0);
}

TEST_F(WidgetsTest, ADropdownScrollsToAnOptionAndClosesOnAnyTap) {
    const int nodes = World::NodeCount();
    Tap(At("levels"));
    EXPECT_FALSE(CanReach("option7"));
    // Option 7 lies below the visible part of the opened list and has to be scrolled to.
    Input::Wheel(At("option1"), -5);
    RunFor(1);
    Tap(At("option7"));
    EXPECT_EQ(Named<Label>("levels")->text, "Eight");

    Tap(At("levels"));
    // Opened again, the list already shows the chosen option, without any scrolling.
    EXPECT_TRUE(CanReach("option7"));
    // Closes the list and does nothing else: the button under the finger doesn't open its popup,
    // and the choice stays.
    Tap(At("play"));
    EXPECT_EQ(Named<Dropdown>("levels")->chosen, 7);
    EXPECT_FALSE(Named("popup")->IsActive());
    EXPECT_EQ(World::NodeCount(), nodes);
}

TEST_F(WidgetsTest, ADragFromAButtonFlingsTheListAndAPressStopsIt) {
    RecordClicks();
    const Ref<ScrollView> list = Named<ScrollView>("list");
    Drag(At("cell5"), {0, 120}, 6);
    Step(5);
    Tap(At("list"));
    const float stopped = list->Offset();
    // The finger moved by 120, so anything beyond that comes from the fling. The tap that stops it
    // clicks no cell.
    EXPECT_GT(stopped, 170);
    RunFor(1);
    EXPECT_EQ(list->Offset(), stopped);
    EXPECT_THAT(clicks, testing::IsEmpty());
    Tap(At("cell11"));
    EXPECT_THAT(clicks, ElementsAre("cell11"));
}

TEST_F(WidgetsTest, TheListSpringsBackAtBothEnds) {
    const Ref<ScrollView> list = Named<ScrollView>("list");
    Drag(At("cell2"), {0, -200}, 10);
    // Past its end the list gives way by less than the finger's 200.
    EXPECT_THAT(list->Offset(), testing::AllOf(testing::Lt(-40), testing::Gt(-150)));
    RunFor(1);
    EXPECT_EQ(list->Offset(), 0);
    Drag(At("cell5"), {0, 300}, 4);
    RunFor(2);
    // 590 is the furthest that the list can scroll.
    EXPECT_NEAR(list->Offset(), 590, 0.01);
}

TEST_F(WidgetsTest, PagesTurnOnASwipeOrPastHalfWayAndAlwaysSnap) {
    const Ref<PageView> pages = Named<PageView>("pages");
    std::vector<int> turns;
    pages->onPageChange.Add({pages.Get(), [&](int page) { turns.push_back(page); }});
    // A slow drag of 100 falls back and one of 200 turns, so half a page lies between them; in 4
    // frames 100 is enough. On the last page a swipe changes nothing.
    const std::tuple<float, int, const char*> drags[] = {
        {-100, 60, "page1"}, {-100, 4, "page2"}, {-200, 90, "page3"}, {-200, 4, "page3"}, {100, 4, "page2"}};
    for (const auto& [distance, frames, shown] : drags) {
        Drag(At("pages"), {distance, 0}, frames);
        RunFor(1);
        EXPECT_THAT(At(shown), IsNear(At("pages"), 0.01f)) << distance << " in " << frames;
    }
    Tap(At("next"));
    Tap(At("next"));
    // Pages count from 0 here. Drags that snap back report nothing, nor does the second tap on
    // "next", which finds the last page showing.
    EXPECT_THAT(turns, ElementsAre(1, 2, 1, 2));
}

}  // namespace
}  // namespace ember
