/*
 * Runs a level from its start to the hand-over to the next scene, and switches control between the
 * two heroes. The fire flag says which hero is steered, and Swap makes the camera target, arrows
 * and button tint follow it. A win goes through CheckWin, which starts the heroes' victory show
 * and, beside it, the delayed routine that unlocks the level, may show an advertisement and ends
 * in HandOver. Flags on the object keep a win and its delay from being counted twice.
 */
#include "levels/flow/game_manager.h"

#include "engine/graphics/sprite.h"
#include "engine/kits/follow_camera.h"
#include "engine/kits/pads.h"
#include "engine/scene/scenes.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "home/word/word_in_game_manager.h"
#include "levels/camera/camera_controller.h"
#include "levels/heroes/hero_controller.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

/// Set once an installation has built its first level.
constexpr Saved<int> firstOpen{"first_open"};
constexpr Saved<int> wonLevels{"win"};

constexpr int kLastThemedIndex = 100;
constexpr float kVictoryDelay = 2.8f;
constexpr float kRescueShowDelay = 0.5f;
constexpr float kSwapSmoothness = 0.25f;
constexpr float kMoveSmoothness = 0.2f;

void SetArrow(bool isRed, bool shown) {
    WithHero(isRed, [shown](auto& hero) {
        if (hero.arrow) hero.arrow->SetActive(shown);
    });
}

}  // namespace

LevelTheme ThemeOfBuildIndex(int buildIndex, LevelTheme stored) {
    if (buildIndex > kLastThemedIndex) return stored;
    if (buildIndex <= 10) return LevelTheme::Theme1;
    // Integer division moves on one theme per ten indices and wraps after four: index 11 gives 1,
    // 41 gives 0 and 100 gives 1.
    return static_cast<LevelTheme>((buildIndex - 1) / 10 % 4);
}

std::string_view ThemeName(LevelTheme theme) {
    static constexpr std::array<std::string_view, 4> kNames{"Forest", "Glacier", "Dunes", "Foundry"};
    return kNames[static_cast<size_t>(theme)];
}

Ref<Node> HeroObject(bool isRed) { return World::FindTagged(isRed ? "Player" : "PlayerIce"); }

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("levelTheme", &GameManager::levelTheme)
        .Field("fire", &GameManager::fire)
        .Field("justChangetime", &GameManager::justChangetime)
        .Field("fireColorMove", &GameManager::fireColorMove)
        .Field("iceColorMove", &GameManager::iceColorMove)
        .Field("gameBGSprite", &GameManager::gameBGSprite)
        .Link("moveButtons", &GameManager::moveButtons)
        .Link("gameBG", &GameManager::gameBG)
        .Operation("Swap", &GameManager::Swap)
        .Operation("Victory", &GameManager::Victory)
        .Operation("SetTheme", &GameManager::SetTheme);
}

void GameManager::OnCreate() {
    if (!CheckInstance()) return;
    ReportStart();
    // Drawn in OnCreate, so it is ready when enemies choose their work on start: in a normal level
    // 1 means Toilet, any other value Fuel.
    EnemyNormal = Random().Int(0, 2);
    BindCamera();
    if (moveButtons.empty()) FindMoveButtons();
    ShowSteeredHero();
}

void GameManager::FindMoveButtons() {
    for (const auto& pad : World::FindAll<MovePad>()) moveButtons.push_back(pad->node->Get<Sprite>());
    for (const auto& pad : World::FindAll<JumpPad>()) moveButtons.push_back(pad->node->Get<Sprite>());
    std::erase(moveButtons, nullptr);
}

void GameManager::ReportStart() const {
    if (firstOpen != 1) {
        AnalyticsService::TrackAttributionEvent(AttributionEventToken::first_open);
        firstOpen = 1;
    }
    const int level = GameConfig::CurrentLevel;
    // LastestLevel is a high mark: with 5 stored, starting 5 again reports nothing, while starting
    // 6 reports Lv_Start6 and stores 6.
    if (GameConfig::LastestLevel >= level) return;
    if (level == 1) AnalyticsService::TrackAttributionEvent(AttributionEventToken::lv1_start);
    GameConfig::LastestLevel = level;
    AnalyticsService::LogEvent(fmt::format("Lv_Start{}", level));
}

