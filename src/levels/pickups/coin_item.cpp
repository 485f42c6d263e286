/*
 * Takes a coin from rest to collection by two paths. A hero's touch collects it at once, while a
 * magnet's touch only records a target, towards which the frame update flies the coin until it
 * arrives and is collected. Both paths switch the collider off first, so that no further touch
 * counts the coin again; SetUpStart switches it back on.
 */
#include "levels/pickups/coin_item.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

/// Near enough to the magnet to count.
constexpr float kArrival = 0.1f;

}  // namespace

void CoinItem::Describe(Schema<CoinItem>& schema) {
    schema.Field("offset", &CoinItem::offset)
        .Field("speed", &CoinItem::speed)
        .Link("animator", &CoinItem::animator)
        .Link("myCollider", &CoinItem::myCollider)
        .Link("spriteRender", &CoinItem::spriteRender);
}

void CoinItem::SetUpStart() {
    targetMove = nullptr;
    isMove = false;
    const bool isDark = LevelProgressNotes::Instance()->IsLevelDarkLight();
    spriteRender->masking = isDark ? Masking::InsideMasks : Masking::None;
    animator->Play("kcDo");
    spriteRender->SetEnabled(true);
    myCollider->SetEnabled(true);
}

void CoinItem::OnTriggerEnter(Collider& other) {
    if (IsHero(*other.node) && !isMove) {
        myCollider->SetEnabled(false);
        Collect();
    } else if (other.HasTag("Magnet") && !targetMove) {
        myCollider->SetEnabled(false);
        isMove = true;
        // The coin flies to the parent of the node that carries the tag, not to that node itself.
        targetMove = other.node->Parent();
    }
}

void CoinItem::OnFrame() {
    if (!isMove || !targetMove) return;
    // Worked out anew each frame, since the target can move while the coin flies.
    const Vec2 aim = targetMove->Position() + offset;
    node->SetPosition(MoveTowards(node->Position(), aim, speed * Time::Delta()));
    if (Distance(node->Position(), aim) >= kArrival) return;
    // Cleared on arrival, so that the next frame returns early instead of collecting again.
    targetMove = nullptr;
    isMove = false;
    Collect();
}

void CoinItem::Collect() {
    PlaySound("Diamon");
    animator->Play("coinCollect");
    Vibration::Vibrate(Vibration::MediumImpact);
    GameManager::Instance()->CollectCoin(GameConfig::coinValue);
}

}  // namespace ember
