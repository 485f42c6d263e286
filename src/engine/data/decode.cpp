/*
 * Turns asset values into typed ones, with a `Decode` overload for each type that checks the form
 * and fails on the `Data` at hand, so that errors can name its place. Numbers share
 * `DecodeNumber`, fixed-length lists share `ItemsOf`, and booleans are a choice between two names.
 */
#include "engine/data/decode.h"

#include "engine/core/text.h"
#include "engine/data/assets.h"

namespace ember {
namespace {

template <class Number>
Number DecodeNumber(const Data& data, std::string_view expected) {
    const std::optional<Number> number = ParseNumber<Number>(data.Text());
    if (!number) data.Fail("expected {}, not '{}'", expected, data.Text());
    return *number;
}

const Data::List& ItemsOf(const Data& data, size_t count, std::string_view form) {
    // The kind is tested first, since `Items` would fail on a scalar with a message that does not
    // name the form.
    if (!data.IsList() || data.Items().size() != count) data.Fail("expected {}", form);
    return data.Items();
}

}  // namespace

void Decode(const Data& data, bool& value) {
    constexpr std::string_view kNames[] = {"false", "true"};
    // The order of the names matters: the index of "true" has to be 1.
    value = DecodeChoice(data, kNames) == 1;
}

void Decode(const Data& data, int& value) { value = DecodeNumber<int>(data, "a whole number"); }

void Decode(const Data& data, float& value) { value = DecodeNumber<float>(data, "a number"); }

void Decode(const Data& data, double& value) { value = DecodeNumber<double>(data, "a number"); }

// Nothing becomes an empty string here, while for a number or a boolean `Text` fails on it.
void Decode(const Data& data, std::string& value) { value = data ? data.Text() : ""; }

void Decode(const Data& data, Vec2& value) {
    if (data.IsScalar()) {
        // A single number fills both parts, so 3 gives (3, 3).
        value.x = value.y = data.As<float>();
        return;
    }
    const Data::List& items = ItemsOf(data, 2, "[x, y]");
    value = {items[0].As<float>(), items[1].As<float>()};
}

void Decode(const Data& data, Rect& value) {
    const Data::List& items = ItemsOf(data, 4, "[left, bottom, right, top]");
    value = {{items[0].As<float>(), items[1].As<float>()}, {items[2].As<float>(), items[3].As<float>()}};
}

void Decode(const Data& data, Color& value) {
    if (data.IsList()) {
        const Data::List& items = ItemsOf(data, 2, "[colour, opacity]");
        value = items[0].As<Color>().WithAlpha(items[1].As<float>());
        return;
    }
    // A name in the manifest wins over a colour spelled the same way. Without a "colors" map the
    // lookup yields nothing, and the text itself is parsed.
    const Data& named = Assets::Manifest()["colors"][data.Text()];
    const std::optional<Color> color = Color::Parse((named ? named : data).Text());
    // Reported where the colour is used, even when it is the manifest's entry that does not parse.
    if (!color) data.Fail("unknown colour '{}'", data.Text());
    value = *color;
}

size_t DecodeChoice(const Data& data, std::span<const std::string_view> names) {
    const auto name = std::ranges::find(names, data.Text());
    // An empty name holds an index that cannot be chosen: with {"a", "", "c"}, "c" gives 2 and an
    // empty text fails. The message leaves such names out.
    if (name != names.end() && !name->empty()) return name - names.begin();
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    data.Fail("expected one of {}, not '{}'", fmt::join(choices, ", "), data.Text());
}

}  // namespace ember