void GameManager::BindCamera() {
    malePlayer = HeroObject(true);
    femalePlayer = HeroObject(false);
    followCamera = FollowCamera::Main();
    if (!followCamera) return;
    followCamera->targets.clear();
    followCamera->AddTarget(fire ? malePlayer : femalePlayer);
}

void GameManager::OnStart() {
    // Cleared at the start of a level, since PlayerVictory takes a value other than 0 as a rescue
    // in this level.
    GameConfig::NewSkinID = 0;
    if (!*restartedLevel) GameConfig::NewSwordID = 0;
    wined = redWin = blueWin = isCalWin = false;
    enemycount = 0;
    Pfire = HeroObject(true);
    Pwater = HeroObject(false);
    GamePlayCanvasController::Instance()->SetLevelText();
}

void GameManager::ShowSteeredHero() {
    SetArrow(!fire, false);
    SetArrow(fire, true);
    TintMoveButtons();
}

void GameManager::TintMoveButtons() {
    for (const Ref<Sprite>& button : moveButtons) {
        if (button) button->color = fire ? fireColorMove : iceColorMove;
    }
}

void GameManager::Swap() {
    if (*CameraController::isZoom) return;
    PlaySound("PlayerSwap");
    // Slow motion ends with a swap, but a scale of 0 is a pause and must hold.
    if (Time::Scale() != 0) {
        Time::SetScale(1);
        Time::SetPhysicsStep(Time::kDefaultPhysicsStep);
    }
    SetFollowSmoothness(kSwapSmoothness);
    // From here on fire names the hero taken over and !fire the one left behind, so the calls
    // below depend on the flip coming first.
    fire = !fire;
    FireController::Instance()->SwapChangeOrder();
    IceController::Instance()->SwapChangeOrder();
    WithHero(!fire, [](auto& idle) {
        idle.SetWithChangePlayer();
        idle.SetMagnet(false);
    });
    ShowSteeredHero();
    WithHero(fire, [](auto& steered) { steered.CheckMagnet(); });
    PlaceSwapEffect();
    if (followCamera) followCamera->Follow(fire ? malePlayer : femalePlayer);
    PostEvent(this, EventID::SwapPlayer);
}

void GameManager::PlaceSwapEffect() const {
    const Ref<Node> hero = fire ? Pfire : Pwater;
    if (!hero) return;
    const Vec2 at = hero->Position() + Vec2{0, 0.5f};
    PoolingManager::ShowVFX(NameItemPool::ChangeCharacterVFX, at, 1);
}

void GameManager::SetFollowSmoothness(float seconds) const {
    if (followCamera) followCamera->smoothness = {seconds, seconds};
}

void GameManager::ResetSmoothTime() {
    // Acts once for each time the flag is set, so a further call leaves the smoothness set by Swap
    // alone.
    if (!std::exchange(justChangetime, false)) return;
    SetFollowSmoothness(kMoveSmoothness);
}

void GameManager::CheckWin(int newSkinID) {
    // One of the two flags alone does not set win, and a newSkinID of 0 means that no skin comes
    // with it.
    if (redWin && blueWin) {
        if (newSkinID != 0) {
            GameConfig::idSkinHadRescuse = newSkinID;
            GameConfig::NewSkinID = newSkinID;
        }
        win = true;
    }
    if (!win || isCalWin) return;
    wined = isCalWin = true;
    Start("PlayerVictory", PlayerVictory());
    StartDelayVictory();
    PostEvent(this, EventID::Victory);
}

