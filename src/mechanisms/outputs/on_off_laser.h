#pragma once

#include "engine/animation/tween.h"
#include "engine/script.h"

namespace ember {

class Collider;
class Sprite;

/// A beam that its switch group turns on and off. Its harm goes at once; its glow fades.
class OnOffLaserItemController final : public Component {
public:
    bool isLaserOn = true;
    /// The harmful part of the beam.
    Ref<Collider> myCollider;
    Ref<Sprite> mainLaserSpriteRender;
    std::vector<Ref<Sprite>> listColorDisplayRender;
    /// Alpha a second.
    float speedFade = 4;
    Ease easeFade = Ease::Linear;

    static void Describe(Schema<OnOffLaserItemController>& schema);

    void SetColor(Color color);
    void LaserStatus();
    void SetStartLaserStatus();

private:
    void OnCreate() override;
};

}  // namespace ember
