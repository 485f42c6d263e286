#pragma once

#include <vector>

#include "engine/core/current.h"
#include "engine/graphics/output/atlas.h"
#include "engine/scene/node.h"

namespace ember {

class Camera;
class Registry;

/// The screen: its size, what is in view, and the picture of a frame.
class Graphics : public Current<Graphics> {
public:
    /// The screen that layouts are written for. Any other shape shows more, never less.
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// In pixels.
    static Vec2 ScreenSize() { return Get().screenSize; }
    static void SetScreenSize(Vec2 pixels) {
        Get().screenSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    }
    /// Pixels to a unit of the reference screen.
    static float ScreenScale();

    /// The scene as it stands. Each list must reach the same `Display`, since it brings only the new rasters.
    static DrawList Draw();
    /// Makes room for the art of another scene.
    void ForgetRasters() { atlas.Clear(); }

    void WatchVisibility(Node& node);
    void UpdateVisibility();

private:
    friend class Camera;

    static DrawList DrawOnce();

    struct Watched {
        Ref<Node> node;
        bool isVisible = false;
    };

    Vec2 screenSize = kReferenceSize;
    Atlas atlas;
    std::vector<Ref<Camera>> cameras;
    TextureId lastTarget = 0;
    std::vector<Watched> watched;
};

void RegisterGraphics(Registry& registry);

}  // namespace ember
