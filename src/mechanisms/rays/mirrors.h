#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"

namespace ember {

class Sprite;

/// A handle that turns one or two mirrors by where it stands along its rail: the further out, the more, up to
/// 45 degrees; the second mirror turns twice as far.
class TiaController final : public Component {
public:
    /// The angle that the mirrors are turning towards, in degrees.
    float x = 0;
    /// Degrees for each unit that the handle stands out along its rail.
    float angle = 0;
    Ref<Node> guong;
    Ref<Node> guong2;

    static void Describe(Schema<TiaController>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// A receiver that a beam lights, with the gate that it holds open while lit.
class RopeMove final : public Component {
public:
    Ref<Node> Rope;
    /// Where the gate rests, and where it goes while the receiver is lit.
    Ref<Node> pos1;
    Ref<Node> pos2;
    float speed = 2;
    /// Lit: only a reflecting beam's end sets and clears it.
    bool move = false;
    Picture lightActive;
    Picture lighDeactive;
    Ref<Sprite> spriteRenderer;

    static void Describe(Schema<RopeMove>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;
    void Show(const Picture& look) const;
};

}  // namespace ember
