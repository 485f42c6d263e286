#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"

namespace ember {

class Sprite;

/// Carries its saw to and fro between two ends, along x or along y, spinning it as it goes.
class Saw final : public Component {
public:
    /// Degrees and units a second.
    int speedRotate = 0;
    int speedMove = 0;
    Ref<Node> pos1;
    Ref<Node> pos2;
    Ref<Node> saw;
    /// The signed speeds of now.
    int move = 0;
    int rotate = 0;
    bool moveY = false;

    static void Describe(Schema<Saw>& schema);

    /// Spins the saw for one frame.
    void Rotation();

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    float Along(Vec2 point) const { return moveY ? point.y : point.x; }
};

/// Carries its saw round a loop of waypoints for ever, spinning it all the while.
class SawMoveItemController final : public Component {
public:
    /// Degrees a second, turned by `directionRotate` (1 or -1).
    float speedRotate = 0;
    int directionRotate = 1;
    float speedMove = 0;
    float timeStartDelayMove = 0;
    std::vector<Ref<Node>> listPosMove;
    Ref<Node> sawTransform;
    /// The waypoint aimed at; the level gives the one to start from.
    int indexTransformMove = 0;
    bool isMove = false;

    static void Describe(Schema<SawMoveItemController>& schema);

    /// Aims at the next waypoint, round to the first after the last.
    void CheckIndexMove();

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;
};

/// A saw blade that kills the hero it touches, whatever his colour, and is bloody from then on in the
/// colour of the player's blood setting. The run's lethal obstacle builds on it.
class SawAttack : public Component {
public:
    /// Clean, then bloody.
    std::vector<Picture> spritesSawRedBlood;
    std::vector<Picture> spritesSawGreenBlood;
    Ref<Sprite> spriteRenderer;
    bool isBlood = false;

    static void Describe(Schema<SawAttack>& schema);

    /// What a touch does.
    virtual void HandleContact(Collider& other);
    /// Shows the picture for the blood setting, clean or bloody.
    void SetUpSprite();
    /// Blood spurting at the victim.
    void ShowFX(Vec2 victim);

protected:
    void OnLoad() override;
    void OnCreate() override { SetUpSprite(); }
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { HandleContact(other); }
};

}  // namespace ember
