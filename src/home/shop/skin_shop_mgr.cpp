/*
 * Runs the shop page around one previewed item, held in skinIndex or weaponIndex, with
 * skinShopType telling which of them the buttons act on. Opening the page, changing tabs and
 * tapping a cell lead to CheckSkin, which stores the item, sets the buttons, dresses the heroes
 * and announces the change. A coin draw is settled in StartRandom, and Shuffle merely shows it and
 * pays it out. While randoming is set, cell taps and button updates are held back.
 */
#include "home/shop/skin_shop_mgr.h"

#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/localization/custom_localization.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/home_skin_ui.h"
#include "home/main_menu_manager.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {

// Pointers to members instead of the parts themselves, so that one constant table serves the page
// and the tab code is written once for the four groups.
struct SkinShopMgr::TabParts {
    Ref<Toggle> SkinShopMgr::*toggle;
    Ref<Node> SkinShopMgr::*scroll;
    std::vector<Ref<SkinShopItem>> SkinShopMgr::*items;
    std::vector<Ref<Node>> SkinShopMgr::*notif;
};

namespace {

using namespace GameConfig;

// The order is the numbering that SetShowTab takes: 0 is Premium, 1 Rescue, 2 Coin and 3 Sword.
constexpr std::array kTabs{SkinShopType::Premium, SkinShopType::Rescue, SkinShopType::Coin,
                           SkinShopType::Sword};
/// What a tab previews when the worn item is not of its group.
constexpr int kPremiumShown = 14;
constexpr int kRescueShown = 1;
constexpr int kCoinShown = 6;
/// Steps of a draw's shuffle, the last left out.
constexpr int kFewestSteps = 10;
constexpr int kMostSteps = 20;
// With 10 to 19 steps, a shuffle takes about 1.0 to 1.9 seconds of real time.
constexpr float kStepSeconds = 0.1f;

std::vector<int> ListOf(SkinShopType group) {
    switch (group) {
        case SkinShopType::Premium: return {skinPremiumDefaults.begin(), skinPremiumDefaults.end()};
        case SkinShopType::Rescue: return *skinRescueDefaults;
        case SkinShopType::Coin: return {skinCoinDefaults.begin(), skinCoinDefaults.end()};
        case SkinShopType::Sword: break;
    }
    // Sword breaks out of the switch to end here, which gives the function a result on every path.
    return {skinWeaponDefaults.begin(), skinWeaponDefaults.end()};
}

bool Holds(SkinShopType group, int id) {
    const std::vector<int> list = ListOf(group);
    return std::ranges::find(list, id) != list.end();
}

/// The worn item when the group holds it, and else the one that the tab shows first.
int WornOr(SkinShopType group, int worn, int shown) { return Holds(group, worn) ? worn : shown; }

bool IsOwned(SkinShopType group, int id) {
    return group == SkinShopType::Sword ? IsUnlockedWeapon(id) : IsUnlockedSkin(id);
}

/// A rescue skin whose level has come, or a weapon that was picked up while the shop offers them.
bool CanGet(SkinShopType group, int id) {
    if (group == SkinShopType::Rescue) {
        const std::optional<int> level = Catalogue::RescueLevelOf(id);
        return level && CurrentLevel >= *level;
    }
    // Premium and coin skins come out false, which leaves them the try button in ShowButtons.
    return group == SkinShopType::Sword && API::Instance()->skinShopRemote.isUseSkillShop &&
           IsCollectedWeapon(id);
}

// False when no price is left. Gold equal to the price is enough: 500 pays for a draw of 500.
bool CanAffordDraw() {
    const std::optional<int> price = Catalogue::NextDrawPrice();
    return price && Gold >= static_cast<float>(*price);
}

/// Some coin skin is locked, and a price is left for it.
bool IsDrawOffered() { return !Catalogue::LockedCoinSkins().empty() && Catalogue::NextDrawPrice(); }

void Track(SkinShopType group, SkinType type, int id) {
    if (group == SkinShopType::Sword) AnalyticsService::WeaponTracking(type, id);
    else AnalyticsService::SkinTracking(type, id);
}

void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& each : nodes) each->SetActive(shown);
}

