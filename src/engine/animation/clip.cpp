/*
 * Turns a clip's data into sorted tracks and events bound to one node, and works out the pose for
 * a given time. The constructor expands a shared clip first, reads tracks and events, which
 * stretch the length to their latest time, and only then checks the settings against it. Mistakes
 * in names, times and settings are thus reported while loading, and playing can rely on sorted
 * keys, tracks that are not empty and a speed above 0.
 */
#include "engine/animation/clip.h"

#include "engine/data/assets.h"
#include "engine/scene/action.h"
#include "engine/scene/links.h"

namespace ember {
namespace {

// A key that is neither here nor among the caller's own is taken for the property of a track, so a
// misspelt setting is read as a track too.
constexpr std::string_view kSettings[] = {"use", "length", "speed", "loop", "ease", "events"};

using SharedClips = std::map<std::string, Data>;

SharedClips LoadSharedClips() {
    SharedClips clips;
    for (const std::string& file : Assets::List("clips", ".yaml")) {
        for (const auto& [name, clip] : Assets::ReadYaml(file).Entries()) {
            // The clips of all files share one set of names, so the same name in two files is an
            // error as well.
            if (!clips.emplace(name.Text(), clip).second) name.Fail("two clips are named '{}'", name.Text());
            // `Expand` follows a single `use`, so a second one behind it would stay unresolved.
            if (clip.Has("use")) name.Fail("a shared clip cannot use another");
        }
    }
    return clips;
}

const Data& SharedClip(const Data& name) {
    const auto& clips = Assets::Cached<SharedClips>("", LoadSharedClips);
    const auto clip = clips.find(name.Text());
    if (clip == clips.end()) name.Fail("unknown clip '{}'", name.Text());
    return clip->second;
}

bool IsAmong(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != std::end(names);
}

/// A plain name is an operation of the node's own components; anything else is bound as in an `Action`.
Callback<> BindEvent(const Data& data, Node& root) {
    const std::string& name = data.Text();
    if (name.find('.') != name.npos) {
        const LinkScope scope(root);
        const Callback<const Data&> call = BindOperations(data, false).front().call;
        return {call.Owner(), [call] { call({}); }};
    }
    const FieldTable::Operation* operation = Registry::OperationOn(root, name);
    if (!operation) data.Fail("no component of '{}' has the operation '{}'", root.name, name);
    // Found while loading, where the message can point to the data, since an event written as a
    // plain name has no argument to give.
    if (operation->checkArgument) data.Fail("'{}' needs an argument", name);
    // The lambda keeps its own copy of the name, though `name` is a reference into the data.
    return {&root, [&root, name] { Registry::Call(root, name); }};
}

}  // namespace

Data Clip::Expand(const Data& data) {
    if (data.IsScalar()) return SharedClip(data);
    return data["use"] ? SharedClip(data["use"]).MergedWith(data) : data;
}

Clip::Clip(std::string clipName, const Data& data, Node& root,
           std::initializer_list<std::string_view> otherKeys)
    : name(std::move(clipName)) {
    const Data clip = Expand(data);
    for (const Data::Entry& entry : clip.Entries()) {
        if (!IsAmong(kSettings, entry.Name()) && !IsAmong(otherKeys, entry.Name()))
            AddTrack(entry, root, clip["ease"].Or(Ease::Linear));
    }
    AddEvents(clip["events"], root);
    // By now `length` is the latest time of a key or event. With keys up to 0.5 and an event at
    // 0.8 it is 0.8: a written length of 0.6 fails, and one of 1 holds the last pose for another
    // 0.2.
    if (clip["length"].Or(length) < length) clip["length"].Fail("a key or event lies beyond the length");
    length = clip["length"].Or(length);
    speed = clip["speed"].Or(speed);
    loops = clip["loop"].Or(false);
    // `ClipRunner::Run` divides by the speed and expects time to move forward.
    if (speed <= 0) clip["speed"].Fail("a speed must be above 0");
    // A loop takes its length off the remaining time in each round, and with 0 it would go round
    // forever.
    if (loops && length == 0) clip["loop"].Fail("a clip without length cannot loop");
}

void Clip::AddTrack(const Data::Entry& entry, Node& root, Ease usualEase) {
    Track track{Property(root, entry.key), {}};
    for (const auto& [key, value] : entry.value.Entries()) {
        const std::string& text = key.Text();
        const size_t space = text.find(' ');
        // What follows the first space is the key's own ease; without a space the clip's usual one
        // applies. The key's place in the file is handed on, so that errors in either part can
        // point to it.
        const Ease ease =
            space == text.npos ? usualEase : Data(text.substr(space + 1), key.Where()).As<Ease>();
        track.keys.push_back(
            {TimeFrom(Data(text.substr(0, space), key.Where())), ease, track.property.Read(value)});
    }
    // `Track::At` reads a key without asking whether there is one.
    if (track.keys.empty()) entry.key.Fail("the track '{}' has no keys", entry.Name());
    // Stable, so keys of the same time stay as written and make a sudden jump: the track leads up
    // to the first of them, and shows the last from that time on.
    std::ranges::stable_sort(track.keys, {}, &Key::time);
    tracks.push_back(std::move(track));
}

void Clip::AddEvents(const Data& data, Node& root) {
    for (const auto& [time, calls] : data.Entries()) {
        for (const Data& call : calls.OneOrMany()) events.push_back({TimeFrom(time), BindEvent(call, root)});
    }
    // The runner walks through the events by index and needs them in order. Events of the same
    // time are called as written.
    std::ranges::stable_sort(events, {}, &Event::time);
}

float Clip::TimeFrom(const Data& data) {
    const auto time = data.As<float>();
    if (time < 0) data.Fail("a time cannot be negative");
    length = std::max(length, time);
    return time;
}

void Clip::Settle() {
    for (Track& track : tracks) track.property.Settle();
}

void Clip::Sample(float time, const std::function<bool()>& isWanted) const {
    for (const Track& track : tracks) {
        // Asked before each track, because setting the one before may have run a script that
        // started another clip, whose pose this one must not overwrite.
        if (isWanted()) track.property.Set(track.property.Absolute(track.At(time)));
    }
}

void Clip::PutToRest() const {
    for (const Track& track : tracks) track.property.Set(track.property.Rest());
}

Property::Value Clip::Track::At(float time) const {
    // The first key after `time`; a key exactly at `time` is already the one behind. Before the
    // first key and after the last, the nearest value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // With keys at 1 and 3, the time 1.5 is a share of 0.25. The divisor cannot be 0, as the last
    // key is at or before `time` and the next one after it.
    return Property::Blend(last.value, next->value,
                           Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace ember
