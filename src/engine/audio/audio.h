#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/current.h"
#include "engine/core/history.h"
#include "engine/core/ref.h"

namespace ember {

class AudioSource;
class Registry;
class Speaker;

/// The listener, and all that it hears. What is playing follows from the engine's real time alone; the
/// speaker, when there is one, only makes it audible.
class Audio : public Current<Audio> {
public:
    explicit Audio(bool useSpeaker);
    ~Audio();

    static float Volume() { return Get().volume; }
    static void SetVolume(float volume) { Get().volume = volume; }
    /// Holds every sound where it is. A clip that starts meanwhile waits; a one-shot is dropped.
    static bool IsPaused() { return Get().isPaused; }
    static void SetPaused(bool paused) { Get().isPaused = paused; }

    /// The names of the sounds that were started, audible or not.
    static const std::deque<std::string>& Played() { return Get().played.Entries(); }

    /// At the start of a frame: moves every sound on, and ends those that are over.
    void Advance();
    /// At the end of a frame: tells the speaker.
    void Output();

private:
    friend class AudioSource;

    /// One playing of one sound.
    struct Voice {
        Ref<AudioSource> source;
        Sound sound;
        bool isClip = false;
        bool isPaused = false;
        double position = 0;
        unsigned id = 0;

        bool Loops() const;
        /// Its source cannot play any more, or holds another clip by now.
        bool IsAbandoned() const;
    };

    void Start(Voice voice);
    void StopWhere(const std::function<bool(const Voice&)>& matches);
    void SetPausedFor(Ref<AudioSource> source, bool paused);

    std::unique_ptr<Speaker> speaker;
    std::vector<Voice> voices;
    History<std::string> played;
    unsigned lastId = 0;
    float volume = 1;
    bool isPaused = false;
};

void RegisterAudio(Registry& registry);

}  // namespace ember