std::string Dance() { return Utils::GetRandom(CharacterState::Dances); }

}  // namespace

void SkinShopMgr::Describe(Schema<SkinShopMgr>& schema) {
    schema.Link("selectButton", &SkinShopMgr::selectButton)
        .Link("selectButtonText", &SkinShopMgr::selectButtonText)
        .Link("tryButton", &SkinShopMgr::tryButton)
        .Link("tryButtonText", &SkinShopMgr::tryButtonText)
        .Link("getAdsButton", &SkinShopMgr::getAdsButton)
        .Link("buyRandomButton", &SkinShopMgr::buyRandomButton)
        .Link("closeSkinShopPopupButton", &SkinShopMgr::closeSkinShopPopupButton)
        .Field("selectedSprite", &SkinShopMgr::selectedSprite)
        .Field("selectSprite", &SkinShopMgr::selectSprite)
        .Field("graySprite", &SkinShopMgr::graySprite)
        .Link("togglePremiun", &SkinShopMgr::togglePremiun)
        .Link("toggleRescue", &SkinShopMgr::toggleRescue)
        .Link("toggleCoin", &SkinShopMgr::toggleCoin)
        .Link("toggleWeapon", &SkinShopMgr::toggleWeapon)
        .Link("premiumScroll", &SkinShopMgr::premiumScroll)
        .Link("rescueScroll", &SkinShopMgr::rescueScroll)
        .Link("coinScroll", &SkinShopMgr::coinScroll)
        .Link("swordScroll", &SkinShopMgr::swordScroll)
        .Link("skinPremiunItems", &SkinShopMgr::skinPremiunItems)
        .Link("skinRescueItems", &SkinShopMgr::skinRescueItems)
        .Link("skinCoinItems", &SkinShopMgr::skinCoinItems)
        .Link("skinWeaponItems", &SkinShopMgr::skinWeaponItems)
        .Link("premiumTabNotif", &SkinShopMgr::premiumTabNotif)
        .Link("rescueTabNotif", &SkinShopMgr::rescueTabNotif)
        .Link("coinTabNotif", &SkinShopMgr::coinTabNotif)
        .Link("weaponTabNotif", &SkinShopMgr::weaponTabNotif)
        .Link("playerFire", &SkinShopMgr::playerFire)
        .Link("playerIce", &SkinShopMgr::playerIce)
        .Link("boyknifeS3", &SkinShopMgr::boyknifeS3)
        .Link("girlknifeS3", &SkinShopMgr::girlknifeS3)
        .Link("skinCostText", &SkinShopMgr::skinCostText)
        .Field("weapons", &SkinShopMgr::weapons)
        .Link("coinRequest", &SkinShopMgr::coinRequest)
        .Operation("SelectPremiumTab", &SkinShopMgr::SelectPremiumTab)
        .Operation("SelectRescuseTab", &SkinShopMgr::SelectRescuseTab)
        .Operation("SelectCoinTab", &SkinShopMgr::SelectCoinTab)
        .Operation("SelectSwordTab", &SkinShopMgr::SelectSwordTab)
        .Operation("SetShowTab", &SkinShopMgr::SetShowTab)
        .Operation("SelectSkinClick", &SkinShopMgr::SelectSkinClick)
        .Operation("TryClick", &SkinShopMgr::TryClick)
        .Operation("GetAdsClick", &SkinShopMgr::GetAdsClick)
        .Operation("StartRandom", &SkinShopMgr::StartRandom)
        .Operation("Close", &SkinShopMgr::Close);
}

// The row is picked by the number of the enum value, so the rows must stand in the order of
// SkinShopType. A value past the table makes `at` throw.
const SkinShopMgr::TabParts& SkinShopMgr::PartsOf(SkinShopType tab) {
    static constexpr std::array<TabParts, 4> kParts{{
        {&SkinShopMgr::togglePremiun, &SkinShopMgr::premiumScroll, &SkinShopMgr::skinPremiunItems,
         &SkinShopMgr::premiumTabNotif},
        {&SkinShopMgr::toggleRescue, &SkinShopMgr::rescueScroll, &SkinShopMgr::skinRescueItems,
         &SkinShopMgr::rescueTabNotif},
        {&SkinShopMgr::toggleCoin, &SkinShopMgr::coinScroll, &SkinShopMgr::skinCoinItems,
         &SkinShopMgr::coinTabNotif},
        {&SkinShopMgr::toggleWeapon, &SkinShopMgr::swordScroll, &SkinShopMgr::skinWeaponItems,
         &SkinShopMgr::weaponTabNotif},
    }};
    return kParts.at(static_cast<size_t>(tab));
}

