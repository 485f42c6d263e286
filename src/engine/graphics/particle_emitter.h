#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/graphics/renderer.h"

namespace ember {

/// Throws out small pictures, from when it is enabled. They only decorate. Lengths are in the node's units,
/// and a pair of numbers is a range from which each particle draws its own value.
class ParticleEmitter final : public Renderer {
public:
    /// Each particle takes one of these pictures, and one of these colours if there are any.
    std::vector<Picture> images;
    std::vector<Color> colors;

    /// So many at once after `delay`, then `rate` a second for `duration` seconds; for ever when that is 0.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    float delay = 0;
    bool playsOnEnable = true;
    Timing timing = Timing::Game;

    Vec2 lifetime{1, 1};
    /// The size of the box that they start in.
    Vec2 area;
    /// Degrees.
    Vec2 direction{0, 360};
    Vec2 speed{1, 1};
    /// How fast they lose speed; at 1 they keep about a third of it after a second.
    float drag = 0;
    /// Pulls down in the world, however the node is turned.
    float gravity = 0;
    Vec2 scale{1, 1};
    /// The scale at the end of its life, as a share of the first.
    float endScale = 1;
    Vec2 rotation;
    /// Degrees a second.
    Vec2 spin;
    /// Turns a particle's x axis the way it flies.
    bool facesMotion = false;
    /// The shares of its life during which it fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    /// They stay where they were thrown out when the node moves on.
    bool leavesTrail = false;

    static void Describe(Schema<ParticleEmitter>& schema);

    /// Starts over; particles that are in the air fly on.
    void Play();
    void StopEmitting() { isEmitting = false; }
    size_t ParticleCount() const { return particles.size(); }

    void Draw(Painter& painter) const override;

private:
    /// Where it is follows from its age, so a particle costs nothing while it is not drawn.
    struct Particle {
        double birth;
        float lifetime, scale, rotation, spin;
        Vec2 start, velocity, emitterPosition;
        Picture image;
        Color color;
    };

    void OnLoad() override;
    void OnEnable() override;
    void OnAnimate() override;
    void Emit();
    Transform PlaceOf(const Particle& particle, float age, const Transform& toLocal) const;

    std::vector<Particle> particles;
    double clock = 0;
    double startTime = 0;
    std::int64_t emitted = 0;
    bool isEmitting = false;
};

}  // namespace ember
