/*
 * Drives what a runner meets on the way: power gates, breakable blocks, coins, enemies, boxes,
 * teleports, checkpoints, hazards and a jump hint. Physics callbacks are filtered by RunnerOf or
 * by tag, and then change the runner, the mode controller or the GameConfig totals. Flags such as
 * hasTrigger, hasCollect and hasTarget keep a piece from being spent twice when several runners
 * touch it. Blocks, coins and enemies restore state in OnEnable; a block switches its coins on
 * when it breaks, which runs the coins' own OnEnable.
 */
#include "modes/run/run_pieces.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_player.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/input/axes.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/profile/game_config.h"
#include "modes/run/mode_run_controller.h"
#include "modes/run/player_run.h"
#include "modes/tsunami/mode_tsunami_controller.h"
#include "modes/tsunami/tsunami_pages.h"

namespace ember {
namespace {

/// Higher than this above the box, a runner stands on it rather than pushing it.
constexpr float kOnTopOfBox = 0.1f;
constexpr float kBreakDelay = 0.15f;
constexpr float kDroneRestAfterTeleport = 2;
constexpr int kMostAboveThePower = 6;

/// Plays a burst again from its start.
void Replay(const Ref<Node>& effect) {
    // An effect that is already on would not start over by being switched on again, so it goes off
    // first.
    effect->SetActive(false);
    effect->SetActive(true);
}

// With ModeBlood on, a run enemy gets "die_blood_green" and a tsunami enemy "die_blood"; with it
// off they get "die_blood" and "die".
std::string BloodEnding(bool isRun) {
    if (GameConfig::ModeBlood) return isRun ? "_blood_green" : "_blood";
    return isRun ? "_blood" : "";
}

}  // namespace

void ItemBuff::Describe(Schema<ItemBuff>& schema) {
    schema.Field("valuePower", &ItemBuff::valuePower).Link("txt_Value", &ItemBuff::txt_Value);
}

void ItemBuff::OnStart() {
    // A gain shows its sign: 3 reads "+3", while -2 reads "-2" and 0 reads "0".
    if (txt_Value)
        txt_Value->text = valuePower > 0 ? fmt::format("+{}", valuePower) : std::to_string(valuePower);
}

void ItemBuff::OnTriggerEnter(Collider& other) {
    if (hasTrigger || !RunnerOf(other)) return;
    hasTrigger = true;
    PlaySound(valuePower <= 0 ? "ItemNeft" : "ItemBuff");
    ModeRunController::Instance()->SetDataPower(valuePower);
    node->SetActive(false);
}

void ItemModeTsunami::Describe(Schema<ItemModeTsunami>& schema) {
    schema.Field("numberPower", &ItemModeTsunami::numberPower)
        .Field("isAutoSetPower", &ItemModeTsunami::isAutoSetPower)
        .Link("numberLabel", &ItemModeTsunami::numberLabel)
        .Link("coll2D", &ItemModeTsunami::coll2D)
        .Link("rb2", &ItemModeTsunami::rb2)
        .Link("coinTsunamis", &ItemModeTsunami::coinTsunamis)
        .Link("gameObjects", &ItemModeTsunami::gameObjects)
        .Link("fxClouds", &ItemModeTsunami::fxClouds);
}

// The number has to be settled by SetAutoPower before the label is written. Clearing hasTarget
// lets a runner claim the block again through RunnerMotion::ClaimItem.
void ItemModeTsunami::OnEnable() {
    SetAutoPower();
    if (numberLabel) numberLabel->text = std::to_string(numberPower);
    hasTarget = false;
    coll2D->SetEnabled(true);
    for (const Ref<CoinTsunami>& coin : coinTsunamis) coin->node->SetActive(false);
    for (const Ref<Node>& look : gameObjects) look->SetActive(true);
    if (fxClouds) fxClouds->SetActive(false);
}

// The upper bound of Int is exclusive, hence the + 1: with a power of 10 the block gets 10 to 16.
// Without a tsunami controller, or with isAutoSetPower off, numberPower stays as set.
void ItemModeTsunami::SetAutoPower() {
    const Ref<ModeTsunamiController> tsunami = ModeTsunamiController::Existing();
    if (isAutoSetPower && tsunami)
        numberPower = tsunami->valuePower() + Random().Int(0, kMostAboveThePower + 1);
}

// The collider and the looks stay on through the delay; the block opens in SetActiveItem.
void ItemModeTsunami::DestroyItem() {
    Delay("SetActiveItem", kBreakDelay, [this] { SetActiveItem(); });
}

void ItemModeTsunami::SetActiveItem() {
    GameConfig::TotalDestroy += 1;
    coll2D->SetEnabled(false);
    // A kinematic body ignores forces but still moves by its velocity, so both speeds are cleared
    // to hold the broken block in place.
    if (rb2) {
        rb2->type = BodyType::Kinematic;
        rb2->velocity = {};
        rb2->angularVelocity = 0;
    }
    if (fxClouds) fxClouds->SetActive(true);
    for (const Ref<CoinTsunami>& coin : coinTsunamis) coin->node->SetActive(true);
    for (const Ref<Node>& look : gameObjects) look->SetActive(false);
}

void TriggerPlayerInItemModeRun::Describe(Schema<TriggerPlayerInItemModeRun>& schema) {
    schema.Link("item", &TriggerPlayerInItemModeRun::item);
}

void TriggerPlayerInItemModeRun::OnTriggerEnter(Collider& other) {
    if (const Ref<PlayerRun> runner = RunnerOf(other)) runner->TriggerEnterItem(*item);
}

void TriggerPlayerInItemModeRun::OnTriggerStay(Collider& other) {
    // Once a runner has claimed the block, staying in the zone has no more effect; entering and
    // leaving are still passed on.
    if (item->hasTarget) return;
    if (const Ref<PlayerRun> runner = RunnerOf(other)) runner->TriggerStayItem(*item);
}

void TriggerPlayerInItemModeRun::OnTriggerExit(Collider& other) {
    if (const Ref<PlayerRun> runner = RunnerOf(other)) runner->TriggerExitItem();
}

void CoinTsunami::Describe(Schema<CoinTsunami>& schema) {
    schema.Link("animator", &CoinTsunami::animator).Operation("HideCoin", &CoinTsunami::HideCoin);
}

void CoinTsunami::OnEnable() {
    if (animator) animator->Play("CoinInGame");
    hasCollect = false;
}

// The coin stays active after the hit so that "coinCollect" can play, and hasCollect keeps a
// second runner from being paid for it meanwhile.
void CoinTsunami::OnTriggerEnter(Collider& other) {
    if (hasCollect || !(other.HasTag("Player") || other.HasTag("PlayerIce"))) return;
    hasCollect = true;
    if (coinController) coinController->CheckCollectCoin(node->Position());
    PlaySound("Diamon");
    if (animator) animator->Play("coinCollect");
    Vibration::Vibrate(Vibration::MediumImpact);
    // In a run the controller takes the coin; elsewhere its value is added straight to
    // GameConfig::Gold.
    if (const Ref<ModeRunController> run = ModeRunController::Existing())
        run->CollectCoin(GameConfig::coinValue);
    else GameConfig::Gold += static_cast<float>(GameConfig::coinValue);
}

void EnemyTsunamiMode::Describe(Schema<EnemyTsunamiMode>& schema) {
    schema.Field("animScarys", &EnemyTsunamiMode::animScarys)
        .Link("skeleton", &EnemyTsunamiMode::skeleton)
        .Link("effBlood", &EnemyTsunamiMode::effBlood)
        .Link("coll2D", &EnemyTsunamiMode::coll2D);
}

void EnemyTsunamiMode::OnEnable() {
    if (effBlood) effBlood->SetActive(false);
    Start("LoadOnStart", LoadOnStart());
    isDead = hasTarget = false;
    coll2D->SetEnabled(true);
}

// Waits frame by frame for the rig before it sets skin and pose. The body skin is B0 or G0 at even
// odds, and the sword goes with either.
Routine EnemyTsunamiMode::LoadOnStart() {
    while (!skeleton->HasRig()) co_await NextFrame();
    skeleton->Wear({Random().Chance(0.5f) ? "Enemies/B0" : "Enemies/G0", "Sword/S0"});
    SetAnimation(Random().Pick(animScarys), true, 1);
}

void EnemyTsunamiMode::Die() {
    GameConfig::TotalKill += 1;
    if (effBlood && GameConfig::ModeBlood) effBlood->SetActive(true);
    // This has to come before isDead is set, because SetAnimation ignores calls for a dead enemy.
    // Afterwards the flag keeps a later pose from replacing the death animation.
    SetAnimation("die" + BloodEnding(false), false, 1);
    isDead = true;
    if (const Ref<ModeTsunamiController> tsunami = ModeTsunamiController::Existing())
        tsunami->SetDataPower(1);
    coll2D->SetEnabled(false);
}

void EnemyTsunamiMode::SetAnimation(const std::string& name, bool loop, float timeScale,
                                    const std::function<void()>& done) {
    // A repeat of the current animation is dropped, so a loop is not restarted. A dropped call
    // does not run done either.
    if (isDead || currentNameAnim == name) return;
    currentNameAnim = name;
    skeleton->Play(name, {.loop = loop, .speed = timeScale, .onComplete = {this, [done] {
                                                                               if (done) done();
                                                                           }}});
}

Routine EnemyRun::LoadOnStart() {
    while (!skeleton->HasRig()) co_await NextFrame();
    SetAnimation(Random().Pick(animScarys), true, 1);
}

// Unlike the base version, this adds nothing to TotalKill and does not show effBlood. The
// animation again has to precede the flag.
void EnemyRun::Die() {
    SetAnimation("die" + BloodEnding(true), false, 1);
    isDead = true;
    coll2D->SetEnabled(false);
}

void BoxModeRun::Describe(Schema<BoxModeRun>& schema) {
    schema.Link("rigidBody", &BoxModeRun::rigidBody).Link("audioSource", &BoxModeRun::audioSource);
}

// The sliding sound follows the box's speed: at 0.4 the volume is 0.4, and a box at rest is silent
// even while touched. The sfxVolume setting can mute the sound here but does not scale it.
void BoxModeRun::OnPhysicsStep() {
    if (!audioSource) return;
    const bool heard = GameTool::AudioManager::sfxVolume.Get() > 0 && isPlayerCollision;
    audioSource->volume = heard ? rigidBody->Speed() : 0;
}

void BoxModeRun::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag("Player")) return;
    isPlayerCollision = true;
    BoxPosY = node->Position().y;
    const Ref<PlayerRun> runner = collision.other.node->Get<PlayerRun>();
    // With the box at height 1, a runner at 1.05 is 0.05 above it and pushes; one at 1.5 stands on
    // top and does not.
    if (runner && collision.other.node->Position().y - BoxPosY < kOnTopOfBox) runner->pushBox = true;
}

