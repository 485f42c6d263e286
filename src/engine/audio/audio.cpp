/*
 * Keeps one voice for each sound under way and moves it along by real time, with or without a
 * speaker. Advance drops voices whose source can no longer play them, adds the frame's time and
 * removes those past their end. Output then describes the rest to the speaker, which matches
 * voices to its channels by id.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace ember {

bool Audio::Voice::Loops() const { return isClip && source->loop; }

bool Audio::Voice::IsAbandoned() const {
    // The null test comes first, as the rest reads through the source. A one-shot outlives a
    // change of clip.
    return !source || !source->CanPlay() || (isClip && source->clip != sound);
}

Audio::Audio(bool useSpeaker) : speaker(useSpeaker ? std::make_unique<Speaker>() : nullptr) {}

Audio::~Audio() = default;

void Audio::Advance() {
    StopWhere(&Voice::IsAbandoned);
    if (isPaused) return;
    for (Voice& voice : voices) {
        if (!voice.isPaused) voice.position += Time::RealDelta();
        // Wrapping before the test for the end keeps a loop from ever counting as over: 5.5 s into
        // a 5 s sound becomes 0.5 s.
        if (voice.Loops()) voice.position = std::fmod(voice.position, voice.sound.Length());
    }
    std::erase_if(voices, [&](const Voice& voice) {
        const bool isOver = voice.position >= voice.sound.Length();
        if (isOver && speaker) speaker->LetFinish(voice.id);
        return isOver;
    });
}

void Audio::Output() {
    // A source may be lost after Advance, and the loop below reads through each voice's source.
    StopWhere(&Voice::IsAbandoned);
    // The first picture does not wait for the sound device.
    if (!speaker || Time::Frame() == 1 || !speaker->Update()) return;
    for (const Voice& voice : voices) {
        speaker->Play({.id = voice.id,
                       .sound = voice.sound,
                       .position = voice.position,
                       .gain = voice.source->mute ? 0 : Clamp01(voice.source->volume) * Clamp01(volume),
                       .loops = voice.Loops(),
                       .isPaused = isPaused || voice.isPaused});
    }
}

void Audio::Start(Voice voice) {
    // Ids begin at 1, because the speaker marks a free channel with 0.
    voice.id = ++lastId;
    played.Add(voice.sound.Name());
    // One-shots would pile up while the listener is paused, and all burst out when it resumes.
    if (voice.isClip || !isPaused) voices.push_back(voice);
}

void Audio::StopWhere(const std::function<bool(const Voice&)>& matches) {
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stops = matches(voice);
        if (stops && speaker) speaker->Stop(voice.id);
        return stops;
    });
}

void Audio::SetPausedFor(Ref<AudioSource> source, bool paused) {
    for (Voice& voice : voices) {
        if (voice.source == source) voice.isPaused = paused;
    }
}

void RegisterAudio(Registry& registry) { registry.Add<AudioSource>(); }

}  // namespace ember
