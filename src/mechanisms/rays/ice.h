#pragma once

#include "engine/script.h"

namespace ember {

class Animator;
class Sprite;

/// Water that a blue beam freezes: ice grows over it, a tenth of its width a frame, and then the water goes.
class dongBang final : public Component {
public:
    /// The ice, which lies outside the water's own nodes.
    Ref<Node> snow;
    /// The ice's x scale once it has grown.
    float snowScaleMax = 1;
    /// Freezing is under way; once begun, it runs to its end.
    bool dongbang = false;

    static void Describe(Schema<dongBang>& schema);

    void Freeze(bool b);

private:
    void OnFrame() override;
};

/// A block of snow that a red beam melts: a puddle widens under it a little every frame, and then it goes.
class tanBang final : public Component {
public:
    /// The puddle, with a tiled picture in it.
    Ref<Node> water;
    Ref<Sprite> waterSprite;
    /// The puddle's full width.
    float waterSize = 0;
    /// Melting is under way; once begun, it runs to its end.
    bool tanbang = false;

    static void Describe(Schema<tanBang>& schema);

    void tan(bool b) { tanbang = b; }

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// A block of ice that vanishes for a while. Its clips say when it cracks and goes; at their cue it stays
/// gone for seven seconds, and as long after as a hero stands where it was, and then tells its animator to
/// bring it back.
class iceBienMat final : public Component {
public:
    Ref<Animator> anim;

    static void Describe(Schema<iceBienMat>& schema);

    /// The cue in its clips.
    void pBienMat();

private:
    void OnCreate() override;
    Routine StayGone();
    bool IsClear() const;
};

}  // namespace ember