// When one of several runners leaves, OnCollisionExit clears the flag; a runner still touching
// sets it again here, so the sound goes on. The search also accepts longer tags such as
// "PlayerIce".
void BoxModeRun::OnCollisionStay(const Collision& collision) {
    if (collision.other.node->tag.find("Player") != std::string::npos) isPlayerCollision = true;
}

void BoxModeRun::OnCollisionExit(const Collision& collision) {
    if (!collision.other.HasTag("Player")) return;
    isPlayerCollision = false;
    if (const Ref<PlayerRun> runner = collision.other.node->Get<PlayerRun>()) runner->pushBox = false;
}

void TeleportModeRun::Describe(Schema<TeleportModeRun>& schema) {
    schema.Field("forceBox", &TeleportModeRun::forceBox)
        .Link("playerTranOut", &TeleportModeRun::playerTranOut)
        .Link("boxTranOut", &TeleportModeRun::boxTranOut);
}

void TeleportModeRun::OnTriggerEnter(Collider& other) {
    if (other.HasTag("box")) {
        if (const Ref<Body> box = other.GetBody()) {
            box->AddForce({forceBox, 0});
            box->node->SetPosition(boxTranOut->Position());
        }
    } else if (RunnerOf(other)) {
        other.node->SetPosition(playerTranOut->Position());
        PlaySound("PlayerSwap");
        ModeRunController::Instance()->DisableTriggerDrone(kDroneRestAfterTeleport);
    }
}

