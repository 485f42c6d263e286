#pragma once

#include "engine/animation/tween.h"
#include "engine/script.h"

namespace ember {

class PlatformMoveButtonController;
class PushButtonColumnMoveManager;
class PushButtonOnOffLaserManager;
class Sprite;

/// A floor button that the heroes and boxes hold down. What a press does is its group's.
class PushButtonBase : public Component {
public:
    Ref<Sprite> colorDisplay;
    /// The cap that sinks while the button is held.
    Ref<Node> baseButtonChildObj;
    Ref<Collider> buttonCollider;
    bool isPress = false;
    /// Its group has taken this press.
    bool isCheck = false;
    bool isPressWithBlue = false;
    bool isPressWithRed = false;
    bool isPressWithBox = false;
    Vec2 startPos;

    static void Describe(Schema<PushButtonBase>& schema);

    virtual void Init() { GetStartPos(); }
    virtual void CheckRelease() = 0;
    virtual void CheckPress() = 0;

    void SetColor(Color color);
    void Press();
    void Release();
    void PressDisableCollider();
    void ReleaseEnableCollider();
    void ToForceRealease();
    void GetStartPos();
    void SetCheck(bool value) { isCheck = value; }

protected:
    bool IsHeld() const { return isPressWithRed || isPressWithBlue || isPressWithBox; }
    /// Holds the button down; says whether its group is yet to hear of this press.
    bool TakePress(bool isGated);
    /// Lets it up once nothing holds it; says whether it did.
    bool TakeRelease();

private:
    void OnCreate() override { Init(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual bool HearsLeaving() const { return true; }
    bool* FlagOf(const Node& body);
    void SinkCap(float depth, Callback<> then = {});
    void EnableCollider();

    Tween capTween;
};

/// A button of a platform group.
class PushButtonPlatformMoveController final : public PushButtonBase {
public:
    Ref<PlatformMoveButtonController> platformMoveButtonBaseControl;

    void SetPlatformMoveBase(Ref<PlatformMoveButtonController> manager) {
        platformMoveButtonBaseControl = manager;
    }
    void CheckPress() override;
    void CheckRelease() override;

private:
    bool HearsLeaving() const override;
};

/// A button of a saw-column group; it comes up when the columns are done, not when it is left.
class PushButtonColumnMoveController final : public PushButtonBase {
public:
    Ref<PushButtonColumnMoveManager> columnMoveButtonBaseControl;

    void SetColumnMoveBase(Ref<PushButtonColumnMoveManager> manager) {
        columnMoveButtonBaseControl = manager;
    }
    void CheckPress() override;
    void CheckRelease() override;

private:
    bool HearsLeaving() const override { return false; }
};

/// A button of a laser group; every press clicks.
class PushButtonLaserOnOffController final : public PushButtonBase {
public:
    Ref<PushButtonOnOffLaserManager> pushButtonOnOffLaserManager;

    void SetOnOffLaserManagerBase(Ref<PushButtonOnOffLaserManager> manager) {
        pushButtonOnOffLaserManager = manager;
    }
    void CheckPress() override;
    void CheckRelease() override;
};

}  // namespace ember
