/*
 * Throws out particles on a clock of its own and draws them from their age. Each step of the clock
 * first drops the particles whose lifetime is up, then emits as many as the schedule owes by now.
 * A particle takes its random values once, at birth, and keeps them; drawing works out its place,
 * size, turn and fade from those values, so it changes no state here.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/core/random.h"
#include "engine/graphics/painter.h"

namespace ember {
namespace {

float Within(Vec2 range) { return DecorRandom().Range(range.x, range.y); }

// A length of 0 means no ramp: it gives full strength at once and avoids dividing by zero.
float Ramp(float progress, float length) { return length > 0 ? Clamp01(progress / length) : 1; }

}  // namespace

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    using Self = ParticleEmitter;
    schema.Include<Renderer>()
        .Field("images", &Self::images)
        .Field("colors", &Self::colors)
        .Field("burst", &Self::burst)
        .Field("rate", &Self::rate)
        .Field("duration", &Self::duration)
        .Field("delay", &Self::delay)
        .Field("playsOnEnable", &Self::playsOnEnable)
        .Field("timing", &Self::timing)
        .Field("lifetime", &Self::lifetime)
        .Field("area", &Self::area)
        .Field("direction", &Self::direction)
        .Field("speed", &Self::speed)
        .Field("drag", &Self::drag)
        .Field("gravity", &Self::gravity)
        .Field("scale", &Self::scale)
        .Field("endScale", &Self::endScale)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("facesMotion", &Self::facesMotion)
        .Field("fadeIn", &Self::fadeIn)
        .Field("fadeOut", &Self::fadeOut)
        .Field("leavesTrail", &Self::leavesTrail)
        .Operation("Play", &Self::Play)
        .Operation("StopEmitting", &Self::StopEmitting);
}

void ParticleEmitter::OnLoad() {
    // Emit picks from `images` without checking, so an empty list has to stop here; `colors` may
    // be empty.
    if (images.empty()) throw Fault("it needs at least one of 'images'");
}

void ParticleEmitter::OnEnable() {
    particles.clear();
    isEmitting = false;
    if (playsOnEnable) Play();
}

void ParticleEmitter::Play() {
    isEmitting = true;
    // The clock is not set back, because the births of particles still in the air are measured on
    // it.
    startTime = clock + delay;
    emitted = 0;
}

void ParticleEmitter::OnAnimate() {
    clock += DeltaOf(timing);
    std::erase_if(particles,
                  [&](const Particle& particle) { return clock - particle.birth >= particle.lifetime; });
    if (!isEmitting || clock < startTime) return;
    // Capping the time ends the emission, as the total due stops growing. With burst 5, rate 10
    // and duration 2, 7 are due after 0.25 seconds, and 25 from 2 seconds on. Counting from the
    // start rather than by frame loses no fractions at a low rate.
    const double elapsed = duration > 0 ? std::min<double>(clock - startTime, duration) : clock - startTime;
    for (const auto due = burst + static_cast<std::int64_t>(elapsed * rate); emitted < due; ++emitted) Emit();
}

void ParticleEmitter::Emit() {
    RandomStream& random = DecorRandom();
    Particle particle{clock, Within(lifetime), Within(scale), Within(rotation), Within(spin)};
    particle.start = Rect::Around({}, area).At({random.Value(), random.Value()});
    particle.velocity = Vec2{1, 0}.Rotated(Within(direction));
    particle.velocity *= Within(speed);
    particle.emitterPosition = node->Position();
    particle.image = random.Pick(images);
    if (!colors.empty()) particle.color = random.Pick(colors);
    particles.push_back(particle);
}

Transform ParticleEmitter::PlaceOf(const Particle& particle, float age, const Transform& toLocal) const {
    // Down in the world, turned into the node's space; normalising it keeps the node's scale out
    // of the strength of gravity.
    const Vec2 pull = toLocal.Direction({0, -1}).Normalized() * gravity;
    const float speedLeft = std::exp(-drag * age);
    // The integral of the decaying speed, which tends to the plain age as drag goes to 0. With
    // drag 1 at age 1, about 0.37 of the speed is left and 0.63 of a second's flight is covered.
    // Drag does not slow the fall from gravity.
    const float travel = drag > 0 ? (1 - speedLeft) / drag : age;
    const Vec2 origin = leavesTrail ? toLocal.Point(particle.emitterPosition) : Vec2{};
    const float heading = facesMotion ? (particle.velocity * speedLeft + pull * age).Angle() : 0;
    const float size = particle.scale * Lerp(1.0f, endScale, age / particle.lifetime);
    return Transform::From(origin + particle.start + particle.velocity * travel + pull * (age * age / 2),
                           heading + particle.rotation + particle.spin * age, {size, size});
}

void ParticleEmitter::Draw(Painter& painter) const {
    const Transform toLocal = node->DrawnToWorld().Inverse();
    for (const Particle& particle : particles) {
        const float age = clock - particle.birth;
        const float progress = age / particle.lifetime;
        // With fadeIn 0.2 and fadeOut 0.3, alpha is halved at progress 0.1 and again at 0.85;
        // where the two ramps overlap, they multiply.
        const float alpha = particle.color.a * Ramp(progress, fadeIn) * Ramp(1 - progress, fadeOut);
        painter.Draw(particle.image, PlaceOf(particle, age, toLocal), particle.color.WithAlpha(alpha));
    }
}

}  // namespace ember
