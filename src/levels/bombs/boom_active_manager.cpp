/*
 * Runs the pair of bomb drones through a level. A kill goes through StartCoundown, which makes the
 * drones and calls them in half a second later; a further kill sends them off, and a revive starts
 * a new pair. Calling in and removal both work on the list from Drones(), so a drone already on
 * its way out is passed over. The HUD sign and the warning sounds go on in SpawnDrone and off
 * again in both ways of removal.
 */
#include "levels/bombs/boom_active_manager.h"

#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "levels/bombs/drone_controller.h"
#include "levels/flow/game_manager.h"
#include "levels/hud/game_play_canvas_controller.h"

namespace ember {
namespace {

constexpr float kSpawnAfterKill = 0.5f;
constexpr float kSpawnAfterRevive = 1;
constexpr std::string_view kSpawnDrone = "SpawnDrone";
constexpr std::string_view kWarningSounds = "warning";
constexpr int kWarnings = 5;

}  // namespace

void ShowBombWarning(bool shown) {
    const Ref<GamePlayCanvasController> hud = GamePlayCanvasController::Existing();
    if (hud && hud->objWarning) hud->objWarning->SetActive(shown);
}

void BoomActiveManager::Describe(Schema<BoomActiveManager>& schema) {
    schema.Field("fireDrone", &BoomActiveManager::fireDrone)
        .Field("iceireDrone", &BoomActiveManager::iceireDrone);
}

void BoomActiveManager::OnStart() {
    hasKillEnemy = inited = false;
    RegisterListener(this, EventID::PlayerDead, &BoomActiveManager::DestroyDrone);
}

void BoomActiveManager::StartCoundown() {
    hasKillEnemy = true;
    // A revive sets inited as well, so the first kill after one sends the drones away and makes no
    // new pair.
    if (inited) return SendAway();
    inited = true;
    CreateDrones();
    Delay(kSpawnDrone, kSpawnAfterKill, [this] { SpawnDrone(); });
}

void BoomActiveManager::RestartCoundown() {
    inited = true;
    CreateDrones();
    Delay(kSpawnDrone, kSpawnAfterRevive, [this] { SpawnDrone(); });
}

void BoomActiveManager::CreateDrones() {
    // The old pair has to go first: red and blue are overwritten below, and nothing here could
    // reach those drones afterwards.
    DestroyDrone();
    const auto make = [](const Template& drone, bool isRed) {
        const Ref<Node> copy = drone.Instantiate({.position = HeroObject(isRed)->Position()});
        return copy->Get<DroneController>();
    };
    red = make(fireDrone, true);
    blue = make(iceireDrone, false);
}

void BoomActiveManager::SpawnDrone() {
    // Drones taken off by a death before they came have nothing to warn of.
    if (Drones().empty()) return;
    ShowBombWarning(true);
    Stop(kWarningSounds);
    Start(kWarningSounds, WarningSounds());
    for (const Ref<DroneController>& drone : Drones()) drone->Spawn();
}

Routine BoomActiveManager::WarningSounds() {
    // With five warnings the sounds fall 0.5, 1.5, 2.5, 3.5 and 4.5 seconds after the drones are
    // called in.
    co_await GameSeconds(0.5f);
    for (int warning = 0; warning < kWarnings; ++warning) {
        PlaySound("warning");
        co_await GameSeconds(1);
    }
}

void BoomActiveManager::DestroyDrone() {
    ShowBombWarning(false);
    Stop(kWarningSounds);
    for (const Ref<DroneController>& drone : Drones()) drone->node->Destroy();
}

void BoomActiveManager::SendAway() {
    ShowBombWarning(false);
    Stop(kWarningSounds);
    for (const Ref<DroneController>& drone : Drones()) drone->FlyAway();
}

std::vector<Ref<DroneController>> BoomActiveManager::Drones() const {
    std::vector<Ref<DroneController>> live;
    // Removal leaves red and blue set, so a doomed drone has to be filtered out here as well as a
    // null one.
    for (const Ref<DroneController>& drone : {red, blue}) {
        if (drone && !drone->IsDoomed()) live.push_back(drone);
    }
    return live;
}

}  // namespace ember
