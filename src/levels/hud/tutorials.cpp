/*
 * Runs the tutorials and hints of the levels. LevelTutorials wakes the one for the current level;
 * Tutorial01 polls input and keys in each frame and moves through its steps. TutorialManager
 * reacts to calls and swap clicks instead, choosing between two enemy marks by the state of the
 * GameManager. The small components at the end each switch a single node or fill one label.
 */
#include "levels/hud/tutorials.h"

#include "engine/graphics/label.h"
#include "engine/input/axes.h"
#include "engine/physics/collider.h"
#include "engine/ui/control.h"
#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"
#include "levels/enemies/enemy_control.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"
#include "levels/hud/controls.h"

namespace ember {

void LevelTutorials::Describe(Schema<LevelTutorials>& schema) {
    schema.Field("levels", &LevelTutorials::levels);
}

void LevelTutorials::OnCreate() {
    // A level without an entry wakes nothing. The other tutorials are not turned off here, so they
    // have to start out inactive.
    if (const auto match = levels.find(GameConfig::CurrentLevel); match != levels.end())
        match->second->SetActive(true);
}

void Tutorial01::Describe(Schema<Tutorial01>& schema) {
    schema.Link("buttonW", &Tutorial01::buttonW)
        .Link("buttonSwap", &Tutorial01::buttonSwap)
        .Field("hideObjs", &Tutorial01::hideObjs)
        .Link("step", &Tutorial01::step);
}

void Tutorial01::OnLoad() {
    // Advance is called with 0 to 4 and also touches the step after, so the indices run up to 5.
    if (step.size() != 6) throw Fault("'{}' has {} steps, not 6", node->Path(), step.size());
}

void Tutorial01::OnStart() {
    endstep1 = endstep2 = endstep3 = endstep4 = endstep5 = false;
    for (size_t index = 0; index < step.size(); ++index) step[index]->SetActive(index == 0);
    buttonSwap->node->SetActive(false);
    buttonW->SetActive(false);
    for (const Ref<Node>& hidden : hideObjs) hidden->SetActive(false);
}

void Tutorial01::OnFrame() {
    if (tutorial != 1) return;
    const bool fireKey = FireController::Instance()->hasKey;
    const bool iceKey = IceController::Instance()->hasKey;
    using enum touchButton::ButtonState;
    const touchButton::ButtonState swap = buttonSwap->CurrentState;
    Advance(0, endstep1, Axes::Value("Horizontal") != 0);
    // Advance answers true only in the frame in which the step changes, so the button is shown
    // once.
    if (Advance(1, endstep2, fireKey || iceKey)) buttonSwap->node->SetActive(true);
    // Both states count as a press, so one that is first seen as Held is not missed.
    if (Advance(2, endstep3, endstep2 && (swap == PressedDown || swap == Held))) buttonW->SetActive(true);
    Advance(3, endstep4, endstep3 && Axes::Value("Jump") >= 1);
    Advance(4, endstep5, fireKey && iceKey);
}

// Once done is set, later calls change nothing, although OnFrame makes them in every frame. With
// from at 2, step 2 goes off and step 3 comes on.
bool Tutorial01::Advance(int from, bool& done, bool when) {
    if (done || !when) return false;
    step[from]->SetActive(false);
    step[from + 1]->SetActive(true);
    return done = true;
}

void TutorialManager::Describe(Schema<TutorialManager>& schema) {
    schema.Link("targetEnemyRed", &TutorialManager::targetEnemyRed)
        .Link("targetEnemyWater", &TutorialManager::targetEnemyWater)
        .Link("btn_swap", &TutorialManager::btn_swap)
        .Field("markHeight", &TutorialManager::markHeight);
}

void TutorialManager::OnStart() {
    if (!btn_swap) return;  // made bare, for a level without the tutorial
    // The marks are drawn with the HUD, and go over the enemies from where the level has put them.
    const Ref<EnemyManager> enemies = EnemyManager::Instance();
    // The mark is taken by reference so that the field itself becomes null when there is no enemy;
    // ShowMark then passes over it.
    const auto hang = [&](Ref<Node>& mark, const Ref<EnemyControl>& enemy) {
        if (!enemy) {
            mark->Destroy();
            mark = nullptr;
            return;
        }
        // Over an enemy at y 3, the default height puts the mark at 5.4. This comes before Ride,
        // so that the mark starts from the right spot.
        mark->SetPosition(enemy->node->Position() + Vec2{0, markHeight});
        mark->Ride(*enemy->node);
    };
    hang(targetEnemyRed, enemies->enemyRed);
    hang(targetEnemyWater, enemies->enemyWater);
    MarkSteeredHerosEnemy();
    // The marks are chosen anew at each swap, from the value game->fire has when the click is
    // handled.
    btn_swap->onClick.Add({this, &TutorialManager::MarkSteeredHerosEnemy});
    btn_swap->node->SetActive(false);
}

// At most one mark shows, since the two conditions ask for opposite values of fire. A hero who has
// already won gets none.
void TutorialManager::MarkSteeredHerosEnemy() {
    const Ref<GameManager> game = GameManager::Instance();
    ShowMark(targetEnemyRed, game->fire && !game->redWin);
    ShowMark(targetEnemyWater, !game->fire && !game->blueWin);
}

void TutorialManager::HideTutorial() {
    ShowMark(targetEnemyRed, false);
    ShowMark(targetEnemyWater, false);
}

// A mark goes with its enemy when he is taken out of the level.
void TutorialManager::ShowMark(const Ref<Node>& mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

void TutorialManager::CheckShowTutorial() {
    HideTutorial();
    // The marks stay hidden until the player presses this button, whose click handler brings up
    // the one for the steered hero.
    if (btn_swap) btn_swap->node->SetActive(true);
}

void ActiveTutorial::Describe(Schema<ActiveTutorial>& schema) { schema.Link("tran", &ActiveTutorial::tran); }

// A turn of 30 degrees gives about 0.26 and hides the node; 20 degrees gives about 0.17 and does
// not. A small clockwise turn gives a negative sine and never counts.
void ActiveTutorial::OnFrame() {
    // The z of the turn as a quaternion.
    if (tran && std::sin(ToRadians(tran->LocalRotation()) / 2) > 0.2f) node->SetActive(false);
}

void ButtonTutorials::Describe(Schema<ButtonTutorials>& schema) {
    schema.Link("tutObject", &ButtonTutorials::tutObject);
}

void HintOfItem::Describe(Schema<HintOfItem>& schema) { schema.Link("hint", &HintOfItem::hint); }

namespace {

bool IsHero(const Collider& other) { return other.node->HasTag("Player") || other.node->HasTag("PlayerIce"); }

}  // namespace

void HintOfItem::OnTriggerEnter(Collider& other) {
    // The hero test comes first, so that another collider cannot use up the one showing. Nothing
    // sets active back to false, so later visits show no hint.
    if (!IsHero(other) || std::exchange(active, true)) return;
    hint->SetActive(true);
}

void HintOfItem::OnTriggerExit(Collider& other) {
    if (IsHero(other)) hint->SetActive(false);
}

void randomTip::Describe(Schema<randomTip>& schema) {
    schema.Field("tip", &randomTip::tip).Link("textTip", &randomTip::textTip);
}

// The picked tip is a localization key, translated before it goes into the translated frame. With
// no tips the label keeps its text.
void randomTip::RandomTip() {
    if (!tip.empty())
        textTip->text =
            CustomLocalization::Format("Tip : {0}", CustomLocalization::GetOrKey(DecorRandom().Pick(tip)));
}

}  // namespace ember
