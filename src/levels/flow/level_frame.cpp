/*
 * Gives the queries neutral answers, namely the zero vector, false, an empty optional and 0, and
 * makes the actions leave all state as it was, so a caller sees a level with no checkpoint, no
 * special kind and no time.
 */
#include "levels/flow/level_frame.h"

namespace ember {

void LevelManager::Describe(Schema<LevelManager>&) {}
void LevelManager::SetPosStartPoint(bool, float, float) {}
Vec2 LevelManager::GetStartPointPos(bool) const { return {}; }
Vec2 LevelManager::GetCheckPointPos(bool) const { return {}; }
bool LevelManager::IsHadCheckPoint(bool) const { return false; }
bool LevelManager::IsCompareCheckPoint(bool, const Node&) const { return false; }
void LevelManager::SetCheckPoint(bool, Ref<Node>) {}
void LevelManager::ActiveReviveCheckPointVFX(bool) {}

void LevelProgressNotes::Describe(Schema<LevelProgressNotes>&) {}
// An empty optional equals no `LevelType`, so a caller that compares the answer with a kind gets
// false.
std::optional<LevelType> LevelProgressNotes::GetLevelMode() const { return {}; }
bool LevelProgressNotes::IsLevelRescue() const { return false; }
bool LevelProgressNotes::IsLevelDarkLight() const { return false; }
bool LevelProgressNotes::IsLevelBoom2() const { return false; }
bool LevelProgressNotes::IsLevelRun() const { return false; }
float LevelProgressNotes::GetTimeBoom() const { return 0; }

void Cage::Describe(Schema<Cage>&) {}
void Cage::PressOpen() {}

}  // namespace ember
