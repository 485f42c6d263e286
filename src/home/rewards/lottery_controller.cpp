/*
 * Runs a showing of the lottery boxes: LotterySlotController animates one box and pays out what it
 * holds, and LotteryController decides what that is. A tap goes from the box up to the controller,
 * which answers with OpenBox and the chosen reward, at once for a free opening and after the
 * offer's callback for an ad. Two counters steer the best prize: currentOpenRewardTurn starts
 * again with each showing, while CountRewardLottery lives in GameConfig and carries on. The best
 * prize is chosen in OnEnable, before the boxes are set up, because SetOpenBoxReward relies on
 * that choice.
 */
#include "home/rewards/lottery_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/mix_skin.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/main_menu_manager.h"
#include "home/rewards/reward_figures.h"
#include "home/rewards/reward_widgets.h"
#include "home/shown.h"
#include "services/ads/rewarded_offer.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

constexpr float kSetUpDelay = 1;
constexpr float kSecondsBetweenAppearances = 0.1f;
constexpr float kButtonsDelay = 0.65f;
constexpr float kCloseDelay = 4.25f;
/// The row of the table whose kind the best prize comes as.
constexpr size_t kBestPrizeRow = 3;
/// Ad openings after which the counter stops.
constexpr int kLastCountedOpening = CountRewardAdsSkinLottery.back();

bool IsFreeOnlyOnce() { return API::Instance()->gameRemote.FreeLotteryFirstTime; }

// Binds the reward to its value now, while the change to the profile waits until Pay is called. A
// type other than coins, hearts and magnet is granted as a skin, with the value as its id.
PendingGrant GrantOf(TypeItemLottery type, int value) {
    switch (type) {
        case TypeItemLottery::COIN: return PendingGrant([value] { Gold += static_cast<float>(value); });
        case TypeItemLottery::HEART: return PendingGrant([value] { Heart += static_cast<float>(value); });
        case TypeItemLottery::MAGNET:
            return PendingGrant([value] { MagnetTime += static_cast<float>(value); });
        default: return PendingGrant([value] { Catalogue::GrantSkin(value); });
    }
}

/// A reward's display comes out of the box.
void Reveal(const Ref<Node>& display, Vec2 at) {
    // The position is set on each showing and the node is active before its tweens restart, so the
    // display begins its entrance from the same place every time.
    if (!display) return;
    display->SetLocalPosition(at);
    display->SetActive(true);
    TweenPlayer::RestartAll(display);
}

}  // namespace

void LotterySlotController::Describe(Schema<LotterySlotController>& schema) {
    schema.Link("boxSkeleton", &LotterySlotController::boxSkeleton)
        .Link("btnAnimator", &LotterySlotController::btnAnimator)
        .Link("openNormalButton", &LotterySlotController::openNormalButton)
        .Link("openWithAdsButton", &LotterySlotController::openWithAdsButton)
        .Link("playerFire", &LotterySlotController::playerFire)
        .Link("playerIce", &LotterySlotController::playerIce)
        .Link("rewardCoin", &LotterySlotController::rewardCoin)
        .Link("rewardCoinValueText", &LotterySlotController::rewardCoinValueText)
        .Link("rewardHeart", &LotterySlotController::rewardHeart)
        .Link("rewardHeartValueText", &LotterySlotController::rewardHeartValueText)
        .Link("rewardMagnet", &LotterySlotController::rewardMagnet)
        .Link("rewardMagnetValueText", &LotterySlotController::rewardMagnetValueText)
        .Link("rewardSkin", &LotterySlotController::rewardSkin)
        .Link("textQuestionMark", &LotterySlotController::textQuestionMark)
        .Operation("TapFree", &LotterySlotController::TapFree)
        .Operation("TapAds", &LotterySlotController::TapAds);
}

// The box does not open itself: the controller has to count the opening and choose the reward.
// Without a controller above it the tap does nothing.
void LotterySlotController::TapFree() {
    if (const Ref<LotteryController> lottery = node->GetAbove<LotteryController>())
        lottery->OpenBoxNormalClick(*this);
}

void LotterySlotController::TapAds() {
    if (const Ref<LotteryController> lottery = node->GetAbove<LotteryController>())
        lottery->OpenBoxClick(*this);
}

void LotterySlotController::EnableAnimation() { TweenPlayer::RestartAll(node); }

void LotterySlotController::CloseBox() {
    // Stopped first, so that an opening still under way cannot bring out its reward in a box that
    // has just been closed.
    StopRoutines();
    SetBoxAnimation("close", true, 1);
    // The box does not keep track of which display it used last, so all four are hidden.
    for (const Ref<Node>& display : {rewardCoin, rewardHeart, rewardMagnet, rewardSkin})
        SetShown(display, false);
    SetShown(textQuestionMark, true);
    ShowButtons(true);
    isOpen = false;
}

