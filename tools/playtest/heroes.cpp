/*
 * Copies the state of the heroes and the level out of the running scene, afresh on each call, so a
 * view does not follow later frames. Heroes builds the list that SteeredHero searches, and
 * PlaceInLevel turns a word of a script into an x.
 */
#include "playtest/heroes.h"

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"
#include "levels/loader/level_file.h"
#include "playtest/driver.h"
#include "playtest/line.h"

namespace ember::playtest {
namespace {

/// Slower than this, a hero is at rest.
constexpr float kRestingSpeed = 0.05f;

template <class Controller>
void AddHero(std::vector<HeroView>& heroes, std::string name, bool isSteered) {
    const Ref<Controller> hero = Controller::Existing();
    if (!hero) return;
    const Ref<Body> body = hero->node->template Get<Body>();
    // A hero without a body counts as resting, so being grounded alone decides whether he stands.
    const bool isResting = !body || body->Speed() < kRestingSpeed;
    heroes.push_back(
        {std::move(name), hero->node->Position(), hero->isDead, isSteered, hero->m_Grounded && isResting});
}

}  // namespace

std::vector<HeroView> Heroes() {
    const Ref<GameManager> level = GameManager::Existing();
    // The default only avoids reading a missing manager. Without one neither hero is steered, as
    // both calls below also ask for the level.
    const bool isFireSteered = !level || level->fire;
    std::vector<HeroView> heroes;
    AddHero<FireController>(heroes, "fire", level && isFireSteered);
    AddHero<IceController>(heroes, "ice", level && !isFireSteered);
    return heroes;
}

std::optional<HeroView> SteeredHero() {
    for (const HeroView& hero : Heroes()) {
        if (hero.isSteered) return hero;
    }
    return std::nullopt;
}

bool IsLevelWon() {
    const Ref<GameManager> level = GameManager::Existing();
    return level && level->wined;
}

float PlaceInLevel(const std::string& markOrX) {
    // A single character is taken as a mark, even a digit: 5 looks for that mark on the map, while
    // 5.0 or 12 is an x.
    if (markOrX.size() != 1) {
        const std::optional<float> x = ParseNumber<float>(markOrX);
        if (!x) throw ScriptError("expected a mark of the map, or an x");
        return *x;
    }
    const LevelFile* level = LevelFile::Find(Scenes::ActiveName());
    if (!level) throw StepFailure(fmt::format("{} is no level with a map", Scenes::ActiveName()));
    const std::optional<Vec2> mark = level->PointOf(markOrX[0]);
    if (!mark) throw StepFailure(fmt::format("the map holds no single '{}'", markOrX));
    return mark->x;
}

}  // namespace ember::playtest