void SkinShopMgr::OnEnable() {
    API::Instance()->HideBanner();
    // A draw that the scene cut short has paid its skin; the page is free again.
    if (std::exchange(randoming, false)) Lock(false);
    // The preview starts from what is worn on each opening; an item that was only looked at last
    // time is forgotten.
    skinIndex = SelectedSkin;
    weaponIndex = SelectedWeapon;
    UpdateButtonRandom();
    ListenWhileEnabled(this, EventID::UpdateCoin, &SkinShopMgr::UpdateButtonRandom);
    ListenWhileEnabled(this, EventID::UpdateShopSkin, [this] {
        CheckNotifTab();
        UpdateCurrentButtonSkinShop();
    });
    Start("Open", Open());
}

// Opens on the tab that HomeSkinUI asked for and resets the request to -1, so that it counts once.
// A request of 2 opens the coin tab, and the next opening, finding -1, is raised to 0, the premium
// tab.
Routine SkinShopMgr::Open() {
    co_await UntilBothExist(Heroes());
    // Taken first: the preview below announces itself, and the showcase then points its dot's tab elsewhere.
    const int tab = std::max(std::exchange(HomeSkinUI::Instance()->skinShopTabIndex, -1), 0);
    Heroes().Dress(SelectedSkin, SelectedWeapon);
    CheckSkin(SelectedSkin, SkinShopType::Premium);
    SetShowTab(tab);
    CheckNotifTab();
}

void SkinShopMgr::SetShowTab(int tab) {
    if (tab < 0 || tab >= std::ssize(kTabs)) return;
    const SkinShopType group = kTabs[static_cast<size_t>(tab)];
    const Ref<Toggle>& toggle = this->*PartsOf(group).toggle;
    // A toggle that is already on has no change to report, so its tab is filled directly.
    // Otherwise, switching it on is what leads to SelectGroupTab.
    if (toggle->isOn) SelectGroupTab(group, true);
    else toggle->SetOn(true);
}

void SkinShopMgr::SelectGroupTab(SkinShopType group, bool isOn) {
    // Of a group of tabs, the one that goes off hears it first.
    if (!isOn) return (this->*PartsOf(group).scroll)->SetActive(false);
    for (const SkinShopType tab : kTabs) (this->*PartsOf(tab).scroll)->SetActive(tab == group);
    // Comes before the cells are filled, since a cell draws its frame from the preview that this
    // sets.
    SelectTab(group);
    const std::vector<int> list = ListOf(group);
    const std::vector<Ref<SkinShopItem>>& cells = this->*PartsOf(group).items;
    // Cells and ids are matched by position. With 9 cells and 7 ids the last two cells are hidden;
    // ids beyond the last cell would not be shown, so a tab needs at least as many cells as its
    // list has entries.
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        if (cell < list.size()) cells[cell]->SetData(list[cell], group);
        else cells[cell]->node->SetActive(false);
    }
}

void SkinShopMgr::SelectTab(SkinShopType tab) {
    // Set before CheckSkin, which reaches PlayStartAnimation, and that goes by the open tab.
    tabSelected = tab;
    switch (tab) {
        // If the worn skin is not a premium one, skin 14 is previewed; it is only shown, and
        // SelectedSkin stays as it is.
        case SkinShopType::Premium: return CheckSkin(WornOr(tab, SelectedSkin, kPremiumShown), tab);
        case SkinShopType::Rescue: return CheckSkin(WornOr(tab, SelectedSkin, kRescueShown), tab);
        case SkinShopType::Coin:
            ShowNextPrice();
            return CheckSkin(WornOr(tab, SelectedSkin, kCoinShown), tab);
        case SkinShopType::Sword:
            // Puts the worn skin back on show, under the worn weapon.
            CheckSkin(SelectedSkin, SkinShopType::Coin);
            // Has to be the later of the two calls: it leaves skinShopType at Sword, so the
            // buttons act on the weapon and not on the skin.
            return CheckSkin(WornOr(tab, SelectedWeapon, 0), tab);
    }
}

