/*
 * Draws the cells of the level list and the panel around its pages. A cell works out its look from
 * its level number, the unlock count in GameConfig and the level kinds held by LevelProgressNotes,
 * and does so at start and at each enabling, so that progress made meanwhile shows when the list
 * opens again. A tap stores the chosen level in GameConfig and then hands over to MainMenuManager,
 * which loads it. The panel takes its text from the saved progress and its arrows from the
 * PageView.
 */
#include "home/levels/level_select.h"

#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "home/shown.h"
#include "levels/flow/level_frame.h"

namespace ember {
namespace {

// The level after the last unlocked one can be played too: with 4 unlocked, 5 is the newest and 6
// is locked.
int NewestLevel() { return GameConfig::GetlevelUnlock() + 1; }

/// By the authored list that the scene's level kinds hold; a level that it lacks is a plain one.
LevelType TypeOfLevel(int level) {
    const std::vector<LevelProgress>& levels = LevelProgressNotes::Instance()->data.levels;
    // Levels count from 1 and the list from 0, so level 1 reads entry 0. With 40 entries, level 40
    // reads the last one, and levels 0 and 41 are turned away before the list is touched.
    return level >= 1 && level <= std::ssize(levels) ? levels[level - 1].levelType : LevelType::Coin;
}

}  // namespace

void ItemSelectLevelController::Describe(Schema<ItemSelectLevelController>& schema) {
    schema.Field("level", &ItemSelectLevelController::level)
        .Link("levelText", &ItemSelectLevelController::levelText)
        .Link("iconLock", &ItemSelectLevelController::iconLock)
        .Link("iconLevelSpecial", &ItemSelectLevelController::iconLevelSpecial)
        .Link("frameAvatarImage", &ItemSelectLevelController::frameAvatarImage)
        .Field("frameGraySprite", &ItemSelectLevelController::frameGraySprite)
        .Field("frameGreenSprite", &ItemSelectLevelController::frameGreenSprite)
        .Link("bGParent", &ItemSelectLevelController::bGParent)
        .Field("iconRescueOn", &ItemSelectLevelController::iconRescueOn)
        .Field("iconRescueOff", &ItemSelectLevelController::iconRescueOff)
        .Field("iconDark", &ItemSelectLevelController::iconDark)
        .Field("iconDroneOn", &ItemSelectLevelController::iconDroneOn)
        .Field("iconDroneOff", &ItemSelectLevelController::iconDroneOff)
        .Field("iconRunOn", &ItemSelectLevelController::iconRunOn)
        .Field("iconRunOff", &ItemSelectLevelController::iconRunOff)
        .Operation("Init", &ItemSelectLevelController::Init)
        .Operation("Click", &ItemSelectLevelController::Click);
}

void ItemSelectLevelController::OnStart() {
    if (const Ref<Button> button = node->Get<Button>())
        button->onClick.Add({this, &ItemSelectLevelController::Click});
    Init();
}

bool ItemSelectLevelController::IsLocked() const { return level > NewestLevel(); }

void ItemSelectLevelController::Init() {
    // Kept in the field because Click judges by it later, so a change of level needs another Init.
    levelType = TypeOfLevel(level);
    const bool isLocked = IsLocked();
    levelText->text = std::to_string(level);
    // A cell is drawn again and again, so whatever an earlier call may have hidden or shown is put
    // back before the new state is applied.
    SetShown(levelText->node, true);
    SetShown(iconLock, false);
    SetShown(iconLevelSpecial->node, false);
    // An unlocked bonus level cannot be played again, and says so with its lock.
    const bool isClosedBonus = !isLocked && levelType == LevelType::Bonus;
    // A bonus level is grey whether or not it is locked.
    frameAvatarImage->image = isLocked || levelType == LevelType::Bonus ? frameGraySprite : frameGreenSprite;
    // The lock icon does not stand for a locked level: a locked plain level keeps its number, on
    // the grey frame.
    if (isClosedBonus) {
        SetShown(levelText->node, false);
        SetShown(iconLock, true);
    }
    SetShown(bGParent, levelType == LevelType::Coin || levelType == LevelType::Bonus);
    switch (levelType) {
        case LevelType::Rescue: return ShowIcon(isLocked ? iconRescueOff : iconRescueOn);
        case LevelType::DarkNight: return ShowIcon(iconDark);
        case LevelType::LimmitTime:
            // Without this mode no icon replaces the number, and the cell keeps it.
            if (GameConfig::useModeBoom) ShowIcon(isLocked ? iconDroneOff : iconDroneOn);
            return;
        case LevelType::ModeRun: return ShowIcon(isLocked ? iconRunOff : iconRunOn);
        case LevelType::Coin:
        case LevelType::Bonus: return;
    }
}

void ItemSelectLevelController::ShowIcon(const Picture& picture) {
    SetShown(levelText->node, false);
    iconLevelSpecial->image = picture;
    SetShown(iconLevelSpecial->node, true);
}

void ItemSelectLevelController::Click() {
    if (IsLocked() || levelType == LevelType::Bonus) return;
    GameConfig::CurrentLevel = level;
    // PlayGame reads CurrentLevel, so the choice must be stored before the call. With 5 as the
    // newest level, a tap on 3 counts as a replay and a tap on 5 does not; the flag later picks
    // the layout of the home screen.
    MainMenuManager::isChooseLevelSelected = level < NewestLevel();
    MainMenuManager::Instance()->PlayGame();
}

void SelectLevelPanel::Describe(Schema<SelectLevelPanel>& schema) {
    schema.Link("levelProgressText", &SelectLevelPanel::levelProgressText)
        .Link("arrowPageLeftButton", &SelectLevelPanel::arrowPageLeftButton)
        .Link("arrowPageRightButton", &SelectLevelPanel::arrowPageRightButton)
        .Link("simple", &SelectLevelPanel::simple)
        .Operation("Init", &SelectLevelPanel::Init)
        .Operation("CheckArrow", &SelectLevelPanel::CheckArrow);
}

void SelectLevelPanel::Init() {
    levelProgressText->text = fmt::format("{}/{}", GameConfig::LastestLevel, GameConfig::totalLevel);
    CheckArrow();
}

// Of three pages, page 0 shows the right arrow, page 1 both and page 2 the left one. An empty list
// shows neither.
void SelectLevelPanel::CheckArrow() {
    const int count = simple->PageCount();
    const int page = simple->Page();
    if (count == 0) {
        SetShown(arrowPageLeftButton, false);
        SetShown(arrowPageRightButton, false);
    } else if (page == 0) {
        SetShown(arrowPageLeftButton, false);
        SetShown(arrowPageRightButton, true);
    } else if (page < count - 1) {
        SetShown(arrowPageLeftButton, true);
        SetShown(arrowPageRightButton, true);
    } else if (page == count - 1) {
        SetShown(arrowPageLeftButton, true);
        SetShown(arrowPageRightButton, false);
    }
}

}  // namespace ember
