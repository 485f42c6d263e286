#pragma once

#include "engine/script.h"

namespace ember {

enum class LevelType { Rescue, DarkNight, Coin, Bonus, LimmitTime, ModeRun };

/// What kind of level a classic level's scene is.
struct LevelProgress {
    std::string name;
    LevelType levelType = LevelType::Rescue;
    /// The seconds on the bomb of a `LimmitTime` level.
    float timeCoundown = 0;

    static void Describe(Schema<LevelProgress>& schema);
};

/// The records of all classic levels.
struct LevelProgressData {
    std::vector<LevelProgress> levels;

    static void Describe(Schema<LevelProgressData>& schema);
};

/// One level's entry in the reward file.
struct LevelInfoData {
    int coinBonus = 25;
    int coinRevive = 55;
    int coinStarReward = 20;
    int coinStarRewardReplay = 5;
    int levelID = 0;
};

/// What the reward file holds.
struct GameData {
    std::vector<LevelInfoData> levelsInfo;
};

/// A designer's tool that writes the reward file of `size` levels to `path`. The game never reads that file.
class LevelsData final : public Component {
public:
    GameData levelsInfoData;
    int size = 0;
    std::string path = "level_rewards.json";

    static void Describe(Schema<LevelsData>& schema);

    /// Throws a `Fault` when the file cannot be written.
    void SaveItemInfo();
};

}  // namespace ember
