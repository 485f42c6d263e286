#pragma once

#include "engine/physics/physics.h"
#include "engine/script.h"

namespace ember {

class Line;
class RopeMove;

/// What a beam meets when its level names nothing else: the rock, and what is there for beams on the layer
/// Beam, so that it shines on through the reach of heroes and foes, pickups and the like.
LayerMask DefaultRayLayers();

/// What a beam does where it ends: a blue one freezes water and a red one melts snow. A surface that is
/// tagged so but cannot freeze or melt keeps as it is.
void ChillOrThaw(const Collider& surface, bool isBlue);

/// A beam that bounces off mirrors, cast again each frame from where its emitter stood when it was made: what
/// `tia` and `ReflectRays` share.
class ReflectingEmitter : public Component {
public:
    int maxReflections = 10;
    /// The hits counted in the current frame.
    int currentReflections = 0;
    Vec2 startPoint;
    Vec2 direction;
    /// The path drawn this frame.
    std::vector<Vec2> Points;
    int defaultRayDistance = 100;
    Ref<Line> lr;
    /// A blue beam rather than a red one.
    bool tiaxanh = false;

    static void Describe(Schema<ReflectingEmitter>& schema);

protected:
    virtual LayerMask Layers() const { return DefaultRayLayers(); }
    /// Heard for every cast that hits, the first one before the path behind it is followed and the others
    /// after, so that the deepest come first.
    virtual void Struck(const RayHit&) {}
    /// Heard for the surface that ends the path, unless it leaves into empty space or the hits run out.
    virtual void Ended(const RayHit&) {}

private:
    void OnCreate() override;
    void OnFrame() override;
    std::optional<RayHit> Cast(Vec2 origin, Vec2 along) const;
    void Follow(Vec2 origin, const RayHit& hit);
};

/// A reflecting beam whose end lights a receiver, which opens its gate while lit.
class tia final : public ReflectingEmitter {
public:
    LayerMask layerMask = DefaultRayLayers();
    /// The receiver that the beam ended on last.
    Ref<RopeMove> ropeMove;

    static void Describe(Schema<tia>& schema);

private:
    LayerMask Layers() const override { return layerMask; }
    void Ended(const RayHit& hit) override;
};

/// A reflecting beam that freezes or melts at every surface where one of its casts ends, and lights no
/// receiver.
class ReflectRays final : public ReflectingEmitter {
public:
    static void Describe(Schema<ReflectRays>& schema) { schema.Include<ReflectingEmitter>(); }

private:
    void Struck(const RayHit& hit) override { ChillOrThaw(*hit.collider, tiaxanh); }
};

/// A beam aimed through two fixed points, whose one bounce may draw a second segment; what each segment ends
/// on moves one of three gates.
class tia2 final : public Component {
public:
    Ref<Line> lr;
    Ref<Line> lr2;
    Ref<Node> pos1;
    Ref<Node> pos2;
    Ref<Node> pos3;
    Ref<Node> Rope;
    Ref<Node> posR1;
    Ref<Node> posR2;
    Ref<Node> Rope2;
    Ref<Node> posR3;
    Ref<Node> posR4;
    Ref<Node> Rope3;
    Ref<Node> posR5;
    Ref<Node> posR6;
    bool move = false;
    bool move2 = false;
    bool move3 = false;
    Vec2 pos;
    Vec2 pos02;
    /// The second segment is shown.
    bool ler2 = false;

    static void Describe(Schema<tia2>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;
    void MoveGates() const;
    void CastSecond(Vec2 from);
};

/// A straight beam aimed through two fixed points; it freezes water or melts snow where it ends.
class tialv3 final : public Component {
public:
    Ref<Line> lr;
    Ref<Node> pos1;
    Ref<Node> pos2;
    Vec2 pos;
    /// A red beam rather than a blue one.
    bool tiado = false;

    static void Describe(Schema<tialv3>& schema);

private:
    void OnFrame() override;
};

}  // namespace ember
