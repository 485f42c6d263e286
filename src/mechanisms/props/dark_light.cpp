/*
 * On dark levels a light rides with the steered hero, starts closed and is opened by a wall
 * switch. Separately, each rim draws the soft edge of a light and enters itself in a list shared
 * by the class while it is enabled. To draw, a rim finds its neighbours in that list, cuts its
 * band into cells, takes away what earlier rims cover and colours the corners of the rest. The
 * order of the list therefore decides who draws an overlap.
 */
#include "mechanisms/props/dark_light.h"

#include <numbers>

#include "engine/animation/animator.h"
#include "engine/graphics/painter.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero_controller.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

/// Above the steered hero's origin.
constexpr Vec2 kOverTheHero{0, 1.5f};
/// As many as a sprite mask has, so that the rim follows its edge.
constexpr int kRimCorners = 40;
/// Enough that where two lights overlap, the fade between the corners stays smooth.
constexpr int kRimRings = 4;

bool IsDark() { return LevelProgressNotes::Instance()->IsLevelDarkLight(); }

}  // namespace

void LightControl::Describe(Schema<LightControl>& schema) {
    schema.Link("lighAnimator", &LightControl::lighAnimator);
}

// On a level that is not dark it returns before it listens for swaps, so the light then neither
// follows a hero nor gets a trigger from here.
void LightControl::OnStart() {
    if (!IsDark()) return;
    SwapPoss();
    TurnOffLight();
    RegisterListener(this, EventID::SwapPlayer, &LightControl::SwapPoss);
}

void LightControl::SwapPoss() {
    const Ref<Node> hero =
        GameManager::Instance()->fire ? FireController::Instance()->node : IceController::Instance()->node;
    node->SetPosition(hero->Position() + kOverTheHero);
    node->Ride(*hero);
}

void LightControl::TurnOnLight() { lighAnimator->Trigger(Open); }

void LightControl::TurnOffLight() { lighAnimator->Trigger(Close); }

void ShowLightControl::OnStart() { node->SetActive(IsDark()); }

void Congtacden::OnTriggerEnter(Collider& other) {
    // The latch makes the sound, the animation and the opening happen once, however often heroes
    // come back.
    if (ison || !IsHero(MovingNode(other))) return;
    ison = true;
    PlaySound("pushbutton");
    if (const Ref<Animator> look = node->Get<Animator>()) look->Play("on");
    LightControl::Instance()->TurnOnLight();
}

void LightRim::Describe(Schema<LightRim>& schema) {
    schema.Include<Renderer>().Field("inner", &LightRim::inner).Field("shade", &LightRim::shade);
}

void LightRim::OnEnable() { shown->push_back(this); }

// Erasing keeps the order of the remaining lights, which `NeighboursNow` relies on, and leaves no
// pointer to a rim that is switched off.
void LightRim::OnDisable() { std::erase(*shown, this); }

// The point is brought into the node's space and divided by the radii, so that the ellipse becomes
// a unit circle and `share` is 1 on its edge. With `inner` at 0.7, a share of 0.85 gives (0.85 -
// 0.7) / 0.3, half the alpha of `shade`. It divides by the radii and by 1 - `inner`, so neither
// may be zero.
float LightRim::DarknessAt(Vec2 world) const {
    const Rect area = node->Area();
    const Vec2 local = node->DrawnToWorld().Inverse().Point(world) - area.Center();
    const Vec2 radii = area.Size() / 2;
    const float share = Vec2{local.x / radii.x, local.y / radii.y}.Length();
    return shade.a * std::clamp((share - inner) / (1 - inner), 0.0f, 1.0f);
}

Outline LightRim::OutlineIn(const LightRim& other) const {
    const Rect area = node->Area();
    // Read from right to left: the unit circle is stretched to this ellipse, then taken to the
    // world, then into the other's space.
    const Transform toOther = other.node->DrawnToWorld().Inverse() * node->DrawnToWorld() *
                              Transform::From(area.Center(), 0, area.Size() / 2);
    // A mirrored transform reverses the sense of rotation, so stepping backwards keeps the outline
    // anticlockwise. With 40 corners a step is 9 degrees.
    const float step = (toOther.IsMirrored() ? -360.0f : 360.0f) / kRimCorners;
    Outline outline;
    for (int i = 0; i < kRimCorners; ++i) outline.push_back(toOther.Point(Vec2{1, 0}.Rotated(i * step)));
    return outline;
}

Rect LightRim::DrawnBounds() const { return node->DrawnToWorld().Bounds(node->Area()); }

// Bounding boxes are a coarse test, so lights whose ellipses do not quite meet may count as
// touching. Walking the list in order, whatever comes before this light is earlier.
LightRim::Neighbours LightRim::NeighboursNow() const {
    Neighbours neighbours;
    bool isEarlier = true;
    for (const LightRim* light : *shown) {
        if (light == this) {
            isEarlier = false;
        } else if (light->DrawnBounds().Overlaps(DrawnBounds())) {
            neighbours.touching.push_back(light);
            if (isEarlier) neighbours.earlierOutlines.push_back(light->OutlineIn(*this));
        }
    }
    return neighbours;
}

void LightRim::FillCell(Painter& painter, Polygon cell, const Neighbours& neighbours) const {
    std::vector<Polygon> pieces{std::move(cell)};
    for (const Outline& theirs : neighbours.earlierOutlines) {
        // The exchange empties `pieces` while the old ones are cut, so each outline works on what
        // the one before it left over.
        for (Polygon& piece : std::exchange(pieces, {})) ClipTo(std::move(piece), theirs, &pieces);
    }
    const Transform toWorld = node->DrawnToWorld();
    for (Polygon& piece : pieces) {
        for (Corner& corner : piece) {
            const Vec2 world = toWorld.Point(corner.position);
            float darkness = DarknessAt(world);
            // The brighter light wins: darknesses of 0.6 and 0.2 at a corner give 0.2.
            for (const LightRim* light : neighbours.touching)
                darkness = std::min(darkness, light->DarknessAt(world));
            corner.color = shade.WithAlpha(darkness);
        }
        painter.Fill(piece);
    }
}

void LightRim::Draw(Painter& painter) const {
    const Rect area = node->Area();
    const Vec2 center = area.Center();
    const Vec2 radii = area.Size() / 2;
    const auto at = [&](int corner, int ring) {
        // Corner 40 falls on a full turn, the same place as corner 0, which closes the ring.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / kRimCorners;
        // With `inner` at 0.7 the rings lie at 0.7, 0.775, 0.85, 0.925 and 1 of the radius.
        const float share = inner + (1 - inner) * static_cast<float>(ring) / kRimRings;
        return Corner{center + Vec2{std::cos(angle) * radii.x, std::sin(angle) * radii.y} * share};
    };
    const Neighbours neighbours = NeighboursNow();
    for (int ring = 0; ring < kRimRings; ++ring) {
        for (int i = 0; i < kRimCorners; ++i)
            FillCell(painter, {at(i, ring), at(i, ring + 1), at(i + 1, ring + 1), at(i + 1, ring)},
                     neighbours);
    }
}

}  // namespace ember
