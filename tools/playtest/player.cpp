/*
 * Turns named widgets, keys and scene nodes into screen points and sends pointer events there,
 * stepping the driver in between so that the game can react. Taps and drags use one finger and
 * steering another, so a hero can run and jump at once. The steering finger stays down from one
 * call to the next until a hold with no direction lifts it. Random play asks whether a control is
 * in reach before it uses one, where a direct request for a missing control throws.
 */
#include "playtest/player.h"

#include "engine/core/enum_names.h"
#include "engine/graphics/camera.h"
#include "engine/input/hit_map.h"
#include "engine/input/input.h"
#include "playtest/heroes.h"
#include "playtest/screen.h"

namespace ember::playtest {
namespace {

constexpr int kDragFrames = 12;
/// As near as the controls bring a hero who runs at 5 units a second.
constexpr float kNearEnough = 0.25f;
constexpr double kSteeringSeconds = 30;

// The hit map is built anew each time, so the answer fits the screen as it stands. It is empty
// both when no control has the key and when no point of that control can be reached.
std::optional<Vec2> PointOfControl(Key key) {
    const HitMap hits;
    const Ref<Node> control = hits.ControlFor(key);
    return control ? hits.PointToReach(*control) : std::nullopt;
}

Vec2 RequireControl(Key key) {
    const std::optional<Vec2> point = PointOfControl(key);
    if (!point) throw StepFailure(fmt::format("no control for {} is in reach", NameOf(key)));
    return *point;
}

// A tappable widget wins over a plain node of the same name and gives the point that a tap would
// reach. For other nodes the centre of the area has to do, and it only needs to be on the screen.
Vec2 PointOfNode(std::string_view name) {
    if (const std::optional<Tappable> widget = FindTappable(name)) return widget->point;
    const Ref<Node> node = World::FindNamed(name);
    if (!node) throw StepFailure(fmt::format("there is no active node '{}'", name));
    const Vec2 point = Camera::MainView().ToScreen(node->ToWorld().Point(node->Area().Center()));
    if (!Rect{{}, Graphics::ScreenSize()}.Contains(point))
        throw StepFailure(fmt::format("'{}' is off the screen", name));
    return point;
}

}  // namespace

void Player::Tap(std::string_view name) {
    const std::optional<Tappable> widget = FindTappable(name);
    if (!widget) throw StepFailure(fmt::format("no button '{}' is in reach", name));
    TapAt(widget->point);
}

void Player::TapAt(Vec2 screen) {
    Input::PointerDown(kTapping, screen);
    driver.Step();
    Input::PointerUp(kTapping, screen);
    driver.Step();
}

void Player::Drag(std::string_view from, std::string_view to) {
    DragBetween(PointOfNode(from), PointOfNode(to));
}

void Player::DragBetween(Vec2 from, Vec2 to) {
    Input::PointerDown(kTapping, from);
    // The finger moves after each step, a twelfth of the way at a time: from x 0 to x 120, frame 1
    // brings it to 10 and frame 12 to exactly 120.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        driver.Step();
        Input::PointerMove(kTapping, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    // The last move gets a step of its own, so that the game sees the finger at the target before
    // it lifts.
    driver.Step();
    Input::PointerUp(kTapping, to);
    driver.Step();
}

void Player::Hold(std::optional<Key> direction) {
    if (!direction && steeringPoint) Input::PointerUp(kSteering, *steeringPoint);
    // A finger that is already down slides to the new control instead of pressing again. If the
    // control is missing, this throws before `steeringPoint` changes.
    if (direction)
        (steeringPoint ? Input::PointerMove : Input::PointerDown)(kSteering, RequireControl(*direction));
    steeringPoint = direction ? PointOfControl(*direction) : std::nullopt;
}

void Player::Press(Key key) { TapAt(RequireControl(key)); }

void Player::PressBackKey() {
    Input::KeyDown(Key::Back);
    Input::KeyUp(Key::Back);
    driver.Step(2);
}

void Player::Steer(float x, bool withJump) {
    // Winning the level also ends the walk, wherever the hero is by then.
    for (const double end = Time::RealNow() + kSteeringSeconds; !IsLevelWon(); driver.Step()) {
        const std::optional<HeroView> hero = SteeredHero();
        if (!hero) throw StepFailure("no hero is steered");
        if (hero->isDead) throw StepFailure(fmt::format("the hero died at x {:.2f}", hero->position.x));
        if (Time::RealNow() > end)
            throw StepFailure(fmt::format("the hero stops at x {:.2f}, not at {}", hero->position.x, x));
        // With x at 10, a hero at 9.5 has a gap of 0.5 and runs right; at 9.8 the gap is 0.2,
        // within reach, and the finger lifts.
        const float gap = x - hero->position.x;
        const bool isThere = std::abs(gap) <= kNearEnough;
        const Key way = gap < 0 ? Key::Left : Key::Right;
        // As after a death, the controls may be away for a while.
        if (!PointOfControl(way) || (withJump && !PointOfControl(Key::Jump))) continue;
        Hold(isThere ? std::nullopt : std::optional(way));
        // The exchange lets the jump happen once. That pass cannot end the loop, so even a hero
        // who starts at x leaps first and has to stand there again.
        if (std::exchange(withJump, false)) Press(Key::Jump);
        else if (isThere && hero->isStanding) break;
    }
    Hold(std::nullopt);
}

void Player::Monkey(double seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end; driver.Step(whim.Int(1, 20)))
        DoAnything();
    Hold(std::nullopt);
}

void Player::DoAnything() {
    const auto anywhere = [&] { return Graphics::ScreenSize() * Vec2{whim.Value(), whim.Value()}; };
    const std::vector<Tappable> widgets = Tappables();
    const Vec2 point = widgets.empty() || whim.Chance(0.2f) ? anywhere() : whim.Pick(widgets).point;
    const Key key = whim.Pick(std::array{Key::Left, Key::Right, Key::Right, Key::Jump, Key::Jump, Key::Swap});
    // One draw picks the action: 5% back key, 5% let go, 10% drag, 20% tap, and the rest goes to
    // the key, or to a tap when its control is out of reach.
    const float choice = whim.Value();
    if (choice < 0.05f) PressBackKey();
    else if (choice < 0.1f) Hold(std::nullopt);
    else if (choice < 0.2f) DragBetween(point, anywhere());
    else if (choice < 0.4f || !PointOfControl(key)) TapAt(point);
    else if (key == Key::Left || key == Key::Right) Hold(key);
    else Press(key);
}

}  // namespace ember::playtest
