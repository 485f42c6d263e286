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

bool IsDark() { return LevelProgressNotes::Instance()->IsLevelDarkLight(); }

}  // namespace

void LightControl::Describe(Schema<LightControl>& schema) {
    schema.Link("lighAnimator", &LightControl::lighAnimator);
}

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
    if (ison || !IsHero(MovingNode(other))) return;
    ison = true;
    PlaySound("pushbutton");
    if (const Ref<Animator> look = node->Get<Animator>()) look->Play("on");
    LightControl::Instance()->TurnOnLight();
}

void LightRim::Describe(Schema<LightRim>& schema) {
    schema.Include<Renderer>().Field("inner", &LightRim::inner).Field("shade", &LightRim::shade);
}

void LightRim::Draw(Painter& painter) const {
    const Rect area = node->Area();
    const Vec2 center = area.Center();
    const Vec2 radii = area.Size() / 2;
    const auto at = [&](int corner, float share) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / kRimCorners;
        return center + Vec2{std::cos(angle) * radii.x, std::sin(angle) * radii.y} * share;
    };
    const Color clear = shade.WithAlpha(0);
    for (int i = 0; i < kRimCorners; ++i) {
        const std::array band{Corner{at(i, inner), clear}, Corner{at(i, 1), shade},
                              Corner{at(i + 1, 1), shade}, Corner{at(i + 1, inner), clear}};
        painter.Fill(band);
    }
}

}  // namespace ember