void LotterySlotController::OpenBox(TypeItemLottery type, int value) {
    // Set before the animation starts. Both click handlers of the controller test it, so a second
    // tap during the animation finds the box taken.
    isOpen = true;
    ShowButtons(false);
    SetBoxAnimation("open", false, 1);
    typeItemLottery = type;
    // The grant is made here and handed to the routine by value, so it belongs to the opening
    // until it is paid.
    Start(Open(type, value, GrantOf(type, value)));
}

Routine LotterySlotController::Open(TypeItemLottery type, int value, PendingGrant reward) {
    PlaySound("OpenBox");
    // The reward waits for the lid. Without a skeleton the duration is 0, and it follows with no
    // wait for an animation.
    co_await RealSeconds(GetTimeDurationBoxAnimation("open"));
    SetShown(textQuestionMark, false);
    // Paid before the display, the announcement and the events below, so that whoever reacts to
    // them finds the new balance or skin.
    reward.Pay();
    switch (type) {
        case TypeItemLottery::COIN:
            SetText(rewardCoinValueText, fmt::format("+{}", value));
            Reveal(rewardCoin, {0, -20});
            break;
        case TypeItemLottery::HEART:
            SetText(rewardHeartValueText, fmt::format("+{}", value));
            Reveal(rewardHeart, {0, -20});
            break;
        case TypeItemLottery::MAGNET:
            SetText(rewardMagnetValueText, fmt::format("{}s", value));
            Reveal(rewardMagnet, {0, -20});
            break;
        case TypeItemLottery::SKIN:
            Start(DressPair(playerFire, playerIce, {value, MixSkinManager::kNoWeapon, SelectedWeapon}));
            Reveal(rewardSkin, {0, -80});
            Catalogue::Announce(this);
            break;
    }
    // Both events are posted whatever the type, so listeners may be called without a change in
    // their own figure.
    PostEvent(this, EventID::UpdateCoin);
    PostEvent(this, EventID::UpdateMagnetTime);
}

void LotterySlotController::CheckWithAnotherBoxOpen(int turn) {
    if (turn == 1 && !isOpen) ShowAds();
}

void LotterySlotController::SetBoxAnimation(const std::string& name, bool loop, float time) {
    // Asking for the animation that is already set does nothing, so closing a closed box does not
    // restart its loop. Without a skeleton the name is not stored either.
    if (name == currentBoxAnimState || !boxSkeleton) return;
    currentBoxAnimState = name;
    // Despite its name, time is the playback speed; both callers pass 1.
    boxSkeleton->speed = time;
    boxSkeleton->Play(name, {.loop = loop});
}

float LotterySlotController::GetTimeDurationBoxAnimation(const std::string& name) const {
    return boxSkeleton ? boxSkeleton->Duration(name) : 0;
}

void LotterySlotController::SetTrigger(std::string_view trigger) {
    if (btnAnimator) btnAnimator->Trigger(trigger);
}

void LotterySlotController::ShowButtons(bool shown) {
    SetShown(openNormalButton, shown);
    SetShown(openWithAdsButton, shown);
}

void LotterySlotController::OnDisable() {
    StopRoutines();
    for (const Ref<Node>& button : {openNormalButton, openWithAdsButton}) {
        // ShowButtons switches the nodes on and off but never touches their scale, so after this a
        // button can be active and still not visible until something scales it up again.
        if (button) button->SetLocalScale(0);
    }
}

void LotteryController::Describe(Schema<LotteryController>& schema) {
    schema.Link("bestPrizeFrameMaskCharacter", &LotteryController::bestPrizeFrameMaskCharacter)
        .Link("bestPrizeFrameQuestionMark", &LotteryController::bestPrizeFrameQuestionMark)
        .Link("closeButton", &LotteryController::closeButton)
        .Field("listItemLotteryConfigs", &LotteryController::listItemLotteryConfigs)
        .Link("listLottery", &LotteryController::listLottery)
        .Link("playerFire", &LotteryController::playerFire)
        .Link("playerIce", &LotteryController::playerIce)
        .Operation("CloseButtonClick", &LotteryController::CloseButtonClick);
}

void LotteryController::OnEnable() {
    // SetOpenBoxReward reads row 3 without a check of its own, so the table needs at least four
    // rows.
    if (listItemLotteryConfigs.size() <= kBestPrizeRow) throw Fault("the lottery's table needs its skin row");
    ChooseBestPrize();
    // The boxes are set up one second later, which leaves the best prize on display first.
    Delay(kSetUpDelay, [this] { SetUpBoxes(); });
}

// Narrows the best prizes down to skins not yet owned and picks one at random for the whole
// showing. The list that remains also tells SetOpenBoxReward whether a best prize can still be
// given.
void LotteryController::ChooseBestPrize() {
    listIdSkinBestPrizeAvailable.clear();
    for (const int skin : listIdSkinBestPrize) {
        if (!IsUnlockedSkin(skin)) listIdSkinBestPrizeAvailable.push_back(skin);
    }
    const bool isLeft = !listIdSkinBestPrizeAvailable.empty();
    SetShown(bestPrizeFrameQuestionMark, !isLeft);
    SetShown(bestPrizeFrameMaskCharacter, isLeft);
    // The id from an earlier showing stays in place here, but it is not used while the list is
    // empty.
    if (!isLeft) return;
    idSkinBestPrize = Utils::GetRandom(listIdSkinBestPrizeAvailable);
    Start(DressPair(playerFire, playerIce, {idSkinBestPrize, MixSkinManager::kNoWeapon, SelectedWeapon}));
}

