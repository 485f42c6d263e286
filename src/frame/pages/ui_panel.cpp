/*
 * Steps a panel's clips from a routine, one step per frame. SetVisible chooses a clip and starts
 * it through Play, or else takes on the end state at once; RunClip deactivates the node when the
 * hide clip has run out. The pending routine and currentClip together tell whether the panel is
 * leaving.
 */
#include "frame/pages/ui_panel.h"

#include "engine/animation/clip_player.h"

namespace ember {
namespace {

constexpr std::string_view kClipRoutine = "clip";

}  // namespace

void UIPanel::Describe(Schema<UIPanel>& schema) {
    schema.Field("show", &UIPanel::show)
        .Field("hide", &UIPanel::hide)
        .Operation("Play", &UIPanel::Play)
        .Operation("PlayClip", &UIPanel::PlayClip)
        .Operation("DeActive", &UIPanel::DeActive);
}

void UIPanel::OnLoad() {
    anim = node->Get<ClipPlayer>();
    if (!anim && !(show.empty() && hide.empty())) throw Fault("a panel with clips needs a ClipPlayer");
}

void UIPanel::SetVisible(bool visible, bool immediate) {
    // One that is on its way out counts as hidden, or a quick return to its page would lose it.
    if (visible == (node->IsActive() && !IsLeaving())) return;

    Stop(kClipRoutine);
    if (visible) node->SetActive(true);

    const std::string& clip = visible ? show : hide;
    // An active node may still sit under an inactive parent; no clip is started then.
    if (!clip.empty() && !immediate && node->IsActiveInScene()) {
        Play(clip);
    } else if (!visible) {
        DeActive();
    } else if (!clip.empty()) {
        // With no routine to run it, the show clip is put straight at its end.
        anim->Hold(clip);
        anim->SetTime(anim->Length());
    }
}

void UIPanel::Play(std::string_view clip) {
    Stop(kClipRoutine);
    currentClip = clip;
    anim->Hold(clip);
    Start(kClipRoutine, RunClip());
}

void UIPanel::PlayClip(std::string_view clip) {
    if (!isPlaying()) Play(clip);
}

bool UIPanel::isPlaying() const { return IsPending(kClipRoutine); }

Routine UIPanel::RunClip() {
    while (anim->IsPlaying()) {
        // A long frame counts as kMaxFrameTime at most, so a hitch cannot swallow the clip.
        anim->Advance(std::min(Time::RealDelta(), Time::kMaxFrameTime));
        co_await NextFrame();
    }
    if (currentClip == hide) DeActive();
}

}  // namespace ember