// The one way to change the preview outside the shuffle and the reset in OnEnable. It writes only
// the index of the given group, so a previewed weapon stays in the heroes' hands while skins are
// looked through.
void SkinShopMgr::CheckSkin(int id, SkinShopType group) {
    skinShopType = group;
    (group == SkinShopType::Sword ? weaponIndex : skinIndex) = id;
    // Needs skinShopType and the index written above, because IsPreviewWorn reads them and not the
    // arguments.
    ShowButtons(group, id);
    Heroes().Dress(skinIndex, weaponIndex);
    // Follows the dressing, which would cut a running animation short.
    PlayStartAnimation(weaponIndex);
    Catalogue::Announce(this);
}

bool SkinShopMgr::IsPreviewWorn() const {
    return skinShopType == SkinShopType::Sword ? weaponIndex == SelectedWeapon : skinIndex == SelectedSkin;
}

// Exactly one of three buttons shows: select for an owned item, the ad button for one that can be
// got, and try for the rest. The draw button is decided apart from them, so a locked coin skin can
// show both try and draw.
void SkinShopMgr::ShowButtons(SkinShopType group, int id) {
    const bool isOwned = IsOwned(group, id);
    const bool canGet = !isOwned && CanGet(group, id);
    const bool isWorn = IsPreviewWorn();
    selectButtonText->text = CustomLocalization::Get(isWorn ? "SELECTED" : "SELECT");
    const bool isCoinGroupDone = group == SkinShopType::Coin && Catalogue::LockedCoinSkins().empty();
    selectButton->Get<Sprite>()->image = isWorn || isCoinGroupDone ? selectedSprite : selectSprite;
    tryButtonText->text =
        CustomLocalization::GetOrKey(group == SkinShopType::Sword ? "TRY WEAPON" : "TRY SKIN");
    selectButton->SetActive(isOwned);
    tryButton->SetActive(!isOwned && !canGet);
    getAdsButton->SetActive(canGet);
    buyRandomButton->SetActive(group == SkinShopType::Coin && IsDrawOffered());
}

void SkinShopMgr::UpdateCurrentButtonSkinShop() {
    // Updates announced during a shuffle would otherwise bring back the buttons that Lock has
    // hidden.
    if (randoming) return;
    ShowButtons(skinShopType, skinShopType == SkinShopType::Sword ? weaponIndex : skinIndex);
}

void SkinShopMgr::UpdateButtonRandom() {
    // Only the picture changes. The button still takes a tap without enough coins, and StartRandom
    // answers it by opening coinRequest.
    buyRandomButton->Get<Sprite>()->image = CanAffordDraw() ? selectedSprite : graySprite;
}

void SkinShopMgr::ShowNextPrice() {
    const std::optional<int> price = Catalogue::NextDrawPrice();
    // The label goes blank when no draw is left to price.
    skinCostText->text = price ? std::to_string(*price) : "";
}

void SkinShopMgr::CheckNotifTab() {
    // Clears the dots of the four tabs first; only the rescue and coin tabs can get theirs back
    // below.
    for (const SkinShopType tab : kTabs) ShowAll(this->*PartsOf(tab).notif, false);
    ShowAll(rescueTabNotif, Catalogue::HasRescueSkinWithin(GetlevelUnlock()));
    ShowAll(coinTabNotif, IsDrawOffered() && CanAffordDraw());
}

// The id is the position in `weapons`. One out of range makes `at` throw, and so does a negative
// one, which turns into a very large index.
Picture SkinShopMgr::GetImgWeapon(int id) const { return weapons.at(static_cast<size_t>(id)); }

