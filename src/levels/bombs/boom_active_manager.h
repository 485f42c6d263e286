#pragma once

#include "frame/singleton.h"

namespace ember {

class DroneController;

/// The bomb drones of a limited-time level: the first kill sends one over each hero to count the level's
/// time down, the second sends them away, and a death takes them off at once.
class BoomActiveManager final : public SceneSingleton<BoomActiveManager> {
public:
    Template fireDrone;
    Template iceireDrone;
    Ref<DroneController> red;
    Ref<DroneController> blue;
    /// A hero of this level has made his kill.
    bool hasKillEnemy = false;
    /// Drones have been made since the first kill.
    bool inited = false;

    static void Describe(Schema<BoomActiveManager>& schema);

    /// After each kill: the first arms the countdown, the next sends the drones away.
    void StartCoundown();
    /// After a revive: new drones with the full time, a second later.
    void RestartCoundown();
    void DestroyDrone();

private:
    void OnStart() override;

    void CreateDrones();
    void SpawnDrone();
    Routine WarningSounds();
    void SendAway();
    std::vector<Ref<DroneController>> Drones() const;
};

/// Shows or hides the HUD's warning sign, where the level has one.
void ShowBombWarning(bool shown);

}  // namespace ember
