#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"

namespace ember {

/// Shows, on its node's sprite, the picture that goes with the theme of the current level.
class ThemesImage final : public Component {
public:
    static constexpr int kThemeCount = 4;

    std::vector<Picture> themesImages;

    static void Describe(Schema<ThemesImage>& schema) {
        schema.Field("themesImages", &ThemesImage::themesImages);
    }

private:
    void OnLoad() override;
    void OnCreate() override;
};

/// Keeps its node turning.
class RotateImg final : public Component {
public:
    /// The part of the axis that points out of the screen: 1 is anticlockwise, -1 clockwise.
    float axis = 1;
    /// Degrees a second.
    float speed = 1;

    static void Describe(Schema<RotateImg>& schema) {
        schema.Field("axis", &RotateImg::axis).Field("speed", &RotateImg::speed);
    }

private:
    void OnFrame() override;
};

/// An effect that goes at an event of its clip.
class EfectStar final : public Component {
public:
    static void Describe(Schema<EfectStar>& schema) { schema.Operation("PDie", &EfectStar::PDie); }

    void PDie() { node->Destroy(); }
};

/// An effect that goes when its clip has ended for the third time.
class EffectHeart final : public Component {
public:
    static void Describe(Schema<EffectHeart>& schema) { schema.Operation("pEnd", &EffectHeart::pEnd); }

    void pEnd() {
        if (++round == 3) node->Destroy();
    }

private:
    int round = 0;
};

}  // namespace ember
