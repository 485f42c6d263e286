#pragma once

#include "engine/skeleton/rig.h"

namespace ember {

class Painter;

/// An animation that is under way.
struct RigPlayback {
    const RigAnimation* animation;
    bool loops = false;
    float speed = 1;
    /// Seconds into the animation, counting on through the passes of a loop.
    double time = 0;
    /// Seconds since it began, which is what it blends in by.
    float age = 0;

    /// How far through its pass it is, or was some seconds ago.
    float Share(float ago = 0) const;
    float Weight(float ago = 0) const;
};

/// A rig's bones and slots at one moment. Lengths are in art units.
class RigPose {
public:
    /// A bone that drags leans towards where its tip was this many seconds ago, which needs no memory of
    /// frames.
    static constexpr float kDragSeconds = 0.07f;

    /// Each playback is blended over those before it.
    RigPose(const Rig& posed, std::span<const RigPlayback> playbacks);

    const Transform& Bone(size_t bone) const { return bones[bone]; }
    void Draw(Painter& painter, const Outfit& outfit) const;

private:
    const std::string& LookOf(size_t slot) const;
    Color TintOf(size_t slot) const;
    void DrawLine(Painter& painter, size_t slot, const Outfit::Piece& piece, bool asOutline) const;

    const Rig& rig;
    /// The newest, which alone chooses the looks.
    const RigPlayback* playback;
    std::vector<float> channels;
    std::vector<Transform> bones;
};

}  // namespace ember
