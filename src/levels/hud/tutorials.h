#pragma once

#include <map>

#include "engine/input/pointer.h"
#include "frame/profile/saved.h"
#include "frame/singleton.h"

namespace ember {

class Button;
class Label;
class touchButton;

/// Wakes the tutorial that belongs to the level being played, if there is one.
class LevelTutorials final : public Component {
public:
    static void Describe(Schema<LevelTutorials>& schema);

private:
    void OnCreate() override;

    /// By level number.
    std::map<int, Ref<Node>> levels;
};

/// Teaches the controls one at a time: run, take a key, swap, jump, and the second key. The controls that
/// have not been taught yet are hidden.
class Tutorial01 final : public Component {
public:
    /// Always 1, since nothing writes it: the tutorial shows whenever its level is played.
    static constexpr Saved<int> tutorial{"tutorial", 1};

    static void Describe(Schema<Tutorial01>& schema);

private:
    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;

    /// Moves on from step `from` to the next, once.
    bool Advance(int from, bool& done, bool when);

    /// The jump button.
    Ref<Node> buttonW;
    Ref<touchButton> buttonSwap;
    /// Hidden for the whole level.
    std::vector<Ref<Node>> hideObjs;
    std::vector<Ref<Node>> step;
    bool endstep1 = false;
    bool endstep2 = false;
    bool endstep3 = false;
    bool endstep4 = false;
    bool endstep5 = false;
};

/// Teaches the swap: a mark over the enemy that the steered hero is to kill, and the swap button once the
/// first kill is made.
class TutorialManager final : public SceneSingleton<TutorialManager> {
public:
    static void Describe(Schema<TutorialManager>& schema);

    /// An attack has started.
    void HideTutorial();
    /// A second after a kill.
    void CheckShowTutorial();

private:
    void OnStart() override;

    void MarkSteeredHerosEnemy();
    static void ShowMark(const Ref<Node>& mark, bool shown);

    Ref<Node> targetEnemyRed;
    Ref<Node> targetEnemyWater;
    Ref<Button> btn_swap;
    /// How high over an enemy's feet the marks hang.
    float markHeight = 2.4f;
};

/// Hides its node once a lever's handle has been turned by more than about 23 degrees anticlockwise.
class ActiveTutorial final : public Component {
public:
    static void Describe(Schema<ActiveTutorial>& schema);

private:
    void OnFrame() override;

    Ref<Node> tran;
};

/// A touch on its node puts a tutorial away.
class ButtonTutorials final : public Component, public PointerListener {
public:
    static void Describe(Schema<ButtonTutorials>& schema);

private:
    void OnPointerPress(const Pointer&) override { tutObject->SetActive(false); }

    Ref<Node> tutObject;
};

/// A hint beside an item, shown while a hero stands there, on his first visit only.
class HintOfItem final : public Component {
public:
    static void Describe(Schema<HintOfItem>& schema);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnEnable() override { hint->SetActive(false); }

    Ref<Node> hint;
    bool active = false;
};

/// Shows one of its tips, picked at random.
class randomTip final : public Component {
public:
    static void Describe(Schema<randomTip>& schema);

    void RandomTip();

private:
    void OnStart() override { RandomTip(); }

    std::vector<std::string> tip;
    Ref<Label> textTip;
};

}  // namespace ember
