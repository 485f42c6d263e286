/*
 * Builds the fixed frame of a rig: bones, slots, and the row of channel values that they have at
 * rest. Links between them are written as names and kept as indices. Bones are added before slots,
 * because slots look their bones up. The values in `rest` must lie exactly where `ChannelOf` seeks
 * them, so they are appended in the order of the channel enums.
 */
#include "engine/skeleton/rig_layout.h"

namespace ember {
namespace {

template <class Item>
size_t IndexOf(const std::vector<Item>& items, std::string_view name, const Data& place, const char* kind) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) place.Fail("unknown {} '{}'", kind, name);
    return found - items.begin();
}

}  // namespace

RigLayout::RigLayout(const Data& boneData, const Data& slotData) {
    for (const Data::Entry& entry : boneData.Entries()) AddBone(entry.Name(), entry.value);
    for (const Data::Entry& entry : slotData.Entries()) AddSlot(entry.Name(), entry.value);
    // Waits until all slots are in, since `behind` can still move them. The 0 holds the place of
    // the look, which is kept as text. With 3 bones, the alpha of slot 1 is channel 3 * 6 + 1 * 5
    // + 3 = 26.
    for (const Slot& slot : slots) {
        const Color color = slotData[slot.name]["color"].Or(Color{});
        rest.insert(rest.end(), {color.r, color.g, color.b, color.a, 0});
    }
}

size_t RigLayout::BoneNamed(std::string_view name, const Data& place) const {
    return IndexOf(bones, name, place, "bone");
}

size_t RigLayout::SlotNamed(std::string_view name, const Data& place) const {
    return IndexOf(slots, name, place, "slot");
}

void RigLayout::AddBone(const std::string& name, const Data& data) {
    data.AllowOnly({"parent", "at", "angle", "scale", "joins", "length", "bend", "pin", "drag", "tip"});
    // The bone itself is not in the list yet, so a link to itself or to a later bone fails as
    // unknown. `Place` in the pose code relies on this order.
    const auto earlier = [&](const Data& link) {
        return link ? std::optional(BoneNamed(link.Text(), link)) : std::nullopt;
    };
    if (data["joins"]) data.Require("length");
    if (data["drag"]) data.Require("tip");
    bones.push_back({name, earlier(data["parent"]), earlier(data["joins"]), earlier(data["pin"]),
                     data["length"].Or(0.0f), data["drag"].Or(0.0f), data["tip"].Or(Vec2{})});
    const Vec2 at = data["at"].Or(Vec2{});
    const Vec2 scale = data["scale"].Or(Vec2{1, 1});
    rest.insert(rest.end(), {at.x, at.y, data["angle"].Or(0.0f), scale.x, scale.y, data["bend"].Or(1.0f)});
}

void RigLayout::AddSlot(const std::string& name, const Data& data) {
    data.AllowOnly({"bone", "line", "part", "width", "merges", "shade", "look", "color", "behind"});
    Slot slot{.name = name,
              .part = data["part"].Or(name),
              .width = data["line"] ? data.Require("width").As<float>() : 0,
              .merges = data["merges"].Or(false),
              .shade = data["shade"].Or(1.0f),
              .look = data["look"].Or<std::string>("plain")};
    for (const Data& bone : data[data["line"] ? "line" : "bone"].OneOrMany())
        slot.bones.push_back(BoneNamed(bone.Text(), bone));
    // A slot that names no bone sits on the bone of its own name.
    if (slot.bones.empty()) slot.bones.push_back(BoneNamed(name, data));
    const Data& behind = data["behind"];
    // Goes in just before the slot it is behind, which must be listed already: with `body` and
    // `head` there, an `arm` behind `head` makes `body`, `arm`, `head`.
    slots.insert(behind ? slots.begin() + SlotNamed(behind.Text(), behind) : slots.end(), std::move(slot));
}

}  // namespace ember
