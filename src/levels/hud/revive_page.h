#pragma once

#include "frame/singleton.h"

namespace ember {

class Button;
class Label;

/// The page that a death without hearts leads to: a countdown from 5, a revive for an ad, and, from the
/// countdown's "2" on, a replay. Giving up goes home. The run mode's revive page derives from it.
class TimeRewardsHS : public Component {
public:
    static void Describe(Schema<TimeRewardsHS>& schema);

    virtual void ReplayBtnClick();
    virtual void ReviveWithAdsBtnClick();
    virtual void NoReviveBtnClick();

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine TimeHS();
    void Revive();
    /// Only the first choice made on a showing of the page counts.
    bool Choose() { return !std::exchange(hasChosen, true); }

    Ref<Label> timeText;
    /// The give-up button.
    Ref<Node> btnNo;
    /// Drawn under the revive button, which it slides out from.
    Ref<Button> btnReplay;
    Ref<Button> btnRevivie;
    /// The caption when no hearts come with the revive, and the one when they do.
    Ref<Node> reviveTextObject;
    Ref<Node> addHeartObject;
    Ref<Label> heartCountAds;
    Vec2 startPos;
    bool hasChosen = false;
};

/// A notice of a revive, with the red or the blue pet.
class ReviveNotiMgr final : public SceneSingleton<ReviveNotiMgr> {
public:
    static void Describe(Schema<ReviveNotiMgr>& schema);

    void ShowReviveNoti(bool isRed);

private:
    Ref<Node> petRed;
    Ref<Node> petBlue;
    Ref<Node> revivePanel;
};

}  // namespace ember
