/*
 * Tracks the checkpoint that each hero comes back to and keeps the flags' pictures in step with
 * it. A hero's touch reaches `Take`, which marks the flag and hands its node to
 * `LevelManager::SetCheckPoint`; that stores it and clears the same hero's mark on the other flags
 * taken so far. The two heroes are tracked apart, so one flag can serve both. The success marks
 * live in the flags and the current choice in the manager, so both must change together.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/tween_player.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "levels/flow/level_frame.h"

namespace ember {

void LevelManager::Describe(Schema<LevelManager>& schema) {
    schema.Field("startPointRed", &LevelManager::startPointRed)
        .Field("startPointBlue", &LevelManager::startPointBlue);
}

void LevelManager::SetPosStartPoint(bool isRed, float x, float y) {
    (isRed ? startPointRed : startPointBlue) = {x, y};
}

// A checkpoint at the origin gives the same answer as none, so `IsHadCheckPoint` is what tells the
// two apart.
Vec2 LevelManager::GetCheckPointPos(bool isRed) const {
    const Ref<CheckPointController> checkpoint = CheckPointOf(isRed);
    return checkpoint ? checkpoint->node->Position() : Vec2{};
}

bool LevelManager::IsCompareCheckPoint(bool isRed, const Node& checkpoint) const {
    const Ref<CheckPointController> current = CheckPointOf(isRed);
    return current && current->node.Get() == &checkpoint;
}

void LevelManager::SetCheckPoint(bool isRed, Ref<Node> checkpoint) {
    // A null node, or one without a `CheckPointController`, leaves the hero's current checkpoint
    // in force.
    const Ref<CheckPointController> taken = checkpoint ? checkpoint->Get<CheckPointController>() : nullptr;
    if (!taken) return;
    // Null entries must go first, since the loop below calls through the entries without testing
    // them.
    std::erase(listCheckPoint, nullptr);
    if (std::ranges::find(listCheckPoint, taken) == listCheckPoint.end()) listCheckPoint.push_back(taken);
    (isRed ? checkPointRed : checkPointBlue) = taken;
    // Clears this hero's mark only. If both heroes hold flag A and the fire hero takes B, A keeps
    // the ice hero's mark and changes to the picture for him alone. The flag just taken is
    // skipped, as `Take` marks and redraws it.
    for (const Ref<CheckPointController>& other : listCheckPoint) {
        if (other == taken) continue;
        other->SetSuccess(isRed, false);
        other->UpdateSprite();
    }
}

void LevelManager::ActiveReviveCheckPointVFX(bool isRed) {
    if (const Ref<CheckPointController> checkpoint = CheckPointOf(isRed))
        checkpoint->ActiveReviveParticle(isRed);
}

void CheckPointController::Describe(Schema<CheckPointController>& schema) {
    schema.Field("checkPointSpriteOff", &CheckPointController::checkPointSpriteOff)
        .Field("checkPointSpriteOnBoth", &CheckPointController::checkPointSpriteOnBoth)
        .Field("checkPointSpriteOnOnlyBlue", &CheckPointController::checkPointSpriteOnOnlyBlue)
        .Field("checkPointSpriteOnOnlyRed", &CheckPointController::checkPointSpriteOnOnlyRed)
        .Link("checkPointDisplayAnim", &CheckPointController::checkPointDisplayAnim)
        .Link("checkPointSpriteRender", &CheckPointController::checkPointSpriteRender)
        .Link("checkPointSuccessParticleBlue", &CheckPointController::checkPointSuccessParticleBlue)
        .Link("checkPointSuccessParticleRed", &CheckPointController::checkPointSuccessParticleRed)
        .Link("reviveParticleBlue", &CheckPointController::reviveParticleBlue)
        .Link("reviveParticleRed", &CheckPointController::reviveParticleRed)
        .Link("checkPointTextAnimator", &CheckPointController::checkPointTextAnimator);
}

void CheckPointController::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) Take(true);
    else if (other.HasTag("PlayerIce")) Take(false);
}

void CheckPointController::Take(bool isRed) {
    const Ref<LevelManager> level = LevelManager::Instance();
    // Only the hero's current checkpoint is refused. Going back to an earlier flag takes it again,
    // with the effects and the sound, and makes it the place of return.
    if (level->IsCompareCheckPoint(isRed, *node)) {
        Log::Info("HAD CHECK POINT {}", isRed ? "RED" : "BLUE");
        return;
    }
    Log::Info("NEW CHECK POINT {}", isRed ? "RED" : "BLUE");
    SetSuccess(isRed, true);
    Burst(isRed ? checkPointSuccessParticleRed : checkPointSuccessParticleBlue);
    if (checkPointDisplayAnim) checkPointDisplayAnim->Restart();
    if (checkPointTextAnimator) {
        checkPointTextAnimator->node->SetActive(true);
        checkPointTextAnimator->Play("CheckPointSuccess");
    }
    // `SetCheckPoint` redraws the other flags but not this one, hence the `UpdateSprite` that
    // follows.
    level->SetCheckPoint(isRed, node);
    UpdateSprite();
    PlaySound("CheckPointSuccess");
}

void CheckPointController::SetSuccess(bool isRed, bool success) {
    (isRed ? isRedSuccess : isBlueSuccess) = success;
}

void CheckPointController::UpdateSprite() {
    if (!checkPointSpriteRender) return;
    // The test for both marks has to come first, because either single test would also pass then
    // and show one hero's picture.
    if (isRedSuccess && isBlueSuccess) checkPointSpriteRender->image = checkPointSpriteOnBoth;
    else if (isBlueSuccess) checkPointSpriteRender->image = checkPointSpriteOnOnlyBlue;
    else if (isRedSuccess) checkPointSpriteRender->image = checkPointSpriteOnOnlyRed;
    else checkPointSpriteRender->image = checkPointSpriteOff;
}

void CheckPointController::ActiveReviveParticle(bool isRed) {
    Burst(isRed ? reviveParticleRed : reviveParticleBlue);
    if (checkPointDisplayAnim) checkPointDisplayAnim->Restart();
}

void CheckPointController::Burst(const Ref<ParticleEmitter>& particles) {
    if (!particles) return;
    particles->node->SetActive(true);
    particles->Play();
}

}  // namespace ember
