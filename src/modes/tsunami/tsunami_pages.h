#pragma once

#include "engine/scene/action.h"
#include "levels/hud/pause_base.h"
#include "levels/hud/revive_page.h"

namespace ember {

class Animator;
class CoinTsunami;
class Controlinking;
class Label;
class PopupAnimationController;

/// The tsunami's HUD: the tap to play, then the jump button, the power and the pause button.
class GamePanelTsunami final : public Component {
public:
    Ref<Controlinking> controlinking;
    Ref<PopupAnimationController> gameUI;
    Ref<PopupAnimationController> startUI;

    static void Describe(Schema<GamePanelTsunami>& schema);

    void TapToPlay();
    void ClickBtnPause();

private:
    void OnStart() override;
};

/// The tsunami's pause page. Its replay starts the scene again at once.
class PausePanelTsunami final : public PauseBase {
public:
    void ResumeBtnClick() override;
    void HomeBtnClick() override;
    void Replay() override;
};

/// After a run: a free revive, a replay, or home.
class RevivePanelTsunami final : public TimeRewardsHS {
public:
    void ReplayBtnClick() override;
    void ReviveWithAdsBtnClick() override;
    void NoReviveBtnClick() override;
};

/// "+1" or "-3" beside the power, for each change.
class AnimPlusPower final : public Component {
public:
    Action<> compledAnim;
    Ref<Animator> animator;
    Ref<Label> txt_Value;
    bool hasShowAim = false;

    static void Describe(Schema<AnimPlusPower>& schema);

    void PlayAnimShow(int value);
    void CallBackCompletedAnim();
};

/// A group of coins in the map; taking all of them is a perfect.
class ObjCoinController final : public Component {
public:
    std::vector<Ref<CoinTsunami>> coinTsunamis;
    Ref<Node> perfect;
    Ref<Node> rootStart;
    int numberCoinCollect = 0;

    static void Describe(Schema<ObjCoinController>& schema);

    void CheckCollectCoin(Vec2 posShowPerfect);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The eight best survival times.
class RanksList final : public Component {
public:
    std::vector<Ref<Label>> textRanks;
    /// Shown while there is no time yet, so that the list is not a bare panel.
    Ref<Node> noRanks;

    static void Describe(Schema<RanksList>& schema);

private:
    void OnEnable() override;
};

/// The tsunami's lifetime totals.
class StatisticalList final : public Component {
public:
    Ref<Label> txt_valuePerfect;
    Ref<Label> txt_valueKill;
    Ref<Label> txt_valueDestroy;
    Ref<Label> txt_valueHighPower;

    static void Describe(Schema<StatisticalList>& schema);

private:
    void OnEnable() override;
};

}  // namespace ember
