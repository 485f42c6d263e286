#pragma once

#include "engine/animation/tween.h"
#include "engine/script.h"

namespace ember {

class Hinge;
class LeverOnOffLaserManager;
class PlatformMoveLeverController;
class Sprite;

/// A lever that a hero pulls by running at it from either side; each pull swings its handle over and tells
/// its group.
class LeverPullBase : public Component {
public:
    Ref<Node> leverHandleObject;
    Ref<Sprite> leverHandleColorDisplay;
    Ref<Sprite> leverBaseColorDisplay;
    Ref<Hinge> hinge;
    /// Degrees a second.
    float speedRotate = 240;
    /// The handle's turn on either side, in degrees.
    float rotateLeft = 30;
    float rotateRight = -30;
    bool isRight = false;
    /// Flips at every pull.
    bool isPress = false;
    /// How far beside the pivot, and how fast towards it, a hero must be to pull.
    float distanceWithChar = 0.4f;
    float velocityWithChar = 0.5f;
    bool isRotating = false;
    /// Shown beside the lever until it first swings.
    Ref<Node> tutorialObj;
    float scaleTutorial = 0.5f;

    static void Describe(Schema<LeverPullBase>& schema);

    void SetColor(Color color);
    void Press();
    void PressRotate();
    void SetActiveTutorial(bool value);
    void UpdateTutorial();
    void SetupStartRotate();
    /// Whether a hero there, moving at that speed, pulls it.
    bool IsPulledBy(float heroX, float velocityX) const;

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    virtual void Pulled() = 0;
    void SwingDone();

    Tween swing;
};

/// A lever of a platform group.
class LeverPlatformMoveController final : public LeverPullBase {
public:
    Ref<PlatformMoveLeverController> platformMoveLeverBaseControl;

    void SetPlatformMoveBase(Ref<PlatformMoveLeverController> manager) {
        platformMoveLeverBaseControl = manager;
    }

private:
    void Pulled() override;
};

/// A lever of a laser group.
class LeverOnOffLaserController final : public LeverPullBase {
public:
    Ref<LeverOnOffLaserManager> leverOnOffLaserManager;

    void SetOnOffLaserManagerBase(Ref<LeverOnOffLaserManager> manager) { leverOnOffLaserManager = manager; }

private:
    void Pulled() override;
};

}  // namespace ember
