#pragma once

#include "frame/singleton.h"

// The older level grid, with its stars, pages and lives. The home screen does not lead to it; it works where
// a scene places it.

namespace ember {

class Button;
class Dropdown;
class Label;
class LivesCounter;

/// The scene under whose name the older grid keeps a level's stars.
std::string OldGridSceneOf(int level);

/// A level's button in the older grid.
class selectLevel final : public Component {
public:
    int level = 0;

    static void Describe(Schema<selectLevel>& schema);

    void Init(int levelIndex);
    void UpdateID();
    void selectLV();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Button> button;
    Ref<Node> lockObj;
    Ref<Node> starObj;
    Ref<Label> lvText;
    Ref<Node> star1;
    Ref<Node> star2;
    Ref<Node> star3;
};

/// Makes the buttons of a run of levels.
class CreateLevel final : public Component {
public:
    static void Describe(Schema<CreateLevel>& schema);

    void Create();

private:
    Template buttonTemplate;
    int start = 1;
    int end = 0;
};

/// The older grid's pages of ten levels, with a bullet for each.
class LevelPage final : public Component {
public:
    static void Describe(Schema<LevelPage>& schema);

    void btnNext();
    void btnPreview();

private:
    void OnEnable() override;
    void ShowPage();

    std::vector<Ref<Node>> levelPages;
    std::vector<Ref<Node>> bullets;
    Ref<Node> buttonN;
    Ref<Node> buttonP;
    int index = 0;
    /// The last page.
    int max = 0;
    int levelUnlock = 0;
};

/// What a level costs in lives, and its way in.
class LevelInfo final : public Component {
public:
    static void Describe(Schema<LevelInfo>& schema);

    void OnPressPlayButton();

private:
    void OnEnable() override;

    Ref<Label> costText;
    Ref<Label> levelText;
    Ref<LivesCounter> lives;
};

/// For testers: a list of every level, which sets the current one.
class DropdownHandlerSelectLevel final : public SceneSingleton<DropdownHandlerSelectLevel> {
public:
    static void Describe(Schema<DropdownHandlerSelectLevel>& schema);

private:
    void OnStart() override;
    void Choose(int index);
};

}  // namespace ember
