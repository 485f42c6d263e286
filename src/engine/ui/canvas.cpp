/*
 * Keeps a node's rectangle laid over the main camera's view, sized in units by dividing the view's
 * pixels by a chosen scale.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"

namespace ember {

void Canvas::Describe(Schema<Canvas>& schema) { schema.Include<DrawGroup>().Field("match", &Canvas::match); }

float Canvas::PixelsPerUnit() const {
    if (!match) return Graphics::ScreenScale();
    const Vec2 scale = Graphics::ScreenSize() / Graphics::kReferenceSize;
    // A geometric blend of the two scales: with 1 across and 4 down, a match of 0.5 gives 1 *
    // 4^0.5 = 2.
    return scale.x * std::pow(scale.y / scale.x, Clamp01(*match));
}

void Canvas::Fit() {
    const View view = Camera::MainView();
    const Vec2 size = view.pixels / PixelsPerUnit();
    const Vec2 inherited = node->Parent() ? node->Parent()->ToWorld().Scale() : Vec2{1, 1};
    if (inherited.x == 0 || inherited.y == 0) return;
    node->SetSize(size);
    node->SetLocalScale(view.area.Size() / size / inherited);
    // Taken after the resizing and added below, so that the rectangle as drawn covers the view.
    const Vec2 drawingLag = node->Position() - node->DrawnToWorld().origin;
    node->SetPosition(view.area.At(node->Pivot()) + drawingLag);
}

void Canvas::Modify(DrawContext& context, int sequence) const {
    DrawGroup::Modify(context, sequence);
    context.isOnCanvas = true;
}

}  // namespace ember
