#pragma once

#include "engine/script.h"

namespace ember {

class Animator;
class Button;

/// Loads a mode's scene, unless a load is under way. A mode that the game does not have yet says so instead.
/// True when the load has started.
bool LoadModeScene(const std::string& scene);

/// The popup that leads to the clash and the arena.
class MoreModeGamePopup final : public Component {
public:
    static void Describe(Schema<MoreModeGamePopup>& schema);

    /// Any scene, by the name that a control gives.
    void PlayModeButtonClick(std::string_view sceneName);

private:
    void OnStart() override;

    void Close();
    void PlayClash();
    void PlayArena();

    Ref<Animator> myAnimator;
    Ref<Button> closePopupButton;
    Ref<Button> playModeClashButton;
    Ref<Button> playModeClashButton2;
    Ref<Button> playModeArenaButton;
    Ref<Button> playModeArenaButton2;
};

/// A panel of the older win screen, which does nothing of its own.
class VictoryPanel final : public Component {
public:
    static void Describe(Schema<VictoryPanel>& schema) {
        schema.Link("rewardButton", &VictoryPanel::rewardButton).Link("buttons", &VictoryPanel::buttons);
    }

private:
    Ref<Node> rewardButton;
    std::vector<Ref<Node>> buttons;
};

}  // namespace ember
