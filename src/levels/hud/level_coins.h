#pragma once

#include "engine/script.h"

namespace ember {

class Label;

/// Beside the HUD's coin counter: the coins picked up in this level, which the home screen pays once it is
/// won. It pops up at each coin, and the counter's coin swells.
class LevelCoinCounter final : public Component {
public:
    static void Describe(Schema<LevelCoinCounter>& schema);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    /// Shown from the first coin on.
    Ref<Node> badge;
    Ref<Label> label;
    Ref<Node> swell;
    int shown = 0;
};

}  // namespace ember
