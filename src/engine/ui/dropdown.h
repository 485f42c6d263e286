#pragma once

#include <string>
#include <vector>

#include "engine/graphics/label.h"
#include "engine/ui/control.h"

namespace ember {

/// A control on a canvas that opens a list to choose from. The list takes its look from the node's own sprite
/// and from the caption; its rows are named "option0", "option1" and so on.
class Dropdown final : public Control {
public:
    std::vector<std::string> options;
    /// Setting the field changes the caption and tells nobody.
    int chosen = 0;
    Ref<Label> caption;
    Action<int> onChange;

    static void Describe(Schema<Dropdown>& schema);

    void Choose(int index);

private:
    void OnLoad() override;
    void OnTap() override;
    void OnDisable() override;
    void OnLayout() override;

    Ref<Node> AddVeil();
    Ref<Node> AddPanel(Vec2 rowSize);
    void AddRow(Ref<Node> rows, int index, Vec2 size);
    void Close();

    /// Covers the canvas while the list is open, and holds it.
    Ref<Node> veil;
};

}  // namespace ember
