#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/camera.h"

namespace ember {

/// Beside a `FollowCamera`: a part of the view in which the targets move without moving the camera. Both
/// fields are shares of the view.
class CameraWindow final : public Component {
public:
    /// From the middle of the view: at -0.25 the targets stay a quarter of the way in from the left.
    Vec2 center;
    Vec2 size;

    static void Describe(Schema<CameraWindow>& schema);
};

/// While the main camera's targets are in its node's rectangle, the camera eases to another size, and back
/// when they leave. Switching the area off meanwhile hands the size over to whoever else wants to set it.
class ZoomArea final : public Component {
public:
    float cameraSize = 5;
    /// About the seconds that the zoom takes, in and out.
    float smoothness = 0.6f;

    static void Describe(Schema<ZoomArea>& schema);

private:
    void OnFrame() override;
};

/// Moves the `Camera` on its node after the middle of its targets. It starts right on them.
class FollowCamera final : public Component {
public:
    /// Those that are destroyed drop out; without any, the camera stays where it is.
    std::vector<Ref<Node>> targets;
    /// About the seconds that it lags on each axis, in game time; at 0 it sticks to the targets.
    Vec2 smoothness{0.2f, 0.2f};
    /// From the targets to where it looks.
    Vec2 offset;
    /// What the view stays within. On an axis where the view is the larger, it is centred on them.
    std::optional<Rect> boundaries;

    static void Describe(Schema<FollowCamera>& schema);

    /// That of the main camera; there may be none.
    static Ref<FollowCamera> Main();

    /// Makes it the only target.
    void Follow(Ref<Node> target) { targets = {target}; }
    void AddTarget(Ref<Node> target);
    void RemoveTarget(Ref<Node> target) { std::erase(targets, target); }
    /// The middle of where the targets are drawn.
    std::optional<Vec2> Focus() const;

    /// Jumps to where it is heading.
    void Snap();

private:
    friend class ZoomArea;

    /// From entering a `ZoomArea` until the size is back to what it was.
    struct Zoom {
        float sizeBefore;
        Ref<ZoomArea> area;
        bool isInside = false;
        float rate = 0;
    };

    void OnLoad() override;
    void OnLateFrame() override;

    void NoteInside(ZoomArea& area);
    void AdvanceZoom();
    void Aim();
    void Place();
    Vec2 WithinBoundaries(Vec2 center) const;

    Ref<Camera> camera;
    std::optional<Zoom> zoom;
    /// Where it is heading, and where it has got to, shake aside.
    Vec2 goal;
    Vec2 position;
    Vec2 velocity;
    bool hasFoundTargets = false;
};

}  // namespace ember
