/*
 * Works out where a rig's bones are at one moment and draws an outfit on them. `Sample` blends the
 * playbacks into one row of channels, `Place` turns that row into a transform for each bone, and
 * `Draw` goes through the slots from back to front. The constructor does this for a moment ago as
 * well, so that dragging bones have something to lean towards. Nothing is carried over from one
 * frame to the next.
 */
#include "engine/skeleton/rig_pose.h"

#include "engine/graphics/painter.h"

namespace ember {
namespace {

using enum RigLayout::BoneChannel;
using enum RigLayout::SlotChannel;

constexpr float kMaxDragDegrees = 50;

std::vector<float> Sample(const RigLayout& layout, std::span<const RigPlayback> playbacks, float ago) {
    std::vector<float> blended = layout.rest;
    for (const RigPlayback& playback : playbacks) {
        // Channels that an animation does not move count as at rest, so they blend back to rest
        // instead of keeping what an older playback gave them.
        std::vector<float> own = layout.rest;
        const float share = playback.Share(ago);
        for (const auto& [channel, curve] : playback.animation->curves) own[channel] = curve.ValueAt(share);
        // The oldest has full weight and so replaces the rest values. It is known by its address,
        // so the loop must go by reference.
        const float weight = &playback == &playbacks.front() ? 1 : playback.Weight(ago);
        // Moves by a share of the difference: from 10 towards 30 with a weight of 0.25 gives 15.
        // Angles need their own difference, since plain subtraction from 350 to 10 would turn by
        // -340.
        for (size_t i = 0; i < own.size(); ++i)
            blended[i] +=
                weight * (layout.IsAngle(i) ? AngleBetween(blended[i], own[i]) : own[i] - blended[i]);
    }
    return blended;
}

/// The joint of a limb from the origin to `end`, with its y axis pointing away from the end. A limb that is
/// too short stretches.
Transform Joint(Vec2 end, float length, float bend) {
    // Half the way to the end and the bulge are the sides of a right triangle with `length`
    // across: with a length of 5 and an end 6 away, the bulge is 4. A negative `bend` puts the
    // joint on the other side. The 0 keeps the root valid when the end is out of reach, and the
    // joint then lies halfway.
    const float bulge = std::sqrt(std::max(0.0f, length * length - Dot(end, end) / 4));
    const Vec2 joint = end / 2 + end.Normalized().Perpendicular() * bulge * bend;
    return Transform::From(joint, (end - joint).Angle() + 90);
}

/// `earlier` is where the bones were a moment ago; without it nothing drags.
std::vector<Transform> Place(const RigLayout& layout, const std::vector<float>& channels,
                             std::span<const Transform> earlier = {}) {
    std::vector<Transform> placed;
    placed.reserve(layout.bones.size());
    for (const RigLayout::Bone& bone : layout.bones) {
        // `placed.size()` is the index of the bone at hand. Those it depends on come earlier in
        // the list, so they are placed already.
        const float* own = &channels[layout.ChannelOf(placed.size(), kX)];
        const Transform parent = bone.parent ? placed[*bone.parent] : Transform{};
        // Pins and joined bones are known in the figure's space, but `local` is relative to the
        // parent.
        const auto seen = [&](Vec2 point) { return parent.Inverse().Point(point); };
        const Vec2 at = bone.pin ? seen(placed[*bone.pin].origin) : Vec2{own[kX], own[kY]};
        const Vec2 scale{own[kScaleX], own[kScaleY]};
        Transform local = bone.joins ? Joint(seen(placed[*bone.joins].origin), bone.length, own[kBend])
                                     : Transform::From(at, own[kAngle], scale);
        if (bone.drag != 0 && !earlier.empty()) {
            const Vec2 oldTip = seen(earlier[placed.size()].Point(bone.tip)) - at;
            // The sine keeps the lag within -1 and 1 and does not mind whole turns. With a `drag`
            // of 0.5 and a tip that was 30 degrees away, the bone turns by 0.5 * 50 * 0.5 = 12.5
            // degrees.
            const float lag = std::sin(ToRadians(oldTip.Angle() - local.Direction(bone.tip).Angle()));
            local = Transform::From(at, own[kAngle] + bone.drag * kMaxDragDegrees * lag, scale);
        }
        placed.push_back(parent * local);
    }
    return placed;
}

}  // namespace

float RigPlayback::Share(float ago) const {
    const double passes = (time - ago * speed) / animation->length;
    // `floor` also serves times before the start: 0.05 seconds before a loop of 1 second is share
    // 0.95. Without a loop, the first or last moment is held.
    return loops ? passes - std::floor(passes) : Clamp01(passes);
}

float RigPlayback::Weight(float ago) const {
    // This test comes first so that a `blend` of 0 gives full weight and is never divided by.
    return age - ago >= animation->blend ? 1
           : age <= ago                  ? 0
                                         : Eased(Ease::OutSine, (age - ago) / animation->blend);
}

// `channels` is declared before `bones` and must be, as `bones` is made from it. The inner `Place`
// gets no earlier bones, so the past pose is one without drag. `playback` points into the span,
// which has to outlive the pose.
RigPose::RigPose(const Rig& posed, std::span<const RigPlayback> playbacks)
    : rig(posed),
      playback(playbacks.empty() ? nullptr : &playbacks.back()),
      channels(Sample(rig.layout, playbacks, 0)),
      bones(Place(rig.layout, channels, Place(rig.layout, Sample(rig.layout, playbacks, kDragSeconds)))) {}

const std::string& RigPose::LookOf(size_t slot) const {
    const std::string& atRest = rig.layout.slots[slot].look;
    if (!playback) return atRest;
    const auto curve = playback->animation->curves.find(rig.layout.ChannelOf(slot, kLook));
    if (curve == playback->animation->curves.end()) return atRest;
    const std::string& keyed = curve->second.LookAt(playback->Share());
    // An empty look comes from a start key that had nothing to show.
    return keyed.empty() ? atRest : keyed;
}

Color RigPose::TintOf(size_t slot) const {
    const float* own = &channels[rig.layout.ChannelOf(slot, kRed)];
    const float shade = rig.layout.slots[slot].shade;
    // Shade darkens the colour only and leaves the alpha as it is.
    return {own[kRed] * shade, own[kGreen] * shade, own[kBlue] * shade, Clamp01(own[kAlpha])};
}

void RigPose::Draw(Painter& painter, const Outfit& outfit) const {
    const std::vector<RigLayout::Slot>& slots = rig.layout.slots;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // A line that does not merge draws the outlines of itself and of the merging lines right
        // after it. Slots A, B (merges) and C give outline A, outline B, fill A, fill B, outline
        // C, fill C.
        if (slots[slot].IsLine()) {
            // Outlines first, so that the joints show no seam.
            for (size_t i = slot; !slots[slot].merges && i < slots.size() && (i == slot || slots[i].merges);
                 ++i)
                DrawLine(painter, i, outfit.pieces[i], true);
            DrawLine(painter, slot, outfit.pieces[slot], false);
        } else if (const std::string& look = LookOf(slot); look != "none") {
            Transform place = bones[slots[slot].bones[0]];
            place.origin *= painter.ArtScale();
            for (const Picture& picture : outfit.pieces[slot].Pictures(look))
                painter.Draw(picture, place, TintOf(slot));
        }
    }
}

