#pragma once

#include "engine/graphics/picture.h"
#include "levels/hud/pause_base.h"
#include "levels/hud/revive_page.h"

namespace ember {

class Controlinking;
class Label;
class Sprite;

/// The HUD of a run: the tap to start, then the jump button, the pause button and the heart popup.
class GamePanelModeRun final : public Component {
public:
    Ref<Controlinking> controlinking;
    Ref<Node> gameUI;
    Ref<Node> startUI;
    /// Its child 1 is the text.
    Ref<Node> heartMinusRect;

    static void Describe(Schema<GamePanelModeRun>& schema);

    void TapToPlay();
    void ClickBtnPause();
    void ShowHeartMinus(bool isMinus, int value);
    void ResetControl();
    void ActiveControl(bool value);
    /// What the tap to play shows.
    void ShowPlaying();

private:
    void OnStart() override;
};

/// The pause page of a run.
class PauseModeRun final : public PauseBase {
public:
    void ResumeBtnClick() override;
    void SkipLevelAdsBtnClick() override;
    void HomeBtnClick() override;
    void Replay() override;

private:
    void SkipLevel();
};

/// The revive page of a run, for a crowd that died with no heart left after a checkpoint.
class RevivePanelModeRun final : public TimeRewardsHS {
public:
    void ReplayBtnClick() override;
    void ReviveWithAdsBtnClick() override;
    void NoReviveBtnClick() override;

private:
    void Revive();
};

/// How far the leader has come from the start to the police, whose number it shows.
class RunProgres final : public Component {
public:
    float maxWidthLine = 440;
    Ref<Label> valuePolice;
    Ref<Node> lineProgres;
    float posXPolice = 0;
    float poxStart = 0;

    static void Describe(Schema<RunProgres>& schema);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
};

/// The crowd's power over the leader's head, with a popup at each change.
class IconPower final : public Component {
public:
    Ref<Label> txt_Value;
    Ref<Node> eff;

    static void Describe(Schema<IconPower>& schema);

private:
    void OnEnable() override;
    void UpdatePower();
};

/// "+3" or "-2" rising from the power label.
class EffBuff final : public Component {
public:
    Ref<Label> txt_Value;
    Ref<Sprite> spriteRenderer;
    Picture spr_Buff;
    Picture spr_Neft;

    static void Describe(Schema<EffBuff>& schema);

    void SetData(int value);
};

}  // namespace ember
