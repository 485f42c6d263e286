/*
 * Plays the skeleton animations of the clash's heroes, creeps and bosses. A shared base starts
 * clips, fades the skeleton and runs an attack loop that restarts itself, while the derived
 * controllers supply names, skins and sounds. Requests end in SetAnimation, which maps the name
 * through LoadNameAnim and records the result in currentAnimationState. The idle and attack
 * routines run under fixed names, so a change of state can stop them. Dressing runs as a routine
 * too, because it has to wait for the skeleton.
 */
#include "modes/clash/clash_animation.h"

#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/figures/weapon.h"
#include "frame/profile/game_config.h"
#include "modes/clash/clash_fighters.h"

namespace ember {
namespace {

// Copies a range of name constants into a vector that the attack loop and the move tables can own.
std::vector<std::string> ListOf(const auto& list) { return {std::begin(list), std::end(list)}; }

/// The laser, the one weapon that runs in its own way.
constexpr int kLaser = 8;

}  // namespace

void ClashModeAnimationBase::Describe(Schema<ClashModeAnimationBase>& schema) {
    schema.Link("characterBase", &ClashModeAnimationBase::characterBase)
        .Field("clashModeCharacterType", &ClashModeAnimationBase::clashModeCharacterType)
        .Link("characterSkeleton", &ClashModeAnimationBase::characterSkeleton);
}

void ClashModeAnimationBase::SetAnimation(const std::string& name, bool loop, float time,
                                          Callback<> onComplete) {
    // A request that matches the recorded state returns here: the clip isn't restarted and the new
    // onComplete is dropped.
    if (name == currentAnimationState) return;
    const std::string mapped = LoadNameAnim(name);
    // A clip the skeleton doesn't have starts nothing, and its onComplete is not passed on.
    if (characterSkeleton && characterSkeleton->HasAnimation(mapped)) {
        characterSkeleton->Play(mapped, {.loop = loop, .speed = time, .onComplete = std::move(onComplete)});
    }
    currentAnimationState = mapped;
}

// Looks the clip up under its mapped name, as SetAnimation does. The answer is 0 when there is no
// skeleton or no such clip, so a routine waiting on it barely waits.
float ClashModeAnimationBase::GetTimeDurationAnimation(const std::string& name) {
    const std::string mapped = LoadNameAnim(name);
    if (!characterSkeleton || !characterSkeleton->HasAnimation(mapped)) return 0;
    return characterSkeleton->Duration(mapped);
}

// Only arms the fade; the alpha moves when SetFadeAlphaSkeleton is called.
void ClashModeAnimationBase::SetFade(bool fadeIn) {
    isFade = true;
    isFadeIn = fadeIn;
}

void ClashModeAnimationBase::SetAlpha(float value) {
    // Kept apart from the skeleton's colour, so a fade can advance even while no skeleton is
    // linked.
    alphaSkeleton = value;
    if (characterSkeleton) characterSkeleton->color.a = value;
}

// Moves the alpha by one frame's time per call, so a full fade takes about a second when called
// every frame. From 0.95 with a frame of 0.1 the sum is 1.05, which is cut to 1 and ends the fade.
void ClashModeAnimationBase::SetFadeAlphaSkeleton() {
    if (!isFade) return;
    const float end = isFadeIn ? 1.0f : 0.0f;
    const float step = isFadeIn ? Time::Delta() : -Time::Delta();
    float next = alphaSkeleton + step;
    if (isFadeIn ? next >= end : next <= end) {
        next = end;
        isFade = false;
    }
    SetAlpha(next);
}

// Stops the choosing of further attacks; the clip already playing is looped and goes on until
// another animation replaces it.
void ClashModeAnimationBase::StopRandomAttackAnimation() { Stop(kAttackLoop); }

void ClashModeAnimationBase::StartAttackLoop(const std::vector<std::string>& names, int idWeapon) {
    Start(kAttackLoop, AttackLoop(names, idWeapon));
}

// Plays one random attack for the length of its clip, then starts a new round. The names are taken
// by value because the routine outlives the call, and callers pass temporary lists.
Routine ClashModeAnimationBase::AttackLoop(std::vector<std::string> names, int idWeapon) {
    const std::string name = Utils::GetRandom(names);
    const float duration = GetTimeDurationAnimation(name);
    SetAnimation(name, true, 1);
    SetAttackAudio(idWeapon, name);
    co_await GameSeconds(duration);
    StartAttackLoop(names, idWeapon);
}

// Heroes.

void ClashModeCharacterAnimationController::OnStart() {
    SetSkin();
    if (characterSkeleton)
        characterSkeleton->onEvent.Add({this, &ClashModeCharacterAnimationController::HandleEvent});
}

void ClashModeCharacterAnimationController::OnEnable() {
    ListenWhileEnabled(this, EventID::UpdateShopSkin, &ClashModeCharacterAnimationController::SetSkin);
}

// The effect is tied to an event inside the clip, so it falls on the blow itself rather than at
// the start of the loop.
void ClashModeCharacterAnimationController::HandleEvent(const std::string& name) {
    if (name == "attack" && characterBase) characterBase->SetEffectAttack();
}

void ClashModeCharacterAnimationController::SetSkin() { Start(DressWhenReady()); }

Routine ClashModeCharacterAnimationController::DressWhenReady() {
    while (!characterSkeleton || !characterSkeleton->HasRig()) co_await NextFrame();
    // The selections are read after the wait, so a skin or weapon changed in the meantime is the
    // one put on.
    MixSkinManager::SetSkinSkeleton(characterSkeleton, GameConfig::SelectedSkin,
                                    clashModeCharacterType == ClashModeCharacterType::Red,
                                    GameConfig::SelectedWeapon);
}

// Asks for the selected weapon on each call, so a new choice takes effect with the next animation.
std::string ClashModeCharacterAnimationController::LoadNameAnim(const std::string& name) {
    const Weapon weapon = Weapon::Selected();
    return weapon.InFolder(weapon.Attack(name));
}

void ClashModeCharacterAnimationController::RunAnimation() {
    // Without this the idle cycle would wake up later and break into the run with Idle2.
    StopRandomIdleAnimation();
    const bool isLaser = GameConfig::SelectedWeapon == kLaser;
    SetAnimation(isLaser ? CharacterState::RunS8 : CharacterState::Run, true, 1);
}

// Loops the first idle for a random number of clip lengths, then hands over to IdleCycle. A 2
// second clip with a factor of 6 idles for 12 seconds.
void ClashModeCharacterAnimationController::RandomIdleAnimation() {
    StopRandomAttackAnimation();
    idle1AnimTimeSet =
        GetTimeDurationAnimation(CharacterState::Idle) * static_cast<float>(Random().Int(5, 10));
    SetAnimation(CharacterState::Idle, true, 1);
    Start(kIdleCycle, IdleCycle());
}

Routine ClashModeCharacterAnimationController::IdleCycle() {
    co_await GameSeconds(idle1AnimTimeSet);
    // Idle2 plays once, and its completion calls RandomIdleAnimation again, which closes the cycle
    // with a new random wait.
    SetAnimation(CharacterState::Idle2, false, 1,
                 {this, &ClashModeCharacterAnimationController::RandomIdleAnimation});
}

void ClashModeCharacterAnimationController::StopRandomIdleAnimation() { Stop(kIdleCycle); }

void ClashModeCharacterAnimationController::RandomAttackAnimation() {
    StopRandomIdleAnimation();
    StartAttackLoop(ListOf(CharacterState::Attack), GameConfig::SelectedWeapon);
}

// Both routines are stopped first, as either would otherwise replace the dance with its next clip.
void ClashModeCharacterAnimationController::WinAnimation() {
    StopRandomIdleAnimation();
    StopRandomAttackAnimation();
    SetAnimation(Utils::GetRandom(CharacterState::Dances), true, 1);
}

void ClashModeCharacterAnimationController::LoseAnimation() {
    StopRandomIdleAnimation();
    StopRandomAttackAnimation();
    SetAnimation(CharacterState::Lose, false, 1);
}

void ClashModeCharacterAnimationController::SetAttackAudio(int idWeapon, const std::string& nameAnim) {
    // Uses the weapon id carried through the loop, not the present selection.
    PlaySound(Weapon(idWeapon).DuelSound(nameAnim));
}

// Creeps and the boss.

void ClashModeEnemyAnimation::Describe(Schema<ClashModeEnemyAnimation>& schema) {
    schema.Include<ClashModeAnimationBase>().Field("idSkin", &ClashModeEnemyAnimation::idSkin);
}

void ClashModeEnemyAnimation::SetSkinWithId(int id) {
    // Stored before SetSkin, since the dressing routine reads idSkin.
    idSkin = id;
    SetSkin();
}

void ClashModeEnemyAnimation::RunAnimation() { SetAnimation(Utils::GetRandom(Moves().run), true, 1); }

void ClashModeEnemyAnimation::RandomIdleAnimation() {
    StopRandomAttackAnimation();
    SetAnimation(Utils::GetRandom(Moves().idle), true, 1);
}

// Enemies have no weapon; the 0 only fills the parameter, which their SetAttackAudio ignores.
void ClashModeEnemyAnimation::RandomAttackAnimation() { StartAttackLoop(Moves().attack, 0); }

// Enemies have no dance: winning returns them to a random idle.
void ClashModeEnemyAnimation::WinAnimation() {
    StopRandomAttackAnimation();
    RandomIdleAnimation();
}

void ClashModeEnemyAnimation::LoseAnimation() {
    StopRandomAttackAnimation();
    SetAnimation(Moves().die, false, 1);
}

void ClashModeEnemyAnimation::SetAttackAudio(int /*idWeapon*/, const std::string& nameAnim) {
    // The first name in the attack table has its own sound, and all the others share the second.
    PlaySound(nameAnim == Moves().attack.front() ? "EnemyAttack1" : "EnemyAttack2");
}

void ClashModeCreepAnimationController::SetSkin() { Start(DressWhenReady()); }

void ClashModeCreepAnimationController::SetSkinWithRandomId() { SetSkinWithId(Random().Int(1, 6)); }

Routine ClashModeCreepAnimationController::DressWhenReady() {
    // An idSkin of 3 gives "Char/zombie3".
    skinName = "Char/zombie" + std::to_string(idSkin);
    while (!characterSkeleton || !characterSkeleton->HasRig()) co_await NextFrame();
    MixSkinManager::SetSkinSkeleton(characterSkeleton, skinName);
}

const ClashModeEnemyAnimation::Names& ClashModeCreepAnimationController::Moves() const {
    // Built once on the first call and shared by all creeps, so the returned reference stays
    // valid.
    static const Names names{ListOf(CharacterState::EnemyIdle), ListOf(CharacterState::EnemyRun),
                             ListOf(CharacterState::EnemyAttack), CharacterState::EnemyDie};
    return names;
}

// Maps a boss id to its skeleton data and skin name: 0 gives the default skin on data 0, 1 and 2
// use data 1, and higher ids use data 2. An id of 4 gives data 2 with "boss4".
BossLook BossLookOf(int idSkin) {
    if (idSkin == 0) return {0, "default"};
    return {idSkin <= 2 ? 1 : 2, "boss" + std::to_string(idSkin)};
}

void ClashModeBossAnimationController::Describe(Schema<ClashModeBossAnimationController>& schema) {
    schema.Include<ClashModeEnemyAnimation>().Field("listSkeletonData",
                                                    &ClashModeBossAnimationController::listSkeletonData);
}

void ClashModeBossAnimationController::SetSkin() { Start(DressWhenReady()); }

void ClashModeBossAnimationController::SetSkinWithRandomId() { SetSkinWithId(Random().Int(0, 5)); }

// Waits only for the skeleton, not for its rig as the creeps do, because the skeleton data is
// assigned here.
Routine ClashModeBossAnimationController::DressWhenReady() {
    while (!characterSkeleton) co_await NextFrame();
    const BossLook look = BossLookOf(idSkin);
    idSkedata = look.data;
    skinName = look.skin;
    // The lookup is bounds-checked and throws past the end, so listSkeletonData needs three
    // entries to serve every look.
    MixSkinManager::SetSkeletonData(characterSkeleton, listSkeletonData.at(idSkedata), skinName);
    // The recorded state belongs to the old data; clearing it lets the next request play even if
    // it names the same animation.
    currentAnimationState.clear();
}

const ClashModeEnemyAnimation::Names& ClashModeBossAnimationController::Moves() const {
    static const Names names{{CharacterState::BossIdle},
                             {CharacterState::BossRun},
                             ListOf(CharacterState::BossAttack),
                             CharacterState::BossDie};
    return names;
}

}  // namespace ember