void CheckPointModeRun::Describe(Schema<CheckPointModeRun>& schema) {
    schema.Link("checkPointSpriteRender", &CheckPointModeRun::checkPointSpriteRender)
        .Link("checkPointDisplayAnim", &CheckPointModeRun::checkPointDisplayAnim)
        .Link("checkPointTextAnimator", &CheckPointModeRun::checkPointTextAnimator)
        .Link("reviveParticle", &CheckPointModeRun::reviveParticle)
        .Link("checkPointSuccessParticle", &CheckPointModeRun::checkPointSuccessParticle);
}

void CheckPointModeRun::OnTriggerEnter(Collider& other) {
    if (hasCheck || !RunnerOf(other)) return;
    hasCheck = true;
    Replay(checkPointSuccessParticle);
    TweenPlayer::RestartAll(checkPointDisplayAnim);
    checkPointTextAnimator->Play("CheckPointSuccess");
    // Replaces whichever checkpoint was stored before, so the latest one taken counts.
    ModeRunController::Instance()->checkPoint = node;
    PlaySound("CheckPointSuccess");
}

void CheckPointModeRun::ActiveReviveParticle() {
    Replay(reviveParticle);
    TweenPlayer::RestartAll(checkPointDisplayAnim);
}

void TriggerItemModeRun::HandleContact(Collider& other) {
    const Ref<PlayerRun> runner = RunnerOf(other);
    // A runner already marked dead is passed over, so a further touch does not report the same
    // death again.
    if (!runner || runner->isDead) return;
    runner->PlayerDead();
    ModeRunController::Instance()->CheckPlayerDie(*runner);
    ShowFX(other.node->Position());
    isBlood = true;
    SetUpSprite();
}

void TriggerAttackPlayerRun::OnTriggerEnter(Collider& other) {
    const Ref<PlayerRun> runner = RunnerOf(other);
    if (!runner) return;
    runner->PlayerDead();
    ModeRunController::Instance()->CheckPlayerDie(*runner);
}

void TriggerTutorial::Describe(Schema<TriggerTutorial>& schema) {
    schema.Link("hand", &TriggerTutorial::hand);
}

void TriggerTutorial::OnTriggerEnter(Collider& other) {
    const Ref<PlayerRun> runner = RunnerOf(other);
    // A runner in mid-air does not bring up the hand and leaves hasTrigger clear, so a later one
    // on the ground still can.
    if (hasTrigger || !runner || !runner->isGrounded()) return;
    hand->SetActive(true);
    hasTrigger = true;
}

// The jump press also clears hasTrigger, so the next grounded runner to enter brings the hand up
// again.
void TriggerTutorial::OnFrame() {
    if (!hasTrigger || !Axes::WasPressed("Jump")) return;
    hand->SetActive(false);
    hasTrigger = false;
}

}  // namespace ember
