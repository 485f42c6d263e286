/*
 * Binds the level records to their data fields and produces the designer's reward file.
 * SaveItemInfo rebuilds the entries, ToJson turns them into text, and the text is logged before it
 * is written.
 */
#include "frame/profile/level_records.h"

#include <fstream>

namespace ember {
namespace {

std::string ToJson(const GameData& data) {
    std::vector<std::string> entries;
    entries.reserve(data.levelsInfo.size());
    for (const LevelInfoData& level : data.levelsInfo) {
        // Doubled braces are literal ones to fmt. All values are ints, so nothing needs escaping.
        entries.push_back(fmt::format(
            R"({{"coinBonus":{},"coinRevive":{},"coinStarReward":{},"coinStarRewardReplay":{},"levelID":{}}})",
            level.coinBonus, level.coinRevive, level.coinStarReward, level.coinStarRewardReplay,
            level.levelID));
    }
    return fmt::format(R"({{"levelsInfo":[{}]}})", fmt::join(entries, ","));
}

}  // namespace

void LevelProgress::Describe(Schema<LevelProgress>& schema) {
    schema.Field("name", &LevelProgress::name)
        .Field("levelType", &LevelProgress::levelType)
        .Field("timeCoundown", &LevelProgress::timeCoundown);
}

void LevelProgressData::Describe(Schema<LevelProgressData>& schema) {
    schema.Field("levels", &LevelProgressData::levels);
}

void LevelsData::Describe(Schema<LevelsData>& schema) {
    schema.Field("size", &LevelsData::size)
        .Field("path", &LevelsData::path)
        .Operation("SaveItemInfo", &LevelsData::SaveItemInfo);
}

void LevelsData::SaveItemInfo() {
    levelsInfoData.levelsInfo.clear();
    // Ids start at 1: a size of 3 gives 1, 2 and 3, and 0 gives an empty list. The coins are the
    // defaults of LevelInfoData, whatever the entries held before.
    for (int level = 1; level <= size; ++level) levelsInfoData.levelsInfo.push_back({.levelID = level});
    const std::string json = ToJson(levelsInfoData);
    Log::Info("{}", json);
    // The flush brings out write errors while the stream can still be tested; its destructor would
    // swallow them.
    if (!(std::ofstream(path) << json << std::flush)) throw Fault("could not write {}", path);
}

}  // namespace ember
