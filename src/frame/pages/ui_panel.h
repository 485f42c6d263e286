#pragma once

#include "engine/script.h"

namespace ember {

class ClipPlayer;

/// A part of a screen that the page switcher shows and hides. Its clips play in real time.
class UIPanel final : public Component {
public:
    /// Page switches do not hide it, until it is next enabled.
    bool freez = false;
    /// Clips of the `ClipPlayer` beside it; empty for none.
    std::string show;
    std::string hide;

    static void Describe(Schema<UIPanel>& schema);

    void SetVisible(bool visible, bool immediate);
    void Play(std::string_view clip);
    /// The same, unless a clip is playing.
    void PlayClip(std::string_view clip);
    void DeActive() { node->SetActive(false); }
    bool isPlaying() const;

private:
    void OnLoad() override;
    void OnEnable() override { freez = false; }

    bool IsLeaving() const { return isPlaying() && currentClip == hide; }
    Routine RunClip();

    std::string currentClip;
    Ref<ClipPlayer> anim;
};

}  // namespace ember
