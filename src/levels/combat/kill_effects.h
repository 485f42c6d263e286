#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"

namespace ember {

class Body;
class ParticleEmitter;
class Skeleton;
class Sprite;

/// Red, or green in the player's milder blood setting.
Color BloodColour();
/// Gives every emitter the blood's colour.
void PaintBlood(const std::vector<Ref<ParticleEmitter>>& emitters);

/// A corpse piece that flies off after a kill, and sheds bursts of blood as it goes.
class EffDeath final : public Component {
public:
    float forceTorque = 0;
    bool isFire = false;
    bool isPolice = false;
    bool isZombie = false;
    int numberEffBlood = 5;
    int zombieIndex = 1;
    Ref<Node> posSpawBlood;
    Ref<Body> rb2;
    Ref<Sprite> spriteRenderer;
    // The first of each pair is for the green blood, the second for the red.
    Picture sprite_fire1;
    Picture sprite_fire2;
    Picture sprite_ice1;
    Picture sprite_ice2;
    Picture sprite_police1;
    Picture sprite_police2;
    /// For the zombie skins 1 to 5.
    std::vector<Picture> sprite_zombies;

    static void Describe(Schema<EffDeath>& schema);

    void AddFore(Vec2 dir, bool isFire, bool isPolice, bool isZombie, int zombieSkin);
    /// Without the bursts, for the runs.
    void AddForeModeTsunami(Vec2 dir, bool isFire);
    /// Drawn behind water.
    void SetLayerInWater();

private:
    void OnEnable() override;

    void Launch(Vec2 dir);
    void PickSprite();
    Routine Bleed();
    void SpawnBurst();

    int _countEff = 0;
};

/// The ghost that fades in over a kill, rises, and fades away.
class GhostController final : public Component {
public:
    float alphaSkeleton = 1;
    float maxAlphaSkeleton = 1;
    /// Opacity a second.
    float speedAlpha = 1;
    bool fadeInAlpha = false;
    bool fadeOutAlpha = false;
    bool isDisable = false;
    bool isSetAlpha = false;
    /// Holds the rise, which restarts with each showing.
    Ref<Node> doAnim;
    Ref<Skeleton> mySkeleton;

    static void Describe(Schema<GhostController>& schema);

    /// Starts the show afresh; with `isDisable` it ends once faded in.
    void SetWithEnable(bool disableEarly);
    void SetFade(bool isFadeIn);
    void SetAlpha(float value);

private:
    void OnCreate() override { SetAlpha(0); }
    void OnFrame() override;
    Routine Show();
};

/// Blood particles in the player's blood colour, which show only inside the light of a dark level.
class SetInsideMaskEffBlood final : public Component {
public:
    std::vector<Ref<ParticleEmitter>> listParticleSystem;
    std::vector<Ref<ParticleEmitter>> particles;

    static void Describe(Schema<SetInsideMaskEffBlood>& schema);

    void SetEnable() { SetVisibleInsideMask(); }
    void SetVisibleInsideMask();

private:
    void OnEnable() override;
    void Paint() { PaintBlood(listParticleSystem); }
};

}  // namespace ember
