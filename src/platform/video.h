#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/schema.h"
#include "engine/scene/action.h"
#include "engine/scene/node.h"

// Movies, as far as the game goes with them: it keeps their time, but decodes no pictures and no sound.

namespace ember {

class Mesh;

/// The length of an MP4 or QuickTime movie, from its header; nothing when the bytes are no such movie.
std::optional<double> MovieSeconds(std::string_view bytes);

/// Plays a movie file along its timeline, in real time, without drawing it.
class VideoPlayer final : public Component {
public:
    /// A file's path.
    std::string url;
    bool isLooping = false;
    /// At the end of the movie, and at each turn of a loop.
    Signal<> loopPointReached;

    /// Reads the movie's length, which it needs before it can play.
    void Prepare();
    bool IsPrepared() const { return length.has_value(); }
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    /// In seconds from the start.
    double Position() const { return position; }

private:
    void OnFrame() override;
    void OnDisable() override { isPlaying = false; }

    std::optional<double> length;
    double position = 0;
    bool isPlaying = false;
};

/// The system's full-screen movie player: the screen in one colour, the game stopped behind it, for the
/// length of the movie or until a touch.
class FullScreenMovie final : public Component {
public:
    static void Describe(Schema<FullScreenMovie>& schema);

    /// A file's path, or an http or https address, which it fetches first.
    static void Play(const std::string& address, Color background, bool cancelOnTouch);
    static bool IsShowing();

    void Touch();

private:
    void OnDisable() override { Time::SetSuspended(false); }
    Routine Run(std::string address);
    void End();

    Ref<Mesh> screen;
    bool cancelsOnTouch = true;
};

}  // namespace ember
