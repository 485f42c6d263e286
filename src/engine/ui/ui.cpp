/*
 * Adds the canvas, the controls, the scrolling views and the layouts to the given registry in one
 * call, as a single list of types.
 */
#include "engine/ui/ui.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout.h"
#include "engine/ui/modal.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace ember {

void RegisterUi(Registry& registry) {
    registry.Add<Canvas, Blocker, Modal, Button, Toggle, Slider, Dropdown, ScrollView, PageView, RowLayout,
                 ColumnLayout, GridLayout>();
}

}  // namespace ember
