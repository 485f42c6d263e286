/*
 * Turns a draw by chance into a spin of the wheel and a paid prize. StartSpin leads to Spin, at
 * once or as an ad's reward, and Spin draws the winning sector before anything moves; OnFrame then
 * turns Circle to the chosen angle and schedules ShowResult. The claim handlers call Pay, which
 * reads the same index, and then AfterSpin, which settles the free-spin clock. Faces, result panel
 * and payout share ItemOf, so they agree on whether a sector gives an item or coins.
 */
#include "home/rewards/spin_manager.h"

#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/control.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/localization/custom_localization.h"
#include "frame/pages/toast.h"
#include "home/catalogue/catalogue.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "home/home_skin_ui.h"
#include "home/rewards/reward_day.h"
#include "home/rewards/reward_figures.h"
#include "home/rewards/reward_widgets.h"
#include "home/shown.h"
#include "services/ads/rewarded_offer.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

constexpr float kHourSeconds = 3600;
constexpr int kDegreesPerTurn = 360;
/// Keeps the pointer off the edges of a sector.
constexpr int kEdgeDegrees = 2;
// Seconds between the wheel coming to rest and the result panel.
constexpr float kResultDelay = 0.5f;
// Seconds for which the panel shows the offer to double before the button to decline it appears.
constexpr float kDeclineDelay = 3;
constexpr int kSkinOfWheelSector = 15;
constexpr int kSkinOfCrownSector = 17;
/// The looks that the two heroes beside the wheel may wear.
constexpr std::array kShowSkins{5, 12};

void SetTappable(const Ref<Node>& node, bool on) {
    if (!node) return;
    if (const Ref<Button> button = node->Get<Button>()) button->SetInteractable(on);
}

/// Eases in and out without overshooting.
float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

}  // namespace

void ItemSpin::Describe(Schema<ItemSpin>& schema) {
    schema.Link("iconItem", &ItemSpin::iconItem)
        .Link("weapon", &ItemSpin::weapon)
        .Link("amount", &ItemSpin::amount)
        .Link("VFX", &ItemSpin::VFX);
}

// A face has two sprites, and the one picture goes to whichever suits it while the other is
// hidden. Both are set on each call, so a face can change from weapon to coins and back.
void ItemSpin::SetData(const Picture& _img, const std::string& _amount, bool showWeapon, bool showVFX) {
    SetShown(VFX, showVFX);
    const Ref<Sprite>& shown = showWeapon ? weapon : iconItem;
    const Ref<Sprite>& hidden = showWeapon ? iconItem : weapon;
    if (shown) {
        shown->image = _img;
        shown->node->SetActive(true);
    }
    if (hidden) hidden->node->SetActive(false);
    SetText(amount, _amount);
}

void SpinManager::Describe(Schema<SpinManager>& schema) {
    schema.Link("btnSpin", &SpinManager::btnSpin)
        .Link("btnSpinAds", &SpinManager::btnSpinAds)
        .Link("closeButton", &SpinManager::closeButton)
        .Link("heartButton", &SpinManager::heartButton)
        .Link("coinButton", &SpinManager::coinButton)
        .Link("Circle", &SpinManager::Circle)
        .Link("timeObject", &SpinManager::timeObject)
        .Link("coinXRewardObj", &SpinManager::coinXRewardObj)
        .Link("heartXRewardObj", &SpinManager::heartXRewardObj)
        .Field("imgIcons", &SpinManager::imgIcons)
        .Link("imgReward", &SpinManager::imgReward)
        .Link("listItemSpin", &SpinManager::listItemSpin)
        .Link("playerFire", &SpinManager::playerFire)
        .Link("playerIce", &SpinManager::playerIce)
        .Link("RewardPanel", &SpinManager::RewardPanel)
        .Link("x2Btn", &SpinManager::x2Btn)
        .Link("nothanksBtn", &SpinManager::nothanksBtn)
        .Link("getSkinBtn", &SpinManager::getSkinBtn)
        .Link("getSkinText", &SpinManager::getSkinText)
        .Link("timePackOfferText", &SpinManager::timePackOfferText)
        .Link("txtReward", &SpinManager::txtReward)
        .Link("valueCoinXRewardText", &SpinManager::valueCoinXRewardText)
        .Link("valueHeartXRewardText", &SpinManager::valueHeartXRewardText)
        .Field("weapons", &SpinManager::weapons)
        .Operation("StartSpin", &SpinManager::StartSpin)
        .Operation("ClickBtnGetReward", &SpinManager::ClickBtnGetReward)
        .Operation("ClickBtnX2Reward", &SpinManager::ClickBtnX2Reward)
        .Operation("ClosePopup", &SpinManager::ClosePopup);
}

