/*
 * Cuts single symbols out of an SVG sheet and makes each one stand alone. `Sheet::Named` parses
 * and caches the file; `Extract` then expands the symbol's `use` links, wraps it in the root's
 * style, adds the gradients it refers to and fills in palette colours. `Symbol::ToSvg` finally
 * scales the result to a pixel size. Problems are thrown as a `Fault`, to which `Extract` adds the
 * file and the symbol's id.
 */
#include "engine/graphics/art/sheet.h"

#include <array>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/text.h"
#include "engine/data/assets.h"

namespace ember {
namespace {

// Counts `use` links followed inside one another, not plain nesting. A symbol that leads back to
// itself would otherwise recurse without end.
constexpr int kMaxUseDepth = 16;

pugi::xml_node ElementWithId(const pugi::xml_document& document, std::string_view id) {
    const pugi::xml_node element =
        document.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
    if (!element) throw Fault("nothing has the id '{}'", id);
    return element;
}

/// Appends a copy of `source` in which each `use` has become a group, since the rasteriser ignores `use`.
void AppendExpanded(pugi::xml_node parent, pugi::xml_node source, const pugi::xml_document& document,
                    int depth) {
    // Comments and text are dropped; only elements are copied.
    if (source.type() != pugi::node_element) return;
    if (depth > kMaxUseDepth) throw Fault("a symbol uses itself");
    const std::string_view kind = source.name();
    // A `symbol` becomes a group too, because SVG does not draw one where it stands.
    pugi::xml_node copy = parent.append_child(kind == "use" || kind == "symbol" ? "g" : source.name());
    for (const pugi::xml_attribute attribute : source.attributes()) copy.append_copy(attribute);
    for (const pugi::xml_node child : source.children()) AppendExpanded(copy, child, document, depth);
    if (kind != "use") return;

    const std::string shift =
        fmt::format("translate({} {})", source.attribute("x").as_float(), source.attribute("y").as_float());
    // The shift gets a group of its own inside the copy, so that a `transform` on the `use`
    // applies after it: x = 3 under `scale(2)` ends up at 6.
    pugi::xml_node shifted = copy.append_child("g");
    shifted.append_attribute("transform") = shift.c_str();
    const std::string_view link = source.attribute("href").as_string("#");
    // The link `#wheel` gives the id `wheel`. The target is expanded in its turn, so links inside
    // it work as well.
    AppendExpanded(shifted, ElementWithId(document, link.substr(link.find('#') + 1)), document, depth + 1);
}

std::string Expanded(pugi::xml_node element, const pugi::xml_document& document) {
    pugi::xml_document copy;
    AppendExpanded(copy, element, document, 0);
    std::ostringstream text;
    copy.print(text, "", pugi::format_raw);
    return text.str();
}

/// Wraps `shapes` in the fill and stroke settings of the sheet's root, which all its symbols inherit.
std::string WithSheetStyle(const std::string& shapes, const pugi::xml_document& document) {
    // The symbol is cut out of its root, so without this wrapper it would lose the settings that
    // it inherits there.
    std::string style;
    for (const pugi::xml_attribute attribute : document.document_element().attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("fill") || name.starts_with("stroke"))
            style += fmt::format(R"( {}="{}")", name, attribute.value());
    }
    return fmt::format("<g{}>{}</g>", style, shapes);
}

std::string GradientsOf(const std::string& shapes, const pugi::xml_document& document) {
    std::set<std::string> ids;
    // Used only to visit the names: each is handed back unchanged and the resulting text is
    // dropped. The set keeps a gradient that several shapes share from being written twice.
    ReplaceNames(shapes, "url(#", ')',
                 [&](std::string_view id) { return std::optional(*ids.emplace(id).first); });
    std::string gradients;
    for (const std::string& id : ids) gradients += Expanded(ElementWithId(document, id), document);
    return gradients;
}

std::string Colored(const std::string& shapes, const std::string& paletteName) {
    const Data& palette = Assets::Manifest()["palettes"][paletteName];
    if (!palette && !paletteName.empty()) throw Fault("unknown palette '{}'", paletteName);
    return ReplaceNames(shapes, "var(--", ')', [&](std::string_view name) {
        // The palette comes first and the game's `colors` fill its gaps, so a palette need only
        // list the colours that differ.
        const Data& color = (palette[name] ? palette : Assets::Manifest()["colors"])[name];
        if (!color) throw Fault("unknown colour '{}'", name);
        return std::optional(color.Text());
    });
}

std::array<float, 4> FourNumbers(pugi::xml_node symbol, const char* attribute, const char* fallback) {
    std::array<float, 4> numbers{};
    // The fallback serves when the attribute is absent. Numbers must be separated by white space,
    // since a comma stops the reading and throws.
    std::istringstream text(symbol.attribute(attribute).as_string(fallback));
    if (!(text >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
        throw Fault("{} needs four numbers", attribute);
    return numbers;
}

}  // namespace

// Moves the top left corner of the bounds to the origin, then scales. For the viewBox `10 20 30
// 40` at 60 by 80, the shift is (-10, -20) and the scale 2, so the corner (40, 60) lands on (60,
// 80).
std::string Symbol::ToSvg(int width, int height) const {
    return fmt::format(
        R"x(<svg width="{}" height="{}"><g transform="scale({:f} {:f}) translate({} {})">{}</g></svg>)x",
        width, height, width / bounds.Size().x, height / bounds.Size().y, -bounds.min.x, bounds.max.y,
        shapes);
}

const Sheet& Sheet::Named(const std::string& name) {
    return Assets::Cached<Sheet>(name, [&] {
        Sheet sheet;
        sheet.file = "art/" + name + ".svg";
        // Shared, since a pugixml document cannot be copied but a `Sheet` can.
        sheet.document = std::make_shared<pugi::xml_document>();
        const std::string text = Assets::ReadText(sheet.file);
        const pugi::xml_parse_result result = sheet.document->load_string(text.c_str());
        if (!result) {
            throw Fault("{}:{}: {}", sheet.file, Split(text.substr(0, result.offset), '\n').size(),
                        result.description());
        }
        return sheet;
    });
}

std::vector<std::string> Sheet::SymbolNames() const {
    std::vector<std::string> names;
    // Lists direct children of the root only, whereas `Extract` finds an id at any depth.
    for (const pugi::xml_node symbol : document->document_element().children("symbol")) {
        names.emplace_back(symbol.attribute("id").value());
    }
    return names;
}

Symbol Sheet::Extract(const std::string& id, const std::string& palette) const try {
    const pugi::xml_node symbol = ElementWithId(*document, id);
    const auto [x, y, width, height] = FourNumbers(symbol, "viewBox", "");
    if (width <= 0 || height <= 0) throw Fault("the viewBox is empty");
    const auto [left, top, right, bottom] = FourNumbers(symbol, "data-slice", "0 0 0 0");
    // SVG's y points down and the bounds' y points up, so the viewBox `0 0 100 50` becomes (0,
    // -50) to (100, 0).
    const Rect bounds{{x, -y - height}, {x + width, -y}};
    const std::string shapes = WithSheetStyle(Expanded(symbol, *document), *document);
    // Gradients are collected after the root's style is added, because that style may name one.
    // Colours are replaced last, so that those inside gradients are covered too. With the bounds
    // above, the slice `5 6 7 8` gives an inner rectangle from (5, -42) to (93, -6).
    return {bounds,
            {bounds.min + Vec2{left, bottom}, bounds.max - Vec2{right, top}},
            symbol.attribute("data-resolution").as_float(100),
            Colored("<defs>" + GradientsOf(shapes, *document) + "</defs>" + shapes, palette)};
} catch (const Fault& fault) {
    throw Fault("{}, '{}': {}", file, id, fault.what());
}

}  // namespace ember
