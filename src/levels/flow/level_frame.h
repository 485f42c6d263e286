#pragma once

#include "engine/graphics/picture.h"
#include "frame/profile/level_records.h"
#include "frame/singleton.h"

namespace ember {

class CheckPointController;
class ClipPlayer;
class ParticleEmitter;
class Skeleton;
class Sprite;
class TweenPlayer;

/// Each hero's start point and current checkpoint. `isRed` names the fire hero.
class LevelManager final : public SceneSingleton<LevelManager> {
public:
    Vec2 startPointRed;
    Vec2 startPointBlue;

    static void Describe(Schema<LevelManager>& schema);

    void SetPosStartPoint(bool isRed, float x, float y);
    Vec2 GetStartPointPos(bool isRed) const { return isRed ? startPointRed : startPointBlue; }
    /// The zero vector when the hero has none.
    Vec2 GetCheckPointPos(bool isRed) const;
    bool IsHadCheckPoint(bool isRed) const { return static_cast<bool>(CheckPointOf(isRed)); }
    bool IsCompareCheckPoint(bool isRed, const Node& checkpoint) const;
    /// Moves the hero's mark to `checkpoint`, off every other one.
    void SetCheckPoint(bool isRed, Ref<Node> checkpoint);
    void ActiveReviveCheckPointVFX(bool isRed);

private:
    Ref<CheckPointController> CheckPointOf(bool isRed) const {
        return isRed ? checkPointRed : checkPointBlue;
    }

    Ref<CheckPointController> checkPointRed;
    Ref<CheckPointController> checkPointBlue;
    /// Every checkpoint taken so far, once each.
    std::vector<Ref<CheckPointController>> listCheckPoint;
};

/// A flag that a hero takes by touching it, and where he comes back after a death.
class CheckPointController final : public Component {
public:
    bool isRedSuccess = false;
    bool isBlueSuccess = false;

    static void Describe(Schema<CheckPointController>& schema);

    void SetSuccess(bool isRed, bool success);
    void UpdateSprite();
    void ActiveReviveParticle(bool isRed);

private:
    void OnTriggerEnter(Collider& other) override;
    void Take(bool isRed);
    static void Burst(const Ref<ParticleEmitter>& particles);

    Ref<TweenPlayer> checkPointDisplayAnim;
    Ref<Sprite> checkPointSpriteRender;
    Picture checkPointSpriteOff;
    Picture checkPointSpriteOnBoth;
    Picture checkPointSpriteOnOnlyBlue;
    Picture checkPointSpriteOnOnlyRed;
    Ref<ParticleEmitter> checkPointSuccessParticleBlue;
    Ref<ParticleEmitter> checkPointSuccessParticleRed;
    Ref<ParticleEmitter> reviveParticleBlue;
    Ref<ParticleEmitter> reviveParticleRed;
    Ref<ClipPlayer> checkPointTextAnimator;
};

/// A marker of the progress bar: its four children show a plain, a rescue, a dark or a bomb level.
class LevelNote final : public Component {
public:
    /// By the marker's state: done, current, ahead.
    enum State { Done, Current, Ahead };

    std::vector<Picture> normal;
    std::vector<Picture> rescue;
    std::vector<Picture> darkNight;
    std::vector<Picture> bomb;
    std::vector<Picture> modeRun;

    static void Describe(Schema<LevelNote>& schema);

    void UpdateImage(LevelType type, State state);
    /// Shows nothing, for a place beyond the last level.
    void Clear();

private:
    void Show(size_t child, const std::vector<Picture>& pictures, State state);
};

/// What kind the current level is, and the bar of progress through its ten.
class LevelProgressNotes final : public SceneSingleton<LevelProgressNotes> {
public:
    /// The level records in the remote level order; built by the first level scene of a run.
    static inline constinit ClassWide<std::vector<LevelProgress>> remoteData;
    static inline constinit ClassWide<bool> isGotData;

    /// The units of the bar for each level.
    static constexpr int kStep = 45;

    LevelProgressData data;
    std::vector<Ref<LevelNote>> levelNotes;
    /// The bar's fill, which grows from its left end.
    Ref<Node> lineValue;
    int startStep = 0;
    /// The marker of the current level; -1 when it is the last of its ten.
    int addedLVStep = -1;

    static void Describe(Schema<LevelProgressNotes>& schema);

    /// Empty beyond the last level.
    std::optional<LevelType> GetLevelMode() const;
    bool IsLevelRescue() const { return Is(LevelType::Rescue); }
    bool IsLevelDarkLight() const { return Is(LevelType::DarkNight); }
    bool IsLevelBoom2() const { return Is(LevelType::LimmitTime); }
    bool IsLevelRun() const { return Is(LevelType::ModeRun); }
    float GetTimeBoom() const;

    void SetLineValue(float value);
    void SetCanDeactive() { canDeative = true; }
    void ForceDisable() {}
    float LineWidth() const { return lineWidth; }

private:
    void OnCreate() override;
    void OnStart() override;

    const LevelProgress* CurrentRecord() const;
    /// That of the level at that place of the remote order, or else of the authored list; null past both.
    const LevelProgress* Record(int index) const;
    bool Is(LevelType type) const;
    void ShowMarkers(int doneBelow);
    void SetLine(float width, float height);
    Routine LineRoutine(int endValue);
    Routine SwitchOffAnimator();

    Ref<ClipPlayer> animator;
    bool canDeative = false;
    float lineWidth = 0;
};

/// The cage of a rescue level, with the captive pair that the second press of its button sets free.
class Cage final : public SceneSingleton<Cage> {
public:
    /// The captives' skin: the rescue table's for this level, or 0.
    int skinID = 0;
    /// 0 until its button has been pressed once.
    int turn = 1;
    /// Which of the two sets of cage animations plays, 1 or 2.
    int typeIdle = 1;

    static void Describe(Schema<Cage>& schema);

    void PressOpen();
    void SetCageOpenAnimation() {}
    std::string LoadNameAnim(std::string_view name) const;
    void SetAnimation(const std::string& name, bool loop, float speed, Callback<> onComplete = {});

private:
    void OnEnable() override;
    void OnStart() override;

    void ChooseSkin();
    std::string CageAnimation(std::string_view name) const;
    void HearEvent(const std::string& name);
    void LetOut(const Ref<Skeleton>& captive);
    Routine Celebrate();
    void PlayCaptives(std::string_view name, bool loop) const;

    Ref<Skeleton> cageAnimation;
    Ref<Skeleton> fireSkeleton;
    Ref<Skeleton> waterSkeleton;
};

}  // namespace ember
