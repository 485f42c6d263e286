#pragma once

#include "engine/data/schema.h"
#include "engine/graphics/output/draw_list.h"
#include "engine/graphics/renderer.h"

namespace ember {

/// A rectangle of the world, as it lies on a screen whose pixels count from the bottom left.
struct View {
    Rect area;
    Vec2 pixels;

    Transform ToScreen() const;
    Vec2 ToScreen(Vec2 world) const { return ToScreen().Point(world); }
    Vec2 ToWorld(Vec2 screen) const { return area.At(screen / pixels); }
    float Aspect() const { return pixels.x / pixels.y; }
};

/// An orthographic camera that looks at its node's position. It draws to the screen, unless it has a target.
class Camera final : public Component {
public:
    /// Half the height of what it sees, in world units.
    float size = 5;
    Color background = Color::Hex(0);
    /// The pixels of a texture to draw into; a `CameraImage` shows it. Such a camera sees no canvas.
    Vec2 targetSize;

    static void Describe(Schema<Camera>& schema);

    /// The camera that draws to the screen; there may be none.
    static Ref<Camera> Main();
    /// What the screen shows; without a camera, the world around the origin.
    static View MainView();

    View GetView() const;

    bool HasTarget() const { return targetSize.x >= 1 && targetSize.y >= 1; }
    /// The target's texture; 0 until it is created, which the first frame drawn does by itself.
    TextureId Target() const { return target; }
    void CreateTarget();

private:
    void OnLoad() override;

    TextureId target = 0;
};

/// Shows a camera's target over its node's rectangle.
class CameraImage final : public Renderer {
public:
    Ref<Camera> camera;

    static void Describe(Schema<CameraImage>& schema);
    void Draw(Painter& painter) const override;
};

}  // namespace ember
