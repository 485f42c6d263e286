/*
 * Measures the home screen's widgets as rectangles and checks that they stay on the screen, off
 * each other and clear of their icons. The fixture opens Home with 30 levels won, and the suite
 * repeats each test for every screen shape it is given. Tiles, popups and the wheel's reward are
 * compared in world space, while a button's icon and label are compared in the space of the
 * button. Popups are switched on directly and given time to settle before they are measured.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "home/home_test.h"
#include "support/screen_shapes.h"

namespace ember {
namespace {

/// Where a widget lies in the world, as the canvas puts it over the camera's view.
Rect OnScreen(const Node& widget) { return widget.ToWorld().Bounds(widget.Area()); }

/// A child's rectangle in its parent's space, as the children of a button are neither turned nor flipped.
Rect InParent(const Node& child) {
    // The area is scaled about the child's own origin and then moved, so a half-size child with an
    // area from -40 to 40 placed at 100 spans 80 to 120.
    const Vec2 at = child.AnchorPoint() + child.LocalPosition();
    return {at + child.Area().min * child.LocalScale(), at + child.Area().max * child.LocalScale()};
}

// Looks at direct children only and returns null when none has the name, which callers use to pass
// over buttons without an icon or a label.
Ref<Node> ChildNamed(const Node& parent, std::string_view name) {
    for (const Ref<Node>& child : parent.Children()) {
        if (child->name == name) return child;
    }
    return nullptr;
}

bool Overlap(const Rect& one, const Rect& other) {
    const Vec2 shared = one.Intersection(other).Size();
    // Rectangles that merely share an edge have a shared size of zero in one direction and do not
    // count as overlapping.
    return shared.x > 0 && shared.y > 0;
}

/// The home screen of a player who has every tile, on a screen of that shape.
class HomeLayout : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    HomeLayout() : GameTest({.screenSize = GetParam()}) {
        GameConfig::Day = 7;  // the daily reward does not open by itself
        GameConfig::SetLevelUnLock(30);
        playtest::ScriptRunner(driver, player, printed).Run("scene Home \n wait 1");
    }

    static Ref<Node> Column(std::string_view side) { return Named("home")->Find(side); }

    /// The tiles down both sides, and the button that starts the next level.
    static std::vector<Ref<Node>> Widgets() {
        // Inactive tiles are left out, since they take up no visible room.
        std::vector<Ref<Node>> widgets = ActiveChildren(*Column("left"));
        std::ranges::copy(ActiveChildren(*Column("right")), std::back_inserter(widgets));
        widgets.push_back(Named("playButton"));
        return widgets;
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_P(HomeLayout, EveryTileLiesWhollyOnTheScreenAndClearOfTheOthers) {
    // A column with few tiles would pass the checks below too easily, so the test stops here
    // unless at least five are active on the right.
    ASSERT_GE(ActiveChildren(*Column("right")).size(), 5u) << "the screen is not as full as it gets";
    const Rect screen = Camera::MainView().area;
    const std::vector<Ref<Node>> widgets = Widgets();
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Rect place = OnScreen(*widgets[i]);
        // The intersection equals the widget's own rectangle only when no part of it lies outside
        // the screen.
        EXPECT_EQ(place.Intersection(screen), place) << widgets[i]->name << " runs off the screen";
        // Comparing with earlier widgets only visits each pair once and never compares a widget
        // with itself.
        for (size_t j = 0; j < i; ++j) {
            const Rect overlap = place.Intersection(OnScreen(*widgets[j]));
            EXPECT_FALSE(overlap.Size().x > 0 && overlap.Size().y > 0)
                << widgets[i]->name << " lies over " << widgets[j]->name;
        }
    }
}

TEST_P(HomeLayout, EveryPopupFitsTheScreenWithTheRibbonOfItsTitle) {
    const Rect screen = Camera::MainView().area;
    for (const char* name :
         {"spinPopup", "dailyRewardPopup", "dailyBoosterPopup", "lotteryPopup", "settings", "rate",
          "chooseMoreModePopup", "trySkinPack", "openChestPopup", "wordCompletedPopup", "specialSkin"}) {
        const Ref<Node> popup = Named(name);
        popup->SetActive(true);
        driver.Wait(1);
        for (const char* part : {"panel", "panel/title"}) {
            const Rect place = OnScreen(*popup->Find(part));
            EXPECT_EQ(place.Intersection(screen), place) << name << "/" << part << " runs off the screen";
        }
        // Each popup is closed again, with time to go, before the next one is opened and measured.
        popup->SetActive(false);
        driver.Wait(0.3);
    }
}

// The text shrinks to its box, so a box that reaches the icon squeezes the text against it.
TEST_P(HomeLayout, TheTextBesideTheIconOfAButtonKeepsClearOfItAndOfTheFarEdge) {
    // The least gap on either side of the text, in the button's own units. An icon ending at -20
    // and a text box starting at -10 leave 10 and pass, while a box starting at -14 leaves 6 and
    // fails.
    constexpr float kRoom = 8;
    int buttonsWithIcons = 0;
    for (const Ref<Node>& root : World::Roots()) {
        for (const Ref<Button>& button : root->GetAllBelow<Button>()) {
            const Ref<Node> icon = ChildNamed(*button->node, "icon");
            const Ref<Node> label = ChildNamed(*button->node, "label");
            if (!icon || !label || !label->Get<Label>()) continue;
            const Rect text = InParent(*label);
            const Rect picture = InParent(*icon);
            // Beside means that the icon's centre is left of the text's centre and that the text's
            // centre lies within the icon's height. Buttons with the icon above the label are
            // thereby skipped.
            const bool isBeside = picture.Center().x < text.Center().x && picture.min.y < text.Center().y &&
                                  text.Center().y < picture.max.y;
            if (!isBeside) continue;
            ++buttonsWithIcons;
            EXPECT_GE(text.min.x - picture.max.x, kRoom) << button->node->Path() << " crowds its icon";
            EXPECT_GE(button->node->Area().max.x - text.max.x, kRoom)
                << button->node->Path() << " fills its edge";
        }
    }
    // Guards against a pass without evidence: if nodes were renamed, the loop would skip every
    // button and check nothing.
    EXPECT_GT(buttonsWithIcons, 20);
}

TEST_P(HomeLayout, WhatTheWheelWonLeavesItsCountersItsCountdownAndTheTitleClear) {
    const Ref<Node> wheel = Named("spinPopup");
    wheel->SetActive(true);
    driver.Wait(1);
    // The countdown and the reward are switched on together, without a spin, to get the most
    // crowded state that the checks below compare.
    wheel->Find("side/timeObject")->SetActive(true);
    wheel->Find("RewardPanel")->SetActive(true);
    driver.Wait(0.5);
    for (const char* part : {"RewardPanel/plate", "RewardPanel/plate/ribbon"}) {
        const Rect place = OnScreen(*wheel->Find(part));
        for (const char* beside : {"side/counters", "side/timeObject", "panel/title", "panel/close"}) {
            EXPECT_FALSE(Overlap(place, OnScreen(*wheel->Find(beside)))) << part << " lies over " << beside;
        }
        // The plate and its ribbon must also lie wholly inside the popup's panel, which is
        // stricter than staying on the screen.
        EXPECT_EQ(place.Intersection(OnScreen(*wheel->Find("panel"))), place) << part << " leaves the popup";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeLayout, ScreenShapes(), ShapeName);

}  // namespace
}  // namespace ember
