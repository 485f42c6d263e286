/*
 * Dresses the arena's figures and plays their animations, looping random attacks until told to
 * stop. A request passes through SetAnimation, which ignores a name that is already current, and
 * then PlayArenaAnimation, which checks that the skeleton has it. Heroes first have the name
 * adapted to the selected weapon, while enemies use it as given. Attack loops are named routines:
 * each pass picks a swing, plays it and waits for its length, and stopping works by that same
 * name.
 */
#include "modes/arena/arena_animation.h"

#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/figures/weapon.h"
#include "frame/profile/game_config.h"
#include "modes/arena/arena_actors.h"

namespace ember {

bool PlayArenaAnimation(const Ref<Skeleton>& skeleton, const Object& owner, const std::string& name,
                        bool loop, float time, AnimationDone done) {
    // Returning here drops done without running it, so a step that hangs on the callback, such as
    // hiding a dead enemy, happens only if the skeleton has the animation.
    if (!skeleton || !skeleton->HasAnimation(name)) return false;
    // Despite its name, time is passed on as the playback speed, not as a length in seconds;
    // callers give 1.
    PlayOptions options{.loop = loop, .speed = time};
    if (done) options.onComplete = Callback<>(&owner, std::move(done));
    skeleton->Play(name, std::move(options));
    return true;
}

namespace {

/// A pass of an attack loop that finds no animation waits a frame, not nothing.
Wait PassOf(float seconds) { return seconds > 0 ? GameSeconds(seconds) : NextFrame(); }

}  // namespace

// Heroes.

void ArenaPlayerAnimationController::Describe(Schema<ArenaPlayerAnimationController>& schema) {
    schema.Field("isBoy", &ArenaPlayerAnimationController::isBoy)
        .Link("playerSkeleton", &ArenaPlayerAnimationController::playerSkeleton)
        .Link("player", &ArenaPlayerAnimationController::player);
}

void ArenaPlayerAnimationController::OnCreate() {
    SetSkinPlayer();
    if (playerSkeleton) {
        // The blow's effect is driven by an event inside the animation. Other event names are
        // ignored, and so is an attack without a linked player.
        playerSkeleton->onEvent.Add({this, [this](const std::string& event) {
                                         if (event == "attack" && player) player->SetEffectAttack();
                                     }});
    }
    // Dresses the hero again when the shop's choice changes, as the skin is otherwise set only
    // once, at creation.
    RegisterListener(this, EventID::UpdateShopSkin, [this] { SetSkinPlayer(); });
}

void ArenaPlayerAnimationController::SetSkinPlayer() {
    MixSkinManager::SetSkinSkeleton(playerSkeleton, GameConfig::SelectedSkin, isBoy,
                                    GameConfig::SelectedWeapon);
}

void ArenaPlayerAnimationController::SetAnimation(const std::string& name, bool loop, float time,
                                                  AnimationDone done) {
    if (name == currentAnimationState) return;
    // Two steps adapt the name: the weapon may swap the swing for its own close attack, then
    // LoadNameAnim puts the result in the weapon's folder. Only the first result is remembered, so
    // currentAnimationState holds no folder.
    const std::string named = Weapon::Selected().CloseAttack(name);
    PlayArenaAnimation(playerSkeleton, *this, LoadNameAnim(named), loop, time, std::move(done));
    currentAnimationState = named;
}

std::string ArenaPlayerAnimationController::LoadNameAnim(const std::string& name) const {
    return Weapon::Selected().InFolder(name);
}

float ArenaPlayerAnimationController::GetTimeDurationAnimation(const std::string& name) const {
    const std::string mapped = LoadNameAnim(name);
    // Gives 0 when there is no skeleton or no such animation, which the attack loop turns into a
    // wait of one frame.
    return playerSkeleton && playerSkeleton->HasAnimation(mapped) ? playerSkeleton->Duration(mapped) : 0;
}

void ArenaPlayerAnimationController::RandomAttackAnimation() {
    Start("SetRandomAttackAnimation", SetRandomAttackAnimation());
}

void ArenaPlayerAnimationController::StopRandomAttackAnimation() { Stop("SetRandomAttackAnimation"); }

Routine ArenaPlayerAnimationController::SetRandomAttackAnimation() {
    const std::string swing = Utils::GetRandom(CharacterState::Attack);
    const float duration = GetTimeDurationAnimation(swing);
    PlaySound(Weapon::Selected().DuelSound(swing));
    SetAnimation(swing, true, 1);
    co_await PassOf(duration);
    // Each pass plays one swing and then starts the next under the same routine name, so
    // StopRandomAttackAnimation can end the chain at any pass.
    RandomAttackAnimation();
}

// Enemies and bosses.

void ArenaEnemyAnimationController::Describe(Schema<ArenaEnemyAnimationController>& schema) {
    schema.Field("typeEnemy", &ArenaEnemyAnimationController::typeEnemy)
        .Link("playerSkeleton", &ArenaEnemyAnimationController::playerSkeleton)
        .Field("listSkeletonData", &ArenaEnemyAnimationController::listSkeletonData);
}

void ArenaEnemyAnimationController::OnCreate() { Dress(); }

// Sets skinId as well as the look. The enemies' death code later picks the head picture from
// skinId, so the two must stay in step.
void ArenaEnemyAnimationController::Dress() {
    constexpr int kBoomSkin = 6;
    switch (typeEnemy) {
        case CharacterType::ENEMY:
            skinId = Random().Int(1, 6);
            MixSkinManager::SetSkinSkeleton(playerSkeleton, "Char/zombie" + std::to_string(skinId));
            break;
        case CharacterType::ENEMYREDUCINGDAME:
            skinId = kBoomSkin;
            MixSkinManager::SetSkinSkeleton(playerSkeleton, "Char/zombie" + std::to_string(skinId));
            break;
        case CharacterType::BOSS: {
            skinId = GameConfig::ArenaBossSkinSelectedID;
            // Picks the rig for the look: 0 uses rig 0, 1 and 2 use rig 1, and higher looks use
            // rig 2. Look 3, for example, takes rig 2 with the skin boss3.
            const size_t set = skinId == 0 ? 0 : skinId <= 2 ? 1 : 2;
            const std::string skin = skinId == 0 ? "default" : "boss" + std::to_string(skinId);
            // If the list is too short for the chosen rig, the skeleton is left as it was.
            if (set < listSkeletonData.size())
                MixSkinManager::SetSkeletonData(playerSkeleton, listSkeletonData[set], skin);
            break;
        }
        case CharacterType::PLAYER: break;
    }
}

void ArenaEnemyAnimationController::SetAnimation(const std::string& name, bool loop, float time,
                                                 AnimationDone done) {
    // Repeating the current name lets the running animation continue instead of restarting it, and
    // the done passed with that call is dropped.
    if (name == currentAnimationState) return;
    PlayArenaAnimation(playerSkeleton, *this, name, loop, time, std::move(done));
    currentAnimationState = name;
}

float ArenaEnemyAnimationController::GetTimeDurationAnimation(const std::string& name) const {
    return playerSkeleton && playerSkeleton->HasAnimation(name) ? playerSkeleton->Duration(name) : 0;
}

void ArenaEnemyAnimationController::SetOrderLayerForSkeleton(int value) {
    if (playerSkeleton) playerSkeleton->SetSorting("Ground", value);
}

// PLAYER is grouped with BOSS here, so such a figure draws its swings from the boss attacks.
bool ArenaEnemyAnimationController::LoopsBossAttacks() const {
    return typeEnemy == CharacterType::BOSS || typeEnemy == CharacterType::PLAYER;
}

void ArenaEnemyAnimationController::SetRandomAttackAnimation() {
    const std::string loopName =
        LoopsBossAttacks() ? "RandomBossAttackAnimation" : "RandomEnemyAttackAnimation";
    Start(loopName, AttackLoop());
}

void ArenaEnemyAnimationController::StopRandomAttackAnimation() {
    // The name must match the one used at the start. If typeEnemy changed between boss and enemy
    // while a loop ran, this would stop the wrong name.
    Stop(LoopsBossAttacks() ? "RandomBossAttackAnimation" : "RandomEnemyAttackAnimation");
}

Routine ArenaEnemyAnimationController::AttackLoop() {
    for (;;) {
        const bool isBoss = LoopsBossAttacks();
        const std::string name = isBoss ? Utils::GetRandom(CharacterState::BossAttack)
                                        : Utils::GetRandom(CharacterState::EnemyAttack);
        const float duration = GetTimeDurationAnimation(name);
        // Played as a loop so that picking the same swing twice in a row simply carries on, since
        // SetAnimation ignores the repeat.
        SetAnimation(name, true, 1);
        // Only the first enemy attack's name selects EnemyAttack1; other swings, including
        // differently named boss attacks, use EnemyAttack2.
        PlaySound(name == CharacterState::EnemyAttack[0] ? "EnemyAttack1" : "EnemyAttack2");
        // The loop has no other pause, so this wait is what hands control back on every pass.
        co_await PassOf(duration);
    }
}

}  // namespace ember
