#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {

class Component;

/// The unlock groups of the skins, and the tabs of the skin shop; `Sword` is the weapons.
enum class SkinShopType { Premium, Rescue, Coin, Sword };

/// The rules by which skins and weapons are owned, worn and tried, over the saved profile. Both heroes wear
/// one skin and hold one weapon. Whatever grants, selects or tries one goes through here.
namespace Catalogue {

// What is where.

/// Premium, Rescue or Coin, by the list that holds the skin.
SkinShopType GroupOf(int skin);
/// The level from which a rescue skin can be had, that of its first row. None for a skin of another group,
/// and for one whose row has no level.
std::optional<int> RescueLevelOf(int skin);
/// Some row of the rescue table holds a skin that is not owned, at a level no higher than `level`.
bool HasRescueSkinWithin(int level);
std::vector<int> LockedCoinSkins();
/// The price of the next coin draw; none once the price list is used up.
std::optional<int> NextDrawPrice();

// Changes. None of them announces itself: the caller posts `UpdateShopSkin` where its screen wants it.

/// Owned for good; worn too, unless `select` is false.
void GrantSkin(int skin, bool select = true);
void GrantWeapon(int weapon, bool select = true);
/// Worn until the trials end; what was worn is put back then, if it was owned, and else the first skin.
void StartSkinTrial(int skin);
void StartWeaponTrial(int weapon);
void StartPairTrial(int skin, int weapon);
/// Puts back what was worn before the trials. For the home showcase.
void EndTrials();
/// A weapon found in a level: held from now on, and marked for the shop. What was held is put back when the
/// trials end only if it was owned.
void PickUpWeapon(int weapon);
/// Takes the price of the next coin draw and counts it, and returns the locked coin skin that it gives, which
/// is not yet granted. None, and nothing taken, when no draw is on offer or the coins do not reach.
std::optional<int> PayCoinDraw();

/// Tells the screens that what is owned or worn has changed.
void Announce(Component* sender);

// How the heroes show a weapon.

/// The weapon's attack, under its folder: its own, or a random swing of a blade.
std::string AttackOf(int weapon);
/// Any other animation of the heroes, under the weapon's folder.
std::string InFolderOf(int weapon, std::string_view animation);

}  // namespace Catalogue
}  // namespace ember
