/*
 * Follows pointers from the raw input calls to the widget, script or polling code that receives
 * them. HitMap answers which node would take a pointer at a point and whether a node can be
 * reached at all. The fixture's gestures run a frame after each of their stages, while the last
 * test puts a whole gesture before a single frame. Tests that damage the scene can load it again
 * to start afresh.
 */
#include "engine/ui/ui_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RoutingTest = UiTest;

// Collects the stages of a gesture in order. OnDrag stores the point and adds no word, so `heard`
// doesn't depend on how many frames a drag takes.
class Stick final : public Component, public DragListener {
public:
    std::string heard;
    Vec2 point;

private:
    void OnPointerPress(const Pointer&) override { heard += "press "; }
    void OnPointerRelease(const Pointer&) override { heard += "release "; }
    void OnTap() override { heard += "tap "; }
    void OnDragBegin(const Pointer&) override { heard += "begin "; }
    void OnDrag(const Pointer& pointer) override { point = pointer.In(*node); }
    void OnDragEnd(const Pointer&) override { heard += "end "; }
};

TEST_F(RoutingTest, AClickNeedsPressAndReleaseOnALiveButton) {
    RecordClicks();
    Tap(At("locked"));
    // This one ends off the button, and the next begins off it and ends on it; neither is a click.
    Drag(At("swap"), {0, 200}, 3);
    Drag(At("swap") + Vec2{0, 60}, {0, -60}, 3);
    Press(At("swap"));
    Input::ReleaseAll();
    Lift(At("swap"));
    Press(At("swap"));
    // A popup that opens between press and release cancels the click, although the button itself
    // hasn't changed.
    Named("popup")->SetActive(true);
    Lift(At("swap"));
    Named("popup")->SetActive(false);
    EXPECT_THAT(clicks, IsEmpty());

    // A small slip of the finger still counts as a click.
    Drag(At("swap"), {20, 0}, 3);
    EXPECT_THAT(clicks, ElementsAre("swap"));
}

TEST_F(RoutingTest, TheTopmostWidgetTakesThePointer) {
    Tap(At("play"));
    // The panel keeps the tap to itself, so the popup stays open. The tap that closes it needs a
    // point of the popup that nothing covers, which PointToReach finds.
    Tap(At("panel"));
    EXPECT_TRUE(Named("popup")->IsActive());
    EXPECT_FALSE(CanReach("play"));
    Tap(HitMap().PointToReach(*Named("popup")).value());
    EXPECT_FALSE(Named("popup")->IsActive());

    Build(R"(
picture: {Canvas: {order: 2}, Sprite: {image: shapes/square, fit: Stretch}}
behind: {Canvas: {order: -1}, Blocker: {}})");
    // "picture" has the highest order but only draws, so it takes no pointer. Of the others the
    // order decides: "play" lies above -1 and below 1.
    EXPECT_EQ(HitMap().NodeAt(At("play")), Named("play"));
    Named<DrawGroup>("behind")->order = 1;
    EXPECT_EQ(HitMap().NodeAt(At("play")), Named("behind"));
}

TEST_F(RoutingTest, OnlyWhatAPlayerCouldTapIsInReach) {
    EXPECT_TRUE(CanReach("cell8"));  // partly clipped
    for (const char* name : {"cell13", "page2", "hidden", "locked"}) EXPECT_FALSE(CanReach(name)) << name;
    // A cell that is clipped away leaves nothing to hit in its place.
    EXPECT_EQ(HitMap().NodeAt(At("cell11")), nullptr);
    Named("play")->SetLocalScale(0);
    Named("next")->SetLocalPosition({900, 0});
    EXPECT_FALSE(CanReach("play"));
    EXPECT_FALSE(CanReach("next"));
}

TEST_F(RoutingTest, RoutingStaysOffUntilTheNextScene) {
    RecordClicks();
    Press(At("swap"));
    // Also drops the press that is under way, so lifting the finger on the button does nothing.
    Input::SetRouting(false);
    Lift(At("swap"));
    Tap(At("play"));
    EXPECT_THAT(clicks, IsEmpty());
    LoadWidgets();
    EXPECT_TRUE(CanReach("play"));
}

TEST_F(RoutingTest, AScriptHearsItsDragAndItsReleaseEvenWhenHidden) {
    const Ref<Node> node = World::Create("stick", Named("canvas"));
    node->SetSize({100, 100});
    const Ref<Stick> stick = node->Add<Stick>();
    Drag(At("stick"), {30, -20}, 4);
    // No "tap" follows, since the gesture became a drag.
    EXPECT_EQ(std::exchange(stick->heard, ""), "press begin end release ");
    // The drag starts at the middle of the node, which is its origin, so the last point equals the
    // distance moved.
    EXPECT_THAT(stick->point, IsAt(30, -20, 0.01f));

    Press(At("stick"));
    node->SetActive(false);
    Step();
    EXPECT_EQ(stick->heard, "press release ");
}

TEST_F(RoutingTest, AButtonMayDestroyItsCanvasFromAnyEvent) {
    // Each round needs a new scene because the callback destroys the canvas. When that happens on
    // the press, the remaining moves and the lift still arrive and must cope with the missing
    // button.
    for (Action<> Button::*event :
         std::array<Action<> Button::*, 3>{&Button::onPress, &Button::onRelease, &Button::onClick}) {
        LoadWidgets();
        const Ref<Node> canvas = Named("canvas");
        (*Named<Button>("cell1").*event).Add({canvas.Get(), &Node::Destroy});
        Drag(At("cell1"), {2, 2}, 2);
        EXPECT_FALSE(canvas);
    }
}

TEST_F(RoutingTest, AScriptThatPollsSeesEveryStageOfAGestureMadeWithinOneFrame) {
    Input::PointerDown(3, {100, 100});
    Input::PointerDown(4, {900, 100});
    Input::PointerMove(3, {640, 360});
    Input::PointerUp(3, {640, 360});
    // The main pointer is finger 3, the first one down. Its press, move and release are spread
    // over three steps, and finger 4, though still down, doesn't take its place.
    const MainPointer& main = Input::Main();
    Step();
    EXPECT_TRUE(main.wasPressed && main.isDown);
    EXPECT_THAT(main.position, IsAt(100, 100));
    Step();
    EXPECT_TRUE(!main.wasPressed && main.isDown);
    // The middle of the 1280 by 720 screen, seen by a camera at (30, 4).
    EXPECT_THAT(main.InWorld(), IsAt(30, 4));
    Step();
    EXPECT_TRUE(main.wasReleased && !main.isDown);
    Step();
    EXPECT_FALSE(main.wasReleased);
}

}  // namespace
}  // namespace ember
