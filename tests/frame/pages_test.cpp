/*
 * Plays short scripts of taps, waits and expectations against a test scene to check page
 * switching, the message box, toasts and the small widgets of the frame. The page manager turns a
 * page name into a set of visible panels, and panels that are leaving still count as shown until
 * their closing clip ends. For that reason many tests look both before and after a short wait.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "frame/events.h"
#include "frame/localization/custom_localization.h"
#include "frame/pages/canvas_manager.h"
#include "frame/pages/dialog.h"
#include "frame/pages/toast.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "playtest/screen.h"
#include "support/flow_test.h"

namespace ember {
namespace {

using playtest::ShowsText;
using testing::ElementsAre;

class Pages : public FlowTest {
protected:
    Pages() {
        Play("scene Pages");
        pages = GameTool::UIManager::Instance();
    }

    static std::string Shown() {
        std::vector<std::string> names;
        for (const Ref<UIPanel>& panel : World::FindAll<UIPanel>()) names.push_back(panel->node->name);
        return fmt::to_string(fmt::join(names, " "));
    }

    Ref<GameTool::UIManager> pages;
};

TEST_F(Pages, SwitchWithTheirClipsEvenWhilePaused) {
    EXPECT_EQ(Shown(), "hud");
    std::vector<std::string> heard;
    pages->onShowPage->Add({pages.Get(), [&](const std::string& name) { heard.push_back(name); }});
    // With game time stopped, the panels' clips can only finish if they run on unscaled time.
    Time::SetScale(0);

    Play("tap gear \n expect page SettingPage \n print \n wait 0.5");
    // Asking for the page already shown, or for an unknown one, changes nothing and sends no
    // onShowPage call, so only two names are heard in the end.
    pages->ShowPage("SettingPage");
    pages->ShowPage("NoSuchPage");
    Play("back \n expect page GamePage");
    // The page has already changed, but the settings panel stays until its closing clip has run.
    EXPECT_EQ(Shown(), "hud settings");
    driver.Wait(0.3);
    EXPECT_EQ(Shown(), "hud");
    EXPECT_THAT(heard, ElementsAre("SettingPage", "GamePage"));
    EXPECT_THAT(printed.str(), testing::HasSubstr(R"("page":"SettingPage")"));
}

TEST_F(Pages, APanelThatIsCalledBackWhileItLeavesStays) {
    Play("tap gear \n wait 0.5 \n tap close");
    // Comes while the closing clip is still running. The panel has to drop that clip's ending, or
    // it would vanish during the wait that follows.
    pages->ShowPreviousPage();
    Play("wait 1 \n expect button close");
    EXPECT_EQ(Shown(), "settings");
}

TEST_F(Pages, IgnoredAndFrozenPanelsAreLeftAlone) {
    pages->ShowPage("SkinPage");
    pages->FreezPanel("skins", true);
    pages->ShowPage("SettingPage", true);
    // The frozen "skins" panel remains although the page has changed.
    EXPECT_EQ(Shown(), "settings skins hint");

    // Takes down the frozen panel as well, but leaves SettingPage as the current page.
    pages->HideAll();
    Play("wait 0.3 \n expect page SettingPage");
    EXPECT_EQ(Shown(), "");

    pages->SetPanelVisible("skins", true, false);
    pages->ShowDefaultPage();
    EXPECT_EQ(Shown(), "hud");
}

TEST_F(Pages, APopupsClosingClipReturnsToTheDefaultPage) {
    pages->ShowPage("SkinPage");
    Build(R"(
      popup:
        use: Popup
        with: {onClose: PopupAnimationController.ClosePanel, onClosed: CompletedAnimClose}
        Canvas: {}
        PopupAnimationController: {compledAnim: ClosePopupEventAnimatpr.ClosePopup}
        ClosePopupEventAnimatpr: {})");
    // The tap starts the closing clip and the page stays SkinPage meanwhile. When the clip ends,
    // CompletedAnimClose calls compledAnim, whose ClosePopup shows the default page.
    Play("wait 0.5 \n tap close \n expect page SkinPage \n wait 0.3 \n expect page GamePage");
}

class CommonWidgets : public Pages {};

TEST_F(CommonWidgets, TheMessageBoxOutlivesScenesAndAnswersOnce) {
    std::string answers;
    const auto note = [&](char answer) {
        // The callback belongs to the toast manager and not to something in the scene, since the
        // answer has to arrive after the scene has changed.
        return Callback<>(ToastMgr::Instance().Get(), [&answers, answer] { answers += answer; });
    };
    Dialog::Instance()->OpenDialog("UPDATE", "Now?", "No", "Yes", note('y'), note('n'));
    ChangeScene();
    Play("wait 0.5 \n expect text Now? \n tap noObj");

    // Its action may open the next box, which remembers nothing of the last.
    const auto again = [&] { Dialog::Instance()->OpenDialog("", "Second", "Yes", note('2')); };
    Dialog::Instance()->OpenDialog("", "First", "No", "Yes", {ToastMgr::Instance().Get(), again}, note('n'));
    Play("wait 0.5 \n tap yesObj \n wait 0.5 \n expect text Second");
    // The second box has one button, so the "No" button and its action from the first box must be
    // gone.
    EXPECT_FALSE(playtest::FindTappable("noObj"));
    Play("back");
    // Going back closes the box without running its action, so no "2" is added. It does sound like
    // a button, which with the two taps makes three.
    EXPECT_EQ(answers, "n");
    EXPECT_FALSE(Dialog::Existing());
    EXPECT_EQ(std::ranges::count(Audio::Played(), "button"), 3);
}

TEST_F(CommonWidgets, TheLastToastShowsFromTheNextFrameForItsFullTime) {
    Time::SetScale(0);
    ToastMgr::Instance()->Show("one");
    driver.Wait(2);
    ToastMgr::Instance()->Show("two");
    ToastMgr::Instance()->Show("three");
    // Both calls fall in the same frame, so "one" is still up. From the next frame "three"
    // replaces it, and "two" is not seen.
    EXPECT_THAT(playtest::VisibleTexts(), ElementsAre("one"));
    driver.Wait(2);
    EXPECT_THAT(playtest::VisibleTexts(), ElementsAre("three"));
    // Three seconds after it was asked for, the toast is gone, though it was still there after
    // two.
    driver.Wait(1);
    EXPECT_FALSE(ShowsText("three"));
}

TEST_F(CommonWidgets, TheToastAndTheBoxSpeakThePlayersLanguage) {
    CustomLocalization::SetLanguage("VietNamese");
    // The text doubles as the table's key, so its spelling has to match the table. The text about
    // levels 101 to 120 is expected to stay as it is.
    ToastMgr::Instance()->Show("Comming Soon");
    Dialog::Instance()->OpenDialog("UPDATE", "Levels 101 to 120", "NO", "YES", {}, {});
    Play("wait 0.5");
    EXPECT_THAT(playtest::VisibleTexts(),
                testing::IsSupersetOf({"Sắp ra mắt", "CẬP NHẬT", "Levels 101 to 120", "KHÔNG", "CÓ"}));
}

TEST_F(CommonWidgets, ProfileLabelsFollowTheirValues) {
    // Short forms start at a million and keep at most two decimals, so 1,256,000 gives 1.26M.
    // Exactly 1e9 is still 1000M, while 1.5e9 is 1.5B. Times drop the fraction: 59.9 seconds show
    // as 00:59.
    const std::tuple<const char*, const char*, SavedValue, const char*> cases[] = {
        {"Gold", "Gold", 999'999.f, "999999"},
        {"Gold", "Gold", 1e6f, "1M"},
        {"Gold", "Gold", 1'256'000.f, "1.26M"},
        {"Gold", "Gold", 1e9f, "1000M"},
        {"Gold", "Gold", 1.5e9f, "1.5B"},
        {"Heart", "Heart", -2e6f, "-2M"},
        {"Level", "CurrentLevel", 7, "Level 7"},
        {"PetI", "PetI", 100, "99+"},
        {"PetF", "PetF", 99, "99"},
        {"Magnet", "MagnetTime", 59.9f, "00:59"},
        {"Magnet", "MagnetTime", 90.f, "01:30"}};
    for (const auto& [type, key, value, text] : cases) {
        const Ref<Node> label =
            Build(fmt::format("label: {{Label: {{}}, TextData: {{dataType: {}}}}}", type));
        // The label exists before the value is stored and no frame passes in between, so the event
        // alone has to refresh its text.
        Preferences::Set(key, value);
        PostEvent(nullptr, EventID::UpdateCoin);
        EXPECT_EQ(label->Get<Label>()->text, text);
    }
}

TEST_F(CommonWidgets, AThemesImageGoesByTensOfLevels) {
    const std::string pictures[] = {"icons/coin", "icons/heart", "icons/star", "icons/gift"};
    // The theme is (level - 1) / 10, wrapped over the four pictures: level 40 gives 3, 41 gives 0,
    // and 110 gives 10, which wraps to 2. Above 110 the wrapping stops and the first picture is
    // used, so 111 gives 0 and not 3.
    for (const auto& [level, theme] :
         {std::pair{1, 0}, {10, 0}, {11, 1}, {40, 3}, {41, 0}, {110, 2}, {111, 0}, {200, 0}}) {
        GameConfig::CurrentLevel = level;
        const Ref<Node> image = Build(fmt::format(
            "image: {{Sprite: {{}}, ThemesImage: {{themesImages: [{}]}}}}", fmt::join(pictures, ", ")));
        EXPECT_TRUE(image->Get<Sprite>()->image == Picture(pictures[theme])) << level;
    }
}

TEST_F(CommonWidgets, AHeartEffectLastsThreeRounds) {
    // The clip lasts one second and sends pEnd at its end, so the third round ends at 3 seconds,
    // between the two checks.
    const Ref<Node> heart = Build(
        "heart: {EffectHeart: {}, Animator: {states: {beat: {loop: true, length: 1, events: {1: pEnd}}}}}");
    driver.Wait(2.9);
    EXPECT_TRUE(heart);
    driver.Wait(0.2);
    EXPECT_FALSE(heart);
}

TEST_F(CommonWidgets, ThePressHandlerAndTheBackButtonNeedNoTap) {
    Build(R"(
      pad: {Canvas: {order: 1}, PressHandler: {OnPress: UIManager.ShowPage(SkinPage)}}
      back: {AndroidBackButton: {}, Button: {interactable: false, onClick: UIManager.ShowDefaultPage}})");
    // The finger is not lifted, so the page must open on the press alone. The back button then
    // runs onClick although the button cannot be tapped.
    Input::PointerDown(0, {100, 100});
    Play("wait 0.05 \n expect page SkinPage \n back \n expect page GamePage");
}

TEST_F(CommonWidgets, TheScreenIsFittedBetweenTheNearestShapes) {
    const auto fit = [&](Vec2 screen) {
        ChangeScene();
        Graphics::SetScreenSize(screen);
        Build(R"(
          eye: {Camera: {size: 3}}
          fitted:
            Canvas: {}
            CanvasFollowDevice: {Resolutions: [{Aspect: 1, CamSize: 8}, {Aspect: 2, CamSize: 4, Scaler: 1}]})");
        return std::pair{Camera::Main()->size, Named<Canvas>("fitted")->match.value_or(-1)};
    };
    // The aspect 1.25 lies a quarter of the way from 1 to 2, so the camera size is 8 - 0.25 * 4 =
    // 7. The missing Scaler counts as 0, which gives a match of 0.25.
    EXPECT_EQ(fit({1250, 1000}), std::pair(7.f, 0.25f));
    // An aspect equal to the last shape's has no shape above it, so the camera keeps its size of 3
    // and the canvas gets no match.
    EXPECT_EQ(fit({2000, 1000}), std::pair(3.f, -1.f));
}

TEST_F(CommonWidgets, TheSystemLoadingPopupCoversTheScreenWhileItShows) {
    using AFramework::UI::CanvasManager;
    CanvasManager::ShowSystemLoadingPopup(true);
    // The spaces after the dots keep the three texts equally long.
    Play("until text \"Loading.  \" \n until text \"Loading.. \" \n until text Loading...");
    EXPECT_FALSE(playtest::FindTappable("gear"));
    EXPECT_FLOAT_EQ(Named<Label>("WaitText")->size, 80.f * 720 / 1080);
    CanvasManager::ShowSystemLoadingPopup(false);
    Play("expect button gear");
}

}  // namespace
}  // namespace ember