void SpinManager::OnEnable() {
    // With free spins switched off remotely, no countdown starts here and the spin buttons stay as
    // they were.
    if (API::Instance()->gameRemote.UseFreeSpin) CheckFreeSpin();
    API::Instance()->HideBanner();
    FillFaces();
    // Picks up the angle that OnFrame stored at the end of the last spin, so the wheel reopens
    // where it stopped.
    startAngle = StartAngleSpin;
    if (Circle) Circle->SetLocalRotation(startAngle);
    const int skin = Utils::GetRandom(kShowSkins);
    Start(DressPair(playerFire, playerIce, {skin, SelectedWeapon, SelectedWeapon}));
}

void SpinManager::CheckFreeSpin() {
    // A time that cannot be read back, as after a change of the device's language, leaves the spin due.
    const std::optional<DateTime> spunAt = ParseDateTime(TimeSpin.Get());
    // Zero counts as due, so it stands when no earlier spin can be read. Otherwise, with a reset
    // time of 2 hours and 30 minutes gone, 7200 - 1800 leaves 5400 seconds.
    timeRemaining = 0;
    if (spunAt) {
        const float elapsed = std::chrono::duration<float>(Calendar::Now() - *spunAt).count();
        timeRemaining = TimeResetSpin * kHourSeconds - elapsed;
    }
    // The same limit of one second ends CountDown, so the buttons and the loop agree on when a
    // spin is due.
    ShowFreeSpin(timeRemaining <= 1);
    // An earlier countdown may still be running, and two loops would each take a second off
    // timeRemaining.
    Stop("CountDown");
    Start("CountDown", CountDown());
}

void SpinManager::ShowFreeSpin(bool isDue) {
    SetShown(btnSpin, isDue);
    SetShown(btnSpinAds, !isDue);
    SetShown(timeObject, !isDue);
}

// Shows the time before taking a second off, and leaves without waiting once one second or less
// remains. From 3 it shows 00:00:03, waits a second, shows 00:00:02 and then offers the free spin.
// A time already run out gets there on the first pass.
Routine SpinManager::CountDown() {
    for (;;) {
        SetText(timePackOfferText, FormatCountdown(timeRemaining));
        timeRemaining -= 1;
        if (timeRemaining <= 1) break;
        co_await GameSeconds(1);
    }
    ShowFreeSpin(true);
}

void SpinManager::FillFaces() {
    // Must come before the faces are filled, since ItemOf and PictureOf read idWeaponShow.
    idWeaponShow = WeaponToShow();
    // Kinds and amounts are copied once and kept on later openings, whereas Spin reads the
    // percentages afresh for each draw.
    if (listType.empty()) {
        listType = API::Instance()->spinConfig.listTypeSpin;
        listValue = API::Instance()->spinConfig.listValueSpin;
    }
    for (size_t face = 0; face < listItemSpin.size(); ++face) FillFace(face, false);
}

void SpinManager::FillFace(size_t face, bool highlighted) {
    // Faces beyond the configured kinds, and unlinked ones, are left untouched.
    if (face >= listType.size() || !listItemSpin[face]) return;
    const int kind = listType[face];
    std::string text = fmt::format("+{}", listValue.at(face));
    if (ItemOf(kind)) text = CustomLocalization::GetOrKey(kind == WeaponKind ? "Weapon" : "Skin");
    listItemSpin[face]->SetData(PictureOf(kind), text, kind == WeaponKind && idWeaponShow != 0, highlighted);
}

// The first weapon of the wheel's list that the player lacks. Zero means that all are owned, and
// the weapon sector then pays coins.
int SpinManager::WeaponToShow() const {
    for (const int weapon : weaponInSpin) {
        if (!IsUnlockedWeapon(weapon)) return weapon;
    }
    return 0;
}

// Skins are checked for ownership on each call, but a weapon is judged by idWeaponShow alone, so
// that field has to be refreshed after a weapon is granted.
std::optional<int> SpinManager::ItemOf(int kind) const {
    if (kind == SkinOne && !IsUnlockedSkin(kSkinOfWheelSector)) return kSkinOfWheelSector;
    if (kind == SkinTwo && !IsUnlockedSkin(kSkinOfCrownSector)) return kSkinOfCrownSector;
    if (kind == WeaponKind && idWeaponShow != 0) return idWeaponShow;
    return std::nullopt;
}

