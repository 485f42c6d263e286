#pragma once

#include "engine/core/color.h"
#include "engine/scene/layers.h"
#include "engine/script.h"

namespace ember {

class Collider;
class Mesh;
class PoliceControl;

/// A guard's cone of sight: a fan of rays from its node along its x axis, drawn as far as the obstacles let
/// it. A ray that reaches a hero tells the guard, whether or not an obstacle stood in the way.
class VisionCone2D final : public Component {
public:
    std::string _layer = "Ground";
    int sort_order = 1;
    Color colorStart;
    Color colorEnd;
    LayerMask obstacle_mask = LayerMask::All();
    LayerMask PLayerMask;
    /// The guard above it, unless it is told another.
    Ref<PoliceControl> police;
    /// The cone removes itself when this is gone; its parent, unless it is told another.
    Ref<Node> target;
    int precision = 60;
    /// Seconds between two scans.
    float refresh_rate = 0;
    /// Degrees.
    float vision_angle = 30;
    float vision_range = 5;

    static void Describe(Schema<VisionCone2D>& schema);

    /// The directions of the rays, in degrees from the node's x axis.
    std::vector<float> RayAngles();
    /// Casts the rays, shapes the fan to them and tells the guard what it saw.
    void Scan();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// The colliders of the living heroes on `PLayerMask`, for this scan.
    void FindHeroes();
    /// Where a ray stops, in the cone's own space; and whether it reaches a hero.
    Vec2 CastAlong(float angle, Vec2 origin);
    void Shape(std::vector<Vec2> points);

    Ref<Mesh> render;
    std::vector<Ref<Collider>> heroes;
    /// Half the angle, in whole degrees.
    int minmax = 0;
    float step_jump = 0;
    int see = 0;
    Ref<Node> objSee;
    float timer = 0;
};

}  // namespace ember
