/*
 * Plays clips by name on top of the base class, which does the actual running. A clip either moves
 * on with each frame or is held, and then moves only when a script says so; `isHeld` tells the two
 * apart.
 */
#include "engine/animation/clip_player.h"

namespace ember {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Include<ClipRunner>()
        .Field("clips", &ClipPlayer::clipData)
        .Field("autoPlay", &ClipPlayer::autoPlay)
        .Operation("Play", &ClipPlayer::Play)
        .Operation("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play(std::string_view clip) {
    isHeld = false;
    Begin(ClipNamed(clip));
}

void ClipPlayer::Hold(std::string_view clip) {
    isHeld = true;
    Begin(ClipNamed(clip));
}

void ClipPlayer::OnLoad() {
    for (const auto& [name, clip] : clipData.Entries()) clips.emplace_back(name.Text(), clip, *node);
    // Checked here, so that a wrong name shows on loading and not when the node is first enabled.
    if (autoPlay && !FindClip(autoPlay.Text())) autoPlay.Fail("there is no clip '{}'", autoPlay.Text());
}

void ClipPlayer::OnEnable() {
    // A clip that was frozen by disabling the component still counts as playing and goes on.
    // Deactivating the node has halted it, so `autoPlay` starts afresh.
    if (autoPlay && !IsPlaying()) Play(autoPlay.Text());
}

void ClipPlayer::OnAnimate() {
    if (!isHeld) Run(StepSeconds());
}

}  // namespace ember
