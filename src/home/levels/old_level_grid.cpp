/*
 * Runs a paged grid of level buttons with stars, a panel that charges lives for a level, and a
 * dropdown that sets the current level. CreateLevel copies a template for a run of levels and
 * numbers each copy; the button then works out its lock and stars from the unlock count and the
 * saved stars. A tap stores the level and its scene name in GameConfig before a page opens, and
 * LevelInfo reads its text from there. Page indices and dropdown entries count from 0, levels from
 * 1.
 */
#include "home/levels/old_level_grid.h"

#include "engine/graphics/label.h"
#include "engine/ui/control.h"
#include "engine/ui/dropdown.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pages/toast.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/shown.h"
#include "platform/lives_counter.h"

namespace ember {
namespace {

using namespace GameConfig;

constexpr int kLevelsPerPage = 10;

}  // namespace

// Each world counts from 1 again: 30 gives Forest30, 31 Frozen1, 50 Frozen20, 51 Desert1 and 70
// Desert20, while 71 and above give Home. Stars are looked up under these names, so a changed name
// cuts a level off from its stars.
std::string OldGridSceneOf(int level) {
    if (level <= 30) return fmt::format("Forest{}", level);
    if (level <= 50) return fmt::format("Frozen{}", level - 30);
    if (level <= 70) return fmt::format("Desert{}", level - 50);
    return "Home";
}

void selectLevel::Describe(Schema<selectLevel>& schema) {
    schema.Field("level", &selectLevel::level)
        .Link("button", &selectLevel::button)
        .Link("lockObj", &selectLevel::lockObj)
        .Link("starObj", &selectLevel::starObj)
        .Link("lvText", &selectLevel::lvText)
        .Link("star1", &selectLevel::star1)
        .Link("star2", &selectLevel::star2)
        .Link("star3", &selectLevel::star3)
        .Operation("Init", &selectLevel::Init)
        .Operation("UpdateID", &selectLevel::UpdateID)
        .Operation("selectLV", &selectLevel::selectLV);
}

void selectLevel::Init(int levelIndex) {
    level = levelIndex;
    UpdateID();
}

void selectLevel::UpdateID() {
    if (lvText) lvText->text = std::to_string(level);
}

void selectLevel::OnCreate() {
    if (level == 1) SetShown(lockObj, true);
}

// Needs the level's number by now, as Init and UpdateID change only the number and its label, not
// the lock or the stars. With 4 unlocked, level 4 shows its stars, 5 neither stars nor lock, and 6
// the lock.
void selectLevel::OnStart() {
    const int newest = GetlevelUnlock() + 1;
    SetShown(lockObj, level > newest);
    SetShown(starObj, level < newest);
    const int stars = GetStarLevel(OldGridSceneOf(level));
    // The stars add up: a result of 2 shows the first and the second.
    SetShown(star1, stars > 0);
    SetShown(star2, stars > 1);
    SetShown(star3, stars > 2);
}

void selectLevel::selectLV() {
    PlaySound("Click");
    // A locked level still clicks, but leaves the stored choice as it was.
    if (level > GetlevelUnlock() + 1) return;
    CurrentScene = OldGridSceneOf(level);
    CurrentLevel = level;
    CurrentLevelID = level;
    GameTool::UIManager::Instance()->ShowPage("ReadyPage");
}

void CreateLevel::Describe(Schema<CreateLevel>& schema) {
    schema.Field("buttonTemplate", &CreateLevel::buttonTemplate)
        .Field("start", &CreateLevel::start)
        .Field("end", &CreateLevel::end)
        .Operation("Create", &CreateLevel::Create);
}

void CreateLevel::Create() {
    // Both ends are included, so 11 to 20 makes ten buttons, and the defaults 1 and 0 make none. A
    // second call adds another set beside the first.
    for (int level = start; level <= end; ++level) {
        const Ref<Node> copy =
            buttonTemplate.Instantiate({.parent = node, .name = fmt::format("lv{}", level)});
        // Set outright, so that the copy does not keep a place or size from the template.
        copy->SetLocalPosition({});
        copy->SetLocalScale(1);
        if (const Ref<selectLevel> button = copy->GetBelow<selectLevel>()) button->Init(level);
    }
}

void LevelPage::Describe(Schema<LevelPage>& schema) {
    schema.Link("levelPages", &LevelPage::levelPages)
        .Link("bullets", &LevelPage::bullets)
        .Link("buttonN", &LevelPage::buttonN)
        .Link("buttonP", &LevelPage::buttonP)
        .Field("max", &LevelPage::max)
        .Operation("btnNext", &LevelPage::btnNext)
        .Operation("btnPreview", &LevelPage::btnPreview);
}

void LevelPage::OnEnable() {
    levelUnlock = GetlevelUnlock();
    // Opens the page of the newest level: with 9 unlocked that is level 10 on page 0, with 10 it
    // is level 11 on page 1. Past the last page it stays at max.
    index = std::min(max, levelUnlock / kLevelsPerPage);
    ShowPage();
}

void LevelPage::btnNext() {
    PlaySound("Click");
    index = std::min(index + 1, max);
    ShowPage();
}

void LevelPage::btnPreview() {
    PlaySound("Click");
    index = std::max(index - 1, 0);
    ShowPage();
}

void LevelPage::ShowPage() {
    // Everything is hidden first, so the former page need not be remembered.
    for (const auto* list : {&levelPages, &bullets}) {
        for (const Ref<Node>& each : *list) SetShown(each, false);
    }
    Log::Info("{}", index);
    for (const auto* list : {&levelPages, &bullets}) {
        // The two lists may differ in length; an index past the end of one shows nothing there.
        if (index < std::ssize(*list)) SetShown((*list)[index], true);
    }
    // With max at 0 there is a single page, and both buttons go.
    SetShown(buttonN, index != max);
    SetShown(buttonP, index != 0);
}

void LevelInfo::Describe(Schema<LevelInfo>& schema) {
    schema.Link("costText", &LevelInfo::costText)
        .Link("levelText", &LevelInfo::levelText)
        .Link("lives", &LevelInfo::lives)
        .Operation("OnPressPlayButton", &LevelInfo::OnPressPlayButton);
}

void LevelInfo::OnEnable() {
    if (costText) costText->text = fmt::format("Cost :{}", StaminaCost);
    if (levelText) levelText->text = fmt::format("Level {}", CurrentLevel);
}

void LevelInfo::OnPressPlayButton() {
    const Ref<SceneMgr> loader = SceneMgr::Instance();
    // Tested before the lives are spent, so a tap during loading costs nothing.
    if (loader->isLoading) return;
    // When the lives do not suffice, the refill page opens and no scene is loaded.
    if (!lives->Spend(StaminaCost)) {
        ToastMgr::Instance()->Show("You are out of Stamina.");
        GameTool::UIManager::Instance()->ShowPage("RefillPage");
        return;
    }
    PostEvent(this, EventID::UpdateCoin);
    Log::Info("{}", CurrentScene.Get());
    if (!loader->isLoading) loader->LoadSceneHome();
}

void DropdownHandlerSelectLevel::Describe(Schema<DropdownHandlerSelectLevel>& schema) {
    schema.Operation("Choose", &DropdownHandlerSelectLevel::Choose);
}

void DropdownHandlerSelectLevel::OnStart() {
    const Ref<Dropdown> dropdown = node->Get<Dropdown>();
    // Choose takes the position in the list for the level, so authored options must go, or they
    // would shift each level.
    dropdown->options.clear();
    for (int level = 1; level <= totalLevel; ++level)
        dropdown->options.push_back(fmt::format("LEVEL {}", level));
    dropdown->onChange.Add({this, &DropdownHandlerSelectLevel::Choose});
}

// Entry 0 is level 1, in the order in which OnStart fills the list.
void DropdownHandlerSelectLevel::Choose(int index) { CurrentLevel = index + 1; }

}  // namespace ember
