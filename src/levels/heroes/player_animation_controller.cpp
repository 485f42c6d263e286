/*
 * Plays a figure's skeleton animations by name. A plain name gains the magnet suffix while the
 * magnet is active and then passes through the selected weapon's `InFolder`; the composed name is
 * kept in `currentAnimationState`, so that `SetAnimation` can be asked on every step without
 * starting over. `Playable` falls back to the plain name where the skeleton lacks the composed
 * one. The same component dresses the figure in the selected skin, puffs smoke behind a run and
 * passes on the attack event.
 */
#include "levels/heroes/player_animation_controller.h"

#include "engine/skeleton/skeleton.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/figures/weapon.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/hud/game_play_canvas_controller.h"

namespace ember {
namespace {

constexpr float kSmokeScale = 0.25f;
constexpr float kSmokeSeconds = 0.4f;
constexpr float kSecondsBetweenSmoke = 0.3f;
constexpr auto kMagnetSuffix = "_magnet";

bool IsMagnetRunning() { return *GamePlayCanvasController::useMagnet > 0; }

bool PuffsSmoke(const std::string& name) {
    return name == CharacterState::Run || name == CharacterState::Run2;
}

}  // namespace

void PlayerAnimationController::Describe(Schema<PlayerAnimationController>& schema) {
    schema.Field("isBoy", &PlayerAnimationController::isBoy)
        .Field("isRescue", &PlayerAnimationController::isRescue)
        .Field("evetAttack", &PlayerAnimationController::evetAttack)
        .Link("playerSkeleton", &PlayerAnimationController::playerSkeleton)
        .Link("transformPlayer", &PlayerAnimationController::transformPlayer)
        .Link("transformSpawSmoke", &PlayerAnimationController::transformSpawSmoke)
        .Operation("SetSkinPlayer", &PlayerAnimationController::SetSkinPlayer)
        .Operation("PushFromWall", &PlayerAnimationController::PushFromWall);
}

void PlayerAnimationController::OnStart() {
    // Read once, for the weapon selected at this moment; `Hero::SetTimeJumpDown` uses both as
    // landing timers.
    jumpDownAnimDuration = GetTimeDurationAnimation(CharacterState::JumpDown);
    offAirAnimDuration = GetTimeDurationAnimation(CharacterState::AirOff);
    // Once only: a driver that has been disabled no longer follows the shop.
    RegisterListener(this, EventID::UpdateShopSkin, &PlayerAnimationController::SetSkinPlayer);
    SetSkinPlayer();
    if (playerSkeleton)
        playerSkeleton->onEvent.Add({this, &PlayerAnimationController::HandleAnimationStateEvent});
}

void PlayerAnimationController::OnDisable() {
    RemoveListener(this, EventID::UpdateShopSkin, &PlayerAnimationController::SetSkinPlayer);
}

void PlayerAnimationController::OnFrame() {
    if (timeDelaySpawSmoke > 0) timeDelaySpawSmoke -= Time::Delta();
}

void PlayerAnimationController::SetAnimation(const std::string& name, bool loop, float time,
                                             bool forMagnetActive, std::function<void()> _callBack) {
    // Comes before the early returns, so that a run already playing goes on raising smoke.
    if (PuffsSmoke(name)) SpawSmokeRun();
    // A request for the current animation is dropped whole, with its speed and its callback.
    if (name == currentAnimationState) return;
    const std::string composed =
        LoadNameAnim(forMagnetActive && IsMagnetRunning() ? name + kMagnetSuffix : name);
    if (composed == currentAnimationState) return;
    Play(Playable(composed, name), composed, loop, time, std::move(_callBack));
}

void PlayerAnimationController::SetAnimationWithLoop(const std::string& name, bool loop, float time) {
    if (!playerSkeleton) return;
    const std::string composed = LoadNameAnim(name);
    // Here the suffix is added after composing, without asking `Playable`, and is left out of
    // `currentAnimationState`. A push does not take it.
    const bool withMagnet = IsMagnetRunning() && name != CharacterState::Push;
    playerSkeleton->Play(withMagnet ? composed + kMagnetSuffix : composed, {.loop = loop});
    playerSkeleton->speed = time;
    currentAnimationState = composed;
}

// The loop argument is ignored and the animation plays once. The current state is not compared, so
// the same attack can be asked for twice in a row.
void PlayerAnimationController::SetAnimationAttackLoop(const std::string& name, bool, float time,
                                                       bool forMagnetActive,
                                                       std::function<void()> _callBack) {
    const std::string composed =
        LoadNameAnim(forMagnetActive && IsMagnetRunning() ? name + kMagnetSuffix : name);
    Play(Playable(composed, name), composed, false, time, std::move(_callBack));
}

void PlayerAnimationController::SetAnimationRun(float timeScaleRunAnim) {
    SpawSmokeRun();
    // While the run drawn last is still current no new one is drawn, so the run can change only
    // after another animation or a cleared state.
    if (!playerSkeleton || nameAnimRun == currentAnimationState) return;
    const std::string drawn = DecorRandom().Pick(CharacterState::Runs);
    nameAnimRun = LoadNameAnim(IsMagnetRunning() ? drawn + kMagnetSuffix : drawn);
    playerSkeleton->Play(Playable(nameAnimRun, drawn), {.loop = true, .speed = timeScaleRunAnim});
    currentAnimationState = nameAnimRun;
}

void PlayerAnimationController::PushFromWall() { SetAnimation(CharacterState::Push, true, 1, false); }

void PlayerAnimationController::SetSkinPlayer() {
    const int skin = isRescue ? GameConfig::idSkinHadRescuse : GameConfig::SelectedSkin;
    MixSkinManager::SetSkinSkeleton(playerSkeleton, skin, isBoy, GameConfig::SelectedWeapon);
}

void PlayerAnimationController::SpawSmokeRun() {
    const Ref<PoolingManager> pool = PoolingManager::Existing();
    // The delay is set only when a puff appears. A puff lasts 0.4 s and the next may come after
    // 0.3 s, so two can overlap for about 0.1 s.
    if (timeDelaySpawSmoke > 0 || !pool) return;
    const Ref<Node> smoke = pool->GetVFX(NameItemPool::SmokeRuns);
    if (!smoke) return;
    smoke->SetPosition(transformSpawSmoke->Position());
    const bool facesLeft = transformPlayer->LocalScale().x < 0;
    smoke->SetLocalScale({facesLeft ? -kSmokeScale : kSmokeScale, kSmokeScale});
    pool->DisableObjectWithTime(smoke, kSmokeSeconds);
    timeDelaySpawSmoke = kSecondsBetweenSmoke;
}

float PlayerAnimationController::GetTimeDurationAnimation(const std::string& name) const {
    // Zero without a skeleton, which lets `Hero::CheckJumpDown` drop the landing flag at its first
    // look.
    return playerSkeleton ? playerSkeleton->Duration(LoadNameAnim(name)) : 0;
}

std::string PlayerAnimationController::LoadNameAnim(const std::string& name) const {
    return Weapon::Selected().InFolder(name);
}

std::string PlayerAnimationController::Playable(const std::string& composed, const std::string& name) const {
    // The composed name may lack an animation of its own, for instance with the magnet suffix; the
    // plain name is then returned without a further check.
    return playerSkeleton && playerSkeleton->HasAnimation(composed) ? composed : name;
}

void PlayerAnimationController::Play(const std::string& playable, const std::string& composed, bool loop,
                                     float time, std::function<void()> callBack) {
    PlayOptions options{.loop = loop, .speed = time};
    // The callback runs first and the state is cleared after it, so the finished animation can be
    // asked for again. A state that the callback sets by playing something is cleared as well.
    // Without a callback, a finished animation stays current.
    if (callBack) {
        options.onComplete = {this, [this, callBack = std::move(callBack)] {
                                  callBack();
                                  currentAnimationState.clear();
                              }};
    }
    // A figure without a skeleton remembers what it was asked for, and shows nothing.
    if (playerSkeleton) playerSkeleton->Play(playable, std::move(options));
    // Keeps the composed name even when the fallback plays, because `SetAnimation` and
    // `SetAnimationRun` compare later requests with composed names.
    currentAnimationState = composed;
}

void PlayerAnimationController::HandleAnimationStateEvent(const std::string& event) {
    if (event == "attack") evetAttack.Raise();
}

}  // namespace ember
