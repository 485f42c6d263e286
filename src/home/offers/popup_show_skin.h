#pragma once

#include <map>

#include "engine/script.h"

namespace ember {

class AudioSource;
class Skeleton;

/// The combo-skin show: the heroes, in a skin and a weapon that the player lacks, face a red and a blue
/// enemy, cheer, run at them and strike them down; then an ad lets the player wear the pair through the next
/// level. The home screen opens it after a run of wins, and goes on with its popups when it closes.
class PopupShowSkin final : public Component {
public:
    /// How far short of its enemy a hero stops, and how long his run takes.
    struct Dash {
        float distance = 150;
        float duration = 0.7f;

        static void Describe(Schema<Dash>& schema);
    };

    static void Describe(Schema<PopupShowSkin>& schema);

    void GetSkin();
    void ClosePopup();
    void Show(Ref<Node> btn) { btn->SetActive(true); }

private:
    /// One hero and all that his side of the show moves.
    struct Side {
        Ref<Skeleton> hero;
        Ref<Skeleton> enemy;
        Ref<Node> pos;
        Ref<Node> head;
        Ref<Node> blood;
        Vec2 startPos;
        Vec2 startHeadPos;
        /// Which way his enemy's head flies and turns: 1 for the red one, to the right.
        float away;
    };

    void OnCreate() override;
    void OnEnable() override;
    void SetData();
    Routine SetSkin();
    Routine AnimStart();
    Routine SetAnimationNhayCong();
    Routine StartAttackIe();
    void StartAttack(const Side& side);
    void Attack(const Side& side);
    void DanceAnimation(Ref<Skeleton> hero);
    Routine SetAnimIE(Ref<Skeleton> hero);
    void DieEnemy(const Side& side);
    void DieRedEnemy() { DieEnemy(RedSide()); }
    void DieBlueEnemy() { DieEnemy(BlueSide()); }
    void ShowBtnGet() { Show(getBtn); }
    void ShowBtnClose() { Show(backBtn); }
    std::string LoadNameAnim(std::string_view name) const;
    Dash DashOf(int weapon) const;
    Side RedSide() const;
    Side BlueSide() const;

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Skeleton> redEnemy;
    Ref<Skeleton> blueEnemy;
    /// What carries each hero across.
    Ref<Node> redPos;
    Ref<Node> BluePos;
    Vec2 startRedPos;
    Vec2 startBluePos;
    /// The enemies' heads, which fly off at the kill.
    Ref<Node> redHead;
    Ref<Node> blueHead;
    Vec2 startRedHeadPos;
    Vec2 startBlueHeadPos;
    Ref<Node> blodRed;
    Ref<Node> blodBlue;
    Ref<Node> getBtn;
    Ref<Node> backBtn;
    Ref<AudioSource> audioSource;
    std::map<int, Dash> dashes;
    Dash otherDash;

    int skinShow = 8;
    int weponShow = 8;
    /// The get button has been used, for good.
    bool isWatched = false;
    bool getAdSkin = false;
};

}  // namespace ember
