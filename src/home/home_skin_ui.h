#pragma once

#include "frame/singleton.h"

namespace ember {

class Animator;
class Button;
class Label;
class Skeleton;

/// The two heroes on show on the home screen, dressed in one pair of skin and weapon at a time, with the
/// buttons that wear, try, get or buy that pair; and the dots of the shop and the wheel.
class HomeSkinUI final : public SceneSingleton<HomeSkinUI> {
public:
    /// While clear, showing the heroes ends a running trial of a skin or weapon.
    static inline constinit ClassWide<bool> cantResetTrySkin;

    /// The tab at which the skin shop opens next, as a `SkinShopType`; -1 is the shop's own choice.
    int skinShopTabIndex = -1;

    static void Describe(Schema<HomeSkinUI>& schema);

    /// The heroes cheer a won level, and then show pair after pair.
    void DelaySetWin();
    /// Draws attention to the wheel (1), the gifts (2) or the modes (3).
    void PlayAnimTutorial(int rand);
    void StartCheckNotif();
    void CheckSkinShopNotif();
    void SetInteractShopButton(bool set);

    void NextClick() { NextSkin(true); }
    void PreviousClick() { NextSkin(false); }
    void SelectSkinClick();
    void TryClick();
    void GetClick();
    void BuyClick();
    void SpinButtonClick();
    void GiftButtonClick();

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowWorn();
    void OnShopChanged();
    void CheckSkin();
    void ShowButtons(bool select, bool tryOn, bool get, bool buy);
    void NextSkin(bool isNext);
    void BuildCandidates();
    void SetAnimAttack();
    void OnAttackDone();
    Routine WaitReplayAttack();
    Routine SetWinAnimation();
    void OnWinDone();
    void OnDanceDone();
    void CheckSpinNotif();
    Routine CountDown();
    void ForBoth(auto act);
    void ShowKnives(bool shown);

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    /// The thrown knife of each hero, where the rig does not draw it.
    Ref<Node> boyknifeS3;
    Ref<Node> girlknifeS3;
    Ref<Node> SelectButton;
    Ref<Node> GetButton;
    Ref<Node> TryButton;
    Ref<Node> BuyButton;
    Ref<Label> buyButtonText;
    Ref<Button> goldShopButton;
    Ref<Button> heartShopButton;
    Ref<Node> skinShopNotif;
    Ref<Node> spinNotif;
    Ref<Animator> animatorSpin;
    Ref<Animator> animatorGifts;
    Ref<Animator> animatorArena;

    int indexSkin = 0;
    int indexWepon = 0;
    std::vector<int> listSkin;
    std::vector<int> listWepon;
    /// The place in the candidates; `kDrawAfresh` until the first step after showing.
    int indexselect = -10;
    /// What the shop has changed stops the heroes from moving on by themselves.
    bool cantRandom = false;
    bool justSet = false;
    /// Until the next free spin.
    float timeRemaining = 0;
};

/// The idle and the dances of the home heroes between their attacks.
class RandomAnimPlayer final : public SceneSingleton<RandomAnimPlayer> {
public:
    static void Describe(Schema<RandomAnimPlayer>& schema);

    /// Both heroes idle afresh, under the folder of `weapon`.
    void StartRandomAnim(int weapon);
    /// Stops only the waits for the next idle2.
    void StopRandomAnim();

private:
    /// Of one hero: its figure and how many plays are left.
    struct Dancer {
        Ref<Skeleton> figure;
        int idle2Left = 0;
        int dancesLeft = 0;
    };

    void Idle(Dancer& dancer);
    Routine WaitIdle2(size_t which);
    void PlayIdle2(size_t which);
    Routine WaitDance(size_t which);
    void PlayDance(size_t which);
    std::string InFolder(std::string_view animation) const;

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    float _timeMin = 3;
    float _timeMax = 6;
    int weponSleceted = 0;
    std::array<Dancer, 2> dancers;
};

}  // namespace ember