Routine GameManager::PlayerVictory() {
    // CheckWin stores the skin before starting this routine, so a rescue can be seen here and gets
    // its half second first.
    if (GameConfig::NewSkinID != 0) co_await RealSeconds(kRescueShowDelay);
    FireController::Instance()->OpenDoorrr();
    IceController::Instance()->OpenDoorrr();
    wonLevels += 1;
    MainMenuManager::collectedWinGold = coinCollectOfLevel;
    // One draw serves the sound and both heroes, so that they match: 1 gives Laugh, any other
    // value Win2Combine.
    const int laugh = Random().Int(0, 2);
    PlaySound(laugh == 1 ? "Laugh" : "Win2Combine");
    FireController::Instance()->SetWinAnimation(laugh, 0);
    IceController::Instance()->SetWinAnimation(laugh, 0);
}

void GameManager::Victory() { StartDelayVictory(); }

bool GameManager::StartDelayVictory() {
    if (isDelayingVictory) return false;
    Start("OnDelayVictory", OnDelayVictory());
    return true;
}

Routine GameManager::OnDelayVictory() {
    // The first routine to get here sets the flag, so a second one ends without handing over the
    // level again.
    if (std::exchange(isDelayingVictory, true)) co_return;
    // Copied before the wait, so the report, the unlock and the hand-over all concern the level
    // that was won.
    const int level = GameConfig::CurrentLevel;
    co_await RealSeconds(kVictoryDelay);
    restartedLevel = false;
    AnalyticsService::LogEvent(fmt::format("Lv_Com{}", level));
    // Only raises the mark, so winning an old level again does not lock later ones.
    if (GameConfig::GetlevelUnlock() < level) GameConfig::SetLevelUnLock(level);
    const Ref<API> api = API::Instance();
    if (level <= api->levelRemote.MergeLevelMax && level == 1)
        AnalyticsService::TrackAttributionEvent(AttributionEventToken::lv1_completed);
    // With LevelShowInter at 3, level 2 goes straight on and level 3 shows the advertisement
    // first. HandOver then runs whatever result the callback reports.
    if (api->gameRemote.LevelShowInter <= static_cast<float>(level))
        api->ShowFull({this, [this, level](bool) { HandOver(level); }});
    else HandOver(level);
}

void GameManager::HandOver(int level) const {
    WordInGameManager::Instance()->CheckWordVictory();
    // A skipped level has had no victory show, so its coins are handed over here.
    MainMenuManager::collectedWinGold = coinCollectOfLevel;
    // With MergeLevelMax at 5, winning level 5 pays the coins into Gold and loads level 6, while
    // winning level 6 goes home with the coins left in collectedWinGold.
    if (level > API::Instance()->levelRemote.MergeLevelMax) {
        SceneMgr::Instance()->LoadSceneHome();
        MainMenuManager::isWin = true;
        return;
    }
    GameConfig::SetLevelUnLock(level);
    GameConfig::CurrentLevel += 1;
    GameConfig::Gold += static_cast<float>(coinCollectOfLevel);
    SceneMgr::Instance()->LoadSceneLevel(GameConfig::CurrentLevel);
}

void GameManager::Die() {
    Time::SetScale(0);
    GamePlayCanvasController::Instance()->ShowRevivePanel();
}

void GameManager::Revive() {
    if (FireController::Instance()->isDead) FireController::Instance()->ReviveDelayWithAds();
    if (IceController::Instance()->isDead) IceController::Instance()->ReviveDelayWithAds();
}

void GameManager::CollectCoin(int value) { coinCollectOfLevel += value; }

void GameManager::SelectTypeEnemyNormal() { EnemyNormal = Random().Int(0, 2); }

void GameManager::SetTheme() {
    levelTheme = ThemeOfBuildIndex(Scenes::ActiveBuildIndex(), levelTheme);
    const auto index = static_cast<size_t>(levelTheme);
    // Without a background node or a matching entry the old background stays, though levelTheme
    // has already changed.
    if (!gameBG || index >= gameBGSprite.size()) return;
    for (const Ref<Node>& old : gameBG->Children()) old->Destroy();
    gameBGSprite[index].Instantiate({.parent = gameBG, .position = gameBG->Position()});
}

}  // namespace ember
