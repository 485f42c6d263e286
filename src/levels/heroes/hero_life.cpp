/*
 * Takes a hero from death to revival. `GoDown` is the common way in: it freezes and hides him
 * once, after which a delayed choice either hands over to `GameManager::Die` or starts a routine
 * that waits and calls `Revive`. An ad reaches `Revive` by a path of its own. Since these waits
 * can overlap, the delayed steps that lead to a revival ask `isDead` again, so that a hero who is
 * already back is not moved or charged a second time.
 */
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/events.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "levels/bombs/boom_active_manager.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

constexpr float kSecondsToChoose = 0.3f;
constexpr float kSecondsToChooseAfterBlast = 1;
constexpr float kSecondsToRevive = 1.5f;
constexpr float kSecondsStillAfterRevive = 0.5f;
constexpr float kEffectSeconds = 2;
/// Effects rise from his middle, not his feet.
constexpr Vec2 kEffectLift{0, 0.5f};

void ResetControl() { GamePlayCanvasController::Instance()->ResetControl(); }

}  // namespace

void Hero::CharacterDead() {
    if (!GoDown()) return;
    host.Delay("SetReviveDie", kSecondsToChoose, [this] { SetReviveDie(); });
    PostEvent(&host, EventID::PlayerDead);
}

void Hero::ExploreBoom() {
    if (!GoDown()) return;
    host.Delay("ShowReviveBoom", kSecondsToChooseAfterBlast, [this] { ShowReviveBoom(); });
}

bool Hero::GoDown() {
    // A hazard that reaches him during the victory show would cost a heart, or stop the show on the revive
    // page.
    if (isDead || isWin) return false;
    forceJump = false;
    AnalyticsService::LogEvent(fmt::format("Lv_Failed{}", GameConfig::CurrentLevel.Get()));
    isDead = true;
    canJump = canMove = false;
    // A death within half a second of a revival finds `WaitToRun` still waiting; left running, it
    // would give the dead hero his controls back.
    host.Stop("waitRun");
    SetPresent(false);
    m_Body2D->Halt();
    m_Body2D->type = BodyType::Static;
    ShowVFXDead();
    Vibration::Vibrate(Vibration::Failure);
    PlaySound("Die");
    return true;
}

void Hero::ShowVFXDead() {
    PoolingManager::ShowVFX(kind.deathEffect, Position() + kEffectLift, kEffectSeconds);
}

void Hero::ShowReviveVFX() {
    PoolingManager::ShowVFX(kind.reviveEffect, Position() + kEffectLift, kEffectSeconds);
}

// A choice that fell due while time stood still may find him revived meanwhile, by the other hero's ad.
void Hero::SetReviveDie() {
    if (!isDead) return;
    const bool hasHearts = GameConfig::Heart > 0;
    // With no hearts, no checkpoint and the popup setting off, he still goes on to
    // `OnDelayRevive`: `PaysHeart` takes nothing at zero, and he returns to the start point.
    if (!hasHearts && (HasCheckPoint() || API::Instance()->levelRemote.AlwaysRevivePopup)) {
        GameManager::Instance()->Die();
        return;
    }
    ResetControl();
    host.Start("OnDelayRevive", OnDelayRevive());
}

Routine Hero::OnDelayRevive() {
    if (HasCheckPoint()) LevelManager::Instance()->ActiveReviveCheckPointVFX(kind.isRed);
    co_await GameSeconds(kSecondsToRevive);
    // `ReviveDelayWithAds` can bring him back during the wait; going on would cost a heart and
    // move him again.
    if (!isDead) co_return;
    ResetControl();
    PaysHeart();
    PostEvent(&host, EventID::UpdateCoin);
    Revive();
}

void Hero::ShowReviveBoom() {
    if (!isDead) return;
    if (GameConfig::Heart > 0) {
        ResetControl();
        host.Start("OnDelayReviveBoom", OnDelayReviveBoom());
        return;
    }
    // On the blast path the event is posted only here, when no heart is left; `CharacterDead`
    // posts it at once.
    PostEvent(&host, EventID::PlayerDead);
    GameManager::Instance()->Die();
}

Routine Hero::OnDelayReviveBoom() {
    if (HasCheckPoint()) LevelManager::Instance()->ActiveReviveCheckPointVFX(kind.isRed);
    co_await GameSeconds(kSecondsToRevive);
    if (!isDead) co_return;
    ResetControl();
    PostEvent(&host, EventID::UpdateCoin);
    Revive();
    if (kind.paysForBombRevive) PaysHeart();
}

void Hero::PaysHeart() {
    if (GameConfig::Heart <= 0) return;
    GameConfig::Heart -= 1;
    GamePlayCanvasController::Instance()->ShowHeartMinus(true, 1);
}

void Hero::ReviveDelayWithAds() {
    if (!HasCheckPoint()) {
        ResetControl();
        PostEvent(&host, EventID::UpdateCoin);
        Revive();
        return;
    }
    // Time is set to normal before the wait begins, since `Revive`, which also does so, comes only
    // after it.
    Time::SetScale(1);
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    host.Start("OnDelayReviveWithAds", OnDelayReviveWithAds());
}

Routine Hero::OnDelayReviveWithAds() {
    LevelManager::Instance()->ActiveReviveCheckPointVFX(kind.isRed);
    co_await GameSeconds(kSecondsToRevive);
    if (!isDead) co_return;
    ResetControl();
    PostEvent(&host, EventID::UpdateCoin);
    Revive();
}

void Hero::Revive() {
    Time::SetScale(1);
    forceJump = false;
    isDead = false;
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    // He leaves a carrying platform and is moved before `SetPresent` turns the collider on, so
    // that he does not reappear at the place where he died.
    StopRiding();
    const Ref<LevelManager> level = LevelManager::Instance();
    host.node->SetPosition(HasCheckPoint() ? level->GetCheckPointPos(kind.isRed)
                                           : level->GetStartPointPos(kind.isRed));
    ShowReviveVFX();
    SetPresent(true);
    m_Body2D->type = BodyType::Dynamic;
    m_Body2D->Halt();
    // Back after the win, he joins the victory show: no controls, no HUD, no drones.
    if (isWin) return;
    // `canMove` and `canJump` stay false from `GoDown` until this wait ends.
    host.Start("waitRun", WaitToRun());
    PostEvent(&host, EventID::RevivePlayer);
    if (GameConfig::useModeBoom && LevelProgressNotes::Instance()->IsLevelBoom2() &&
        BoomActiveManager::Instance()->hasKillEnemy)
        BoomActiveManager::Instance()->RestartCoundown();
}

Routine Hero::WaitToRun() {
    co_await GameSeconds(kSecondsStillAfterRevive);
    ContinueMove();
}

bool Hero::HasCheckPoint() const { return LevelManager::Instance()->IsHadCheckPoint(kind.isRed); }

}  // namespace ember
