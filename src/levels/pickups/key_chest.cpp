/*
 * Shows a level's key or hides it at the start, and on a hero's touch sends it to the canvas,
 * records it for this level and raises the count of keys held. The record is kept in the
 * preferences, one entry for each level.
 */
#include "levels/pickups/key_chest.h"

#include "engine/input/axes.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/profile/game_config.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "levels/pickups/hero_touch.h"
#include "platform/preferences.h"

namespace ember {
namespace {

/// Beyond this many, no level offers a key.
constexpr int kMostKeysOffered = 2;
constexpr float kSmokeLean = 20;

/// "KeyChest" and the level's number: its key has been taken.
std::string TakenKeyOf(int level) { return fmt::format("KeyChest{}", level); }

}  // namespace

bool KeyChest::IsTakenIn(int level) { return Preferences::GetInt(TakenKeyOf(level)) == 1; }

void KeyChest::OnStart() {
    // With two keys in hand the chest still shows; with three it is hidden.
    if (IsTakenIn(GameConfig::CurrentLevel) || GameConfig::AvailableKeys > kMostKeysOffered)
        node->Parent()->SetActive(false);
}

void KeyChest::OnTriggerEnter(Collider& other) {
    if (!IsHero(*other.node)) return;
    // The count before this key is also its slot, so the first key goes to slot 0; it is read
    // before the count rises.
    const int slot = GameConfig::AvailableKeys;
    GamePlayCanvasController::Instance()->SetPosKeyChest(node->Position(), slot);
    Preferences::SetInt(TakenKeyOf(GameConfig::CurrentLevel), 1);
    GameConfig::AvailableKeys = slot + 1;
    PlaySound("HeartCollect");
    Vibration::Vibrate(Vibration::MediumImpact);
    node->Parent()->SetActive(false);
}

void SmokeJump1::SetRotation() {
    const float stick = Axes::Value("Horizontal");
    // Only a full push leans the dust: 1 gives -20, -1 gives 20, and 0.9 gives 0.
    jump_1->SetLocalRotation(stick >= 1 ? -kSmokeLean : stick <= -1 ? kSmokeLean : 0);
}

}  // namespace ember
