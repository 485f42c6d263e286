/*
 * Drives a guard by a handful of flags that the rest, the patrol and the shooting steps set and
 * OnFrame acts on, together with the sighting that the cone writes. Reaching an end starts a rest,
 * and the rest sets him walking again. A hero seen far off makes him run, while one seen near
 * starts the attack animation, whose "attack" event does the killing. The delayed steps run under
 * names, so that a newer step can cancel an older one.
 */
#include "levels/foes/police_control.h"

#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/profile/game_config.h"
#include "levels/heroes/hero_controller.h"
#include "levels/pickups/key_chest.h"

namespace ember {
namespace {

constexpr float kRunPace = 3.2f;
/// Nearer than this, a seen hero is shot at once.
constexpr float kShootingDistance = 2.5f;
constexpr float kChaseEnd = 0.5f;
constexpr float kShotDelay = 0.25f;
constexpr float kGuardShortestRest = 1.5f;
constexpr float kGuardLongestRest = 3.2f;
constexpr std::string_view kStopChase = "StopChase";
constexpr std::string_view kShot = "Shot";

}  // namespace

void PoliceControl::Describe(Schema<PoliceControl>& schema) {
    DescribePatrol(schema);
    schema.Field("hasCard", &PoliceControl::hasCard)
        .Field("hasView", &PoliceControl::hasView)
        .Field("left", &PoliceControl::left)
        .Link("cone2D", &PoliceControl::cone2D)
        .Link("effBlood", &PoliceControl::effBlood)
        .Link("noti", &PoliceControl::noti);
}

void PoliceControl::OnStart() {
    walk = run = false;
    ChooseAnimations();
    SetUpPatrol();
    if (effBlood) effBlood->SetActive(false);
    if (noti) noti->SetActive(false);
    // Needs the names from ChooseAnimations, as the rest plays `nameAnimIdle`.
    RestFor(0);
    if (!hasView && cone2D) {
        cone2D->Destroy();
        cone2D = nullptr;
    }
    playerSkeleton->onEvent.Add({this, &PoliceControl::HearEvent});
}

bool PoliceControl::CarriesCard() const { return hasCard && !KeyChest::IsTakenIn(GameConfig::CurrentLevel); }

void PoliceControl::ChooseAnimations() {
    // A guard with a view and a card idles with "scan_idle_key", one with neither with "idle". The
    // names are chosen once, at the start.
    const std::string scan = hasView ? "scan_" : "";
    const std::string key = CarriesCard() ? "_key" : "";
    nameAnimIdle = scan + "idle" + key;
    nameAnimWalk = scan + "walk" + key;
    nameAnimRun = scan + "run" + key;
    nameAnimShoot = scan + "attack" + key;
}

void PoliceControl::ShowCone(bool shown) const {
    if (hasView && cone2D) cone2D->SetActive(shown);
}

void PoliceControl::TurnOffLight() { ShowCone(false); }

void PoliceControl::RestFor(float seconds) {
    Stop(kRest);
    Start(kRest, Rest(seconds));
}

Routine PoliceControl::Rest(float seconds) {
    waiting = true;
    Stop(kStopChase);
    SetAnimation(nameAnimIdle, true, 1);
    co_await GameSeconds(seconds);
    const std::function<bool()> shotTaken = [this] { return !shooting; };
    // A shot begun before or during the rest is finished before he walks off.
    co_await Until(shotTaken);
    ShowCone(false);
    SetAnimation(nameAnimWalk, true, 1);
    walk = true;
    run = shooting = false;
    co_await GameSeconds(0.1f);
    ShowCone(true);
    co_await GameSeconds(0.05f);
    waiting = false;
    Stop(kShot);
    Stop(kStopChase);
}

void PoliceControl::OnFrame() {
    if (isDead) {
        if (noti) noti->SetActive(false);
        // Hidden again on each frame, because a rest still running at his death may show the cone
        // once more.
        ShowCone(false);
        return;
    }
    if (!shooting && (run || walk)) Patrol();
    if (noti) noti->SetActive(seePlayer);
    if (seePlayer) Chase();
}

void PoliceControl::Patrol() {
    // With a `speed` of 1 he walks 1 unit a second and runs 3.2.
    const bool arrived = StepTowardsEnd(run ? kRunPace * speed : speed);
    FaceHeading();
    if (!arrived) return;
    walk = run = false;
    left = !left;
    RestFor(Random().Range(kGuardShortestRest, kGuardLongestRest));
}

void PoliceControl::FaceHeading() {
    const float x = playerTransform->Position().x;
    const float end = Heading().Position().x;
    // On arrival both x are equal, so `left` decides and he keeps facing the way he came until the
    // next walk.
    const bool keepsAuthored = x < end || (!left && x == end);
    playerTransform->SetLocalScale(keepsAuthored ? theScale2 : theScale);
}

void PoliceControl::Chase() {
    if (!objectSee) return;
    const float distance = std::abs(playerTransform->Position().x - objectSee->Position().x);
    const bool far = distance >= kShootingDistance;
    // A resting guard does not give chase; only the alert mark goes.
    if (waiting && far) {
        if (noti) noti->SetActive(false);
    } else if (far) {
        walk = false;
        run = true;
        SetAnimation(nameAnimRun, true, 1);
        Stop(kStopChase);
        // Restarted on each frame that he chases, so StopChase comes half a second after the last
        // of them.
        Delay(kStopChase, kChaseEnd, [this] { StopChase(); });
    } else {
        Stop(kStopChase);
        if (!waiting) run = walk = false;
        ShootIe();
    }
}

void PoliceControl::ShootIe() {
    run = false;
    if (!objectSee) {
        walk = true;
        shooting = false;
        return;
    }
    objectAttack = objectSee;
    // Chase calls this on every frame that the hero is near, but SetAnimation ignores the repeats,
    // so one attack plays to its end. Switching to the walk there changes the current name, which
    // lets the next attack play.
    SetAnimation(nameAnimShoot, false, 1, [this] {
        walk = true;
        shooting = false;
        SetAnimation(nameAnimWalk, true, 1);
    });
}

void PoliceControl::StopChase() {
    run = walk = false;
    Shot();
}

void PoliceControl::Shot() {
    if (shooting || isDead || !seePlayer) {
        run = false;
        walk = true;
        shooting = false;
        return;
    }
    walk = false;
    shooting = true;
    Stop(kShot);
    Delay(kShot, kShotDelay, [this] { ShootIe(); });
}

void PoliceControl::HearEvent(const std::string& name) {
    if (name != "attack") return;
    PlaySound("GunWP");
    // The target was stored when the attack began, so a hero who has since left the cone is still
    // hit.
    if (isDead || !objectAttack) return;
    if (const Ref<FireController> fire = objectAttack->Get<FireController>()) fire->DeadFire();
    else if (const Ref<IceController> ice = objectAttack->Get<IceController>()) ice->DeadIce();
}

void PoliceControl::Die() {
    ShowCone(false);
    walk = false;
    if (effBlood) effBlood->SetActive(true);
    if (noti) noti->SetActive(false);
    SetAnimation(DeathName(), false, 1);
    // Set after the death animation is asked for, since SetAnimation does nothing once this is
    // true.
    isDead = true;
    Stop(kStopChase);
}

std::string PoliceControl::DeathName() const {
    return GameConfig::ModeBlood ? "die_blood_green" : "die_blood";
}

}  // namespace ember
