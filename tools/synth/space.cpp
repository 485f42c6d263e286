#include "synth/space.h"

#include <algorithm>

namespace ember::synth {
namespace {

/// Hands back what was put in a fixed time before.
class DelayLine {
public:
    explicit DelayLine(float seconds) : line(std::max<size_t>(SampleCount(seconds), 1)) {}

    float Oldest() const { return line[place]; }
    void Push(float sample) {
        line[place] = sample;
        if (++place == line.size()) place = 0;
    }

private:
    Samples line;
    size_t place = 0;
};

/// Adds to `wet` the input as it bounces between two walls that swallow its highs.
void AddBounces(Samples& wet, const Samples& input, float seconds, float feedback, float brightness) {
    DelayLine delay(seconds);
    Filter wall(brightness, 0.5f);
    for (size_t i = 0; i < wet.size(); ++i) {
        const float bounced = wall.Process(delay.Oldest()).low;
        delay.Push((i < input.size() ? input[i] : 0) + bounced * feedback);
        wet[i] += bounced;
    }
}

/// Smears the sound in time without colouring it (an all-pass filter).
void Diffuse(Samples& samples, float seconds) {
    constexpr float kFeedback = 0.6f;
    DelayLine delay(seconds);
    for (float& sample : samples) {
        const float fed = sample + kFeedback * delay.Oldest();
        sample = delay.Oldest() - kFeedback * fed;
        delay.Push(fed);
    }
}

}  // namespace

Samples Reverb(const Samples& dry, float seconds) {
    Samples wet(dry.size() + SampleCount(seconds));
    for (const float path : {0.0253f, 0.0289f, 0.0322f, 0.0367f, 0.0411f, 0.0457f}) {
        AddBounces(wet, dry, path, FromDecibels(-60 * path / seconds), 7000);
    }
    for (const float path : {0.0126f, 0.0077f, 0.0051f, 0.0017f}) Diffuse(wet, path);
    Filter mud(220);
    for (float& sample : wet) sample = 0.35f * mud.Process(sample).high;
    return wet;
}

Samples Echo(const Samples& dry, float seconds) {
    constexpr int kAudibleRepeats = 7;
    Samples wet(dry.size() + SampleCount(seconds * kAudibleRepeats));
    AddBounces(wet, dry, seconds, 0.35f, 4000);
    return wet;
}

}  // namespace ember::synth