void LotteryController::SetUpBoxes() {
    SetShown(closeButton, false);
    // Ends what an earlier showing left running, such as a pending close button that would appear
    // too soon. It must come before the three routines started below.
    StopRoutines();
    // Openings are counted within one showing; the saved counter is not touched.
    currentOpenRewardTurn = 0;
    for (const Ref<LotterySlotController>& box : listLottery) {
        box->EnableAnimation();
        box->CloseBox();
    }
    Start(PlayAppearSounds());
    Start(ShowBoxButtons());
    // Where only the ad buttons are offered, this is the way out.
    Start("ShowCloseButton", ShowCloseButton());
}

Routine LotteryController::PlayAppearSounds() {
    // One sound per box at 0.1 s intervals: three boxes would sound at 0, 0.1 and 0.2 s.
    for (size_t box = 0; box < listLottery.size(); ++box) {
        PlaySound("BoxAppear");
        co_await RealSeconds(kSecondsBetweenAppearances);
    }
}

Routine LotteryController::ShowBoxButtons() {
    co_await RealSeconds(kButtonsDelay);
    // Under the remote setting the free opening exists once. FirstOpenFreeLottery turns true with
    // that opening, and from the next showing on the boxes offer ads alone.
    const bool onlyAds = IsFreeOnlyOnce() && FirstOpenFreeLottery;
    for (const Ref<LotterySlotController>& box : listLottery) {
        if (onlyAds) box->ShowOnlyAds();
        else box->ShowNomal();
    }
}

Routine LotteryController::ShowCloseButton() {
    co_await RealSeconds(kCloseDelay);
    SetShown(closeButton, true);
}

void LotteryController::OpenBoxNormalClick(LotterySlotController& box) {
    if (box.isOpen) return;
    // Written only while the setting is on, so free openings made without it do not use up the
    // single one.
    if (IsFreeOnlyOnce() && !FirstOpenFreeLottery) FirstOpenFreeLottery = true;
    SetOpenBoxReward(box, false);
    // The wait starts over, so the close button comes 4.25 s after this opening and not after the
    // setup. If it is already visible, it stays.
    Stop("ShowCloseButton");
    Start("ShowCloseButton", ShowCloseButton());
    // One box a showing is free.
    for (const Ref<LotterySlotController>& other : listLottery) {
        // The box just opened is marked open by now and is passed over; the rest go on with an ad.
        if (!other->isOpen) other->ShowAds();
    }
}

void LotteryController::OpenBoxClick(LotterySlotController& box) {
    if (box.isOpen) return;
    // The callback keeps a Ref instead of the reference, since the box may be gone by the time the
    // ad ends.
    const Ref<LotterySlotController> opened(&box);
    OfferReward(RewardID::OpenBoxLottery, {this, [this, opened] {
                                               // Tested again, because the box may have been opened
                                               // between the tap and the callback.
                                               if (opened && !opened->isOpen) SetOpenBoxReward(*opened, true);
                                           }});
}

void LotteryController::SetOpenBoxReward(LotterySlotController& box, bool isAd) {
    // Free and ad openings both count as turns, though only an ad can bring the best prize.
    ++currentOpenRewardTurn;
    const int counted = CountRewardLottery;
    const bool passes =
        isAd && (currentOpenRewardTurn == maxOpenRewardTurn ||
                 std::ranges::find(CountRewardAdsSkinLottery, counted) != CountRewardAdsSkinLottery.end());
    // The turns start over even if no best prize is left and the reward is drawn from the table
    // instead.
    if (passes) currentOpenRewardTurn = 0;
    if (passes && !listIdSkinBestPrizeAvailable.empty()) {
        box.OpenBox(listItemLotteryConfigs[kBestPrizeRow].typeItemLottery, idSkinBestPrize);
        // The prize is given once a showing. With the list empty, a later pass falls through to
        // the draw, and the list is filled again in OnEnable.
        listIdSkinBestPrizeAvailable.clear();
    } else {
        // Drawn in two steps: first a row by its rate, then one of that row's values at random.
        const ItemLotteryConfig& row = DrawByRate(listItemLotteryConfigs);
        box.OpenBox(row.typeItemLottery, Utils::GetRandom(row.valueReward));
    }
    // Free openings leave this counter alone. It comes to rest one above the last listed entry: if
    // that were 8, the count would stop at 9 and no longer match it.
    if (isAd && counted <= kLastCountedOpening) CountRewardLottery = counted + 1;
}

void LotteryController::CloseButtonClick() {
    // The home screen is told to set its data while the popup is still active; the popup goes off
    // last.
    MainMenuManager::Instance()->SetHomeData();
    node->SetActive(false);
}

}  // namespace ember
