#pragma once

#include "engine/animation/clip_runner.h"

namespace ember {

/// Plays clips by name: by itself, or as a script moves them on.
class ClipPlayer final : public ClipRunner {
public:
    static void Describe(Schema<ClipPlayer>& schema);

    void Play(std::string_view clip);
    /// Starts a clip that moves only through `Advance` and `SetTime`.
    void Hold(std::string_view clip);
    /// Calls the events on the way.
    void Advance(float seconds) { Run(seconds); }
    /// Shows that time, and calls no events.
    void SetTime(float seconds) { Seek(seconds); }
    void Stop() { Halt(); }

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnAnimate() override;

    Data clipData;
    /// The clip that starts whenever it is enabled with nothing to play.
    Data autoPlay;
    bool isHeld = false;
};

}  // namespace ember
