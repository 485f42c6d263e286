/*
 * Answers which skins and weapons can be had, and changes what is owned and worn in the saved
 * profile. A trial stores the item to restore in LastSelectedSkin or LastSelectedWeapon and puts
 * on another; EndTrials reverses it. A coin draw is paid for here and returns a skin, which the
 * caller grants in a further step.
 */
#include "home/catalogue/catalogue.h"

#include <algorithm>

#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/weapon.h"
#include "frame/profile/game_config.h"
#include "services/api.h"

namespace ember::Catalogue {
namespace {

using namespace GameConfig;

bool Holds(const auto& list, int id) { return std::ranges::find(list, id) != std::end(list); }

/// What to put back when a trial ends: the item worn now if it is owned, else the first one.
int KeptForRestore(int worn, bool isOwned) { return isOwned ? worn : 0; }

}  // namespace

SkinShopType GroupOf(int skin) {
    // The first list that holds the skin wins. A skin in neither list counts as Coin, without a
    // look at the coin list.
    if (Holds(skinPremiumDefaults, skin)) return SkinShopType::Premium;
    if (Holds(*skinRescueDefaults, skin)) return SkinShopType::Rescue;
    return SkinShopType::Coin;
}

std::optional<int> RescueLevelOf(int skin) {
    const std::vector<int>& skins = skinRescueDefaults;
    const auto row = static_cast<size_t>(std::ranges::find(skins, skin) - skins.begin());
    // A skin that is not found gives a row equal to the size, which the first test catches; the
    // second covers a shorter list of levels.
    if (row >= skins.size() || row >= skinRescueLv->size()) return std::nullopt;
    return (*skinRescueLv)[row];
}

bool HasRescueSkinWithin(int level) {
    const std::vector<int>& skins = skinRescueDefaults;
    const std::vector<int>& levels = skinRescueLv;
    for (size_t row = 0; row < skins.size() && row < levels.size(); ++row) {
        if (!IsUnlockedSkin(skins[row]) && levels[row] <= level) return true;
    }
    return false;
}

std::vector<int> LockedCoinSkins() {
    std::vector<int> locked;
    std::ranges::copy_if(skinCoinDefaults, std::back_inserter(locked),
                         [](int skin) { return !IsUnlockedSkin(skin); });
    return locked;
}

std::optional<int> NextDrawPrice() {
    const std::vector<int>& prices = API::Instance()->gameRemote.RandomCostList;
    const int done = RandomCount;
    // `RandomCount` is the index of the next price: with three prices, a count of 3 means that
    // none is left.
    if (done >= static_cast<int>(prices.size())) return std::nullopt;
    return prices[done];
}

void GrantSkin(int skin, bool select) {
    UnlockSkin(skin);
    if (select) SelectedSkin = skin;
}

void GrantWeapon(int weapon, bool select) {
    UnlockWeapon(weapon);
    if (select) SelectedWeapon = weapon;
}

void StartSkinTrial(int skin) {
    LastSelectedSkin = KeptForRestore(SelectedSkin, IsUnlockedSkin(SelectedSkin));
    SelectedSkin = skin;
}

void StartWeaponTrial(int weapon) {
    LastSelectedWeapon = KeptForRestore(SelectedWeapon, IsUnlockedWeapon(SelectedWeapon));
    SelectedWeapon = weapon;
}

void StartPairTrial(int skin, int weapon) {
    StartSkinTrial(skin);
    StartWeaponTrial(weapon);
}

void EndTrials() {
    // Skin and weapon end separately, and kNoTrial is written back so that a second call changes
    // nothing.
    if (LastSelectedSkin != kNoTrial) {
        SelectedSkin = LastSelectedSkin;
        LastSelectedSkin = kNoTrial;
    }
    if (LastSelectedWeapon != kNoTrial) {
        SelectedWeapon = LastSelectedWeapon;
        LastSelectedWeapon = kNoTrial;
    }
}

void PickUpWeapon(int weapon) {
    // An unowned weapon in hand leaves the stored one alone: with an owned weapon 2 held, finding
    // unowned 7 and then 9 still restores 2.
    if (IsUnlockedWeapon(SelectedWeapon)) LastSelectedWeapon = SelectedWeapon;
    SelectedWeapon = weapon;
    NewSwordID = weapon;
    if (API::Instance()->skinShopRemote.isUseSkillShop) CollectedWeapon(weapon);
}

std::optional<int> PayCoinDraw() {
    const std::vector<int> locked = LockedCoinSkins();
    const std::optional<int> price = NextDrawPrice();
    // Each refusal comes before the first change, and the empty list is turned away before a
    // random skin is drawn from it.
    if (locked.empty() || !price || Gold < static_cast<float>(*price)) return std::nullopt;
    Gold -= static_cast<float>(*price);
    RandomCount += 1;
    return Utils::GetRandom(locked);
}

void Announce(Component* sender) { PostEvent(sender, EventID::UpdateShopSkin); }

std::string AttackOf(int weapon) {
    const Weapon held(weapon);
    // The random pick goes through the weapon's Attack first, and the folder is added to the
    // result.
    return held.InFolder(held.Attack(Utils::GetRandom(CharacterState::Attack)));
}

std::string InFolderOf(int weapon, std::string_view animation) { return Weapon(weapon).InFolder(animation); }

}  // namespace ember::Catalogue
