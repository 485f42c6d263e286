#pragma once

#include "frame/singleton.h"

namespace ember {

class Camera;

/// Shakes the level's camera for the bombs, through the main camera's `CameraShake`, and holds the frame
/// rate.
class CameraShakeLPS final : public SceneSingleton<CameraShakeLPS> {
public:
    /// Frames a second.
    int target = 60;

    static void Describe(Schema<CameraShakeLPS>& schema);

    /// A new shake replaces one that is still running.
    void Shakedown(float dur, float am);

private:
    void OnCreate() override;
    void OnFrame() override;
    void HoldFrameRate() const;
};

/// A camera that keeps all of its active targets in view, moving and zooming as they spread. It stands in for
/// the level's camera where a level places it, on a node above the `Camera`.
class cameraControll final : public Component {
public:
    float m_DampTime = 0.2f;
    float m_ScreenEdgeBuffer = 4;
    float m_MinSize = 6.5f;
    std::vector<Ref<Node>> m_Targets;

    static void Describe(Schema<cameraControll>& schema);

    /// Jumps to where it is heading, at the size it is heading for.
    void SetStartPositionAndSize();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Vec2 DesiredPosition() const;
    float RequiredSize(Vec2 desired) const;

    Ref<Camera> m_Camera;
    float m_ZoomSpeed = 0;
    Vec2 m_MoveVelocity;
};

}  // namespace ember
