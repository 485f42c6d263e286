#pragma once

#include "engine/core/class_wide.h"
#include "engine/graphics/output/clipping.h"
#include "engine/graphics/renderer.h"
#include "frame/singleton.h"

namespace ember {

class Animator;

/// The light of a dark level: it goes with the steered hero, dim until its switch is touched.
class LightControl final : public SceneSingleton<LightControl> {
public:
    /// The animator's triggers.
    static constexpr const char* Open = "open";
    static constexpr const char* Close = "close";

    Ref<Animator> lighAnimator;

    static void Describe(Schema<LightControl>& schema);

    void TurnOnLight();
    void TurnOffLight();
    /// Goes over to the hero who is steered now.
    void SwapPoss();

private:
    void OnStart() override;
};

/// Shows its node on dark levels only.
class ShowLightControl final : public Component {
    void OnStart() override;
};

/// The wall switch of a dark level's light. Once on, it stays on.
class Congtacden final : public Component {
public:
    bool ison = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The soft edge of a light: a band inside its node's ellipse that fades in to `shade`, the colour of the
/// darkness outside, so that the two meet without a seam. Only the band is filled, which keeps the darkness
/// cheap. Where two lights overlap, the earlier one alone draws there, as dark as the brighter of the two.
class LightRim final : public Renderer {
public:
    /// Where the fade starts, as a share of the radius.
    float inner = 0.7f;
    Color shade;

    static void Describe(Schema<LightRim>& schema);
    void Draw(Painter& painter) const override;

    /// How dark it makes a point of the world: nothing within `inner`, `shade` beyond its ellipse.
    float DarknessAt(Vec2 world) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The other lights that it overlaps now, and the outlines, in its space, of those that came on before
    /// it.
    struct Neighbours {
        std::vector<const LightRim*> touching;
        std::vector<Outline> earlierOutlines;
    };

    Rect DrawnBounds() const;
    Neighbours NeighboursNow() const;
    /// Its ellipse, anticlockwise, in the space of `other`.
    Outline OutlineIn(const LightRim& other) const;
    void FillCell(Painter& painter, Polygon cell, const Neighbours& neighbours) const;

    /// The lights that are shown, in the order they came on.
    static inline constinit ClassWide<std::vector<const LightRim*>> shown;
};

}  // namespace ember
