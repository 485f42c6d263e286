#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/schema.h"

namespace ember {

/// The bones and slots of a rig. A pose is a row of numbers, its channels: some for each bone, then some for
/// each slot.
struct RigLayout {
    enum BoneChannel { kX, kY, kAngle, kScaleX, kScaleY, kBend, kBoneChannels };
    enum SlotChannel { kRed, kGreen, kBlue, kAlpha, kLook, kSlotChannels };

    struct Bone {
        std::string name;
        std::optional<size_t> parent;
        /// A knee or an elbow: it lies `length` from both its parent and this bone.
        std::optional<size_t> joins;
        /// It sits on this bone, and is turned like its parent.
        std::optional<size_t> pin;
        float length = 0;
        /// The share of the way by which its `tip` hangs back when the figure moves.
        float drag = 0;
        Vec2 tip;
    };

    struct Slot {
        std::string name;
        /// What skins call it; left and right share one.
        std::string part;
        /// One for a picture, several for a line through them.
        std::vector<size_t> bones;
        float width = 0;
        /// A line that has one outline with the line before it.
        bool merges = false;
        /// Darkens what is on the far side.
        float shade = 1;
        /// The look that it shows until an animation asks for another.
        std::string look;

        bool IsLine() const { return bones.size() > 1; }
    };

    RigLayout(const Data& boneData, const Data& slotData);

    /// Both fail at `place` when there is none of that name.
    size_t BoneNamed(std::string_view name, const Data& place) const;
    size_t SlotNamed(std::string_view name, const Data& place) const;

    static size_t ChannelOf(size_t bone, BoneChannel channel) { return bone * kBoneChannels + channel; }
    size_t ChannelOf(size_t slot, SlotChannel channel) const {
        return bones.size() * kBoneChannels + slot * kSlotChannels + channel;
    }
    bool IsAngle(size_t channel) const {
        return channel < bones.size() * kBoneChannels && channel % kBoneChannels == kAngle;
    }

    /// Each comes after those that it depends on.
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<float> rest;

private:
    void AddBone(const std::string& name, const Data& data);
    void AddSlot(const std::string& name, const Data& data);
};

}  // namespace ember
