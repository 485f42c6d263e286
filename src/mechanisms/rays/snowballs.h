#pragma once

#include "engine/script.h"

namespace ember {

class Animator;

/// A figure that throws snowballs. The throw in its clips lets go at its cue; then it rests five seconds,
/// takes a new ball in its hand, and throws again when its clip comes round. The ball made first is the first
/// one thrown.
class nemTuyet final : public Component {
public:
    /// The ball in its hand.
    Ref<Node> snowObj;
    /// What a ball is made from.
    Template snow;
    /// Where the hand holds the ball.
    Ref<Node> snowBall1;
    Ref<Animator> anim;

    static void Describe(Schema<nemTuyet>& schema);

    /// The cue in its clips, where the throw lets go.
    void pNemTuyet();

private:
    void OnCreate() override;
    Routine Rest();
    Ref<Node> TakeBall() const;
    void GiveToHeroAtHand(Node& ball) const;
};

/// A thrown snowball: it flies straight along the world's x axis, through ground, and bursts on anything
/// else. One that has flown farther than any level reaches is gone.
class snowBall final : public Component {
public:
    /// Units a second along x; the sign is the way it flies.
    float index = 0;
    /// What is left where it bursts.
    Template burst;

    static void Describe(Schema<snowBall>& schema) {
        schema.Field("index", &snowBall::index).Field("burst", &snowBall::burst);
    }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float flown = 0;
};

}  // namespace ember
