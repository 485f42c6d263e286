#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace ember {

class Node;
class DisplayStrengthController;
class ClashModeCreepController;
class ClashModeBossController;
class ClashModeCharacterRedController;
class ClashModeCharacterBlueController;

enum class ClashModeCharacterType { Red, Blue, Creep, Boss };

enum class LevelMode { NORMAL, BOSS };

/// One wave of a clash level, in the order in which the waves came.
struct WaveInfo {
    LevelMode waveMode = LevelMode::NORMAL;
    int strengthOfWave = 0;
    /// The look of its commander.
    int idSkin = 0;
    Ref<Node> commanderObj;
    Ref<DisplayStrengthController> displayStrengthController;
    std::vector<Ref<ClashModeCreepController>> listCreep;
    /// The boss of a boss wave; empty otherwise.
    std::vector<Ref<ClashModeBossController>> listBoss;
};

/// The two heroes, who share one strength.
struct PlayerInfo {
    int strengthOfPlayer = 0;
    Ref<DisplayStrengthController> displayStrengthController;
    Ref<ClashModeCharacterRedController> characterRedControl;
    Ref<ClashModeCharacterBlueController> characterBlueControl;
};

/// Adds without going past the largest int.
int AddStrength(int strength, int amount);

}  // namespace ember
