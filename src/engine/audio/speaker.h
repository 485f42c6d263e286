#pragma once

#include <array>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/sound.h"

struct Mix_Chunk;

namespace ember {

/// The sound device. On a machine without one it does nothing.
class Speaker {
public:
    /// How one voice should sound just now.
    struct Order {
        unsigned id;
        Sound sound;
        double position;
        float gain;
        bool loops;
        bool isPaused;
    };

    ~Speaker();

    /// Once a frame; the first call starts to open the device in the background. True once it is open.
    bool Update();
    /// Starts the voice, or brings it up to date.
    void Play(const Order& order);
    void Stop(unsigned id);
    /// For a voice that is over by the engine's time, which the device trails by a little.
    void LetFinish(unsigned id);

private:
    /// The mixer can neither change its mind about looping nor change a volume without a click. So every
    /// channel loops at full volume, and `Shape`, on the mixer's thread, sees to both.
    struct Channel {
        static void Shape(int number, void* stream, int bytes, void* channel);

        unsigned id = 0;
        std::shared_ptr<Mix_Chunk> samples;
        std::atomic<float> wantedGain = 0;
        std::atomic<bool> loops = false;
        // The mixer's thread owns these two while the channel plays.
        float gain = 0;
        size_t bytesLeft = 0;
    };

    enum class State { Closed, Opening, Open, Missing };

    void BeginOpening();
    void FinishOpening(const std::string& error);
    void FreeWhatIsOver();
    /// -1 when there is none; id 0 finds a free channel.
    int ChannelOf(unsigned id) const;
    int Begin(const Order& order);
    std::shared_ptr<Mix_Chunk> SamplesOf(Sound sound);

    State state = State::Closed;
    /// Valid once SDL's audio has been started; yields the error, if any.
    std::shared_future<std::string> opening;
    std::array<Channel, 48> channels;
    /// The short sounds, and null for those that cannot be loaded. Music is in memory only while it plays.
    std::map<std::string, std::shared_ptr<Mix_Chunk>> kept;
};

}  // namespace ember
