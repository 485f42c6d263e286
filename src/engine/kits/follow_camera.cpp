/*
 * Each late frame the follower averages its targets into a focus, shifts `goal` by it, eases
 * `position` towards that and writes the position plus any shake to the node. Shake is never
 * stored in `position`, so it does not feed back into the easing. A `ZoomArea` reports to the main
 * camera's follower in `OnFrame`, and `AdvanceZoom` uses up that report in the late frame.
 */
#include "engine/kits/follow_camera.h"

#include "engine/core/time.h"
#include "engine/kits/camera_shake.h"
#include "engine/scene/links.h"

namespace ember {
namespace {

constexpr float kSettledSize = 0.002f;

/// The nearest point of the rectangle; its middle on an axis where it is inside out.
Vec2 Confined(Vec2 point, const Rect& room) {
    // `std::clamp` needs low <= high, so an inverted range is caught first: low 6 and high 4 give
    // 5.
    const auto confined = [](float value, float low, float high) {
        return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
    };
    return {confined(point.x, room.min.x, room.max.x), confined(point.y, room.min.y, room.max.y)};
}

}  // namespace

void CameraWindow::Describe(Schema<CameraWindow>& schema) {
    schema.Field("center", &CameraWindow::center).Field("size", &CameraWindow::size);
}

void ZoomArea::Describe(Schema<ZoomArea>& schema) {
    schema.Field("cameraSize", &ZoomArea::cameraSize).Field("smoothness", &ZoomArea::smoothness);
}

void ZoomArea::OnFrame() {
    const Ref<FollowCamera> follower = FollowCamera::Main();
    const std::optional<Vec2> focus = follower && follower->IsRunning() ? follower->Focus() : std::nullopt;
    if (focus && node->Area().Contains(node->ToWorld().Inverse().Point(*focus))) follower->NoteInside(*this);
}

void FollowCamera::Describe(Schema<FollowCamera>& schema) {
    schema.Field("targets", &FollowCamera::targets)
        .Field("smoothness", &FollowCamera::smoothness)
        .Field("offset", &FollowCamera::offset)
        .Field("boundaries", &FollowCamera::boundaries)
        .Operation("Snap", &FollowCamera::Snap);
}

Ref<FollowCamera> FollowCamera::Main() {
    const Ref<Camera> main = Camera::Main();
    return main ? main->node->Get<FollowCamera>() : nullptr;
}

void FollowCamera::AddTarget(Ref<Node> target) {
    if (std::ranges::count(targets, target) == 0) targets.push_back(target);
}

std::optional<Vec2> FollowCamera::Focus() const {
    Vec2 sum;
    int count = 0;
    for (const Ref<Node>& target : targets) {
        if (!target) continue;
        sum += target->DrawnToWorld().origin;
        ++count;
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

// Before any target has been found this leaves the node where it is. Later, without targets, it
// jumps to the last goal.
void FollowCamera::Snap() {
    if (const std::optional<Vec2> focus = Focus()) {
        goal = *focus + offset;
        hasFoundTargets = true;
    } else if (!hasFoundTargets) {
        return;
    }
    Aim();
    position = goal;
    velocity = {};
    Place();
}

void FollowCamera::OnLoad() {
    camera = node->Get<Camera>();
    if (!camera) throw Fault("it needs a Camera on its node");
}

void FollowCamera::OnLateFrame() {
    // Tried anew each frame until a target turns up, so that the camera starts on it rather than
    // gliding there.
    if (!hasFoundTargets) return Snap();
    // The zoom goes first, so that the boundaries are measured with this frame's size.
    AdvanceZoom();
    Aim();
    position = WithinBoundaries({SmoothDamp(position.x, goal.x, velocity.x, smoothness.x, Time::Delta()),
                                 SmoothDamp(position.y, goal.y, velocity.y, smoothness.y, Time::Delta())});
    Place();
}

void FollowCamera::NoteInside(ZoomArea& area) {
    // The size is noted only when no zoom is pending. Passing straight into another area, or
    // coming back while easing out, keeps the size from before the first.
    if (!zoom) zoom = Zoom{camera->size};
    zoom->area = &area;
    zoom->isInside = true;
}

void FollowCamera::AdvanceZoom() {
    if (!zoom || (zoom->area && !zoom->area->IsRunning())) return;
    // Clearing the flag makes the area report again every frame; a frame without a report counts
    // as having left.
    const bool isInside = std::exchange(zoom->isInside, false) && zoom->area;
    const float wanted = isInside ? zoom->area->cameraSize : zoom->sizeBefore;
    const float seconds = zoom->area ? zoom->area->smoothness : smoothness.y;
    camera->size = SmoothDamp(camera->size, wanted, zoom->rate, seconds, Time::Delta());
    // Inside, the zoom is kept even once settled, since it holds the size to return to.
    if (isInside || std::abs(camera->size - wanted) > kSettledSize) return;
    camera->size = wanted;
    zoom.reset();
}

// The goal is confined as well as the position, so that the camera eases up to a boundary and does not hit
// it.
void FollowCamera::Aim() {
    if (const std::optional<Vec2> focus = Focus()) {
        const Vec2 view = camera->GetView().area.Size();
        Rect room = Rect::Around(*focus + offset, {});
        // With the focus at x = 10, no offset, a view 16 wide, and a window of centre -0.25 and
        // size 0.5, the room spans 10 to 18. A goal within it stays put. Without a window the room
        // is a single point.
        node->ForEachRunning<CameraWindow>([&](const CameraWindow& window) {
            room = Rect::Around(*focus + offset - window.center * view, window.size * view);
        });
        goal = Confined(goal, room);
    }
    goal = WithinBoundaries(goal);
}

void FollowCamera::Place() {
    Vec2 shaken = position;
    node->ForEachRunning<CameraShake>([&](const CameraShake& shake) { shaken += shake.Offset(); });
    node->SetPosition(shaken);
}

Vec2 FollowCamera::WithinBoundaries(Vec2 center) const {
    if (!boundaries) return center;
    // The centre must stay half a view inside: boundaries from 0 to 30 and a view of 16 leave it 8
    // to 22.
    const Vec2 reach = camera->GetView().area.Size() / 2;
    return Confined(center, {boundaries->min + reach, boundaries->max - reach});
}

}  // namespace ember
