/*
 * Reads parsed files into recipes whose layers list every hit in seconds. The instruments of all
 * files are gathered first, and the sounds and tracks are then read against them. Both kinds pass
 * their settings through ReadLayer and turn notes into hits with HitOf. A sound's layers schedule
 * themselves by repeats, while a track walks its sections in order and adds the hits to the layers
 * of its band.
 */
#include "synth/recipe.h"

namespace ember::synth {
namespace {

using Instruments = std::map<std::string, Data>;

constexpr int kBeatsPerBar = 4;

/// A layer of a sound effect, which says for itself when it plays.
struct EffectLayer : Layer {
    static void Describe(Schema<EffectLayer>& schema) {
        schema.Include<Layer>()
            .Field("at", &EffectLayer::at)
            .Field("notes", &EffectLayer::notes)
            .Field("step", &EffectLayer::step)
            .Field("repeat", &EffectLayer::repeat)
            .Field("rise", &EffectLayer::rise)
            .Field("fade", &EffectLayer::fade)
            .Field("scatter", &EffectLayer::scatter);
    }

    Curve at{{0}};  // each time at which it starts
    // Kept as data until ReadEffectLayer hands it to ReadPhrase.
    Data notes;
    float step = 0.1f;  // seconds from one note, or one repeat, to the next
    int repeat = 1;
    float rise = 0;     // semitones up with each repeat
    float fade = 0;     // decibels down with each repeat
    float scatter = 0;  // semitones of chance; it also makes the rhythm uneven
};

float Positive(const Data& data) {
    // Written as a negation so that NaN, which compares false with everything, fails too.
    if (!(data.As<float>() > 0)) data.Fail("expected a number above 0, not '{}'", data.Text());
    return data.As<float>();
}

float PositiveOr(const Data& data, float fallback) { return data ? Positive(data) : fallback; }

/// The settings laid over those of the instrument that they `use`.
Data WithInstrument(const Data& settings, const Instruments& instruments) {
    const Data& name = settings["use"];
    if (!name) return settings;
    const auto instrument = instruments.find(name.Text());
    if (instrument == instruments.end()) name.Fail("unknown instrument '{}'", name.Text());
    return instrument->second.MergedWith(settings);
}

template <class Kind>
Kind ReadLayer(const Data& settings, const Instruments& instruments) {
    const Data merged = WithInstrument(settings, instruments);
    Kind layer;
    FieldTableOf<Kind>().Read(merged, &layer, "a layer", "use");
    // Checks the merged settings, so a bad value that comes from the instrument is caught as well.
    // Keys that are not given keep their defaults.
    for (const char* key : {"length", "sweep", "attack", "decay", "release", "resonance", "step", "repeat"}) {
        if (merged.Has(key)) Positive(merged[key]);
    }
    // HitOf and ReadTrack read the end of the pitch curve, which needs at least one point.
    if (!layer.pitch) settings.Fail("the pitch is empty");
    return layer;
}

/// A note moves the voice's pitch curve so that it ends on that note.
Layer::Hit HitOf(const Note& note, const Voice& voice, double start, double length) {
    // For a voice whose curve ends at 57, the note 60 gives a shift of 3. A drum hit has no pitch
    // and leaves the voice as it is.
    return {start, voice.HeldFor(length), note.pitch ? *note.pitch - voice.pitch.At(1) : 0, note.level};
}

Layer ReadEffectLayer(const Data& settings, const Instruments& instruments) {
    auto layer = ReadLayer<EffectLayer>(settings, instruments);
    // Without notes the layer plays its voice once per round, at its own pitch and for one step.
    const std::vector<Note> notes = layer.notes ? ReadPhrase(layer.notes) : std::vector{Note{.length = 1}};
    if (notes.empty() || !layer.at) settings.Fail("this layer plays nothing");
    // Measured in steps to the end of the last note, so rests at the end of a phrase do not count:
    // "C4 E4 ." repeats after 2 steps.
    const double period = notes.back().start + notes.back().length;
    // A seed taken from the recipe gives the same scatter on each run.
    RandomStream random(layer.repeat);
    for (const float at : layer.at.points) {
        if (at < 0) settings.Fail("a layer cannot start before 0");
        for (int round = 0; round < layer.repeat; ++round) {
            for (const Note& note : notes) {
                // Counted in steps. The first round stays exact, and later ones begin at least one
                // step in, so a shift of -0.4 cannot move a hit before `at`.
                const float late = layer.scatter > 0 && round > 0 ? random.Range(-0.4f, 0.4f) : 0;
                // With `at` 0, a period of 2 and a step of 0.1, the note at 1 starts its second
                // round at (2 + 1) * 0.1 = 0.3 seconds.
                const double start = at + (round * period + note.start + late) * layer.step;
                Layer::Hit hit = HitOf(note, layer, start, note.length * layer.step);
                hit.shift += round * layer.rise + random.Range(-layer.scatter, layer.scatter);
                // With a fade of 6, the third round is 12 decibels down, about a quarter of the
                // level.
                hit.level *= FromDecibels(-round * layer.fade);
                layer.hits.push_back(hit);
            }
        }
    }
    // Returns only the Layer part. The timing fields are dropped, as the hits now hold all they
    // said.
    return layer;
}

Recipe ReadEffect(const Data& data, const Instruments& instruments) {
    data.AllowOnly({"layers", "trim", "loop", "reverb", "room", "echoTime"});
    Recipe recipe{.loudness = kEffectLoudness + data["trim"].Or(0.0f),
                  .loop = PositiveOr(data["loop"], 0),
                  .room = PositiveOr(data["room"], 0.6f),
                  .echoTime = PositiveOr(data["echoTime"], 0.09f)};
    for (const Data& settings : data.Require("layers").Items()) {
        recipe.layers.push_back(ReadEffectLayer(settings, instruments));
        // The reverb of the whole sound adds to what the layer sends by itself.
        recipe.layers.back().reverb += data["reverb"].Or(0.0f);
    }
    if (recipe.layers.empty()) data["layers"].Fail("this sound has no layers");
    return recipe;
}

/// Turns a track's bars into seconds.
struct Pulse {
    double beat;   // seconds
    double swing;  // the share of a beat by which its second half comes late