const Picture& SpinManager::PictureOf(int kind) const {
    // imgIcons is indexed by Kind. A skin or weapon sector with nothing new to give borrows the
    // coin icon, matching what Pay hands out for it.
    const bool isItem = ItemOf(kind).has_value();
    switch (kind) {
        case Coins:
        case Hearts:
        case Blank: return imgIcons.at(kind);
        case SkinOne:
        case SkinTwo: return imgIcons.at(isItem ? kind : Coins);
        case WeaponKind: return isItem ? weapons.at(idWeaponShow) : imgIcons.at(Coins);
        default: return imgIcons.at(SkinTwo);
    }
}

void SpinManager::StartSpin(bool ads) {
    // Ignores taps while the wheel turns, since a second draw would replace index and finalAngle
    // midway.
    if (isStarted) return;
    PlaySound("Click");
    if (ads) {
        OfferReward(RewardID::StartSpin, {this, &SpinManager::Spin});
        return;
    }
    SetShown(btnSpin, false);
    // Tells AfterSpin to restart the free-spin clock. A spin for an ad leaves this false and so
    // doesn't use up the free one.
    justFreeSpin = true;
    Spin();
}

void SpinManager::Spin() {
    LockButtons(true);
    currentLerpRotationTime = 0;
    index = DrawByPercent(API::Instance()->spinConfig.listPercentageSpin);
    Log::Info("Index:{}", index);
    // sectorsAngles holds the upper edge of each sector, so a sector begins where the one before
    // it ends, and the first begins at 0.
    const int lower = index == 0 ? 0 : sectorsAngles.at(index - 1);
    const int upper = sectorsAngles.at(index);
    // Sector 2 spans 90 to 135, so the stop falls between 92 and 133. A stop of 100 with 5 full
    // circles gives a finalAngle of -1900.
    const int stop = Random().Int(lower + kEdgeDegrees, upper - kEdgeDegrees);
    finalAngle = -static_cast<float>(stop + fullCircles * kDegreesPerTurn);
    PlaySound("Spin");
    isStarted = true;
}

// Covers the ways out of the popup as well as both spin buttons, so a turning wheel can't be left
// or started again.
void SpinManager::LockButtons(bool locked) {
    for (const Ref<Button>& button : {closeButton, heartButton, coinButton}) {
        if (button) button->SetInteractable(!locked);
    }
    SetTappable(btnSpin, !locked);
    SetTappable(btnSpinAds, !locked);
}

void SpinManager::OnFrame() {
    if (!isStarted) return;
    currentLerpRotationTime += Time::Delta();
    // Taken before the last frame overwrites startAngle, so that the whole turn is eased from one
    // starting point.
    const float from = startAngle;
    if (currentLerpRotationTime > kSpinSeconds) {
        currentLerpRotationTime = kSpinSeconds;
        isStarted = false;
        // Drops the full circles but keeps the sign: -1900 becomes -100, the same position, from
        // which the next spin starts.
        startAngle = std::fmod(finalAngle, static_cast<float>(kDegreesPerTurn));
        StartAngleSpin = startAngle;
        Delay(kResultDelay, [this] { ShowResult(); });
    }
    // On the last frame t is 1, which puts the wheel at finalAngle however long that frame took.
    const float t = std::clamp(currentLerpRotationTime / kSpinSeconds, 0.0f, 1.0f);
    if (Circle) Circle->SetLocalRotation(from + (finalAngle - from) * SmootherStep(t));
}

void SpinManager::ShowResult() {
    // LockButtons(false) would free the spin buttons too. They stay locked until the prize is
    // claimed, because another spin would overwrite index before Pay has read it.
    for (const Ref<Button>& button : {closeButton, heartButton, coinButton}) {
        if (button) button->SetInteractable(true);
    }
    // Either may still be showing from an earlier prize.
    SetShown(coinXRewardObj, false);
    SetShown(heartXRewardObj, false);
    const int kind = listType.at(index);
    const int amount = listValue.at(index);
    if (imgReward) imgReward->image = PictureOf(kind);
    std::string text;
    if (kind == Hearts) {
        text = fmt::format("{} lives!", amount);
        SetShown(heartXRewardObj, true);
        // Shows what the doubled claim would pay: 3 lives appear as +3 times 2, that is +6.
        SetText(valueHeartXRewardText, fmt::format("+{}", 2 * amount));
    } else if (const std::optional<int> item = ItemOf(kind)) {
        const bool isWeapon = kind == WeaponKind;
        SetText(txtReward, isWeapon ? "NEW WEAPON!!!" : "NEW SKIN!!!");
        SetText(getSkinText, isWeapon ? "GET WEAPON" : "GET SKIN");
        // The headline is already written, and going on would replace it with the text for an
        // amount.
        return ShowPanel(true);
    } else if (kind == Coins || kind == SkinOne || kind == SkinTwo || kind == WeaponKind) {
        text = fmt::format("{} coins!", amount);
        SetShown(coinXRewardObj, true);
        SetText(valueCoinXRewardText, fmt::format("+{}", 2 * amount));
    }
    SetText(txtReward, text);
    ShowPanel(false);
}

