/*
 * Moves, fells and labels the fighters of a clash. They do not decide who wins: the level manager
 * calls MoveToAttack, Win or Lose, and they answer with tweens, an animation driver and delayed
 * calls. Heroes are kept and sent back to their start for a new level, while enemies fall once and
 * are then disabled. The strength label lives apart from the fighters, follows one of them and
 * counts upgrades up by itself.
 */
#include "modes/clash/clash_fighters.h"

#include <cmath>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "frame/pool/pooling_manager.h"

namespace ember {

// Stops at the largest int instead of overflowing. The test subtracts from the limit because
// strength + amount could itself overflow: 5 below the limit, adding 10 gives the limit.
int AddStrength(int strength, int amount) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    if (amount > 0 && strength > kLargest - amount) return kLargest;
    return strength + amount;
}

void ClashModeCharacterBase::Describe(Schema<ClashModeCharacterBase>& schema) {
    schema.Link("charSkeleton", &ClashModeCharacterBase::charSkeleton)
        .Link("shadowFakeObj", &ClashModeCharacterBase::shadowFakeObj)
        .Field("characterType", &ClashModeCharacterBase::characterType)
        .Link("headFakeSpiteRender", &ClashModeCharacterBase::headFakeSpiteRender)
        .Link("headFakeTweenAnim", &ClashModeCharacterBase::headFakeTweenAnim)
        .Field("listHeadFakeSprite", &ClashModeCharacterBase::listHeadFakeSprite);
}

void ClashModeCharacterBase::SetInfo(float attackX, float moveTime, float attackEnemyTime,
                                     float attackBossTime) {
    posXAttack = attackX;
    timeToMoveAttackPos = moveTime;
    timeAttackEnemy = attackEnemyTime;
    timeAttackBoss = attackBossTime;
}

void ClashModeCharacterBase::SetTimeAttack(bool isAttackBoss) {
    timeAttack = isAttackBoss ? timeAttackBoss : timeAttackEnemy;
}

void ClashModeCharacterBase::SetOrderLayerWithPosY() {
    // The lower a fighter stands, the higher its order: y = -2.5 gives 250 and y = -1.5 gives 150.
    // The order is not updated when y changes later.
    if (charSkeleton) charSkeleton->order = -static_cast<int>(std::lround(node->Position().y * 100));
}

// Relies on startPos, which a hero records in OnStart.
void ClashModeCharacterBase::ResetOriginal() {
    node->SetPosition(startPos);
    Idle();
}

void ClashModeCharacterBase::DisableObject() { node->SetActive(false); }

// An id outside the sprite list shows nothing. The head takes the body's order and jumps from the
// fighter's position to a point up to 3 units to the right.
void ClashModeCharacterBase::ShowHeadFake(int id) {
    if (!headFakeSpiteRender || id < 0 || id >= static_cast<int>(listHeadFakeSprite.size())) return;
    headFakeSpiteRender->order = charSkeleton ? charSkeleton->order : 0;
    headFakeSpiteRender->image = listHeadFakeSprite[static_cast<size_t>(id)];
    const Ref<Node> head = headFakeTweenAnim ? headFakeTweenAnim->node : headFakeSpiteRender->node;
    head->SetLocalRotation(0);
    head->SetActive(true);
    headFakeSpiteRender->node->SetActive(true);
    if (headFakeTweenAnim) headFakeTweenAnim->Restart();
    const Vec2 from = node->Position();
    Tween::Jump(head, {from.x + Random().Range(0, 3), from.y}, Random().Range(2, 4), 0.75f)
        .Eased(Ease::Linear)
        .OnComplete({this, [head] { Tween::StopAll(head); }});
}

// A negative world scale on x means facing left, which puts the hit 1.5 units to the left instead
// of the right. The pooled effect is handed back after one second.
void ClashModeCharacterBase::SetEffectAttack() {
    const Vec2 at = node->Position();
    const bool facesLeft = node->ToWorld().Scale().x < 0;
    const Ref<Node> hit = PoolingManager::Instance()->GetVFX(
        NameItemPool::WeaponHit, Vec2{at.x + (facesLeft ? -1.5f : 1.5f), at.y + 1});
    if (hit) PoolingManager::Instance()->DisableObjectWithTime(hit, 1);
}

// Heroes.

void ClashModeHeroController::Describe(Schema<ClashModeHeroController>& schema) {
    schema.Include<ClashModeCharacterBase>()
        .Link("upgradeVFX", &ClashModeHeroController::upgradeVFX)
        .Link("upgradeVFXRender", &ClashModeHeroController::upgradeVFXRender)
        .Link("animationControl", &ClashModeHeroController::animationControl);
}

// The effect's order is the skeleton's plus one, so the skeleton's has to be set first.
void ClashModeHeroController::OnStart() {
    startPos = node->Position();
    SetOrderLayerWithPosY();
    SetOrderLayerForUpgradeVFX();
}

void ClashModeHeroController::Idle() { animationControl->RandomIdleAnimation(); }

// The random pause of up to 0.2 seconds is drawn per hero, so the two seldom start striking at the
// same moment.
void ClashModeHeroController::MoveToAttack() {
    animationControl->RunAnimation();
    const float pause = Random().Range(0, 0.2f);
    Tween::MoveX(animationControl->node, posXAttack, timeToMoveAttackPos)
        .Eased(Ease::Linear)
        .OnComplete({this, [this, pause] {
                         animationControl->RandomIdleAnimation();
                         Delay(pause, [this] { Attack(); });
                     }});
}

void ClashModeHeroController::Attack() { animationControl->RandomAttackAnimation(); }

void ClashModeHeroController::Win() { animationControl->WinAnimation(); }

void ClashModeHeroController::Lose() { animationControl->LoseAnimation(); }

