#pragma once

#include "engine/animation/tween.h"
#include "engine/script.h"

namespace ember {

class BoxCollider;
class Line;
class OneWayPlatform;
class SetParent;
class Sprite;

/// How a moving platform lies: flat, or turned a quarter either way.
enum class PlatformDirection { STRAIGHT, ANGLE90, ANGLE270 };

/// A platform that runs along its waypoints: towards the last while its switch group holds it, back to the
/// first when the group lets go, without pausing in between.
class PlatformMoveController final : public Component {
public:
    std::vector<Ref<Node>> listTransMove;
    PlatformDirection platformDirection = PlatformDirection::STRAIGHT;
    bool activePlatfomEffector = false;
    bool activeLine = true;
    float speedMove = 2;
    /// The easing of a leg that arrives at either end; the legs between are even.
    Ease easeMove = Ease::Linear;
    Ease currentEaseMove = Ease::Linear;
    int movePosCurrentIndex = 0;
    /// Heading for the last waypoint rather than the first.
    bool isPress = false;
    Ref<BoxCollider> platformCollider;
    Ref<OneWayPlatform> effector;
    Ref<Sprite> colorDisplaySprite;
    Ref<Line> ropeLinerender;
    Ref<Sprite> mainSpriteRender;
    Ref<SetParent> setParent;
    /// The body's size at which the colour strip has its drawn size.
    Vec2 sizeMainSprite{1.6f, 0.3f};

    static void Describe(Schema<PlatformMoveController>& schema);

    void SetColor(Color color);
    void Move();
    void StopMove();
    void SetMove(bool value);
    void SetMoveOpposite();
    void UpdateComponent();
    void SetupPos();
    void UpdateRopeLinerender();
    void UpdateSizeCollider();
    void UpdateSizeOfColorDisplay();
    void SetupDirection();
    void SetupPlatformEffector();
    void SetUpLine();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollisionStay(const Collision& collision) override;
    void StartLeg();
    void LegDone();
    /// Where the running leg is taking it; none at rest.
    Vec2 Heading() const;
    /// Whether it would carry a rider into solid ground, or press on a body that is not riding it.
    bool IsSqueezing() const;
    bool IsBlockedAhead(const Node& rider, Vec2 heading) const;

    Tween running;
    bool isPressingOnBody = false;
    /// Stopped on its way, until what it would squeeze is clear.
    bool isHeld = false;
    float squeezeWait = 0;
};

/// The points of a rope drawn through waypoints; two at the origin when there are too few to draw.
std::vector<Vec2> RopePoints(const std::vector<Ref<Node>>& waypoints);

}  // namespace ember
