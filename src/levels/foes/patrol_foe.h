#pragma once

#include "engine/script.h"

namespace ember {

class Skeleton;

/// What a guard and a zombie share: a body that walks between two ends, faces where it goes, plays each
/// animation once until another is asked for, and lies dead in the blood of the current setting.
class PatrolFoe : public Component {
public:
    bool isDead = false;
    /// Heading for `pos1` (true) or `pos2` (false).
    bool left = false;
    /// Units a second of game time.
    float speed = 1;
    Ref<Skeleton> playerSkeleton;
    Ref<Node> playerTransform;
    Ref<Node> pos1;
    Ref<Node> pos2;

    /// Ignored once dead, and for the animation already asked for.
    void SetAnimation(const std::string& name, bool loop, float pace, std::function<void()> onComplete = {});
    /// A dead foe shows the death of the current blood setting at its last frame.
    void SetAnimDieWithTime();

protected:
    template <class Foe>
    static void DescribePatrol(Schema<Foe>& schema) {
        schema.Field("speed", &Foe::speed)
            .Link("playerSkeleton", &Foe::playerSkeleton)
            .Link("playerTransform", &Foe::playerTransform)
            .Link("pos1", &Foe::pos1)
            .Link("pos2", &Foe::pos2);
    }

    /// Remembers the body's scale as authored and mirrored, and listens for the blood setting.
    void SetUpPatrol();
    Node& Heading() const { return left ? *pos1 : *pos2; }
    /// One step of `pace` units a second towards the end it heads for; true on arriving there.
    bool StepTowardsEnd(float pace);
    virtual std::string DeathName() const = 0;

    /// The routine of a rest at an end.
    static constexpr std::string_view kRest = "rest";

    std::string currentNameAnim;
    /// The body's scale as authored, and mirrored.
    Vec2 theScale2;
    Vec2 theScale;
};

}  // namespace ember
