#pragma once

#include "engine/audio/audio.h"
#include "engine/input/axes.h"
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"
#include "support/game_test.h"

namespace ember {

/// A floor with both heroes at its left end, the service hub and the level's managers, for trying pickups and
/// props. The heroes are put where a test wants them, and the test works the stick itself.
class PropStage : public GameTest {
protected:
    /// On the level of that number, whose kind the level list tells.
    explicit PropStage(int level = 1) {
        GameConfig::CurrentLevel = level;
        Build(fmt::format(fmt::runtime(kHero), fmt::arg("name", "fire"), fmt::arg("tag", "Player"),
                          fmt::arg("x", -20), fmt::arg("controller", "FireController")));
        Build(fmt::format(fmt::runtime(kHero), fmt::arg("name", "ice"), fmt::arg("tag", "PlayerIce"),
                          fmt::arg("x", -22), fmt::arg("controller", "IceController")));
        Build(kStage);
    }
    ~PropStage() override { Axes::Release("Horizontal", stick); }

    static Ref<Node> Add(const std::string& use, Vec2 at) {
        return Build(fmt::format("{}: {{use: {}, at: [{}, {}]}}", use, use, at.x, at.y));
    }
    static Node& Hero(bool isFire) {
        return *(isFire ? FireController::Instance()->node : IceController::Instance()->node);
    }
    /// Puts a hero there at rest, standing on the floor when `y` is 0.
    static void Put(bool isFire, Vec2 at) {
        Node& hero = Hero(isFire);
        hero.SetPosition(at + Vec2{0, 0.02f});
        hero.Get<Body>()->velocity = {};
    }
    void Hold(float stickValue) { Axes::Hold("Horizontal", stick, stickValue); }

    static std::vector<std::string> Sounds() { return {Audio::Played().begin(), Audio::Played().end()}; }
    static int CountOf(std::string_view sound) {
        return static_cast<int>(std::ranges::count(Audio::Played(), sound));
    }

private:
    static constexpr const char* kHero = R"(
{name}:
  tag: {tag}
  layer: Player
  at: [{x}, 0.02]
  Body: {{mass: 1.75, gravityScale: 3, lockRotation: true}}
  BoxCollider: {{size: [0.6, 1.2], offset: [0, 0.6], chamfer: 0.17, friction: 0}}
  {controller}: {{}}
  TargetBoxDetech: {{}}
)";
    static constexpr const char* kStage = R"(
audio: {use: AudioManager}
floor: {layer: Ground, at: [0, -0.5], BoxCollider: {size: [60, 1], friction: 0.4}}
hub: {use: API}
toast: {use: Toast}
level: {GameManager: {}}
kinds: {use: LevelKinds}
)";

    Node stick{"stick"};
};

}  // namespace ember
