/*
 * Takes one card from dealt to claimed, and redraws its buttons from the saved keys. UpdateItem
 * gives the card its skin and its place in the remote list, on which Target and so the progress
 * depend. A tap opens the cover, ad rewards raise the saved count, and GetSkinClick grants the
 * skin; once all four are owned, the manager is asked to deal again. Reset empties the keys, and
 * the next UpdateItem fills them. PetTutorial stands apart and shares no state with the card.
 */
#include "home/cards/personal_item.h"

#include "engine/animation/tween.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/figures/mix_skin.h"
#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"
#include "home/cards/card_keys.h"
#include "home/cards/personal_shop_mgr.h"
#include "home/catalogue/catalogue.h"
#include "home/shown.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace CardKeys;

/// The cover slides this far, in so many steps, to open.
constexpr int kCoverSteps = 20;
// 20 steps of 14.2 put the open cover 284 below its closed place. PlaceCover and UpdateItem jump
// by the same product, so a slide and a jump end at one spot.
constexpr float kCoverStep = 14.2f;
constexpr float kCoverStepSeconds = 0.01f;
constexpr float kBarWidth = 179;
constexpr float kBarHeight = 29;
constexpr float kPopDelay = 0.5f;
constexpr float kPopSeconds = 0.25f;

/// The bar's width for each ad: a share of the whole, rounded so that the last ad fills it. With 15 ads the
/// share is one less.
float BarWidthOf(int watched, int target) {
    // For 5 ads the share is 35 + 1 = 36: three ads give 108, and five give 180, which is cut to
    // 179.
    const int perAd = static_cast<int>(kBarWidth / static_cast<float>(target)) + (target == 15 ? 0 : 1);
    return std::min(kBarWidth, static_cast<float>(std::max(0, watched * perAd)));
}

}  // namespace

void PersonalItem::Describe(Schema<PersonalItem>& schema) {
    schema.Field("itemIndex", &PersonalItem::itemIndex)
        .Link("Door", &PersonalItem::Door)
        .Link("openButton", &PersonalItem::openButton)
        .Link("adsButton", &PersonalItem::adsButton)
        .Link("getButton", &PersonalItem::getButton)
        .Link("getButtonText", &PersonalItem::getButtonText)
        .Link("getButtonImage", &PersonalItem::getButtonImage)
        .Field("unlockedSprite", &PersonalItem::unlockedSprite)
        .Field("getSprite", &PersonalItem::getSprite)
        .Link("progressText", &PersonalItem::progressText)
        .Link("progressImage", &PersonalItem::progressImage)
        .Link("progressGroup", &PersonalItem::progressGroup)
        .Link("playerFire", &PersonalItem::playerFire)
        .Link("playerIce", &PersonalItem::playerIce)
        .Operation("RotateCardFunc", &PersonalItem::RotateCardFunc)
        .Operation("AdsButtonClick", &PersonalItem::AdsButtonClick)
        .Operation("GetSkinClick", &PersonalItem::GetSkinClick);
}

// The manager lays out the cards while their page is still hidden, before any of their hooks has run.
void PersonalItem::OnLoad() { coverClosedAt = Door->LocalPosition(); }

void PersonalItem::OnEnable() {
    // Comes first, because it sets `facedUp` from the saved state, and SetProgressData reads that
    // to choose between the buttons.
    PlaceCover();
    SetProgressData(false);
    SetSkin();
    PopIn(adsButton);
    PopIn(getButton);
    ListenWhileEnabled(this, EventID::UpdateData, [this] { SetProgressData(false); });
}

void PersonalItem::PopIn(const Ref<Node>& button) {
    // A pop left from an earlier showing is stopped, so that two tweens do not pull at one scale.
    Tween::StopAll(button);
    button->SetLocalScale(0);
    Tween::Scale(button, 1, kPopSeconds).Delayed(kPopDelay).Eased(Ease::Linear);
}

// `skinPercent` is read at the index found in `skinIndex`, so the two remote lists must match
// entry by entry.
int PersonalItem::Target() const { return API::Instance()->skinShopRemote.skinPercent.at(indexList); }

bool PersonalItem::IsClaimable() const {
    return !GameConfig::IsUnlockedSkin(skinIndex) && Get(kValue, itemIndex) >= Target();
}

void PersonalItem::UpdateItem(int skin, bool forceDisableButton) {
    SetShown(adsButton, false);
    if (const int saved = SkinOf(itemIndex); saved != 0) {
        skinIndex = saved;
        if (Get(kOpened, itemIndex) == 1) {
            Door->SetLocalPosition(coverClosedAt - Vec2{0, kCoverStep * kCoverSteps});
            SetShown(adsButton, true);
            facedUp = false;
        }
    } else {
        skinIndex = skin;
        Set(kSkin, itemIndex, skin);
        facedUp = true;
    }
    const std::vector<int>& listed = API::Instance()->skinShopRemote.skinIndex;
    // The search runs from the back, so the last of equal entries counts: for skin 5 in {5, 8, 5}
    // the distance to the end is 3 and the index 2. A skin that is not listed leaves `indexList`
    // as it was.
    if (const auto last = std::ranges::find(listed.rbegin(), listed.rend(), skinIndex); last != listed.rend())
        indexList = static_cast<int>(std::distance(last, listed.rend()) - 1);
    SetProgressData(forceDisableButton);
}

