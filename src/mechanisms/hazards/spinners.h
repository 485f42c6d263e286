#pragma once

#include "engine/script.h"

namespace ember {

/// A cross that turns for ever and carries a platform at the end of each arm; the platforms keep level. It
/// stands still while turning on would press a hero who rides a platform into something solid.
class Rotate4ItemController final : public Component {
public:
    /// The ends of the arms, on the cross.
    std::vector<Ref<Node>> point;
    /// One for each end, not on the cross, so that they are not turned.
    std::vector<Ref<Node>> ground;
    Ref<Node> centerPointObject;
    /// Degrees a second, turned by `direction`: clockwise by default.
    float speedRotate = 10;
    int direction = -1;

    static void Describe(Schema<Rotate4ItemController>& schema);

private:
    void OnFrame() override;

    Vec2 PlaceOf(size_t arm) const;
    /// A rider of `platform` would be pressed into something solid if it moved by `step`.
    bool WouldCrush(Node& platform, Vec2 step) const;
};

/// Holds a pinwheel where it was made, however it is pushed round.
class ChongChongTransform final : public Component {
public:
    /// Where it stays.
    Vec2 temp;

private:
    void OnCreate() override { temp = node->Position(); }
    void OnFrame() override { node->SetPosition(temp); }
};

/// Holds a pinwheel at one place of the world that is written into it.
class ChongChong2Transform final : public Component {
private:
    void OnFrame() override { node->SetPosition({-0.96f, -2.73f}); }
};

}  // namespace ember
