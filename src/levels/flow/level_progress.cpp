/*
 * Works out what kind the current level is and draws the bar and markers for its block of ten. The
 * first copy with authored data fills the shared `remoteData`; `Record` then looks up a level
 * there first and in the authored list after. On start the markers are drawn as done or ahead, and
 * `LineRoutine` grows the bar before it turns the current marker on. `lineWidth` is shared by the
 * growth and by `SetLineValue`.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "frame/profile/game_config.h"
#include "levels/flow/level_frame.h"
#include "services/api.h"

namespace ember {
namespace {

constexpr int kMarkers = 10;
constexpr float kGrowHeight = 5.49f;
constexpr float kSetHeight = 8.83f;
constexpr float kGrowDelay = 2;
constexpr int kGrowSteps = 21;
constexpr float kGrowStepSeconds = 0.05f;
constexpr float kAnimatorLife = 4;

// These are child indexes, so a marker's children must stand in this order.
enum Child : size_t { Plain, RescueChild, DarkChild, BombChild };

}  // namespace

void LevelNote::Describe(Schema<LevelNote>& schema) {
    schema.Field("normal", &LevelNote::normal)
        .Field("rescue", &LevelNote::rescue)
        .Field("darkNight", &LevelNote::darkNight)
        .Field("bomb", &LevelNote::bomb)
        .Field("modeRun", &LevelNote::modeRun);
}

void LevelNote::Clear() {
    for (const Ref<Node>& child : node->Children()) child->SetActive(false);
}

// Clearing first leaves at most one child showing. A timed level looks plain while `useModeBoom`
// is off, and a bonus level shows no child.
void LevelNote::UpdateImage(LevelType type, State state) {
    Clear();
    switch (type) {
        case LevelType::Rescue: return Show(RescueChild, rescue, state);
        case LevelType::DarkNight: return Show(DarkChild, darkNight, state);
        case LevelType::Coin: return Show(Plain, normal, state);
        case LevelType::LimmitTime:
            return GameConfig::useModeBoom ? Show(BombChild, bomb, state) : Show(Plain, normal, state);
        case LevelType::ModeRun: return Show(Plain, modeRun, state);
        case LevelType::Bonus: return;
    }
}

void LevelNote::Show(size_t child, const std::vector<Picture>& pictures, State state) {
    const Ref<Node> image = child < node->ChildCount() ? node->Child(child) : nullptr;
    if (!image) return;
    image->SetActive(true);
    const Ref<Sprite> sprite = image->Get<Sprite>();
    // The state is the index into the pictures: 0 done, 1 current, 2 ahead. With too short a list
    // the child keeps the picture it has.
    if (sprite && static_cast<size_t>(state) < pictures.size()) sprite->image = pictures[state];
}

void LevelProgressNotes::Describe(Schema<LevelProgressNotes>& schema) {
    schema.Field("data", &LevelProgressNotes::data)
        .Link("levelNotes", &LevelProgressNotes::levelNotes)
        .Link("lineValue", &LevelProgressNotes::lineValue)
        .Link("animator", &LevelProgressNotes::animator)
        .Operation("SetCanDeactive", &LevelProgressNotes::SetCanDeactive)
        .Operation("SetLineValue", &LevelProgressNotes::SetLineValue);
}

// Built once a run, from the level order of that moment, by the first copy that has the authored list.
void LevelProgressNotes::OnCreate() {
    // The order of the two tests matters: a copy with an empty list stops at the first and does
    // not use up the flag.
    if (!data.levels.empty() && !std::exchange(*isGotData, true)) {
        remoteData->clear();
        for (const int entry : API::Instance()->levelConfig.ListLevel) {
            // Entries count from 1, so entry 3 copies `levels[2]`. An entry outside the authored
            // list gets a coin record named after its number.
            if (entry >= 1 && entry <= std::ssize(data.levels)) remoteData->push_back(data.levels[entry - 1]);
            else
                remoteData->push_back({.name = fmt::format("Level_{}", entry), .levelType = LevelType::Coin});
        }
    }
    CheckInstance();
}

// Past the end of the remote order the scene loader plays the level of that number, so its authored record
// stands in.
const LevelProgress* LevelProgressNotes::Record(int index) const {
    // A current level of 0 arrives here as -1 and has no record.
    if (index < 0) return nullptr;
    if (index < std::ssize(*remoteData)) return &(*remoteData)[index];
    return index < std::ssize(data.levels) ? &data.levels[index] : nullptr;
}

const LevelProgress* LevelProgressNotes::CurrentRecord() const {
    return Record(GameConfig::CurrentLevel - 1);
}

std::optional<LevelType> LevelProgressNotes::GetLevelMode() const {
    const LevelProgress* record = CurrentRecord();
    return record ? std::optional(record->levelType) : std::nullopt;
}

bool LevelProgressNotes::Is(LevelType type) const { return GetLevelMode() == type; }

float LevelProgressNotes::GetTimeBoom() const {
    const LevelProgress* record = CurrentRecord();
    return record ? record->timeCoundown : 0;
}

void LevelProgressNotes::OnStart() {
    const int level = GameConfig::CurrentLevel;
    const int inBlock = level % 10;
    // Level 13 gives `startStep` 10 and `addedLVStep` 2: markers 0 and 1 are done, and marker 2
    // waits for the line.
    if (inBlock != 0) {
        startStep = level / 10 * 10;
        addedLVStep = inBlock - 1;
        Start("Line", LineRoutine(inBlock - 1));
        ShowMarkers(inBlock - 1);
        Start(SwitchOffAnimator());
    } else {
        // Level 20 ends its block: 19 / 10 * 10 keeps `startStep` at 10 where 20 / 10 * 10 would
        // jump to the next ten. All ten markers are done, and -1 tells `LineRoutine` that there is
        // none to light.
        addedLVStep = -1;
        startStep = (level - 1) / 10 * 10;
        Start("Line", LineRoutine(kMarkers));
        ShowMarkers(kMarkers);
    }
    if (level > GameConfig::totalLevel && node->ChildCount() > 0) node->Child(0)->SetActive(false);
}

void LevelProgressNotes::ShowMarkers(int doneBelow) {
    for (int i = 0; i < std::ssize(levelNotes); ++i) {
        const Ref<LevelNote>& marker = levelNotes[i];
        const LevelProgress* record = Record(startStep + i);
        if (!marker) continue;
        // The current level is drawn as ahead at first; `LineRoutine` changes it when the bar has
        // grown.
        if (record)
            marker->UpdateImage(record->levelType, i < doneBelow ? LevelNote::Done : LevelNote::Ahead);
        else marker->Clear();
    }
}

Routine LevelProgressNotes::SwitchOffAnimator() {
    co_await GameSeconds(kAnimatorLife);
    // The flag is read after the wait, so a call to `SetCanDeactive` during those seconds still
    // counts.
    if (canDeative && animator) animator->SetEnabled(false);
}

Routine LevelProgressNotes::LineRoutine(int endValue) {
    // Starts one level short of `endValue`. For level 13 that is 2, so the bar starts at 45 units.
    // For the first level of a block it is 0, and the width starts at -45.
    SetLine(static_cast<float>((endValue - 1) * kStep), kGrowHeight);
    co_await RealSeconds(kGrowDelay);
    // Whole division makes the stride 2. Twenty steps of 2 and a last one of 4 add 44 units, so
    // level 13 goes from 45 to 89 in about a second.
    constexpr int kStride = kStep / 20;
    for (int step = 1; step <= kGrowSteps; ++step) {
        co_await RealSeconds(kGrowStepSeconds);
        SetLine(lineWidth + static_cast<float>(step == kGrowSteps ? 2 * kStride : kStride), kGrowHeight);
    }
    if (addedLVStep < 0 || addedLVStep >= std::ssize(levelNotes) || !levelNotes[addedLVStep]) co_return;
    const Ref<LevelNote> marker = levelNotes[addedLVStep];
    Tween::Scale(marker->node, 1.2f, 0.25f).Looped(2, Loop::Yoyo);
    if (const LevelProgress* record = Record(startStep + addedLVStep))
        marker->UpdateImage(record->levelType, LevelNote::Current);
}

// The value counts levels: 3 gives 135 units. A line still growing adds its next step to this
// width.
void LevelProgressNotes::SetLineValue(float value) { SetLine(value * kStep, kSetHeight); }

void LevelProgressNotes::SetLine(float width, float height) {
    lineWidth = width;
    // Only the drawn size stops at 0. `lineWidth` keeps a negative value, so a bar that starts at
    // -45 stays empty while the steps count up.
    if (lineValue) lineValue->SetSize({std::max(width, 0.0f), height});
}

}  // namespace ember
