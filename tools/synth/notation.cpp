/*
 * Turns written chords, parts and phrases into timed chords and notes. Text is first cut into
 * steps: in a phrase each word lasts one step, while in a section the words of a bar divide it.
 * NotesOf then makes notes of the steps and asks the harmony for the chord at that moment when a
 * word is a chord tone. A harmony must therefore be read before the parts that play over it, and
 * its bar count sets how often their patterns repeat.
 */
#include "synth/notation.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/text.h"
#include "synth/curve.h"

namespace ember::synth {
namespace {

/// Every even division of a bar divides this, so any other count of steps is a slip of the pen.
constexpr size_t kFinestSteps = 96;
constexpr float kSoftLevel = 0.45f;

/// One word of a pattern, with its place in time.
struct Step {
    std::string word;
    // In bars when StepsOfBars made the step, in steps when ReadPhrase did.
    double start;
    double length;
};

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// The words of a bar share it evenly.
std::vector<Step> StepsOfBars(const Data& text, size_t barCount) {
    const std::vector<std::string_view> bars = Split(text.Text(), '|');
    // Two written bars fill a section of eight by playing four times; three would stop midway.
    if (barCount % bars.size() != 0) text.Fail("{} bars do not fill a section of {}", bars.size(), barCount);
    std::vector<Step> steps;
    for (size_t bar = 0; bar < barCount; ++bar) {
        const std::vector<std::string> words = Words(bars[bar % bars.size()]);
        // The test for an empty bar comes first, as the remainder by 0 is undefined. Four words
        // pass, five do not.
        if (words.empty() || kFinestSteps % words.size() != 0) {
            text.Fail("bar {} has {} steps, which is no even division", bar + 1, words.size());
        }
        // A double, so that the divisions below keep their fractions: the third of four words in
        // bar 1 starts at 1 + 2 / 4 = 1.5.
        const double count = words.size();
        for (size_t i = 0; i < words.size(); ++i) steps.push_back({words[i], bar + i / count, 1 / count});
    }
    return steps;
}

Chord ReadChord(const Data& text, const Step& step) {
    const std::pair<std::string_view, std::vector<int>> kinds[] = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::string_view kind = step.word;
    // Takes the root off the front of `kind`, so "F#m7" leaves root 6 and the kind "m7", and a
    // bare "C" leaves the empty name of the major chord.
    const std::optional<int> root = TakeNoteLetter(kind);
    for (const auto& [name, intervals] : kinds) {
        if (root && kind == name) return {step.start, *root, intervals};
    }
    text.Fail("unknown chord '{}'", step.word);
}

/// The first pitch from `lowest` up that has the same note name.
int FoldAbove(int pitch, int lowest) { return lowest + ((pitch - lowest) % 12 + 12) % 12; }

/// Nothing when the word names no tone of the chord.
std::vector<int> ChordTones(std::string_view word, const Chord& chord, int lowest) {
    if (word == "all") {
        // Keeping every chord within one octave makes each voice move by the smallest step.
        std::vector<int> tones;
        tones.reserve(chord.intervals.size());
        // With `lowest` at 60, an F chord (5, 9, 12) becomes 65, 69 and 60.
        for (const int interval : chord.intervals) tones.push_back(FoldAbove(chord.root + interval, lowest));
        return tones;
    }
    // Counts scale degrees from 0, and a word that is no number becomes -1, which is refused
    // below. Only every second degree is a chord tone: "3" gives tone 1, and "10" gives tone 1 an
    // octave higher. A "7" finds nothing in a chord of three tones.
    const int degree = ParseNumber<int>(word).value_or(0) - 1;
    const size_t tone = degree % 7 / 2;
    if (degree < 0 || degree % 7 % 2 != 0 || tone >= chord.intervals.size()) return {};
    // Only the root is folded here and the other tones stack on top of it, unlike in "all": the
    // "5" of F above 60 is 65 + 7 = 72.
    return {FoldAbove(chord.root, lowest) + chord.intervals[tone] + degree / 7 * 12};
}

std::vector<Note> NotesOfStep(const Data& text, const Step& step, const Harmony* harmony, int lowest) {
    if (step.word == ".") return {};
    if (step.word == "x") return {{step.start, step.length}};
    if (step.word == "o") return {{step.start, step.length, std::nullopt, kSoftLevel}};

    std::vector<Note> notes;
    for (const std::string_view word : Split(step.word, '+')) {
        std::vector<int> pitches;
        // Note names go before chord degrees. Without a harmony, as in a phrase, only note names
        // can be played here.
        if (const std::optional<int> pitch = ParseNote(word)) pitches = {*pitch};
        else if (harmony) pitches = ChordTones(word, harmony->At(step.start), lowest);
        if (pitches.empty()) text.Fail("cannot play '{}'", word);
        for (const int pitch : pitches) notes.push_back({step.start, step.length, pitch});
    }
    // Powers add up, not levels: four notes get 0.5 each, and four times 0.25 is 1.
    for (Note& note : notes) note.level = 1 / std::sqrt(notes.size());  // a chord is as loud as one note
    return notes;
}

std::vector<Note> NotesOf(const Data& text, const std::vector<Step>& steps, const Harmony* harmony,
                          int lowest) {
    std::vector<Note> notes;
    size_t firstSounding = 0;
    for (const Step& step : steps) {
        if (step.word == "-") {
            // A "-" lengthens all the notes of the latest step that was not a "-". After a rest,
            // or at the very start, there are none, so the silence just goes on.
            for (size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += step.length;
            continue;
        }
        firstSounding = notes.size();
        for (const Note& note : NotesOfStep(text, step, harmony, lowest)) notes.push_back(note);
    }
    return notes;
}

}  // namespace

Harmony Harmony::Read(const Data& text) {
    Harmony harmony{.bars = Split(text.Text(), '|').size()};
    // StepsOfBars refuses empty bars, so there is a chord at time 0 and the starts ascend. `At`
    // depends on both.
    for (const Step& step : StepsOfBars(text, harmony.bars)) harmony.chords.push_back(ReadChord(text, step));
    return harmony;
}

const Chord& Harmony::At(double time) const {
    // Steps back from the first chord that starts later. With chords at 0, 0.5 and 1, the time
    // 0.75 finds the one at 0.5. The time must not be negative.
    return *std::prev(std::ranges::upper_bound(chords, time, {}, &Chord::start));
}

std::vector<Note> ReadPhrase(const Data& text) {
    std::vector<Step> steps;
    for (const std::string& word : Words(text.Text()))
        steps.push_back({word, static_cast<double>(steps.size()), 1});
    return NotesOf(text, steps, nullptr, 0);
}

std::vector<Note> ReadPart(const Data& text, const Harmony& harmony, int lowest) {
    return NotesOf(text, StepsOfBars(text, harmony.bars), &harmony, lowest);
}

}  // namespace ember::synth
