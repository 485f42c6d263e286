/*
 * Runs a play script line by line: the first word names a step, and the step reads its arguments
 * from the rest of the line. Set-up steps go to the driver and the launch shortcuts, play steps
 * mostly to the Player, and checks test a condition, take a picture or print the screen. Mistakes
 * in the script and failures of the game stay two kinds of exception, and both gain the line
 * number on their way out. The steps that clear popups share one loop, which taps its way out
 * until a condition lasts.
 */
#include "playtest/script.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/kits/follow_camera.h"
#include "frame/flow/scene_mgr.h"
#include "playtest/heroes.h"
#include "playtest/screen.h"
#include "playtest/shortcuts.h"

namespace ember::playtest {
namespace {

// An empty result stands for "none", which Player::Hold takes as lifting the finger.
std::optional<Key> ReadDirection(Line& line) {
    const std::string direction = line.Word();
    if (direction == "none") return std::nullopt;
    if (direction != "left" && direction != "right") throw ScriptError("expected left, right or none");
    return direction == "left" ? Key::Left : Key::Right;
}

int ReadLevel(Line& line) {
    const std::optional<int> level = ParseNumber<int>(line.Word());
    if (!level || *level < 1) throw ScriptError("expected the number of a level");
    return *level;
}

std::vector<std::string> ReadWords(Line& line) {
    std::vector<std::string> words{line.Word()};
    while (!line.IsAtEnd()) words.push_back(line.Word());
    return words;
}

Ads ReadAdHabit(Line& line) {
    constexpr std::string_view kWords[] = {"watch", "close", "fail", "none", "leave"};
    const auto* const word = std::ranges::find(kWords, line.Word());
    if (word == std::end(kWords))
        throw ScriptError(fmt::format("expected one of {}", fmt::join(kWords, ", ")));
    // The position of the word becomes the enum value, "fail" at index 2 giving the value 2. The
    // words therefore have to keep the order of the enumerators in `Ads`.
    return static_cast<Ads>(word - kWords);
}

/// The whole level in one picture: the camera is framed on the level's bounds for it, then put back.
Bitmap ShootWholeLevel(Driver& driver) {
    const Ref<FollowCamera> follow = FollowCamera::Main();
    const Ref<Camera> camera = Camera::Main();
    if (!follow || !follow->boundaries || !camera) throw StepFailure("no level is on the screen");
    const Rect bounds = *follow->boundaries;
    const Vec2 position = camera->node->Position();
    const float size = camera->size;
    camera->node->SetPosition(bounds.Center());
    // The size is half the height of the view, and the larger need wins. Bounds of 60 by 10 at an
    // aspect of 2 need a height of 10 for themselves but 30 to fit their width, so the size is 15.
    camera->size = std::max(bounds.Size().y, bounds.Size().x / camera->GetView().Aspect()) / 2;
    Bitmap picture = driver.Screenshot();
    camera->node->SetPosition(position);
    camera->size = size;
    return picture;
}

/// What a settling player has done so far.
struct Tapped {
    /// Taps of each gift: one that an ad must pay for may be refused.
    std::map<std::string, int> gifts;
    // Holds node names. Choices are looked up by their operation, which several items can share,
    // and the node name tells those items apart.
    std::set<std::string> choices;
};

/// What a player taps to get on from a popup: a gift that has not been refused too often, then a choice that
/// he has not made yet, then the way out. A player who is leaving takes the way back to the home screen
/// first, and then the way out, so as not to take a gift that comes again and again.
std::optional<Tappable> NextWayOut(Tapped& tapped, bool isLeaving) {
    constexpr int kMostTapsOfAGift = 3;
    constexpr std::string_view kGifts[] = {"btnClaim",
                                           "claim",
                                           "openButton",
                                           "coinCollect",
                                           "buttonCollectedSkin",
                                           "buttonCollectedHeart",
                                           "buttonCollectedMagnet",
                                           "get"};
    constexpr std::string_view kChoices[] = {"ChestItem.Tap"};
    constexpr std::string_view kWaysOut[] = {"close",
                                             "closeButton",
                                             "btnNothanks",
                                             "noThanks",
                                             "noThanksButton",
                                             "btnNo",
                                             "closeSkinShopPopupButton"};
    constexpr std::string_view kWaysHome[] = {"home", "back"};
    // Taken once, so that all the lookups below judge the same screen.
    const std::vector<Tappable> tappables = Tappables();
    // The order of the names counts before the order on the screen: the first name is sought among
    // all the widgets before the second gets its turn.
    const auto first = [&](const auto& names, const auto& isFree) -> std::optional<Tappable> {
        for (const std::string_view name : names) {
            for (const Tappable& tappable : tappables) {
                if (tappable.IsCalled(name) && isFree(tappable)) return tappable;
            }
        }
        return std::nullopt;
    };
    const auto any = [](const Tappable&) { return true; };
    // When neither list has anything in reach, a leaving player goes on to the gifts and choices
    // below, as they may be all that the popup offers.
    if (isLeaving) {
        if (auto wayHome = first(kWaysHome, any)) return wayHome;
        if (auto wayOut = first(kWaysOut, any)) return wayOut;
    }
    const auto isOffered = [&](const Tappable& tappable) {
        // A name not seen before starts at 0, so a gift is offered at counts 0, 1 and 2 and passed
        // over from then on. The count goes up with each pick, whether or not the gift is granted.
        return tapped.gifts[tappable.name] < kMostTapsOfAGift;
    };
    if (auto gift = first(kGifts, isOffered)) {
        ++tapped.gifts[gift->name];
        return gift;
    }
    // The insertion tests and marks in one go: it succeeds only for a name that is new. It runs
    // only after the name has matched, and a success is returned at once, so no choice is marked
    // without being picked.
    if (auto choice = first(
            kChoices, [&](const Tappable& tappable) { return tapped.choices.insert(tappable.name).second; }))
        return choice;
    return first(kWaysOut, any);
}

/// The home screen as it greets a player, with nothing over it.
bool IsHome() {
    const Ref<SceneMgr> loader = SceneMgr::Instance();
    return loader && Scenes::ActiveName() == loader->nameSceneHome &&
           FindTappable("MainMenuManager.PlayGame");
}

}  // namespace

void ScriptRunner::Run(const std::string& script) {
    std::istringstream lines(script);
    Run(lines);
}

void ScriptRunner::Run(std::istream& script) {
    std::string text;
    // Blank lines are skipped but still counted, so the number is the line's place in the script.
    for (int number = 1; std::getline(script, text); ++number) {
        const auto located = [&](const std::exception& error) {
            return fmt::format("line {} ({}): {}", number, Trim(text), error.what());
        };
        // A ScriptError is caught first and keeps its type. Any other runtime error, also one from
        // the engine, leaves here as a StepFailure.
        try {
            Line line(text);
            if (!line.IsAtEnd()) RunStep(line.Word(), line);
        } catch (const ScriptError& error) {
            throw ScriptError(located(error));
        } catch (const std::runtime_error& failure) {
            // What a played script saw is told once, by the script that played it.
            throw StepFailure(isPlayingAlong ? located(failure)
                                             : fmt::format("{}; saw {}", located(failure), DescribeScreen()));
        }
    }
}

void ScriptRunner::RunStep(const std::string& step, Line& line) {
    // The groups are asked in turn, and the first that knows the word runs the step and stops the
    // search.
    if (!RunSetUpStep(step, line) && !RunPlayStep(step, line) && !RunCheckStep(step, line)) {
        throw ScriptError("there is no such step");
    }
    // Checked after the step has run, so surplus words fail the line although the step has already
    // taken effect.
    line.ExpectEnd();
}

bool ScriptRunner::RunSetUpStep(const std::string& step, Line& line) {
    if (step == "pref") {
        // The key is read in a statement of its own, because the order in which a call evaluates
        // its arguments is not fixed and the key must leave the line before the value.
        const std::string key = line.Word();
        Preferences::Set(key, line.Value());
    } else if (step == "remote") {
        const std::string key = line.Word();
        if (line.IsAtEnd()) throw ScriptError("the record is missing");
        driver.SetRemote(key, line.Rest());
    } else if (step == "ads") {
        driver.SetAds(ReadAdHabit(line));
    } else if (step == "launch") {
        driver.Launch();
    } else if (step == "scene") {
        LaunchIntoScene(driver, line.Word());
    } else if (step == "level") {
        const int level = ReadLevel(line);
        isPlayingAlong ? AwaitLevel(driver, level) : LaunchIntoLevel(driver, level);
    } else if (step == "quit") {
        // The player outlives the restart and remembers a finger that is down. Without this, the
        // next hold would send a move to a new game that never saw the press.
        player.Hold(std::nullopt);
        driver.Restart();
    } else {
        return false;
    }
    return true;
}

// The drag step reads its two words inside a braced tuple, since braces evaluate from left to
// right; as plain call arguments, the start and the end could be swapped.
bool ScriptRunner::RunPlayStep(const std::string& step, Line& line) {
    if (step == "wait") driver.Wait(line.Number());
    else if (step == "tap") player.Tap(line.Word());
    else if (step == "hold") player.Hold(ReadDirection(line));
    else if (step == "jump") player.Press(Key::Jump);
    else if (step == "swap") player.Press(Key::Swap);
    else if (step == "back") player.PressBackKey();
    else if (step == "monkey") player.Monkey(line.Number());
    else if (step == "walk" || step == "leap") player.Steer(PlaceInLevel(line.Word()), step == "leap");
    else if (step == "drag") std::apply(&Player::Drag, std::tuple{&player, line.Word(), line.Word()});
    else if (step == "play") PlayAlong(line.Word());
    else if (step == "settle") Settle(ReadWords(line));
    else if (step == "leave") Leave();
    else return false;
    return true;
}

bool ScriptRunner::RunCheckStep(const std::string& step, Line& line) {
    if (step == "expect" || step == "until") {
        // The two steps differ only in patience: "expect" allows no time at all, while "until"
        // lets the game run on until the condition holds or the driver's limit is up.
        if (!driver.WaitUntil(ReadCondition(line), step == "until" ? Driver::kPatienceSeconds : 0)) {
            throw StepFailure("that does not hold");
        }
    } else if (step == "shot") {
        driver.Screenshot().SavePng(line.Word());
    } else if (step == "map") {
        ShootWholeLevel(driver).SavePng(line.Word());
    } else if (step == "print") {
        // Flushed at once, so that whoever reads the output gets the line while the script is
        // still running.
        out << DescribeScreen() << '\n' << std::flush;
    } else {
        return false;
    }
    return true;
}

void ScriptRunner::PlayAlong(const std::string& file) {
    // An absolute path replaces the folder, as `/` on filesystem paths does.
    std::ifstream script(scriptFolder / file);
    if (!script) throw ScriptError("cannot read " + (scriptFolder / file).string());
    // The inner runner shares the game, the player and the output, so a finger held by the outer
    // script stays down. Scripts that it plays in turn are marked as played along as well.
    ScriptRunner along(driver, player, out, scriptFolder);
    along.isPlayingAlong = true;
    try {
        along.Run(script);
    } catch (const ScriptError& error) {
        throw ScriptError(fmt::format("{}, {}", file, error.what()));
    } catch (const StepFailure& failure) {
        throw StepFailure(fmt::format("{}, {}", file, failure.what()));
    }
}

void ScriptRunner::Settle(const std::vector<std::string>& buttons) {
    // Gives the first of the names that is in reach, in the order the script lists them, or the
    // end if there is none.
    const auto inReach = [&] {
        return std::ranges::find_if(buttons,
                                    [](const std::string& name) { return FindTappable(name).has_value(); });
    };
    if (!CloseUntil([&] { return inReach() != buttons.end(); }, /*isLeaving=*/false))
        throw StepFailure(fmt::format("none of {} comes in reach", fmt::join(buttons, ", ")));
    // Looked up again, because another of the buttons may have come in reach while the calm was
    // being waited out.
    player.Tap(*inReach());
}

void ScriptRunner::Leave() {
    if (!CloseUntil(IsHome, /*isLeaving=*/true)) {
        const std::string page = CurrentPage();
        throw StepFailure(fmt::format("the ways out do not lead home: the scene '{}'{} holds the player",
                                      Scenes::ActiveName(),
                                      page.empty() ? "" : fmt::format(", page '{}',", page)));
    }
}

bool ScriptRunner::CloseUntil(const Condition& isCalm, bool isLeaving) {
    // Long enough for the longest chain of popups, and their ads.
    constexpr int kMostSteps = 120;
    // The popups of a chain come on one after another, within this.
    constexpr double kCalmSeconds = 1.5;
    // Lives for one call, so each settle or leave starts with fresh counts of gifts and choices.
    Tapped tapped;
    for (int steps = 0;; ++steps) {
        // Calm has to last, so the wait is for its end. If a popup breaks it after one second, the
        // wait succeeds and the loop goes on to close that popup; if 1.5 seconds pass undisturbed,
        // the wait fails and the work is done.
        if (isCalm() && !driver.WaitUntil(std::not_fn(isCalm), kCalmSeconds)) return true;
        // Stands after the test for calm, so the outcome of the 120th action is still looked at
        // before giving up.
        if (steps == kMostSteps) return false;
        // An ad on the screen is the ad viewer's to sit out; the back key closes what has no way out of its
        // own.
        if (FindTappable("HouseAd.Close")) driver.Wait(0.5);
        else if (const std::optional<Tappable> wayOut = NextWayOut(tapped, isLeaving))
            player.TapAt(wayOut->point);
        else player.PressBackKey();
        // Gives the game time to answer the tap before the screen is read again; otherwise the
        // same widget could be picked twice for one popup.
        driver.Wait(0.5);
    }
}

// Only reads the line and returns a test that looks at the game each time it is called. The tests
// capture by copy because they outlive the local strings.
ScriptRunner::Condition ScriptRunner::ReadCondition(Line& line) {
    const std::string kind = line.Word();
    const std::string name = line.Word();
    if (kind == "scene") return [=] { return Scenes::ActiveName() == name; };
    if (kind == "page") return [=] { return CurrentPage() == name; };
    if (kind == "text") return [=] { return ShowsText(name); };
    if (kind == "button") return [=] { return FindTappable(name).has_value(); };
    if (kind == "event") return [=] { return Analytics::WasSent(name); };
    // The expected value is read from the line once, here, and kept in the test. Has comes before
    // Find, so a preference that is not set makes the test false.
    if (kind == "pref")
        return
            [=, value = line.Value()] { return Preferences::Has(name) && *Preferences::Find(name) == value; };
    throw ScriptError(fmt::format("there is no condition '{}'", kind));
}

}  // namespace ember::playtest