    double Seconds(double bars) const {
        const double beats = bars * kBeatsPerBar;
        // The distance to the nearest beat is 0 on a beat and 0.5 halfway, so beats stay put and
        // the middle moves by the full swing. With a swing of 0.2 and beats of 0.5 seconds, beat
        // 1.5 becomes 1.7, or 0.85 seconds. Times stay in order while the swing is below 0.5.
        return (beats + 2 * swing * std::abs(beats - std::round(beats))) * beat;
    }
};

/// A section may be `like` another, with some parts added, changed or (left empty) silenced.
Data SectionNamed(const Data& name, const Data& sections) {
    const auto find = [&](const Data& key) {
        if (!sections.Has(key.Text())) key.Fail("unknown section '{}'", key.Text());
        return sections[key.Text()];
    };
    const Data section = find(name);
    // Follows `like` one level only: a `like` in the section that it names is not looked up. The
    // section's own entries win.
    return section["like"] ? find(section["like"]).MergedWith(section) : section;
}

Recipe ReadTrack(const Data& data, const Instruments& instruments) {
    data.AllowOnly({"tempo", "swing", "trim", "room", "band", "sections", "order"});
    // The tempo is in beats per minute, so 120 gives beats of 0.5 seconds.
    const Pulse pulse{60.0 / Positive(data.Require("tempo")), data["swing"].Or(0.0)};
    std::map<std::string, Layer> band;
    for (const auto& [name, settings] : data.Require("band").Entries()) {
        band[name.Text()] = ReadLayer<Layer>(settings, instruments);
    }

    size_t bar = 0;
    for (const Data& name : data.Require("order").Items()) {
        const Data section = SectionNamed(name, data.Require("sections"));
        const Harmony harmony = Harmony::Read(section.Require("chords"));
        for (const auto& [player, part] : section.Entries()) {
            // An empty part is skipped here, which is how a section silences a player that it got
            // through `like`.
            if (player.Text() == "chords" || player.Text() == "like" || !part) continue;
            if (!band.contains(player.Text())) player.Fail("the band has no '{}'", player.Text());
            Layer& layer = band[player.Text()];
            // The end of the instrument's pitch curve sets its register: a voice that ends at 48
            // takes its chord tones from 48 up.
            for (const Note& note : ReadPart(part, harmony, std::lround(layer.pitch.At(1)))) {
                const double start = pulse.Seconds(bar + note.start);
                // Start and end are converted separately because swing stretches the first half of
                // a beat and squeezes the second, so a length in seconds depends on where the note
                // lies.
                const double end = pulse.Seconds(bar + note.start + note.length);
                layer.hits.push_back(HitOf(note, layer, start, end - start));
            }
        }
        // Moves on by the whole section, even where its parts are silent.
        bar += harmony.bars;
    }
    // A length of 0 would also read as a recipe that does not loop.
    if (bar == 0) data["order"].Fail("this track has no sections");

    Recipe recipe{.loudness = kMusicLoudness + data["trim"].Or(0.0f),
                  .loop = pulse.Seconds(bar),
                  .room = PositiveOr(data["room"], 1.4f),
                  .echoTime = static_cast<float>(0.75 * pulse.beat)};
    for (auto& [name, layer] : band) recipe.layers.push_back(std::move(layer));
    return recipe;
}

template <class Value>
void AddOnce(std::map<std::string, Value>& named, const Data& name, Value value) {
    // `emplace` leaves an existing entry alone and reports it, so a second one with the same name
    // is refused instead of lost.
    if (!named.emplace(name.Text(), std::move(value)).second) name.Fail("'{}' is given twice", name.Text());
}

}  // namespace

void Layer::Describe(Schema<Layer>& schema) {
    schema.Include<Voice>()
        .Field("gain", &Layer::gain)
        .Field("reverb", &Layer::reverb)
        .Field("echo", &Layer::echo);
}

std::map<std::string, Recipe> ReadRecipes(const std::vector<Data>& files) {
    Instruments instruments;
    for (const Data& file : files) {
        file.AllowOnly({"instruments", "sounds", "tracks"});
        for (const auto& [name, settings] : file["instruments"].Entries()) {
            // Each instrument is merged as it is read, so `use` can only name one given earlier,
            // in this file or in one before it. That rules out circles, and later lookups need a
            // single step.
            AddOnce(instruments, name, WithInstrument(settings, instruments));
        }
    }
    // Sounds and tracks share one map, so a sound and a track cannot have the same name.
    std::map<std::string, Recipe> recipes;
    for (const Data& file : files) {
        for (const auto& [name, data] : file["sounds"].Entries())
            AddOnce(recipes, name, ReadEffect(data, instruments));
        for (const auto& [name, data] : file["tracks"].Entries())
            AddOnce(recipes, name, ReadTrack(data, instruments));
    }
    return recipes;
}

}  // namespace ember::synth
