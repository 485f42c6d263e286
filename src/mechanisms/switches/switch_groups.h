#pragma once

#include "engine/script.h"

namespace ember {

class ColumnMoveItemController;
class LeverOnOffLaserController;
class LeverPlatformMoveController;
class LeverPullBase;
class OnOffLaserItemController;
class PlatformMoveController;
class PushButtonColumnMoveController;
class PushButtonLaserOnOffController;
class PushButtonPlatformMoveController;

struct PlatformWithPushButtonInfo {
    std::vector<Ref<PushButtonPlatformMoveController>> listPushButtonPlatformMove;
    std::vector<Ref<PlatformMoveController>> listPlatformMove;
    static void Describe(Schema<PlatformWithPushButtonInfo>& schema);
};

struct PlatformWithLeverInfo {
    std::vector<Ref<LeverPlatformMoveController>> listLeverPlatformMove;
    std::vector<Ref<PlatformMoveController>> listPlatformMove;
    static void Describe(Schema<PlatformWithLeverInfo>& schema);
};

struct ColumnMoveWithPushButtonInfo {
    std::vector<Ref<PushButtonColumnMoveController>> listPushButtonForColumn;
    std::vector<Ref<ColumnMoveItemController>> listColumnMoveItem;
    static void Describe(Schema<ColumnMoveWithPushButtonInfo>& schema);
};

struct OnOffLaserWithPushButtonInfo {
    std::vector<Ref<PushButtonLaserOnOffController>> listPushButtonForLaser;
    std::vector<Ref<OnOffLaserItemController>> listLaserItem;
    static void Describe(Schema<OnOffLaserWithPushButtonInfo>& schema);
};

struct OnOffLaserWithLeverInfo {
    std::vector<Ref<LeverOnOffLaserController>> listLeverForLaser;
    std::vector<Ref<OnOffLaserItemController>> listLaserItem;
    static void Describe(Schema<OnOffLaserWithLeverInfo>& schema);
};

/// What every switch group has: one colour that its switches and what they drive share.
class SwitchGroupBase : public Component {
public:
    Color colorValue;

    /// Tints the group and links its switches to it.
    virtual void Init() = 0;

private:
    void OnCreate() override { Init(); }
};

class PlatformMoveBase : public SwitchGroupBase {
public:
    /// The first press holds for good: leaving the buttons does nothing.
    bool onLyClick1Time = false;
    bool isPressing = false;

    static void Describe(Schema<PlatformMoveBase>& schema);
};

class ColumnMoveItemManagerBase : public SwitchGroupBase {
public:
    bool isPressing = false;

    static void Describe(Schema<ColumnMoveItemManagerBase>& schema);
};

class OnOffLaserItemManagerBase : public SwitchGroupBase {
public:
    bool isPressing = false;

    static void Describe(Schema<OnOffLaserItemManagerBase>& schema);
};

/// Buttons that send platforms to their far end, and back once every button is free.
class PlatformMoveButtonController final : public PlatformMoveBase {
public:
    PlatformWithPushButtonInfo listPlatformWithPushButtonInfo;

    static void Describe(Schema<PlatformMoveButtonController>& schema);

    void Init() override;
    void CheckAllButtonPress();
    void CheckAllButtonRelease();
    bool AllButtonRelease() const;
    void UpdatePlatformComponent();
};

/// Levers that turn platforms round at every pull.
class PlatformMoveLeverController final : public PlatformMoveBase {
public:
    /// A pull swings every lever of the group.
    bool isAllPress = false;
    PlatformWithLeverInfo listPlatformWithLeverInfo;

    static void Describe(Schema<PlatformMoveLeverController>& schema);

    void Init() override;
    void CheckAllLeverPress(LeverPullBase& lever);
    void UpdatePlatformComponent();
};

/// Buttons that set saw columns through one cycle; they come up when every column is done.
class PushButtonColumnMoveManager final : public ColumnMoveItemManagerBase {
public:
    ColumnMoveWithPushButtonInfo listColumnMoveWithPushButtonInfo;

    static void Describe(Schema<PushButtonColumnMoveManager>& schema);

    void Init() override;
    void CheckAllButtonPress();
    void CheckAllButtonRelease();
    bool AllButtonRelease() const;
    void CheckColumnEndMoveAndRelease();
    bool AllColumnMoveDone() const;
};

/// Buttons that turn lasers over at the first press, and back when the last is free.
class PushButtonOnOffLaserManager final : public OnOffLaserItemManagerBase {
public:
    OnOffLaserWithPushButtonInfo listOnOffLaserWithPushButtonInfo;

    static void Describe(Schema<PushButtonOnOffLaserManager>& schema);

    void Init() override;
    void CheckAllButtonPress();
    void CheckAllButtonRelease();
    bool AllButtonRelease() const;
};

/// Levers that turn lasers over at every pull.
class LeverOnOffLaserManager final : public OnOffLaserItemManagerBase {
public:
    bool isAllPress = false;
    OnOffLaserWithLeverInfo listOnOffLaserWithLeverInfo;

    static void Describe(Schema<LeverOnOffLaserManager>& schema);

    void Init() override;
    void CheckAllLeverPress(LeverPullBase& lever);
};

}  // namespace ember