void SkinShopMgr::PlayStartAnimation(int weapon) {
    // Goes by the open tab and not by the previewed group, so a skin put on show in the sword tab
    // is met with an attack too.
    if (tabSelected == SkinShopType::Sword) SetAnimAttack(weapon);
    else Idle();
}

void SkinShopMgr::SetAnimAttack(int weapon) {
    // Kept for Idle, which runs when the attack is over and takes its animation from this weapon's
    // folder.
    weponSelected = weapon;
    // The callback comes once for each hero, and either call hides both knives and sends both
    // heroes to idle. The first to finish therefore ends the strike for the pair.
    Heroes().Attack(weapon, AttackVoice::Duel, 0.7f, {this, [this] {
                                                          Heroes().ShowKnives(false);
                                                          Idle();
                                                      }});
}

void SkinShopMgr::Idle() { Heroes().Loop(Catalogue::InFolderOf(weponSelected, CharacterState::Idle)); }

// Each hero draws a dance of its own, so the two may end at different times. The first end sets
// justSet and puts both into idle; the second finds it set and does nothing. Callers must clear
// justSet beforehand, or neither end would lead back to idle.
void SkinShopMgr::Cheer() {
    PlaySound("Yeah");
    const auto settle = [this] {
        if (std::exchange(justSet, true)) return;
        Heroes().Loop(Catalogue::InFolderOf(SelectedWeapon, CharacterState::Idle));
    };
    for (const Ref<Skeleton>& figure : {playerFire, playerIce})
        figure->Play(Catalogue::InFolderOf(SelectedWeapon, Dance()), {.onComplete = {this, settle}});
}

void SkinShopMgr::Wear(int id, SkinShopType group) {
    if (group == SkinShopType::Sword) SelectedWeapon = id;
    else SelectedSkin = id;
}

void SkinShopMgr::SelectSkinClick() {
    const int id = skinShopType == SkinShopType::Sword ? weaponIndex : skinIndex;
    // A worn item needs no change, and one that is not owned must not get into the profile through
    // a tap.
    if (IsPreviewWorn() || !IsOwned(skinShopType, id)) return;
    justSet = false;
    Track(skinShopType, SkinType::Use, id);
    // The profile changes before CheckSkin, so that the button it draws already reads as selected.
    Wear(id, skinShopType);
    CheckSkin(id, skinShopType);
    // Comes after CheckSkin, whose own start animation would replace the dance.
    Cheer();
    Catalogue::Announce(this);
}

void SkinShopMgr::TryClick() {
    // Group and id are copied at the tap. The reward arrives later, and by then the preview may
    // show something else.
    const SkinShopType group = skinShopType;
    const bool isWeapon = group == SkinShopType::Sword;
    const int id = isWeapon ? weaponIndex : skinIndex;
    OfferReward(isWeapon ? RewardID::TryWeaponInShop : RewardID::TrySkinInShop,
                {this, [this, group, isWeapon, id] {
                     Track(group, SkinType::Try, id);
                     Track(group, SkinType::Use, id);
                     // The trial has to begin before PlayGame, so that the level starts with the
                     // item on trial.
                     if (isWeapon) Catalogue::StartWeaponTrial(id);
                     else Catalogue::StartSkinTrial(id);
                     MainMenuManager::Instance()->PlayGame();
                     Catalogue::Announce(this);
                 }});
}

void SkinShopMgr::GetAdsClick() {
    justSet = false;
    const SkinShopType group = skinShopType;
    const bool isWeapon = group == SkinShopType::Sword;
    const int id = isWeapon ? weaponIndex : skinIndex;
    OfferReward(isWeapon ? RewardID::GetSkillInShop : RewardID::GetSkinInShop,
                {this, [this, group, isWeapon, id] {
                     Track(group, SkinType::Get, id);
                     Track(group, SkinType::Use, id);
                     // Granted before CheckSkin below, which then finds the item owned and offers
                     // select in place of the ad.
                     if (isWeapon) Catalogue::GrantWeapon(id);
                     else Catalogue::GrantSkin(id);
                     Catalogue::Announce(this);
                     CheckSkin(id, group);
                     // After the preview has been dressed, which would cut it short.
                     Cheer();
                 }});
}

