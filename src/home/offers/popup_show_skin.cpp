/*
 * Plays a staged fight that shows off a skin and a weapon, and offers the pair for an ad. Each
 * enabling resets the stage, draws the pair and then starts four routines side by side: dressing,
 * the first loops, the cheer and the runs. A run ends in a strike, which sets off the enemy's
 * death, the hero's dance and the late buttons. Both heroes share this path through a Side, built
 * afresh from the members, whose sign mirrors the moves.
 */
#include "home/offers/popup_show_skin.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/weapon.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/home_skin_ui.h"
#include "home/main_menu_manager.h"
#include "home/offers/try_look.h"
#include "home/shop/hero_pair.h"
#include "services/ads/rewarded_offer.h"
#include "services/api.h"

namespace ember {
namespace {

constexpr float kCheerSeconds = 1;
constexpr float kFirstRunSeconds = 2;
constexpr float kSecondRunSeconds = 0.75f;
constexpr float kKillSeconds = 0.15f;
constexpr float kGetButtonSeconds = 1.5f;
constexpr float kCloseButtonSeconds = 3;
constexpr float kCloseAfterAdSeconds = 1;
constexpr float kSpinSeconds = 0.5f;
constexpr float kFlightSeconds = 4;
constexpr float kFlightHeight = 2000;
/// The whole seconds between dances: 3 or 4.
constexpr int kFewestIdleSeconds = 3;
constexpr int kMostIdleSeconds = 5;

}  // namespace

void PopupShowSkin::Dash::Describe(Schema<Dash>& schema) {
    schema.Field("distance", &Dash::distance).Field("duration", &Dash::duration);
}

void PopupShowSkin::Describe(Schema<PopupShowSkin>& schema) {
    schema.Link("playerFire", &PopupShowSkin::playerFire)
        .Link("playerIce", &PopupShowSkin::playerIce)
        .Link("redEnemy", &PopupShowSkin::redEnemy)
        .Link("blueEnemy", &PopupShowSkin::blueEnemy)
        .Link("redPos", &PopupShowSkin::redPos)
        .Link("BluePos", &PopupShowSkin::BluePos)
        .Link("redHead", &PopupShowSkin::redHead)
        .Link("blueHead", &PopupShowSkin::blueHead)
        .Link("blodRed", &PopupShowSkin::blodRed)
        .Link("blodBlue", &PopupShowSkin::blodBlue)
        .Link("getBtn", &PopupShowSkin::getBtn)
        .Link("backBtn", &PopupShowSkin::backBtn)
        .Link("audioSource", &PopupShowSkin::audioSource)
        .Field("dashes", &PopupShowSkin::dashes)
        .Field("otherDash", &PopupShowSkin::otherDash)
        .Field("skinShow", &PopupShowSkin::skinShow)
        .Field("weponShow", &PopupShowSkin::weponShow)
        .Operation("GetSkin", &PopupShowSkin::GetSkin)
        .Operation("ClosePopup", &PopupShowSkin::ClosePopup)
        .Operation("Show", &PopupShowSkin::Show);
}

// The resting places are taken once, before anything here has moved; OnEnable and DieEnemy put the
// nodes back to them.
void PopupShowSkin::OnCreate() {
    Time::SetScale(1);
    startRedPos = redPos->LocalPosition();
    startBluePos = BluePos->LocalPosition();
    startRedHeadPos = redHead->LocalPosition();
    startBlueHeadPos = blueHead->LocalPosition();
}

PopupShowSkin::Side PopupShowSkin::RedSide() const {
    return {playerFire, redEnemy, redPos, redHead, blodRed, startRedPos, startRedHeadPos, 1};
}

PopupShowSkin::Side PopupShowSkin::BlueSide() const {
    return {playerIce, blueEnemy, BluePos, blueHead, blodBlue, startBluePos, startBlueHeadPos, -1};
}

void PopupShowSkin::OnEnable() {
    Time::SetScale(1);
    API::Instance()->HideBanner();
    // What an earlier opening left running is stopped before the nodes are put back, since a live
    // tween would move them off again. The pair is drawn before the routines start, because they
    // read skinShow and weponShow.
    CancelDelayedCalls();
    StopRoutines();
    for (const Ref<Node>& hidden : {getBtn, backBtn, blodBlue, blodRed, redHead, blueHead})
        hidden->SetActive(false);
    for (const Side& side : {RedSide(), BlueSide()}) {
        Tween::StopAll(side.head);
        Tween::StopAll(side.pos);
        side.pos->SetLocalPosition(side.startPos);
    }
    SetData();
    Start(SetSkin());
    Start(AnimStart());
    Start(SetAnimationNhayCong());
    Start(StartAttackIe());
    if (GameTool::AudioManager::sfxVolume > 0) audioSource->Play();
}

void PopupShowSkin::SetData() {
    // With no locked skin left the draw gives nothing and the present skinShow stays; the weapon
    // draw has a fallback of its own.
    skinShow = TryLook::DrawLockedSkin().value_or(skinShow);
    weponShow = TryLook::DrawLockedWeapon();
}

Routine PopupShowSkin::SetSkin() {
    const HeroPair heroes{playerFire, playerIce};
    co_await UntilBothExist(heroes);
    heroes.Dress(skinShow, weponShow);
}

Routine PopupShowSkin::AnimStart() {
    const HeroPair heroes{playerFire, playerIce};
    co_await UntilBothExist(heroes);
    heroes.Loop(LoadNameAnim(CharacterState::animFake));
    redEnemy->Loop(EnemyState::Scary[0]);
    blueEnemy->Loop(EnemyState::Scary[1]);
}

// The cheer plays once and hands over to the idle loop. It waits in real time and the runs in game
// time, so the two keep in step only at time scale 1, which OnEnable sets.
Routine PopupShowSkin::SetAnimationNhayCong() {
    const HeroPair heroes{playerFire, playerIce};
    co_await UntilBothExist(heroes);
    co_await RealSeconds(kCheerSeconds);
    for (const Ref<Skeleton>& hero : {playerFire, playerIce}) {
        hero->Play(LoadNameAnim(CharacterState::Wins2),
                   {.onComplete = {this, [this, hero] { hero->Loop(LoadNameAnim(CharacterState::Idle)); }}});
    }
}

Routine PopupShowSkin::StartAttackIe() {
    co_await GameSeconds(kFirstRunSeconds);
    // Int leaves out its upper bound, so the draw is 0 or 1: on 0 the red side runs first, on 1
    // the blue side.
    const bool isFireFirst = Random().Int(0, 2) == 0;
    StartAttack(isFireFirst ? RedSide() : BlueSide());
    co_await GameSeconds(kSecondRunSeconds);
    StartAttack(isFireFirst ? BlueSide() : RedSide());
}

PopupShowSkin::Dash PopupShowSkin::DashOf(int weapon) const {
    const auto own = dashes.find(weapon);
    return own == dashes.end() ? otherDash : own->second;
}

void PopupShowSkin::StartAttack(const Side& side) {
    side.hero->Play(LoadNameAnim(Weapon(weponShow).Run(skinShow)), {.loop = true});
    const Dash dash = DashOf(weponShow);
    // An enemy at x 400 and a distance of 150 give the red side a goal of 400 - 150 = 250; a blue
    // enemy at -400 gives -400 + 150 = -250. Both are local positions, so the carrier and the
    // enemy need parents that share a frame.
    const Vec2 goal = side.enemy->node->LocalPosition() - Vec2{side.away * dash.distance, 0};
    // The side is captured by copy, because the caller's is a temporary that is gone before the
    // run ends.
    Tween::LocalMove(side.pos, goal, dash.duration).Eased(Ease::Linear).OnComplete({this, [this, side] {
                                                                                        Tween::StopAll(
                                                                                            side.pos);
                                                                                        Attack(side);
                                                                                    }});
}

// Both heroes pass here, so each button is shown twice, and the second time changes nothing. With
// dashes of 0.7 seconds the first strike falls 2.7 seconds after the opening, its kill at 2.85,
// the get button at 4.2 and the close button at 5.7.
void PopupShowSkin::Attack(const Side& side) {
    audioSource->Stop();
    const bool isRed = side.enemy == redEnemy;
    Delay(kKillSeconds, [this, isRed] { isRed ? DieRedEnemy() : DieBlueEnemy(); });
    const Ref<Skeleton> hero = side.hero;
    StrikeWith(hero, weponShow, AttackVoice::Field,
               {.onComplete = {this, [this, hero] { DanceAnimation(hero); }}});
    Delay(kGetButtonSeconds, [this] { ShowBtnGet(); });
    Delay(kCloseButtonSeconds, [this] { ShowBtnClose(); });
}

// Dance, idle, the wait of SetAnimIE and dance again: the two methods call each other without end,
// and StopRoutines in OnEnable drops a wait left from an earlier opening.
void PopupShowSkin::DanceAnimation(Ref<Skeleton> hero) {
    hero->Play(LoadNameAnim(Utils::GetRandom(CharacterState::Dances)),
               {.onComplete = {this, [this, hero] {
                                   hero->Loop(LoadNameAnim(CharacterState::Idle));
                                   Start(SetAnimIE(hero));
                               }}});
}

Routine PopupShowSkin::SetAnimIE(Ref<Skeleton> hero) {
    co_await GameSeconds(static_cast<float>(Random().Int(kFewestIdleSeconds, kMostIdleSeconds)));
    DanceAnimation(hero);
}

void PopupShowSkin::DieEnemy(const Side& side) {
    side.blood->SetActive(true);
    const Ref<Node> head = side.head;
    // An earlier flight may have left the head far off and turned, so it is set back before it is
    // shown.
    head->SetLocalPosition(side.startHeadPos);
    head->SetLocalRotation(0);
    head->SetActive(true);
    const float drift = Random().Range(500, 1000);
    // A turn takes half a second and the flight four, so the head turns eight times. The spin has
    // no end of its own, so the flight's completion must stop it.
    Tween::Spin(head, -side.away * 360, kSpinSeconds).Eased(Ease::Linear).Looped(Tween::kForever);
    const Vec2 away = side.startHeadPos + Vec2{side.away * drift, kFlightHeight};
    Tween::LocalMove(head, away, kFlightSeconds).Eased(Ease::Linear).OnComplete({this, [head] {
                                                                                     Tween::StopAll(head);
                                                                                     head->SetActive(false);
                                                                                 }});
    side.enemy->PlayOnce(GameConfig::ModeBlood ? "die_blood_green" : "die_blood");
}

std::string PopupShowSkin::LoadNameAnim(std::string_view name) const {
    return Catalogue::InFolderOf(weponShow, name);
}

void PopupShowSkin::GetSkin() {
    if (std::exchange(isWatched, true)) return;
    // Copies, because opening the page again draws a new pair, and the reward must be the pair
    // that was shown when the button was pressed.
    const int skin = skinShow;
    const int weapon = weponShow;
    OfferReward(RewardID::TrySkinPopup, {this, [this, skin, weapon] {
                                             HomeSkinUI::cantResetTrySkin = true;
                                             TryLook::Wear(skin, weapon);
                                             Catalogue::Announce(this);
                                             getAdSkin = true;
                                             Delay(kCloseAfterAdSeconds, [this] { ClosePopup(); });
                                         }});
}

// After a rewarded ad the page closes at once; otherwise a full-screen ad comes first, and the
// page closes whatever its result. The menu's SetElements comes last, when this page is already
// hidden.
void PopupShowSkin::ClosePopup() {
    const auto close = [this] {
        node->SetActive(false);
        MainMenuManager::Instance()->SetElements();
    };
    if (getAdSkin) return close();
    API::Instance()->ShowFull({this, [close](bool) { close(); }});
}

}  // namespace ember
