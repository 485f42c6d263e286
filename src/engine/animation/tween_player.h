#pragma once

#include <optional>

#include "engine/animation/property.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/scene/action.h"

namespace ember {

/// A tween that data sets up: a bob, a pulse, a spin or a pop. It counts among its node's tweens, and stops
/// when it is disabled.
class TweenPlayer final : public Component {
public:
    static void Describe(Schema<TweenPlayer>& schema);

    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Loop> loop;
    /// Left out: one, or no end if there is a `loop`.
    std::optional<int> rounds;
    Timing timing = Timing::Game;
    /// Restarts whenever it is enabled.
    bool autoPlay = true;
    Action<> onComplete;

    /// Shows the first value at once.
    void Restart();
    /// Every player on the node: a pop and a fade, say.
    static void RestartAll(Ref<Node> node);
    /// Holds it where it is until it is restarted, even through being enabled.
    void Pause();

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override { tween.Stop(); }
    void Show(float share);

    Data address;
    Data fromData;
    Data toData;
    std::optional<Property> property;
    /// An end that is left out is the value at rest.
    std::optional<Property::Value> from;
    std::optional<Property::Value> to;
    Tween tween;
    bool isPaused = false;
};

}  // namespace ember
