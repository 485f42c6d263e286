/*
 * Turns a written animation into one curve for each channel that it moves. `RigAnimation::Read`
 * starts from the animations it is like, then lays the standing pose, the keys and the echoes over
 * them in that order, each step replacing whole curves of the one before. `KeyReader` gathers
 * values by channel and time, and `AddCurves` makes curves of them. Times are kept as shares of
 * the length, so a curve fits an animation of any other length.
 */
#include "engine/skeleton/rig_animation.h"

#include "engine/core/text.h"
#include "engine/skeleton/rig.h"

namespace ember {
namespace {

using enum RigLayout::BoneChannel;
using enum RigLayout::SlotChannel;

constexpr int kMaxPoseDepth = 16;

/// Sorts what poses and keys say into a row of keys for each channel.
class KeyReader {
public:
    explicit KeyReader(const Rig& source) : rig(source), layout(source.layout) {}

    // `time` and `ease` hold for all that `Set` stores until the next key. Poses named by the key
    // are thus stored at its time and with its ease.
    void ReadKey(float share, const Data& data) {
        time = share;
        ease = data["ease"].As<std::optional<Ease>>();
        for (const Data& event : data["event"].OneOrMany()) events.push_back({time, event.Text()});
        ReadPose(data, 0);
    }

    /// The names of poses, or a pose written out.
    void ReadPoses(const Data& poses, int depth) {
        // Poses may name poses, so a loop among them is stopped by depth.
        if (depth > kMaxPoseDepth) poses.Fail("a pose is made from itself");
        for (const Data& pose : poses.OneOrMany()) ReadPose(pose.IsMap() ? pose : rig.PoseNamed(pose), depth);
    }

    std::map<size_t, std::map<float, KeyCurve::Key>> channels;
    std::vector<RigAnimation::Event> events;

private:
    void ReadPose(const Data& pose, int depth) {
        // The poses it is made from go first, so that what this pose says itself replaces their
        // values in the same channels.
        ReadPoses(pose["pose"], depth + 1);
        for (const Data::Entry& entry : pose.Entries()) {
            const std::string& name = entry.Name();
            if (name == "pose" || name == "ease" || name == "event") continue;
            const size_t dot = name.find('.');
            if (dot == name.npos) ReadWhole(name, entry.value);
            else ReadProperty(name.substr(0, dot), name.substr(dot + 1), entry.value);
        }
    }

    void ReadWhole(const std::string& name, const Data& value) {
        if (value.IsList()) {
            const auto numbers = value.As<std::vector<float>>();
            if (numbers.size() < 2 || numbers.size() > 3) value.Fail("expected [x, y] or [x, y, angle]");
            // Two or three numbers fill the channels from `kX` on, which relies on `kX`, `kY` and
            // `kAngle` following one another in the enum.
            Set(layout.ChannelOf(layout.BoneNamed(name, value), kX), numbers);
        } else if (ParseNumber<float>(value.Text())) {
            // A bare number is the angle of a bone and other text is the look of a slot, so a look
            // cannot be named by a number.
            ReadProperty(name, "angle", value);
        } else {
            channels[layout.ChannelOf(layout.SlotNamed(name, value), kLook)][time] = {
                time, 0, {}, value.Text()};
        }
    }

    void ReadProperty(const std::string& name, const std::string& property, const Data& value) {
        // The name is looked up only when one of these is called, so it need exist only among the
        // bones or only among the slots, as the property demands.
        const auto bone = [&](auto channel) {
            return layout.ChannelOf(layout.BoneNamed(name, value), channel);
        };
        const auto slot = [&](auto channel) {
            return layout.ChannelOf(layout.SlotNamed(name, value), channel);
        };
        if (property == "scale") {
            const auto scale = value.As<Vec2>();
            Set(bone(kScaleX), {scale.x, scale.y});
        } else if (property == "color") {
            const auto color = value.As<Color>();
            // Alpha is left alone, as it has a property of its own.
            Set(slot(kRed), {color.r, color.g, color.b});
        } else if (property == "x") Set(bone(kX), {value.As<float>()});
        else if (property == "y") Set(bone(kY), {value.As<float>()});
        else if (property == "angle") Set(bone(kAngle), {value.As<float>()});
        else if (property == "bend") Set(bone(kBend), {value.As<float>()});
        else if (property == "alpha") Set(slot(kAlpha), {value.As<float>()});
        else value.Fail("unknown property '{}'", property);
    }

    void Set(size_t channel, const std::vector<float>& values) {
        // A second value for the same channel and time replaces the first, which is what lets
        // later poses and layers win.
        for (const float value : values) channels[channel++][time] = {time, value, ease};
    }