// From the end backwards, so that a sleeve lies over the forearm.
void RigPose::DrawLine(Painter& painter, size_t slot, const Outfit::Piece& piece, bool asOutline) const {
    if (piece.colors.empty() || LookOf(slot) == "none") return;
    const std::vector<size_t>& through = rig.layout.slots[slot].bones;
    const Transform& first = bones[through[0]];
    const float unit = painter.ArtScale();
    const float width = (piece.width + (asOutline ? 2 * rig.outline : 0)) * unit *
                        std::sqrt(std::abs(Cross(first.xAxis, first.yAxis)));
    const Color tint = TintOf(slot);
    // The outline lies under the whole line, and would darken it as the figure fades: it goes first.
    const float rimFade = std::pow(painter.style.tint.a, 3.0f);
    // Three bones make two strokes, for i = 1 and then i = 0.
    for (size_t i = through.size() - 1; i-- > 0;) {
        const Vec2 ends[] = {bones[through[i]].origin * unit, bones[through[i + 1]].origin * unit};
        // If there are fewer colours than strokes, the last one serves for the rest.
        const Color fill = piece.colors[std::min(i, piece.colors.size() - 1)] * tint;
        painter.Stroke(ends, width, asOutline ? rig.outlineColor.WithAlpha(fill.a * rimFade) : fill);
    }
}

}  // namespace ember
