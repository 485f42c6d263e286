#pragma once

#include "engine/script.h"

namespace ember {

class Animator;
class Line;

/// What goes back and forth between two points, which it leaves where they stand. The harm that a mover does
/// comes from the tags of its colliders.
class ShuttleMover : public Component {
public:
    Ref<Node> pos1;
    Ref<Node> pos2;
    /// The point it heads for.
    Ref<Node> pos;
    /// Units a second of game time.
    float speed = 1;

protected:
    template <class Mover>
    static void DescribeShuttle(Schema<Mover>& schema) {
        schema.Field("speed", &Mover::speed).Link("pos1", &Mover::pos1).Link("pos2", &Mover::pos2);
    }

    /// Leaves both points in place and heads for `pos1`.
    void Detach();
    /// One step; the point reached, if any, after which it heads for the other.
    Ref<Node> Shuttle();
};

/// A hazard that walks back and forth, turning round at each end.
class enemeMove final : public ShuttleMover {
public:
    bool faceRight = true;

    static void Describe(Schema<enemeMove>& schema);

private:
    void OnStart() override { Detach(); }
    void OnFrame() override;
};

/// A spider that climbs up and down its thread: it drops from `pos1` with its legs still, and climbs back
/// from `pos2`.
class SpiderMove final : public ShuttleMover {
public:
    Ref<Animator> anim;
    /// Hangs from `pos1` down to the spider.
    Ref<Line> thread;

    static void Describe(Schema<SpiderMove>& schema);

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A spinner, `z` degrees a frame; or, with a `pos1`, a mover that goes back and forth without turning and
/// jumps to `pos2` whenever a hero comes back to life.
class aroundMe final : public ShuttleMover {
public:
    float z = 0;

    static void Describe(Schema<aroundMe>& schema);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void JumpToSecondPoint();
};

}  // namespace ember
