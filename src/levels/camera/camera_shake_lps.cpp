/*
 * Holds two separate camera helpers. CameraShakeLPS passes shakes on to the main camera and keeps
 * the frame rate at its target; cameraControll eases its node and its camera's size towards values
 * worked out from the active targets. Position and size there both start from DesiredPosition, so
 * the size suits the place the camera is heading for.
 */
#include "levels/camera/camera_shake_lps.h"

#include "engine/graphics/camera.h"
#include "engine/kits/camera_shake.h"

namespace ember {

void CameraShakeLPS::Describe(Schema<CameraShakeLPS>& schema) {
    schema.Field("target", &CameraShakeLPS::target);
}

void CameraShakeLPS::OnCreate() {
    if (!CheckInstance()) return;
    HoldFrameRate();
}

void CameraShakeLPS::OnFrame() {
    // Tested on each frame, so a change of either setting made elsewhere lasts no longer than
    // until the next check.
    if (Time::TargetFrameRate() != target || Time::IsVerticalSyncOn()) HoldFrameRate();
}

void CameraShakeLPS::HoldFrameRate() const {
    Time::SetVerticalSync(false);
    Time::SetTargetFrameRate(target);
}

void CameraShakeLPS::Shakedown(float dur, float am) {
    const Ref<Camera> main = Camera::Main();
    const Ref<CameraShake> shake = main ? main->node->Get<CameraShake>() : nullptr;
    // Without a main camera, or a CameraShake beside it, the request is dropped silently.
    if (!shake) return;
    shake->Stop();
    shake->Shake({.duration = dur, .strength = am});
}

void cameraControll::Describe(Schema<cameraControll>& schema) {
    schema.Field("m_DampTime", &cameraControll::m_DampTime)
        .Field("m_ScreenEdgeBuffer", &cameraControll::m_ScreenEdgeBuffer)
        .Field("m_MinSize", &cameraControll::m_MinSize)
        .Link("m_Targets", &cameraControll::m_Targets)
        .Operation("SetStartPositionAndSize", &cameraControll::SetStartPositionAndSize);
}

void cameraControll::OnCreate() { m_Camera = node->GetBelow<Camera>(); }

void cameraControll::OnPhysicsStep() {
    const Vec2 desired = DesiredPosition();
    // m_MoveVelocity carries the damping's speed from step to step and must not be reset between
    // them, or the motion would lose its smoothness.
    node->SetPosition(SmoothDamp(node->Position(), desired, m_MoveVelocity, m_DampTime, Time::Delta()));
    if (m_Camera)
        m_Camera->size =
            SmoothDamp(m_Camera->size, RequiredSize(desired), m_ZoomSpeed, m_DampTime, Time::Delta());
}

void cameraControll::SetStartPositionAndSize() {
    const Vec2 desired = DesiredPosition();
    node->SetPosition(desired);
    if (m_Camera) m_Camera->size = RequiredSize(desired);
}

// It keeps its own x and follows the targets up and down only.
Vec2 cameraControll::DesiredPosition() const {
    float sum = 0;
    int count = 0;
    for (const Ref<Node>& target : m_Targets) {
        if (!target || !target->IsActiveInScene()) continue;
        sum += target->Position().y;
        ++count;
    }
    // Active targets at heights 2 and 6 give 4. With none active the camera heads for height 0,
    // and the test also avoids a division by zero.
    return {node->Position().x, count == 0 ? 0 : sum / static_cast<float>(count)};
}

float cameraControll::RequiredSize(Vec2 desired) const {
    const float aspect = m_Camera ? m_Camera->GetView().Aspect() : 1;
    float size = 0;
    for (const Ref<Node>& target : m_Targets) {
        if (!target || !target->IsActiveInScene()) continue;
        const Vec2 offset = target->Position() - desired;
        size = std::max({size, std::abs(offset.y) / aspect, std::abs(offset.x)});
    }
    // The margin is added before the minimum applies: with the defaults, a largest extent of 1
    // gives 5 and is raised to 6.5, while 5 gives 9.
    return std::max(size + m_ScreenEdgeBuffer, m_MinSize);
}

}  // namespace ember
