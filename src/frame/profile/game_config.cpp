/*
 * Holds the parts of the profile that need more than a plain saved value: progress that is kept at
 * its highest, and flags with one key per id. Calls go straight to the preferences, and nothing is
 * cached here. The vector tables get their first contents here too.
 */
#include "frame/profile/game_config.h"

#include "engine/core/log.h"
#include "platform/preferences.h"

namespace ember::GameConfig {
namespace {

constexpr auto kLevelUnlock = Saved<int>("LevelUnlock").Within(0, kLevelLimit);

/// A flag for each id, kept under the prefix followed by the id.
struct SavedFlags {
    // Part of the stored key: id 12 under "Skin" is "Skin12". Changing a prefix would orphan the
    // flags in existing profiles.
    std::string_view prefix;

    std::string KeyOf(int id) const { return fmt::format("{}{}", prefix, id); }
    bool Has(int id) const { return Preferences::GetInt(KeyOf(id)) == 1; }
    void Add(int id) const { Preferences::SetInt(KeyOf(id), 1); }
};

constexpr SavedFlags kSkins{"Skin"};
constexpr SavedFlags kWeapons{"Weapon"};
constexpr SavedFlags kCollectedWeapons{"IsCollectedWeapon"};

}  // namespace

// A constinit variable cannot hold a vector's heap memory from the start, so a function builds the
// contents at run time.
constinit ClassWide<std::vector<int>> skinRescueDefaults{
    [] { return std::vector{1, 12, 5, 2, 4, 18, 9, 20, 21, 1}; }};
constinit ClassWide<std::vector<int>> skinRescueLv{
    [] { return std::vector{5, 14, 24, 34, 44, 54, 64, 74, 84, 94, 104}; }};
constinit ClassWide<std::vector<std::string>> ListWordInGame{[] {
    return std::vector<std::string>{"KILLER", "ZENDROVE", "AMBROLIX",     "BEST",      "PERFECT", "COOL",
                                    "STAR",   "TWINKLE",  "PROFESSIONAL", "PEWPEWPEW", "BUBBLE"};
}};

int GetlevelUnlock() { return kLevelUnlock; }

void SetLevelUnLock(int lvIndex) { kLevelUnlock.RaiseTo(lvIndex); }

// A plain assignment, so unlike SetLevelUnLock it can also lower the level.
void SetLevelUnLockEditor(int lvIndex) { kLevelUnlock = lvIndex; }

int GetStarLevel(std::string_view scene) { return Preferences::GetInt(scene); }

void SetStarLevel(std::string_view scene, int star) {
    // With 2 stars saved, a replay that earns 1 writes 2 again. The scene's name is the whole key,
    // so it must differ from the other saved keys.
    Preferences::SetInt(scene, std::max(star, GetStarLevel(scene)));
    Log::Info("{}  {}", scene, GetStarLevel(scene));
}

bool IsUnlockedSkin(int id) { return kSkins.Has(id); }

void UnlockSkin(int id) { kSkins.Add(id); }

bool IsUnlockedWeapon(int id) { return kWeapons.Has(id); }

void UnlockWeapon(int id) { kWeapons.Add(id); }

bool IsCollectedWeapon(int id) { return kCollectedWeapons.Has(id); }

void CollectedWeapon(int id) { kCollectedWeapons.Add(id); }

}  // namespace ember::GameConfig
