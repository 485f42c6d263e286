/*
 * Judges the remote records before they replace the live ones: a Flaw returns an empty string for
 * a sound record, or the reason why the whole of it is refused. AllWithin does the range checks,
 * while the size checks see that lists used side by side are long enough. SceneNumberOf turns a
 * level into its scene.
 */
#include "services/hub/records.h"

#include <algorithm>

#include "frame/profile/game_tables.h"

namespace ember {
namespace {

/// Leaves room to double an amount, or to add up a wheel of them, in an `int`.
constexpr int kMaxAmount = 100'000'000;
/// No input reaches the game while the veil is up.
constexpr float kMaxVeilSeconds = 10;

// Both bounds count as within, and an empty list passes, so a record that needs entries has to
// check the size itself. Comparing as double lets one test serve both int and float lists.
template <class Number>
bool AllWithin(const std::vector<Number>& numbers, int low, int high = kMaxAmount) {
    return std::ranges::all_of(numbers, [=](double number) { return low <= number && number <= high; });
}

}  // namespace

std::string GameRemote::Flaw() const {
    const std::vector amounts{MagnetTime, RequestCoinCount, ArenaUpgradePrice, ArenaHintWithCoinPrice};
    const bool isSound =
        AllWithin(amounts, 0) && AllWithin(RandomCostList, 0) && AddHeartOnRevive <= kMaxAmount;
    return isSound ? "" : "it has an amount out of range";
}

// Levels count from 1 and the list from 0. With a list of 4 and 9, level 2 is played in scene 9,
// while levels 0 and 3 keep their own numbers.
int LevelConfigRemote::SceneNumberOf(int level) const {
    return level >= 1 && level <= std::ssize(ListLevel) ? ListLevel[level - 1] : level;
}

std::string LevelConfigRemote::Flaw() const {
    return AllWithin(ListLevel, 1, GameConfig::totalLevel) ? "" : "it names a level that does not exist";
}

std::string SkinRemote::Flaw() const {
    if (!AllWithin(skinRescueDefaults, 0, GameConfig::kLastSkin))
        return "it names a skin that does not exist";
    // Surplus levels do no harm, but each skin needs a level at its own index.
    if (skinRescueLv.size() < skinRescueDefaults.size()) return "it has fewer levels than skins";
    return "";
}

std::string SkinShopRemote::Flaw() const {
    if (!AllWithin(skinIndex, 0, GameConfig::kLastSkin)) return "it names a skin that does not exist";
    if (skinPercent.size() < skinIndex.size()) return "it has fewer prices than skins";
    if (!AllWithin(skinPercent, 1)) return "it has a price out of range";
    return "";
}

std::string SpinConfigRemote::Flaw() const {
    // The wheel's three lists describe the same sectors by index, so a missing or extra entry in
    // one refuses the record.
    for (const std::vector<int>* list : {&listPercentageSpin, &listValueSpin, &listTypeSpin}) {
        if (list->size() != kSectors) return "each list needs eight entries";
    }
    if (!AllWithin(listPercentageSpin, 0) || !AllWithin(listValueSpin, 0))
        return "it has an amount out of range";
    return "";
}

std::string WordInGame::Flaw() const {
    if (ListWordInGame.empty()) return "it has no words";
    for (const std::string& word : ListWordInGame) {
        // These two separate the collected letters in the profile.
        if (word.empty() || word.find_first_of(" ;") != word.npos)
            return "it has a word that cannot be collected";
    }
    return "";
}

std::string ApiInfor::Flaw() const {
    // A veil of exactly 10 s still passes.
    return TimeLoading <= kMaxVeilSeconds ? "" : "its veil would hold up the game";
}

}  // namespace ember
