#include "engine/graphics/camera.h"
#include "engine/ui/layout.h"
#include "home/home_test.h"

namespace ember {
namespace {

/// Where a widget lies in the world, as the canvas puts it over the camera's view.
Rect OnScreen(const Node& widget) { return widget.ToWorld().Bounds(widget.Area()); }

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
        std::vector<Ref<Node>> widgets = ActiveChildren(*Column("left"));
        std::ranges::copy(ActiveChildren(*Column("right")), std::back_inserter(widgets));
        widgets.push_back(Named("playButton"));
        return widgets;
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_P(HomeLayout, EveryTileLiesWhollyOnTheScreenAndClearOfTheOthers) {
    ASSERT_GE(ActiveChildren(*Column("right")).size(), 5u) << "the screen is not as full as it gets";
    const Rect screen = Camera::MainView().area;
    const std::vector<Ref<Node>> widgets = Widgets();
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Rect place = OnScreen(*widgets[i]);
        EXPECT_EQ(place.Intersection(screen), place) << widgets[i]->name << " runs off the screen";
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
        popup->SetActive(false);
        driver.Wait(0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeLayout,
                         testing::Values(Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

}  // namespace
}  // namespace ember
