/*
 * Flies a drone after its hero and takes it from entry to blast. Spawn plays the entry, and its
 * completion starts the clock that OnFrame advances; when the time is out, Attack stops the hero
 * and plays the attack animation, whose event reaches HearEvent for the explosion itself. Each
 * drone keeps its own clock, while the sounds are left to the red one. FlyAway breaks the sequence
 * off, and removal after a blast goes through BoomActiveManager.
 */
#include "levels/bombs/drone_controller.h"

#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/pool/pooling_manager.h"
#include "levels/bombs/boom_active_manager.h"
#include "levels/camera/camera_shake_lps.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero_controller.h"

namespace ember {
namespace {

constexpr Vec2 kOverHero{0, 1.5f};
constexpr int kWarningAt = 4;
/// From here on it beeps twice as often.
constexpr float kHurryFrom = 6;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeStrength = 0.1f;
constexpr float kRemoveAfterBlast = 0.5f;
constexpr float kBlastSeconds = 1;
constexpr std::string_view kBeep = "beep";

/// Rigs may spell the blast's event in any case.
bool IsBlast(std::string_view event) {
    return std::ranges::equal(event, std::string_view("attack"), [](char a, char b) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold, hence the cast.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

void DroneController::Describe(Schema<DroneController>& schema) {
    schema.Field("type", &DroneController::type)
        .Field("speed", &DroneController::speed)
        .Link("drone", &DroneController::drone)
        .Link("effAttack", &DroneController::effAttack)
        .Link("fire1", &DroneController::fire1)
        .Link("fire2", &DroneController::fire2)
        .Link("txttime", &DroneController::txttime);
}

std::string DroneController::TimeText(int seconds) {
    // 75 seconds gives 75 / 60 = 1 and 75 % 60 = 15, so "01:15".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void DroneController::OnStart() {
    // The level's own limit replaces the default of 20 seconds.
    totalTime = LevelProgressNotes::Instance()->GetTimeBoom();
    drone->onEvent.Add({this, &DroneController::HearEvent});
    SetAnimation("fake", true, 1);
    target = HeroObject(IsRed());
    canattack = true;
    ShowFlames(false);
    HidenText();
}

void DroneController::SetAnimation(const std::string& name, bool loop, float pace,
                                   std::function<void()> onComplete) {
    // A repeated name returns before onComplete is used, so that callback is dropped and never
    // runs.
    if (name == currentNameAnim) return;
    currentNameAnim = name;
    Callback<> done = onComplete ? Callback<>(this, std::move(onComplete)) : Callback<>();
    drone->Play(name, {.loop = loop, .speed = pace, .onComplete = std::move(done)});
}

void DroneController::Spawn() {
    SetAnimation("spawn", false, 1, [this] {
        ShowFlames(true);
        txttime->SetText(TimeText(static_cast<int>(totalTime)));
        txttime->node->SetActive(true);
        if (IsRed()) Start(kBeep, Beep());
        SetAnimation("idle", true, 1);
        canCoundown = true;
    });
}

void DroneController::ShowFlames(bool shown) const {
    for (const Ref<Node>& flame : {fire1, fire2}) {
        if (flame) flame->SetActive(shown);
    }
}

void DroneController::HidenText() { txttime->node->SetActive(false); }

void DroneController::StopTime() { Stop(kBeep); }

void DroneController::OnPhysicsStep() {
    if (!target) return;
    const Vec2 aim = target->Position() + kOverHero;
    // Closes a share of the gap that is left, so the drone slows as it nears its place: at speed 3
    // and a step of 0.02 seconds, 6% a step. The clamp keeps a long step from overshooting.
    node->SetPosition(Lerp(node->Position(), aim, std::clamp(speed * Time::PhysicsStep(), 0.0f, 1.0f)));
}

void DroneController::OnFrame() {
    if (!canCoundown) return;
    curentTime += Time::Delta();
    // The cast drops the fraction, so with 4.99 to 4.0 seconds left this is 4 and the warning is
    // raised on each frame of that second. The last second before the blast already reads "00:00".
    const auto left = static_cast<int>(totalTime - curentTime);
    if (left == kWarningAt && canattack) ShowBombWarning(true);
    txttime->SetText(TimeText(std::max(left, 0)));
    if (curentTime < totalTime) return;
    // Cleared before the attack, so that the next frame doesn't start it again.
    canCoundown = false;
    Attack();
}

Routine DroneController::Beep() {
    while (curentTime < totalTime) {
        PlaySound("coundown");
        // The wait is chosen anew after each beep: 6.5 seconds left gives a whole second, exactly
        // 6 gives half.
        t = totalTime - curentTime > kHurryFrom ? 1 : 0.5f;
        co_await GameSeconds(t);
    }
}

void DroneController::Attack() {
    if (GameManager::Instance()->win) return;
    WithHero(IsRed(), [](auto& hero) { hero.StopMove(); });
    if (IsRed()) {
        PlaySound("startkill");
        StopTime();
    }
    HidenText();
    ShowFlames(false);
    SetAnimation("attack", false, 1);
}

void DroneController::HearEvent(const std::string& name) {
    if (!IsBlast(name)) return;
    PoolingManager::ShowVFX(NameItemPool::ExplosionBoom, (effAttack ? effAttack : node)->Position(),
                            kBlastSeconds);
    CameraShakeLPS::Instance()->Shakedown(kShakeSeconds, kShakeStrength);
    if (IsRed()) {
        FireController::Instance()->ExploreBoom();
        PlaySound("setdanh");
    } else {
        IceController::Instance()->ExploreBoom();
    }
    // Both drones ask for this, and one call removes the pair; a later one finds no live drone and
    // just hides the sign again.
    Delay(kRemoveAfterBlast, [] { BoomActiveManager::Instance()->DestroyDrone(); });
}

void DroneController::FlyAway() {
    StopRoutines();
    HidenText();
    // Keeps OnFrame from raising the sign again during the fade, after SendAway has hidden it.
    canattack = false;
    ShowFlames(false);
    SetAnimation("fade", false, 1, [this] { node->Destroy(); });
}

}  // namespace ember
