/*
 * Plays what a kill leaves behind: a flying piece that sheds blood, a ghost that fades in and out,
 * and particles in the chosen blood colour. Since these objects come from a pool, AddFore and
 * SetWithEnable reset what an earlier use left before starting a routine that runs over the
 * following frames. Colours and pictures are picked again when the blood mode changes, and masking
 * is set as an effect is launched or enabled.
 */
#include "levels/combat/kill_effects.h"

#include "engine/animation/tween_player.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton.h"
#include "frame/events.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/flow/level_frame.h"

namespace ember {
namespace {

/// Outside the classic levels there is no dark.
Masking DarkLevelMasking() {
    // Without progress notes the level counts as lit, and nothing is masked.
    const Ref<LevelProgressNotes> notes = LevelProgressNotes::Existing();
    return notes && notes->IsLevelDarkLight() ? Masking::InsideMasks : Masking::None;
}

constexpr float kFirstBurst = 0.01f;
constexpr float kNextBurst = 1.2f;
constexpr float kZombieScale = 0.52f;

}  // namespace

Color BloodColour() {
    return GameConfig::ModeBlood ? GameConfig::greenBloodColor : GameConfig::redBloodColor;
}

void PaintBlood(const std::vector<Ref<ParticleEmitter>>& emitters) {
    for (const Ref<ParticleEmitter>& emitter : emitters) emitter->color = BloodColour();
}

void EffDeath::Describe(Schema<EffDeath>& schema) {
    schema.Field("forceTorque", &EffDeath::forceTorque)
        .Field("numberEffBlood", &EffDeath::numberEffBlood)
        .Link("posSpawBlood", &EffDeath::posSpawBlood)
        .Link("rb2", &EffDeath::rb2)
        .Link("spriteRenderer", &EffDeath::spriteRenderer)
        .Field("sprite_fire1", &EffDeath::sprite_fire1)
        .Field("sprite_fire2", &EffDeath::sprite_fire2)
        .Field("sprite_ice1", &EffDeath::sprite_ice1)
        .Field("sprite_ice2", &EffDeath::sprite_ice2)
        .Field("sprite_police1", &EffDeath::sprite_police1)
        .Field("sprite_police2", &EffDeath::sprite_police2)
        .Field("sprite_zombies", &EffDeath::sprite_zombies);
}

void EffDeath::OnEnable() {
    // A reused piece may still have the layer that SetLayerInWater gave it, so it is brought back
    // to the ground.
    if (spriteRenderer->sortingLayer == SortingLayer::Named("Door")) spriteRenderer->SetSorting("Ground", 11);
    ListenWhileEnabled(this, EventID::ChangeBloodMode, &EffDeath::PickSprite);
}

void EffDeath::AddFore(Vec2 dir, bool fire, bool police, bool zombie, int zombieSkin) {
    isFire = fire;
    isPolice = police;
    isZombie = zombie;
    zombieIndex = zombieSkin;
    _countEff = 0;
    // Bleed tests isZombie and counts in _countEff, so both are set before it starts.
    Start(Bleed());
    spriteRenderer->masking = DarkLevelMasking();
    Launch(dir);
    PickSprite();
}

void EffDeath::AddForeModeTsunami(Vec2 dir, bool fire) {
    isFire = fire;
    isPolice = false;
    isZombie = false;
    Launch(dir);
    PickSprite();
}

void EffDeath::Launch(Vec2 dir) {
    // Setting the velocity discards whatever motion the piece had left, while the torque is added
    // as a push.
    rb2->velocity = dir;
    rb2->AddTorque(forceTorque);
}

void EffDeath::PickSprite() {
    const bool green = GameConfig::ModeBlood;
    // Undoes the smaller zombie scale from an earlier use, as the other kinds set none.
    spriteRenderer->node->SetLocalScale(1);
    Log::Info("Part1");
    if (isPolice) {
        spriteRenderer->image = green ? sprite_police1 : sprite_police2;
        Log::Info("Part2");
    } else if (isZombie) {
        // Skins count from 1, so skin 3 takes index 2. With five pictures, skin 0 falls back to
        // the first and skin 9 to the fifth.
        spriteRenderer->image =
            sprite_zombies.at(std::clamp<size_t>(zombieIndex, 1, sprite_zombies.size()) - 1);
        Log::Info("Part3");
        spriteRenderer->node->SetLocalScale(kZombieScale);
    } else if (isFire) {
        spriteRenderer->image = green ? sprite_fire1 : sprite_fire2;
    } else {
        spriteRenderer->image = green ? sprite_ice1 : sprite_ice2;
    }
}

Routine EffDeath::Bleed() {
    // The limit is tested after each burst, so a numberEffBlood of 5 gives six bursts: the first
    // after 0.01 seconds and the last after about 6.
    for (float wait = kFirstBurst; !isZombie; wait = kNextBurst) {
        co_await GameSeconds(wait);
        // The piece may have been launched again as a zombie's during the wait, and those shed no
        // bursts.
        if (isZombie) co_return;
        SpawnBurst();
        if (++_countEff > numberEffBlood) co_return;
    }
}

void EffDeath::SpawnBurst() {
    const Ref<Node> burst =
        PoolingManager::Instance()->GetObject(NameItemPool::BloodEff, posSpawBlood->Position());
    if (!burst) return;
    if (const Ref<SetInsideMaskEffBlood> blood = burst->Get<SetInsideMaskEffBlood>()) blood->SetEnable();
    // Out of the stump, however the piece has turned.
    burst->SetRotation(-node->Rotation());
}

void EffDeath::SetLayerInWater() { spriteRenderer->SetSorting("Door", -5); }

void GhostController::Describe(Schema<GhostController>& schema) {
    schema.Field("maxAlphaSkeleton", &GhostController::maxAlphaSkeleton)
        .Field("speedAlpha", &GhostController::speedAlpha)
        .Link("doAnim", &GhostController::doAnim)
        .Link("mySkeleton", &GhostController::mySkeleton);
}

void GhostController::SetWithEnable(bool disableEarly) {
    SetAlpha(0);
    isDisable = disableEarly;
    // An earlier Show still waiting would otherwise switch the node off in the middle of the new
    // one.
    StopRoutines();
    Start(Show());
}

// Fades in for half a second, then out for one more, and switches the node off. With isDisable
// set, the fade out is skipped and the ghost vanishes after the first half second.
Routine GhostController::Show() {
    isSetAlpha = true;
    SetFade(true);
    TweenPlayer::RestartAll(doAnim);
    co_await GameSeconds(0.5f);
    if (!isDisable) {
        SetFade(false);
        co_await GameSeconds(1);
    }
    isSetAlpha = false;
    SetAlpha(0);
    node->SetActive(false);
}

void GhostController::SetFade(bool isFadeIn) {
    fadeInAlpha = isFadeIn;
    fadeOutAlpha = !isFadeIn;
}

void GhostController::SetAlpha(float value) {
    alphaSkeleton = value;
    mySkeleton->color.a = value;
}

// Show only sets the flags, and the opacity moves here. At a speed of 1 it reaches 0.5 in the half
// second of fading in, and is back at 0 midway through the second that follows.
void GhostController::OnFrame() {
    if (!isSetAlpha) return;
    const float step = speedAlpha * Time::Delta();
    if (fadeInAlpha) SetAlpha(std::min(alphaSkeleton + step, maxAlphaSkeleton));
    else if (fadeOutAlpha) SetAlpha(std::max(alphaSkeleton - step, 0.0f));
}

void SetInsideMaskEffBlood::Describe(Schema<SetInsideMaskEffBlood>& schema) {
    schema.Link("listParticleSystem", &SetInsideMaskEffBlood::listParticleSystem)
        .Link("particles", &SetInsideMaskEffBlood::particles);
}

void SetInsideMaskEffBlood::OnEnable() {
    // Changes of mode go unheard while this is disabled, so the colour is brought up to date on
    // each enabling.
    Paint();
    ListenWhileEnabled(this, EventID::ChangeBloodMode, &SetInsideMaskEffBlood::Paint);
}

void SetInsideMaskEffBlood::SetVisibleInsideMask() {
    // Masks the emitters in particles, whereas Paint colours those in listParticleSystem, so an
    // emitter that needs both belongs in both lists.
    for (const Ref<ParticleEmitter>& particle : particles) particle->masking = DarkLevelMasking();
}

}  // namespace ember
