#include "services/hub/records.h"

#include <algorithm>

#include "frame/profile/game_tables.h"

namespace ember {
namespace {

bool AllWithin(const std::vector<int>& numbers, int low, int high = std::numeric_limits<int>::max()) {
    return std::ranges::all_of(numbers, [=](int number) { return low <= number && number <= high; });
}

}  // namespace

int LevelConfigRemote::SceneNumberOf(int level) const {
    return level >= 1 && level <= std::ssize(ListLevel) ? ListLevel[level - 1] : level;
}

std::string LevelConfigRemote::Flaw() const {
    return AllWithin(ListLevel, 1, GameConfig::totalLevel) ? "" : "it names a level that does not exist";
}

std::string SkinRemote::Flaw() const {
    if (!AllWithin(skinRescueDefaults, 0, GameConfig::kLastSkin))
        return "it names a skin that does not exist";
    if (skinRescueLv.size() < skinRescueDefaults.size()) return "it has fewer levels than skins";
    return "";
}

std::string SkinShopRemote::Flaw() const {
    if (!AllWithin(skinIndex, 0, GameConfig::kLastSkin)) return "it names a skin that does not exist";
    if (skinPercent.size() < skinIndex.size()) return "it has fewer prices than skins";
    if (!AllWithin(skinPercent, 1)) return "it has a price below 1";
    return "";
}

std::string SpinConfigRemote::Flaw() const {
    for (const std::vector<int>* list : {&listPercentageSpin, &listValueSpin, &listTypeSpin}) {
        if (list->size() != kSectors) return "each list needs eight entries";
    }
    return "";
}

std::string WordInGame::Flaw() const {
    if (ListWordInGame.empty()) return "it has no words";
    return std::ranges::count(ListWordInGame, "") == 0 ? "" : "it has an empty word";
}

}  // namespace ember
