/*
 * Opens a list of options over the whole canvas and reports the one that is picked. A tap builds a
 * veil under the canvas, a panel beside the control, a window inside its rim and a scrolled column
 * of row buttons. A row's click goes to Choose, a click on the veil goes to Close, and both
 * destroy the veil with all that it holds. The caption is refreshed from the chosen index at each
 * layout, so it follows the field as well.
 */
#include "engine/ui/dropdown.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/links.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace ember {
namespace {

/// The half row shows that there is more.
constexpr float kMostRowsShown = 5.5f;
constexpr float kRim = 8;
constexpr Color kChosenColor = Color::Hex(0xffc933);

// Stretched over its parent, the node has a size that counts as a difference from the parent's:
// the window's -2 * kRim leaves 8 units free at the top and the bottom.
Ref<Node> CreateFilling(std::string name, Ref<Node> parent) {
    const Ref<Node> node = World::Create(std::move(name), parent);
    node->SetAnchor({{0, 0}, {1, 1}});
    return node;
}

}  // namespace

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Include<Control>()
        .Field("options", &Dropdown::options)
        .Field("chosen", &Dropdown::chosen)
        .Link("caption", &Dropdown::caption)
        .Field("onChange", &Dropdown::onChange);
}

void Dropdown::OnLoad() {
    if (!caption) throw Fault("it needs a caption");
}

void Dropdown::Choose(int index) {
    Close();
    // An index out of range leaves the choice alone, and picking the present one again closes the
    // list without raising onChange.
    if (index >= 0 && index < std::ssize(options) && std::exchange(chosen, index) != index)
        onChange.Raise(index);
}

void Dropdown::OnTap() {
    Close();
    veil = AddVeil();
    const Vec2 rowSize = node->Area().Size();
    const Ref<Node> window = CreateFilling("window", AddPanel(rowSize));
    window->SetSize({0, -2 * kRim});
    const Ref<Node> rows = World::Create("rows", window);
    for (int i = 0; i < std::ssize(options); ++i) AddRow(rows, i, rowSize);
    rows->Add<ColumnLayout>([](ColumnLayout& column) { column.fitsContent = true; })->Arrange();
    // Puts the chosen row in the middle of the window. With rows 40 high and index 6, its centre
    // is at 260 and the window is 220 high, so the offset is 150; ScrollTo limits it near the
    // ends.
    window->Add<ScrollView>([&](ScrollView& view) { view.content = rows; })
        ->ScrollTo((chosen + 0.5f) * rowSize.y - window->Area().Size().y / 2);
}

Ref<Node> Dropdown::AddVeil() {
    const Ref<Canvas> canvas = node->GetAbove<Canvas>();
    const Ref<Node> cover = CreateFilling("dropdownVeil", canvas->node);
    cover->Add<DrawGroup>([&](DrawGroup& group) {
        group.sortingLayer = canvas->sortingLayer;
        group.order = canvas->order;
    });
    cover->Add<Button>([&](Button& button) {
        // The veil is the list's ancestor, so any sinking would shrink the open list too.
        button.sink = 0;
        button.onClick.Add({this, &Dropdown::Close});
    });
    return cover;
}

// Below the control, or above it where there is no room.
Ref<Node> Dropdown::AddPanel(Vec2 rowSize) {
    const Ref<Node> panel = World::Create("list", veil);
    // Ten options with rows 40 high give 5.5 * 40 + 16 = 236; three give 136.
    const float height = std::min<float>(options.size(), kMostRowsShown) * rowSize.y + 2 * kRim;
    // The control and the veil have different parents, so its rectangle is brought into the veil's
    // space before the two are compared.
    const Rect own = (veil->ToWorld().Inverse() * node->ToWorld()).Bounds(node->Area());
    const bool fitsBelow = own.min.y - height >= veil->Area().min.y;
    // When opened upwards, the list is pushed down from the canvas's top edge if need be, even
    // over the control.
    const float top = fitsBelow ? own.min.y : std::min(own.max.y + height, veil->Area().max.y);
    panel->SetSize({rowSize.x, height});
    panel->SetLocalPosition({own.Center().x, top - height / 2});
    if (const Ref<Sprite> look = node->Get<Sprite>()) {
        const Ref<Sprite> sprite = panel->Add<Sprite>();
        sprite->image = look->image;
        sprite->color = look->color;
    }
    return panel;
}

void Dropdown::AddRow(Ref<Node> rows, int index, Vec2 size) {
    const Ref<Node> row = World::Create(fmt::format("option{}", index), rows);
    row->SetSize(size);
    row->Add<Button>()->onClick.Add({this, [this, index] { Choose(index); }});
    const Ref<Label> label = row->Add<Label>();
    label->text = options[index];
    label->size = caption->size;
    label->color = index == chosen ? kChosenColor : caption->color;
}

void Dropdown::Close() {
    // The reference is emptied before the destruction, so a further Close finds nothing to do.
    if (veil) std::exchange(veil, nullptr)->Destroy();
}

void Dropdown::OnDisable() {
    // The base lets go of the press and resets the depth. The list hangs under the canvas, not
    // under this node, so it has to be closed separately.
    Control::OnDisable();
    Close();
}

void Dropdown::OnLayout() {
    caption->text = chosen >= 0 && chosen < std::ssize(options) ? options[chosen] : "";
}

}  // namespace ember