    const Rig& rig;
    const RigLayout& layout;
    float time = 0;
    std::optional<Ease> ease;
};

void ReadKeys(const Data& data, float length, KeyReader& reader) {
    for (const Data& layer : data.OneOrMany()) {
        for (const Data::Entry& key : layer.Entries()) {
            const auto seconds = key.key.As<float>();
            // A key right at the end is allowed and gets the share 1. With a length of 2, a key at
            // 0.5 seconds gets 0.25.
            if (seconds < 0 || seconds > length)
                key.key.Fail("the key at {} lies outside the animation", seconds);
            reader.ReadKey(seconds / length, key.value);
        }
    }
}

/// What a channel is before its first key: as in the animation so far, or else at rest.
KeyCurve::Key StartOf(const RigAnimation& animation, const RigLayout& layout, size_t channel) {
    const auto curve = animation.curves.find(channel);
    // For a look channel this gives an empty look, which `RigPose::LookOf` takes as the slot's own
    // look at rest.
    if (curve == animation.curves.end()) return {0, layout.rest[channel]};
    return {0, curve->second.ValueAt(0), {}, curve->second.LookAt(0)};
}

void AddCurves(RigAnimation& animation, const RigLayout& layout, KeyReader& reader) {
    for (auto& [channel, byTime] : reader.channels) {
        // A cycle needs no start key, as its curve wraps round. Looks do not wrap: they get a
        // start key even in a cycle.
        const bool wraps = animation.isCycle && byTime.begin()->second.look.empty();
        // Does nothing when there is a key at 0 already. If the pose holds an angle at 20 and the
        // only key says 40 at share 0.5, the curve of an animation that is no cycle gets the keys
        // 0: 20 and 0.5: 40.
        if (!wraps) byTime.emplace(0, StartOf(animation, layout, channel));
        std::vector<KeyCurve::Key> keys;
        for (const auto& [time, key] : byTime) keys.push_back(key);
        animation.curves.insert_or_assign(channel, KeyCurve(std::move(keys), wraps));
    }
}

void AddEcho(RigAnimation& animation, const RigLayout& layout, const Data::Entry& echo) {
    const Data::List& source = echo.value.Items();
    if (source.size() != 2) echo.value.Fail("expected [bone, seconds]");
    const size_t from = layout.ChannelOf(layout.BoneNamed(source[0].Text(), source[0]), kX);
    const size_t to = layout.ChannelOf(layout.BoneNamed(echo.Name(), echo.key), kX);
    for (size_t i = 0; i < kBoneChannels; ++i) {
        // Channels that the source does not move are passed over, and the target keeps its own
        // curve there. Echoes are worked out in turn, so one may follow a bone that an earlier
        // echo has just filled.
        const auto curve = animation.curves.find(from + i);
        if (curve == animation.curves.end()) continue;
        // The delay is written in seconds but curves run in shares: 0.1 seconds in a length of 0.5
        // is 0.2.
        animation.curves.insert_or_assign(to + i,
                                          curve->second.Delayed(source[1].As<float>() / animation.length));
    }
}

}  // namespace

RigAnimation RigAnimation::Read(const Rig& rig, const std::string& name, const Data& data) {
    data.AllowOnly({"like", "length", "blend", "cycle", "pose", "keys", "echo"});
    RigAnimation animation;
    for (bool isFirst = true; const Data& other : data["like"].OneOrMany()) {
        // The first is copied whole, with its length, blend, cycle and events. Those after it give
        // only their curves.
        if (std::exchange(isFirst, false)) animation = rig.AnimationNamed(other);
        else animation.Overlay(rig.AnimationNamed(other));
    }
    animation.name = name;
    animation.length = data["length"].Or(animation.length);
    animation.blend = data["blend"].Or(animation.blend);
    animation.isCycle = data["cycle"].Or(animation.isCycle);
    // Must come before the keys and echoes, which divide by the length.
    if (animation.length <= 0) data["length"].Fail("the length must be more than 0");

    KeyReader base(rig);
    // The reader's time is still 0 here, so each channel of the pose gets a single key at the
    // start.
    base.ReadPoses(data["pose"], 0);
    AddCurves(animation, rig.layout, base);

    KeyReader reader(rig);
    ReadKeys(data["keys"], animation.length, reader);
    // A second pass, so that `StartOf` finds the curves of the pose for channels that the keys
    // reach only later.
    AddCurves(animation, rig.layout, reader);
    for (const Data::Entry& echo : data["echo"].Entries()) AddEcho(animation, rig.layout, echo);
    // Events are not mixed: a single one among the keys replaces all the inherited ones.
    if (!reader.events.empty()) animation.events = std::move(reader.events);
    // `Skeleton` searches the events by time and steps through them in order. Those at the same
    // time stay as written.
    std::ranges::stable_sort(animation.events, {}, &Event::time);
    return animation;
}

void RigAnimation::Overlay(const RigAnimation& other) {
    for (const auto& [channel, curve] : other.curves) curves.insert_or_assign(channel, curve);
}

}  // namespace ember
