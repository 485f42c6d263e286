#pragma once

#include "frame/singleton.h"

namespace ember {

class AudioSource;
class CameraWindow;
class Label;
class Skeleton;

/// The drone that hovers behind the crowd, pulls faces, and kills any runner it touches. It closes in while
/// runners are stuck, and goes back to its post once they are free.
class DroneModeRun final : public Component {
public:
    Ref<Skeleton> skeleton;
    std::string anim_Spawn = "spawn";
    std::string anim_Idle = "idle";
    std::string anim_Fade = "fade";
    std::string anim_Fake = "fake";
    Vec2 posStart;
    Ref<Label> txtShow;
    Ref<Node> lightParticle;
    bool enabledCheckTrigger = false;
    std::vector<std::string> valueShow{"@_@", "O_O", "T_T", ">_<", "STOP", "u_u", "Y_Y"};
    float speed = 2;
    float _timeDelayChangeTxt = 0;
    float _timeDelaySetTrigger = 3;
    Vec2 posTarget;
    bool checkMoveTarget = false;
    /// The laser's buzz sounds while its light shows; the engine's hum all the time.
    Ref<AudioSource> audioLazer;
    Ref<AudioSource> audioDrone;
    bool ActiveAudio = false;

    static void Describe(Schema<DroneModeRun>& schema);

    void PlayerPush(bool push);
    void HideDrone();
    void DisableTrigger(float time);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Routine Entry();
    void ChangeFace();
    void FlashLaser();
    void SetAudio(bool on);
    bool hasStarted = false;
};

/// The police boss at the end of a run, and the duel there: the crowd's power against his number.
class FinishRunController final : public SceneSingleton<FinishRunController> {
public:
    int powerPolice = 5;
    Ref<Node> objPolice;
    Ref<Node> panelPower;
    Ref<Label> txtPowerPolice;
    Ref<Skeleton> skeleton;
    Ref<Node> audioPolice;
    Ref<Node> effBloodPolice;
    Ref<Node> posMoveEnd;
    Ref<Node> cutScene;
    int numberPlayerTriggerWin = 0;
    /// The follow camera's window, which the ending slides to the middle.
    Ref<CameraWindow> cameraWindow;
    bool SetXCamWindow = false;
    float value = 0.8f;
    bool stopAttackPolice = false;
    std::string currentNameAnim;

    static void Describe(Schema<FinishRunController>& schema);

    float posXPolice() const { return objPolice->Position().x; }
    void SetAnimationPolice(const std::string& name, bool loop, float timeScale,
                            const std::function<void()>& done = {});
    void SetCamera();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Routine WaitForRig();
    Routine PlayerAttackPolice();
    void SetAnimAttackPolice();
    void PoliceDie();
};

}  // namespace ember