// A new skin or weapon can't be doubled, so it gets its own button. Other results get the doubling
// button at once and the declining one after a delay.
void SpinManager::ShowPanel(bool isNewItem) {
    SetShown(RewardPanel, true);
    SetShown(getSkinBtn, isNewItem);
    SetShown(x2Btn, !isNewItem);
    SetShown(nothanksBtn, false);
    if (!isNewItem) Start("DelayDecline", DelayDecline());
    PlaySound("Win");
}

Routine SpinManager::DelayDecline() {
    co_await GameSeconds(kDeclineDelay);
    SetShown(nothanksBtn, true);
}

void SpinManager::ClickBtnGetReward() {
    // Pays before AfterSpin and before the buttons are unlocked, while index still names the
    // sector that was won.
    Pay(1);
    PostEvent(this, EventID::UpdateCoin);
    AfterSpin();
    SetShown(RewardPanel, false);
    LockButtons(false);
}

void SpinManager::ClickBtnX2Reward() {
    // Payment, panel and clock all wait inside the callback, so the plain claim stays open until
    // the offer grants its reward.
    OfferReward(RewardID::X2SpinReward, {this, [this] {
                                             Pay(2);
                                             PostEvent(this, EventID::UpdateCoin);
                                             SetShown(RewardPanel, false);
                                             AfterSpin();
                                             LockButtons(false);
                                         }});
}

// Coins and hearts are multiplied: 50 coins claimed twice over pay 100. The number of coin icons
// stays fixed, while hearts fly in one icon for each life.
void SpinManager::Pay(int times) {
    const int kind = listType.at(index);
    const int amount = times * listValue.at(index);
    // Kept from before the grant. Asked again afterwards, ItemOf would find a won skin owned and
    // treat the sector as coins.
    const std::optional<int> item = ItemOf(kind);
    if (item && times == 1) {
        const bool isWeapon = kind == WeaponKind;
        if (isWeapon) Catalogue::GrantWeapon(*item);
        else Catalogue::GrantSkin(*item);
        ToastMgr::Instance()->Show(isWeapon ? "You got 1 weapon!" : "You got 1 skin!");
        Catalogue::Announce(this);
        PostEvent(this, EventID::UpdateData);
        // The weapon just granted is now owned, so the next one is chosen before the face is
        // redrawn with its highlight.
        idWeaponShow = WeaponToShow();
        FillFace(index, true);
    } else if (kind == Hearts) {
        AddItemEffectManager::Instance()->ShowItemsUI(ItemType::Heart, amount, amount);
    } else if (kind == Coins || (!item && (kind == SkinOne || kind == SkinTwo || kind == WeaponKind))) {
        AddItemEffectManager::Instance()->ShowItemsUI(ItemType::Coin, kCoinIcons, amount);
    }
}

void SpinManager::AfterSpin() {
    // Reads the flag and clears it in one step, so the next spin counts as free only if StartSpin
    // sets it again.
    if (!std::exchange(justFreeSpin, false)) {
        // The countdown may have run out while the wheel turned for an ad: the free spin is due then.
        ShowFreeSpin(API::Instance()->gameRemote.UseFreeSpin && timeRemaining <= 1);
        return;
    }
    ShowFreeSpin(false);
    // The wait runs from the claim, not from the start of the spin. This stored time is what
    // CheckFreeSpin reads when the wheel is next opened.
    TimeSpin = FormatDateTime(Calendar::Now());
    timeRemaining = TimeResetSpin * kHourSeconds;
    // The old loop must end first, as both would count down the timeRemaining just reset.
    Stop("CountDown");
    Start("CountDown", CountDown());
}

void SpinManager::ClosePopup() {
    node->SetActive(false);
    HomeSkinUI::Instance()->StartCheckNotif();
}

}  // namespace ember
