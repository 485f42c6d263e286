/*
 * Turns taps into calls on the mode or the scene manager, and shows power changes, coin groups,
 * best times and totals. The state of the run stays in ModeTsunamiController; the pages start,
 * resume or revive it and use isPlayGame to tell whether it is under way. The lists read
 * GameConfig when they are enabled, so an open list does not follow later changes. Buttons that
 * leave the scene first set the time scale back to 1, since pausing sets it to 0.
 */
#include "modes/tsunami/tsunami_pages.h"

#include "engine/animation/animator.h"
#include "engine/graphics/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pages/popup_hooks.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "levels/hud/controls.h"
#include "modes/run/run_pieces.h"
#include "modes/tsunami/mode_tsunami_controller.h"
#include "modes/tsunami/tsunami_ranks.h"
#include "services/api.h"

namespace ember {
namespace {

// Keeps a second tap from asking for another scene while one is loading.
bool IsLoading() { return SceneMgr::Instance()->isLoading; }

}  // namespace

void GamePanelTsunami::Describe(Schema<GamePanelTsunami>& schema) {
    schema.Link("controlinking", &GamePanelTsunami::controlinking)
        .Link("gameUI", &GamePanelTsunami::gameUI)
        .Link("startUI", &GamePanelTsunami::startUI)
        .Operation("TapToPlay", &GamePanelTsunami::TapToPlay)
        .Operation("ClickBtnPause", &GamePanelTsunami::ClickBtnPause);
}

// Only the start panel is up at first; TapToPlay brings in the others.
void GamePanelTsunami::OnStart() {
    controlinking->node->SetActive(false);
    gameUI->node->SetActive(false);
    startUI->node->SetActive(true);
}

void GamePanelTsunami::TapToPlay() {
    // A repeated tap must not start the runners again.
    if (ModeTsunamiController::isPlayGame) return;
    ModeTsunamiController::Instance()->StartPlayerRun();
    controlinking->node->SetActive(true);
    gameUI->node->SetActive(true);
    startUI->ClosePanel();
}

void GamePanelTsunami::ClickBtnPause() {
    Time::SetScale(0);
    GameTool::UIManager::Instance()->ShowPage("PausePage");
}

void PausePanelTsunami::ResumeBtnClick() {
    GameTool::UIManager::Instance()->ShowPage("GamePage");
    // The flag is set before time moves again, so the mode's frame code does not skip the first
    // moments.
    ModeTsunamiController::isPlayGame = true;
    Time::SetScale(1);
}

void PausePanelTsunami::HomeBtnClick() {
    if (IsLoading()) return;
    Time::SetScale(1);
    // Home is loaded from the callback whatever its bool says, so the way home does not depend on
    // the result.
    API::Instance()->ShowFull({this, [](bool) {
                                   SceneMgr::Instance()->LoadSceneHome();
                                   MainMenuManager::isHome = true;
                               }});
}

void PausePanelTsunami::Replay() {
    Time::SetScale(1);
    ModeTsunamiController::Instance()->ReplayGame();
}

void RevivePanelTsunami::ReplayBtnClick() {
    if (IsLoading()) return;
    Time::SetScale(1);
    SceneMgr::Instance()->LoadSceneWithName("Tsunami");
}

void RevivePanelTsunami::ReviveWithAdsBtnClick() {
    // The first tap sets isPlayGame through Revive, so a second one does not put the runners back
    // to the start.
    if (ModeTsunamiController::isPlayGame) return;
    ModeTsunamiController::Instance()->Revive();
}

// Giving up leaves the classic levels as they were: it only goes home.
void RevivePanelTsunami::NoReviveBtnClick() {
    if (IsLoading()) return;
    Time::SetScale(1);
    SceneMgr::Instance()->LoadSceneHome();
    MainMenuManager::isHome = true;
}

void AnimPlusPower::Describe(Schema<AnimPlusPower>& schema) {
    schema.Link("animator", &AnimPlusPower::animator)
        .Link("txt_Value", &AnimPlusPower::txt_Value)
        .Operation("CallBackCompletedAnim", &AnimPlusPower::CallBackCompletedAnim);
}

// From here until CallBackCompletedAnim, hasShowAim tells SetDataPower that the power label is
// still behind.
void AnimPlusPower::PlayAnimShow(int value) {
    hasShowAim = true;
    // Negative numbers bring their own sign, so only the others get a plus: 3 gives "+3", -3 gives
    // "-3".
    txt_Value->text = value >= 0 ? fmt::format("+{}", value) : std::to_string(value);
    animator->Play("PlusPower_Show");
}

void AnimPlusPower::CallBackCompletedAnim() {
    hasShowAim = false;
    // The mode listens to this and writes the new total to its label.
    compledAnim.Raise();
}

void ObjCoinController::Describe(Schema<ObjCoinController>& schema) {
    schema.Link("coinTsunamis", &ObjCoinController::coinTsunamis)
        .Link("perfect", &ObjCoinController::perfect)
        .Link("rootStart", &ObjCoinController::rootStart);
}

void ObjCoinController::OnStart() {
    if (rootStart) rootStart->SetActive(false);
}

// Makes the group whole again each time it is enabled, so it can be used more than once: the count
// returns to 0, the coins come back, and each is told which group to report to.
void ObjCoinController::OnEnable() {
    numberCoinCollect = 0;
    if (perfect) perfect->SetActive(false);
    for (const Ref<CoinTsunami>& coin : coinTsunamis) {
        coin->node->SetActive(true);
        coin->coinController = Ref<ObjCoinController>(this);
    }
}

void ObjCoinController::OnDisable() {
    for (const Ref<CoinTsunami>& coin : coinTsunamis)
        if (coin) coin->node->SetActive(false);
}

void ObjCoinController::CheckCollectCoin(Vec2 posShowPerfect) {
    // Equality makes the perfect count once: in a group of three the third coin passes, and a
    // further call would not until OnEnable resets the count.
    if (++numberCoinCollect != static_cast<int>(coinTsunamis.size())) return;
    GameConfig::TotalPerfect += 1;
    if (perfect) {
        // Moved before it is shown, so it does not appear at its old place.
        perfect->SetPosition(posShowPerfect);
        perfect->SetActive(true);
    }
    PlaySound("Perfect");
}

void RanksList::Describe(Schema<RanksList>& schema) {
    schema.Link("textRanks", &RanksList::textRanks).Link("noRanks", &RanksList::noRanks);
}

void RanksList::OnEnable() {
    const std::vector<float> times = TsunamiRanks::Read(GameConfig::RankTsunami);
    if (noRanks) noRanks->SetActive(times.empty());
    for (size_t i = 0; i < textRanks.size(); ++i) {
        // The whole row is switched, not just its text. With three times stored, the first three
        // rows show and the rest are hidden.
        const Ref<Node> row = textRanks[i]->node->Parent();
        row->SetActive(i < times.size());
        if (i < times.size()) textRanks[i]->text = TsunamiRanks::Show(times[i]);
    }
}

void StatisticalList::Describe(Schema<StatisticalList>& schema) {
    schema.Link("txt_valuePerfect", &StatisticalList::txt_valuePerfect)
        .Link("txt_valueKill", &StatisticalList::txt_valueKill)
        .Link("txt_valueDestroy", &StatisticalList::txt_valueDestroy)
        .Link("txt_valueHighPower", &StatisticalList::txt_valueHighPower);
}

void StatisticalList::OnEnable() {
    txt_valuePerfect->text = std::to_string(GameConfig::TotalPerfect.Get());
    txt_valueKill->text = std::to_string(GameConfig::TotalKill.Get());
    txt_valueDestroy->text = std::to_string(GameConfig::TotalDestroy.Get());
    txt_valueHighPower->text = std::to_string(GameConfig::TotalHighPower.Get());
}

}  // namespace ember