void PersonalItem::SetProgressData(bool forceDisableButton) {
    SetShown(openButton, Get(kOpened, itemIndex) == 0);
    if (Get(kOpened, itemIndex) != 0) {
        if (GameConfig::IsUnlockedSkin(skinIndex)) {
            SetShown(getButton, true);
            getButtonText->SetText(CustomLocalization::Get("UNLOCKED"));
            getButtonImage->image = unlockedSprite;
            SetShown(progressGroup, false);
            SetShown(adsButton, false);
        } else {
            getButtonText->SetText(CustomLocalization::Get("GET SKIN"));
            SetShown(getButton, false);
            SetShown(progressGroup, true);
            const int watched = Get(kValue, itemIndex);
            const int target = Target();
            progressText->SetText(fmt::format("{}/{}", watched, target));
            progressImage->SetSize({BarWidthOf(watched, target), kBarHeight});
            getButtonImage->image = getSprite;
            if (watched >= target) {
                SetShown(adsButton, false);
                SetShown(getButton, true);
            } else if (!facedUp) {
                SetShown(adsButton, true);
                SetShown(getButton, false);
            }
        }
        // Returning here keeps the buttons chosen above. A closed card, or an open one with the
        // force flag, goes on and loses both.
        if (!forceDisableButton) return;
    } else {
        // A card still closed says nothing of the one before it.
        SetShown(progressGroup, false);
    }
    SetShown(adsButton, false);
    SetShown(getButton, false);
}

void PersonalItem::PlaceCover() {
    const bool isOpen = Get(kOpened, itemIndex) == 1;
    // Measured from the closed place and not from where the cover is now, so a slide broken off
    // half way leaves no offset behind.
    Door->SetLocalPosition(coverClosedAt - Vec2{0, isOpen ? kCoverStep * kCoverSteps : 0});
    facedUp = !isOpen;
}

void PersonalItem::SetSkin() {
    MixSkinManager::SetSkinSkeletonUI(playerFire, skinIndex, true, MixSkinManager::kNoWeapon);
    MixSkinManager::SetSkinSkeletonUI(playerIce, skinIndex, false, MixSkinManager::kNoWeapon);
    playerFire->Loop("Basic/idle");
    playerIce->Loop("Basic/idle");
}

bool PersonalItem::CheckAllSkin() {
    for (int card = 0; card < kCards; ++card) {
        if (!GameConfig::IsUnlockedSkin(SkinOf(card))) return false;
    }
    return true;
}

// Saved as soon as it is tapped, so that a cover cut short by leaving the page is open when the page comes
// back, and not stuck half way.
void PersonalItem::RotateCardFunc() {
    // `facedUp` turns false on the first tap, so further taps cannot start a second slide.
    if (!facedUp) return;
    PlaySound("OpenCard");
    if (!HasTutCard) {
        HasTutCard = true;
        PersonalShopMgr::Instance()->CheckTut();
    }
    facedUp = false;
    Set(kOpened, itemIndex, 1);
    SetShown(openButton, false);
    // A closing slide begun by Reset may still be running, and two slides would both add their
    // steps to one position.
    Stop("SlideCover");
    Start("SlideCover", SlideCover(-kCoverStep));
}

Routine PersonalItem::SlideCover(float step) {
    for (int moved = 0; moved < kCoverSteps; ++moved) {
        Door->SetLocalPosition(Door->LocalPosition() + Vec2{0, step});
        co_await GameSeconds(kCoverStepSeconds);
    }
    SetProgressData(false);
}

void PersonalItem::AdsButtonClick() {
    // The ad is counted in the callback that goes with the offer, not on the tap.
    OfferReward(RewardID::AddAdsCount, {this, [this] {
                                            PostEvent(this, EventID::UpdateData);
                                            Set(kValue, itemIndex, Get(kValue, itemIndex) + 1);
                                            SetProgressData(false);
                                        }});
}

void PersonalItem::GetSkinClick() {
    if (GameConfig::IsUnlockedSkin(skinIndex)) return;
    API::rewardCount -= Target();
    // Granted before the events and before CheckAllSkin, since the redraw and that check both ask
    // whether the skin is owned.
    Catalogue::GrantSkin(skinIndex);
    AnalyticsService::SkinTracking(SkinType::GetProgress, skinIndex);
    Catalogue::Announce(this);
    PostEvent(this, EventID::UpdateData);
    if (CheckAllSkin()) PersonalShopMgr::Instance()->Refresh();
}

void PersonalItem::Reset() {
    // An empty kSkin on the first card is what makes SetData see no hand and deal a new one.
    for (const std::string_view key : {kValue, kSkin, kOpened}) Set(key, itemIndex, 0);
    SetShown(adsButton, false);
    SetShown(getButton, false);
    // `facedUp` still tells where the cover was, and is not changed here; the UpdateItem that
    // deals the new skin sets it to true.
    if (!facedUp) {
        Stop("SlideCover");
        Start("SlideCover", SlideCover(kCoverStep));
    }
    SetSkin();
}

void PetTutorial::OnStart() { SetShown(step, !CardKeys::tutorialPet); }

// Asks on each frame until both heroes have a pet, then hides the step and saves that, so that it
// starts hidden from then on.
void PetTutorial::OnFrame() {
    if (CardKeys::tutorialPet || !GameConfig::HasPetF || !GameConfig::HasPetI) return;
    SetShown(step, false);
    CardKeys::tutorialPet = true;
}

}  // namespace ember
