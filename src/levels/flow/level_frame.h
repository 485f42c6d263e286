#pragma once

#include "frame/profile/level_records.h"
#include "frame/singleton.h"

namespace ember {

/// Each hero's start point and current checkpoint. `isRed` names the fire hero.
class LevelManager final : public SceneSingleton<LevelManager> {
public:
    static void Describe(Schema<LevelManager>& schema);

    void SetPosStartPoint(bool isRed, float x, float y);
    Vec2 GetStartPointPos(bool isRed) const;
    Vec2 GetCheckPointPos(bool isRed) const;
    bool IsHadCheckPoint(bool isRed) const;
    bool IsCompareCheckPoint(bool isRed, const Node& checkpoint) const;
    void SetCheckPoint(bool isRed, Ref<Node> checkpoint);
    void ActiveReviveCheckPointVFX(bool isRed);
};

/// What kind the current level is, and the bar of progress through its ten.
class LevelProgressNotes final : public SceneSingleton<LevelProgressNotes> {
public:
    /// The level records in the remote level order; filled when a level scene loads.
    static inline constinit ClassWide<std::vector<LevelProgress>> remoteData;

    static void Describe(Schema<LevelProgressNotes>& schema);

    std::optional<LevelType> GetLevelMode() const;
    bool IsLevelRescue() const;
    bool IsLevelDarkLight() const;
    bool IsLevelBoom2() const;
    bool IsLevelRun() const;
    float GetTimeBoom() const;
};

/// The cage of a rescue level, opened by the second press of its button.
class Cage final : public Component {
public:
    static void Describe(Schema<Cage>& schema);

    void PressOpen();
    void SetCageOpenAnimation() {}
};

}  // namespace ember
