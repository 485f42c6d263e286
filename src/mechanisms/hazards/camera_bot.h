#pragma once

#include "engine/core/color.h"
#include "engine/script.h"

namespace ember {

/// A security camera that sweeps its scan zone between two angles, and at each end stops, blinks the zone
/// and turns back. Angles are degrees about the axis that faces the player, as the camera's local rotation.
class CameraBotController final : public Component {
public:
    Ref<Node> cameraObject;
    /// 1 heads for `startAngel`, -1 for `endAngel`.
    int chieu = 1;
    /// Not 0: the zone is red.
    int colorCode = 0;
    float endAngel = 160;
    Color redlColor;
    Color whiteColor;
    /// The angle last set.
    float ro = 0;
    Ref<Node> scanZone;
    /// Degrees a second.
    float speed = 10;
    float startAngel = 20;
    /// Stopped at an end.
    bool wait = false;

    static void Describe(Schema<CameraBotController>& schema);

    // Called by the camera's clips.
    void StartScan() { wait = false; }
    void Reverse();
    void UpdateColor();

private:
    void OnCreate() override { wait = false; }
    void OnFrame() override;

    Routine Blink();
};

}  // namespace ember