// Pays, settles the whole sequence of highlights and then starts the shuffle. The checks come in
// order: a draw already running, nothing left to draw, too few coins, and a payment that yields no
// skin. None of these exits locks the page.
void SkinShopMgr::StartRandom() {
    if (randoming) return;
    AnalyticsService::ButtonClick(ChannelID::SkinShop, ButtonID::RequestRandom);
    // Copied before the payment; the loop below reorders this list as it picks.
    std::vector<int> skinCoinsAvailable = Catalogue::LockedCoinSkins();
    if (!IsDrawOffered()) return;
    if (!CanAffordDraw()) return coinRequest->SetActive(true);
    const std::optional<int> first = Catalogue::PayCoinDraw();
    if (!first) return;
    ShowNextPrice();
    // Lets UpdateButtonRandom, among the listeners, repaint the draw button for the gold that is
    // left.
    PostEvent(this, EventID::UpdateCoin);
    Lock(true);

    Draw draw;
    int pick = *first;
    // With one locked skin there is nothing to shuffle, so that skin is the only highlight.
    if (skinCoinsAvailable.size() == 1) draw.highlights.push_back(pick);
    for (int step = Random().Int(kFewestSteps, kMostSteps); skinCoinsAvailable.size() > 1 && step > 0;
         --step) {
        draw.highlights.push_back(pick);
        // The lit skin sits out the next pick and then returns, so none lights up twice in a row.
        // From 4, 7 and 9 with 4 lit, the choice is between 7 and 9; if it falls on 7, the list
        // becomes 7, 9, 4 and 7 is lit next.
        std::erase(skinCoinsAvailable, pick);
        const int shown = std::exchange(pick, Random().Pick(skinCoinsAvailable));
        skinCoinsAvailable.push_back(shown);
    }
    // The last skin lit, not `pick`, which has already moved on to a skin that will not be shown.
    // The skin returned by the payment only starts the sequence.
    const int won = draw.highlights.back();
    // Paid for now, so that leaving before the shuffle ends loses nothing.
    draw.skin = PendingGrant([won] { Catalogue::GrantSkin(won); });
    Start("Shuffle", Shuffle(std::move(draw)));
}

// Unlocking gives back the toggles and the close button but leaves the three hidden buttons
// hidden; ShowButtons decides on them in the next CheckSkin. The ad button needs no hiding, since
// a draw is offered for the coin group, where CanGet is false.
void SkinShopMgr::Lock(bool locked) {
    HomeSkinUI::Instance()->SetInteractShopButton(!locked);
    closeSkinShopPopupButton->interactable = !locked;
    for (const SkinShopType tab : kTabs) (this->*PartsOf(tab).toggle)->interactable = !locked;
    if (!locked) return;
    for (const Ref<Node>& button : {buyRandomButton, tryButton, selectButton}) button->SetActive(false);
}

Routine SkinShopMgr::Shuffle(Draw draw) {
    AnalyticsService::ButtonClick(ChannelID::SkinShop, ButtonID::StartRandom);
    justSet = false;
    randoming = true;
    const bool isShuffled = draw.highlights.size() > 1;
    for (const int highlight : draw.highlights) {
        // Moves the index alone, without CheckSkin, so the cells' frames can follow while the
        // heroes keep their clothes until the end.
        skinIndex = highlight;
        // A single highlight is taken at once, with no wait and no shuffle sound.
        if (!isShuffled) break;
        co_await RealSeconds(kStepSeconds);
        PlaySound("RandomSFX");
        Catalogue::Announce(this);
    }
    // Nothing below waits, so the payout and the new preview follow in one go.
    Lock(false);
    PlaySound("Win");
    // Paid before CheckSkin, so that the skin counts as owned when the buttons are chosen.
    draw.skin.Pay();
    CheckSkin(skinIndex, SkinShopType::Coin);
    Cheer();
    Catalogue::Announce(this);
    // Cleared last. The buttons are back already, because CheckSkin calls ShowButtons directly and
    // does not pass the check in UpdateCurrentButtonSkinShop.
    randoming = false;
}

void SkinShopMgr::Close() { GameTool::UIManager::Instance()->ShowDefaultPage(); }

}  // namespace ember