void ClashModeHeroController::UpgradeVFX() {
    if (!upgradeVFX) return;
    // Switching the node off and on again restarts an effect that is still active from an earlier
    // upgrade.
    upgradeVFX->SetActive(false);
    upgradeVFX->SetActive(true);
}

void ClashModeHeroController::SetOrderLayerForUpgradeVFX() {
    for (const Ref<Renderer>& renderer : upgradeVFXRender) {
        if (renderer && charSkeleton) renderer->order = charSkeleton->order + 1;
    }
}

// Enemies.

void ClashModeEnemyController::MoveToAttack() { Start(kWalk, WaitNullMoveToAttack()); }

// The driver animates the skeleton, so the walk is held back until there is one. Running under the
// name kWalk lets StopAll end it while it still waits.
Routine ClashModeEnemyController::WaitNullMoveToAttack() {
    if (WaitBeforeWalk() > 0) co_await GameSeconds(WaitBeforeWalk());
    while (!charSkeleton) co_await NextFrame();
    Driver().RunAnimation();
    const float pause = Random().Range(0, 0.2f);
    // The commander stops exactly at the attack position, the others up to one unit behind it.
    const float target = posXAttack + (isCommander ? 0 : Random().Range(0, 1));
    Tween::MoveX(node, target, timeToMoveAttackPos).Eased(Ease::Linear).OnComplete({this, [this, pause] {
                                                                                        Arrive(pause);
                                                                                    }});
}

// Followers fall at a random moment between 0.5 seconds and the end of the attack time, whatever
// the strengths are. The commander stands until the level manager settles the fight.
void ClashModeEnemyController::Arrive(float pause) {
    Driver().RandomIdleAnimation();
    Delay(pause, [this] { Attack(); });
    if (!isCommander) Delay(Random().Range(0.5f, timeAttack), [this] { Lose(); });
}

// A follower can be told to fall by its own timer and again when its wave loses, so the flag keeps
// the fall from running twice. The node is disabled after 2 seconds, which leaves time for the
// animation and the fade.
void ClashModeEnemyController::Die() {
    if (isDead) return;
    isDead = true;
    Driver().LoseAnimation();
    Driver().SetFade(false);
    if (shadowFakeObj) shadowFakeObj->SetActive(false);
    if (const std::optional<int> head = HeadOf(Driver().idSkin)) ShowHeadFake(*head);
    Delay(2, [this] { DisableObject(); });
}

// A dead enemy is left alone: cancelling its delayed calls would also cancel the one that disables
// it. For a living one, the pending attack and random fall are dropped before it goes idle.
void ClashModeEnemyController::StopAll() {
    if (isDead) return;
    Tween::StopAll(node);
    Stop(kWalk);
    CancelDelayedCalls();
    Idle();
}

void ClashModeCreepController::Describe(Schema<ClashModeCreepController>& schema) {
    schema.Include<ClashModeCharacterBase>().Link("animationControl",
                                                  &ClashModeCreepController::animationControl);
}

void ClashModeCreepController::OnStart() {
    SetOrderLayerWithPosY();
    SetSkinWithCommander();
    Idle();
}

// The commander keeps the id it was given, so that it matches the one stored with its wave; the
// others take a random look.
void ClashModeCreepController::SetSkinWithCommander() {
    if (isCommander) animationControl->SetSkinWithId(animationControl->idSkin);
    else animationControl->SetSkinWithRandomId();
}

void ClashModeBossController::Describe(Schema<ClashModeBossController>& schema) {
    schema.Include<ClashModeCharacterBase>().Link("animationControl",
                                                  &ClashModeBossController::animationControl);
}

void ClashModeBossController::OnStart() {
    SetOrderLayerWithPosY();
    SetSkin();
}

void ClashModeBossController::Lose() {
    animationControl->LoseAnimation();
    Die();
}

// Skin 0 has no loose head to show. Other ids serve directly as the index into the head sprites.
std::optional<int> ClashModeBossController::HeadOf(int idSkin) const {
    if (idSkin == 0) return std::nullopt;
    return idSkin;
}

// The strength label.

void DisplayStrengthController::Describe(Schema<DisplayStrengthController>& schema) {
    schema.Link("strengthText", &DisplayStrengthController::strengthText)
        .Field("offset", &DisplayStrengthController::offset);
}

void DisplayStrengthController::UpdateStrengthText(int value) {
    currentValueStrength = value;
    if (strengthText) strengthText->SetText(std::to_string(value));
}

void DisplayStrengthController::SetAnimUpgrade(int value) { Start(CountUp(value)); }

// Several counts may overlap, and all of them add to the same shown value: from 10, upgrades of 3
// and 4 end at 17. countUpgrade holds how many are running, so the label grows with the first and
// shrinks back after the last. A step takes 0.1 seconds, so an upgrade of 5 counts for half a
// second.
Routine DisplayStrengthController::CountUp(int value) {
    countUpgrade += 1;
    Tween::StopAll(node);
    if (countUpgrade <= 1) Tween::Scale(node, 1.1f, 0.2f).Delayed(0.1f).Eased(Ease::Linear);
    for (int step = 0; step < value; ++step) {
        UpdateStrengthText(AddStrength(currentValueStrength, 1));
        co_await GameSeconds(0.1f);
    }
    co_await GameSeconds(0.2f);
    countUpgrade -= 1;
    if (countUpgrade <= 0) Tween::Scale(node, 1, 0.2f).Eased(Ease::Linear);
}

// Without a node to follow the label stays where it is. The z part of the offset is not used.
void DisplayStrengthController::OnLateFrame() {
    if (!followTrans) return;
    const Vec2 at = followTrans->Position();
    node->SetPosition({at.x + offset.x, at.y + offset.y});
}

}  // namespace ember
