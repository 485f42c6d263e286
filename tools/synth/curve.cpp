/*
 * Turns written pitches and lists of points into numbers, and reads values off the resulting
 * curves. Inside the synth a pitch is a count of semitones: DecodePitch brings frequencies into
 * that form, and ToHertz leads back out of it. ParseNote leans on TakeNoteLetter to consume the
 * front of a name.
 */
#include "synth/curve.h"

#include "engine/core/text.h"
#include "engine/data/decode.h"

namespace ember::synth {
namespace {

constexpr float kConcertPitch = 69;
constexpr float kConcertHertz = 440;

// Tries a note name first and then a number, so 880 becomes 69 + 12 * log2(2) = 81. A frequency
// must be above 0 because the logarithm has no value there.
float DecodePitch(const Data& data) {
    if (const std::optional<int> note = ParseNote(data.Text())) return *note;
    const std::optional<float> hertz = ParseNumber<float>(data.Text());
    if (!hertz || *hertz <= 0) data.Fail("expected a note or a frequency, not '{}'", data.Text());
    return kConcertPitch + 12 * std::log2(*hertz / kConcertHertz);
}

}  // namespace

float ToHertz(float pitch) { return kConcertHertz * std::exp2((pitch - kConcertPitch) / 12); }

std::optional<int> TakeNoteLetter(std::string_view& text) {
    // The place of a letter in this string is its semitone, with spaces for the black keys: E is
    // at 4, F at 5.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t key = text.empty() ? kKeyboard.npos : kKeyboard.find(text.front());
    if (key == kKeyboard.npos) return std::nullopt;
    text.remove_prefix(1);
    // Gives 1, -1 or 0, and its size is also the number of characters to drop. The result can
    // leave the octave: "Cb" is -1 and "B#" is 12.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(std::abs(accidental));
    return static_cast<int>(key) + accidental;
}

std::optional<int> ParseNote(std::string_view name) {
    const std::optional<int> letter = TakeNoteLetter(name);
    const std::optional<int> octave = ParseNumber<int>(name);
    if (!letter || !octave) return std::nullopt;
    // "Bb2" gives 12 * 3 + 10 = 46.
    return 12 * (*octave + 1) + *letter;
}

float Curve::At(float progress) const {
    // Needs at least one point. With three points, a progress of 0.75 gives place 1.5, halfway
    // between the second and the third.
    const float place = Clamp01(progress) * (points.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - index);
}

void Decode(const Data& data, Curve& curve) {
    // Clearing first makes the decoded points replace a default instead of adding to it.
    curve.points.clear();
    for (const Data& point : data.OneOrMany()) curve.points.push_back(point.As<float>());
}

void Decode(const Data& data, PitchCurve& curve) {
    curve.points.clear();
    for (const Data& point : data.OneOrMany()) curve.points.push_back(DecodePitch(point));
}

}  // namespace ember::synth
