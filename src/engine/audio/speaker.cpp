/*
 * Plays the engine's voices through SDL_mixer, one channel for each voice that has been started.
 * Update opens the device on another thread and, once it is open, reclaims finished channels;
 * Play, Stop and LetFinish then act on channels found by voice id. Shape runs on the mixer's
 * thread and takes its gain and looping from two atomics that Play keeps up to date.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <span>

#include "engine/core/log.h"

namespace ember {
namespace {

/// The format of the game's sounds, so that they load as they are. SDL converts the finished mix.
constexpr int kSampleRate = 32000;
constexpr int kMono = 1;
constexpr int kBufferSamples = 512;

/// From full volume to silence in 5 ms.
constexpr float kGainStep = 1 / (0.005f * kSampleRate);
// Leaves the 5 ms fade time to be mixed, at 16 ms a buffer, before the channel is halted.
constexpr int kStopMs = 60;
constexpr int kFinishMs = 400;
/// A short sound that could not start within this time would no longer match the picture.
constexpr double kLatestStartSeconds = 0.25;
constexpr double kShortSoundSeconds = 5;

std::string OpenDevice() {
    const int result = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0);
    // SDL keeps its error text per thread, so it is fetched here, on the thread that failed.
    return result == 0 ? "" : fmt::format("no device opens ({})", Mix_GetError());
}

bool IsWorthStarting(const Speaker::Order& order) {
    if (order.isPaused) return false;
    if (order.loops) return order.gain > 0;
    // Begin starts at the first sample, whatever the position. At 0.3 s, a 2 s sound is therefore
    // skipped, but a 60 s one still starts.
    return order.position < kLatestStartSeconds || order.sound.Length() > kShortSoundSeconds;
}

}  // namespace

Speaker::~Speaker() {
    if (!opening.valid()) return;
    // Waits for the opening thread to end. Then the channels are halted and the samples released
    // while the mixer is still open.
    if (opening.get().empty()) {
        Mix_HaltChannel(-1);
        FreeWhatIsOver();
        kept.clear();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::Update() {
    if (state == State::Closed) BeginOpening();
    // A wait of zero only polls, so no frame is held up by a slow device.
    if (state == State::Opening && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        FinishOpening(opening.get());
    }
    if (state == State::Open) FreeWhatIsOver();
    return state == State::Open;
}

void Speaker::Play(const Order& order) {
    int number = ChannelOf(order.id);
    // A voice without a channel is tried again at each call, until it starts or is no longer worth
    // starting.
    if (number < 0 && IsWorthStarting(order)) number = Begin(order);
    if (number < 0) return;
    channels[number].wantedGain = order.gain;
    channels[number].loops = order.loops;
    if (order.isPaused == bool(Mix_Paused(number))) return;
    if (order.isPaused) Mix_Pause(number);
    else Mix_Resume(number);
}

void Speaker::Stop(unsigned id) {
    const int number = ChannelOf(id);
    if (number < 0) return;
    channels[number].wantedGain = 0;
    // A paused channel is not mixed, so a fade would never run; it is halted at once.
    if (Mix_Paused(number)) Mix_HaltChannel(number);
    else Mix_ExpireChannel(number, kStopMs);
}

void Speaker::LetFinish(unsigned id) {
    const int number = ChannelOf(id);
    if (number < 0) return;
    if (Mix_Paused(number)) Mix_HaltChannel(number);
    else Mix_ExpireChannel(number, kFinishMs);
}

void Speaker::Channel::Shape(int, void* stream, int bytes, void* channel) {
    Channel& self = *static_cast<Channel*>(channel);
    const float wantedGain = self.wantedGain;
    const bool loops = self.loops;
    for (Sint16& sample : std::span(static_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        // The mixer repeats the samples endlessly, and this count tracks where they end. At 0 it
        // is refilled for a loop; otherwise silence follows until the channel expires.
        if (self.bytesLeft == 0 && loops) self.bytesLeft = self.samples->alen;
        // Moves by at most 1/160 per sample, so going from 1 to 0 takes 160 samples.
        self.gain += std::clamp(wantedGain - self.gain, -kGainStep, kGainStep);
        sample = self.bytesLeft > 0 ? sample * self.gain : 0;
        // The minimum keeps the unsigned count from wrapping below 0.
        self.bytesLeft -= std::min(self.bytesLeft, sizeof sample);
    }
}

void Speaker::BeginOpening() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return FinishOpening(SDL_GetError());
    opening = std::async(std::launch::async, OpenDevice);
    state = State::Opening;
}

void Speaker::FinishOpening(const std::string& error) {
    state = error.empty() ? State::Open : State::Missing;
    // Gives the mixer as many channels as the array has, so that one number serves as index for
    // both.
    if (state == State::Open) Mix_AllocateChannels(channels.size());
    else Log::Info("Playing without sound: {}", error);
}

void Speaker::FreeWhatIsOver() {
    for (size_t number = 0; number < channels.size(); ++number) {
        // A halted or expired channel keeps its id and samples until this point, as the mixer's
        // thread might still be reading them.
        if (channels[number].id == 0 || Mix_Playing(number)) continue;
        Mix_UnregisterAllEffects(number);  // also waits until the mixer's thread has left the channel
        channels[number].id = 0;
        channels[number].samples.reset();
    }
}

int Speaker::ChannelOf(unsigned id) const {
    const auto* const found = std::ranges::find(channels, id, &Channel::id);
    return found == channels.end() ? -1 : found - channels.begin();
}

int Speaker::Begin(const Order& order) {
    const int number = ChannelOf(0);
    if (number < 0) return -1;
    Channel& channel = channels[number];
    channel.samples = SamplesOf(order.sound);
    if (!channel.samples) return -1;
    channel.id = order.id;
    // Both gains start equal, so the beginning of the sound is not faded in. All fields are set
    // before the mixer's thread first sees the channel.
    channel.wantedGain = channel.gain = order.gain;
    channel.loops = order.loops;
    channel.bytesLeft = channel.samples->alen;
    Mix_RegisterEffect(number, Channel::Shape, nullptr, &channel);
    return Mix_PlayChannel(number, channel.samples.get(), -1);
}

std::shared_ptr<Mix_Chunk> Speaker::SamplesOf(Sound sound) {
    if (const auto found = kept.find(sound.Name()); found != kept.end()) return found->second;
    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(sound.File().c_str()), Mix_FreeChunk);
    if (!samples) Log::Warning("The sound '{}' cannot be loaded: {}", sound.Name(), Mix_GetError());
    // Keeping the null of a failed load means that the file is tried, and the warning given, only
    // once. Long sounds are left to the channel's own pointer.
    if (!samples || sound.Length() <= kShortSoundSeconds) kept.emplace(sound.Name(), samples);
    return samples;
}

}  // namespace ember
