#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

// The two heroes of a level, as a player sees them.

namespace ember::playtest {

struct HeroView {
    /// "fire" or "ice".
    std::string name;
    Vec2 position;
    bool isDead = false;
    bool isSteered = false;
    /// On the ground and at rest.
    bool isStanding = false;
};

/// Those that the scene has, the fire hero first.
std::vector<HeroView> Heroes();
std::optional<HeroView> SteeredHero();
/// From the start of the victory on, nobody is steered any more.
bool IsLevelWon();

/// The place in the active level that a walkthrough names: a mark that its map holds once, or an x.
float PlaceInLevel(const std::string& markOrX);

}  // namespace ember::playtest
