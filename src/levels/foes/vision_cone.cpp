/*
 * Casts a fan of rays from the cone's node, tells the guard whether one of them met a hero, and
 * draws the same fan as a coloured mesh. A scan gathers the heroes first, as the rays test against
 * that list; the rays then count their hits in `see` and leave the hero in `objSee`, which the
 * scan passes on before it clears the count. The guard keeps what the last scan wrote until the
 * next one.
 */
#include "levels/foes/vision_cone.h"

#include "engine/graphics/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "levels/flow/game_manager.h"
#include "levels/foes/police_control.h"

namespace ember {
namespace {

constexpr float kSmallestStep = 0.01f;

Vec2 Heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

/// How far along the ray it first meets the rectangle, if it does within `length`.
std::optional<float> RayMeets(Vec2 origin, Vec2 direction, float length, const Rect& box) {
    float near = 0;
    float far = length;
    // Each axis narrows the stretch of ray that lies between the box's two sides; an empty stretch
    // is a miss. From (0, 0) along (1, 0) with length 5, a box of x 2 to 3 and y -1 to 1 narrows 0
    // to 5 down to 2 to 3, so the result is 2. An origin inside the box gives 0.
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float from = origin.*axis;
        const float way = direction.*axis;
        // A ray all but parallel to these sides never crosses them, and dividing by `way` would
        // give huge or undefined values.
        if (std::abs(way) < 1e-6f) {
            if (from < box.min.*axis || from > box.max.*axis) return std::nullopt;
            continue;
        }
        const float enter = (box.min.*axis - from) / way;
        const float leave = (box.max.*axis - from) / way;
        near = std::max(near, std::min(enter, leave));
        far = std::min(far, std::max(enter, leave));
    }
    if (near > far) return std::nullopt;
    return near;
}

}  // namespace

void VisionCone2D::FindHeroes() {
    heroes.clear();
    for (const bool isRed : {true, false}) {
        const Ref<Node> hero = HeroObject(isRed);
        const Ref<Collider> body = hero ? hero->Get<Collider>() : nullptr;
        if (body && body->IsRunning() && PLayerMask.Has(hero->layer)) heroes.push_back(body);
    }
}

void VisionCone2D::Describe(Schema<VisionCone2D>& schema) {
    schema.Field("_layer", &VisionCone2D::_layer)
        .Field("sort_order", &VisionCone2D::sort_order)
        .Field("colorStart", &VisionCone2D::colorStart)
        .Field("colorEnd", &VisionCone2D::colorEnd)
        .Field("obstacle_mask", &VisionCone2D::obstacle_mask)
        .Field("PLayerMask", &VisionCone2D::PLayerMask)
        .Field("precision", &VisionCone2D::precision)
        .Field("refresh_rate", &VisionCone2D::refresh_rate)
        .Field("vision_angle", &VisionCone2D::vision_angle)
        .Field("vision_range", &VisionCone2D::vision_range)
        .Link("police", &VisionCone2D::police)
        .Link("target", &VisionCone2D::target);
}

void VisionCone2D::OnCreate() {
    if (!police) police = node->GetAbove<PoliceControl>();
    if (!target) target = node->Parent();
    render = node->Add<Mesh>([this](Mesh& mesh) { mesh.SetSorting(_layer, sort_order); });
}

void VisionCone2D::OnStart() {
    std::vector<Vec2> fan{{0, 0}};
    // Until the first scan the fan is drawn at full range, with no obstacles considered.
    for (const float angle : RayAngles()) fan.push_back(Heading(angle) * vision_range);
    Shape(std::move(fan));
}

std::vector<float> VisionCone2D::RayAngles() {
    minmax = static_cast<int>(std::lround(vision_angle * 0.5f));
    // An angle of 30 with a precision of 60 gives steps of 0.5, hence 61 rays from -15 to 15. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    step_jump = std::clamp(vision_angle / static_cast<float>(precision), kSmallestStep,
                           std::max(kSmallestStep, static_cast<float>(minmax)));
    std::vector<float> angles;
    // Counted in steps, so that rounding cannot drop the last ray.
    const auto rays = static_cast<int>(std::floor(2.0f * static_cast<float>(minmax) / step_jump + 1e-3f)) + 1;
    angles.reserve(rays);
    for (int ray = 0; ray < rays; ++ray) angles.push_back(static_cast<float>(-minmax) + step_jump * ray);
    return angles;
}

void VisionCone2D::OnFrame() {
    timer += Time::Delta();
    if (!target) {
        node->Destroy();
        return;
    }
    // Even at a `refresh_rate` of 0, a frame in which no game time passes does not scan.
    if (timer <= refresh_rate) return;
    timer = 0;
    Scan();
}

void VisionCone2D::Scan() {
    const Vec2 origin = node->Position();
    FindHeroes();
    std::vector<Vec2> fan{{0, 0}};
    for (const float angle : RayAngles()) fan.push_back(CastAlong(angle, origin));
    if (police) {
        police->seePlayer = see > 0;
        // With both heroes in view, this is the one met by the last ray to meet any, at the
        // highest angle.
        police->objectSee = see > 0 ? objSee : nullptr;
    }
    see = 0;
    Shape(std::move(fan));
}

Vec2 VisionCone2D::CastAlong(float angle, Vec2 origin) {
    const Vec2 local = Heading(angle);
    // Physics needs the direction in world space, while the mesh point returned below stays in the
    // node's own.
    const Vec2 direction = node->ToWorld().Direction(local).Normalized();
    float reach = vision_range;
    if (const std::optional<RayHit> wall = Physics::CastRay(origin, direction, vision_range, obstacle_mask))
        reach = wall->distance;
    // Only the nearest hero counts, as a ray stops at what it meets first; anything else on the heroes'
    // layer, such as their own reach, does not hide them.
    std::optional<float> nearest;
    for (const Ref<Collider>& hero : heroes) {
        const std::optional<float> meets = RayMeets(origin, direction, vision_range, hero->Bounds());
        if (!meets || (nearest && *nearest <= *meets)) continue;
        nearest = meets;
        objSee = hero->node;
    }
    if (nearest) ++see;
    return local * reach;
}

void VisionCone2D::Shape(std::vector<Vec2> points) {
    // One colour for each point, in the same order: `colorStart` at the tip, and halfway to
    // `colorEnd` for a point 2.5 out of a range of 5.
    render->colors.clear();
    for (const Vec2 point : points)
        render->colors.push_back(Lerp(colorStart, colorEnd, point.Length() / vision_range));
    render->points = std::move(points);
}

}  // namespace ember
