/*
 * Expands node descriptions into a tree of blueprints. A node that uses a template starts as that
 * template's expansion, and its own properties and children are then applied on top, so the
 * nearest description wins. Templates may use others in turn, and `depth` is handed through all
 * these mutually recursive functions to catch endless nesting. Parameters are substituted in the
 * raw data before it is expanded, and a `repeat` expands its node once per round.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/text.h"
#include "engine/data/assets.h"
#include "engine/data/decode.h"

namespace ember {
namespace {

/// No real template nests this deep; one that uses itself does.
constexpr int kMaxDepth = 64;

/// Which file holds each template. A glance at the lines finds the names, so that a file is parsed only if
/// needed.
using TemplateIndex = std::map<std::string, std::string>;

TemplateIndex IndexTemplates() {
    TemplateIndex index;
    for (const std::string& file : Assets::List("templates", ".yaml")) {
        const std::string text = Assets::ReadText(file);
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            ++number;
            // Only a line that begins with a letter names a template; indented lines, comments and
            // blank ones are passed over. The name runs up to the first colon.
            if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;
            // An existing entry is left as it is, so on a duplicate `first` still tells which file
            // had the name earlier.
            const auto [first, isNew] = index.emplace(line.substr(0, line.find(':')), file);
            if (!isNew)
                throw Fault("{}:{}: {} has a template '{}' too", file, number, first->second, first->first);
        }
    }
    return index;
}

const TemplateIndex& Templates() { return Assets::Cached<TemplateIndex>("", IndexTemplates); }

/// Puts the values in: `$name` stands for a whole value, `${name}` for a piece of a text or key.
Data Substitute(const Data& data, const Data& values) {
    if (data.IsList()) {
        Data::List items;
        for (const Data& item : data.Items()) items.push_back(Substitute(item, values));
        return Data(std::move(items), data.Where());
    }
    if (data.IsMap()) {
        Data::Map entries;
        for (const auto& [key, value] : data.Entries())
            entries.push_back({Substitute(key, values), Substitute(value, values)});
        return Data(std::move(entries), data.Where());
    }
    if (!data || data.Text().find('$') == std::string::npos) return data;
    // A whole value keeps its structure: with `size` being the list [2, 3], `$size` becomes that
    // list. The text `${size}` does not match here, since no value is called "{size}", and is
    // handled below as a piece of text.
    if (data.Text()[0] == '$' && values.Has(data.Text().substr(1))) return values[data.Text().substr(1)];
    const auto lookUp = [&](std::string_view name) {
        return values.Has(name) ? std::optional(values[name].As<std::string>()) : std::nullopt;
    };
    return Data(ReplaceNames(data.Text(), "${", '}', lookUp), data.Where());
}

Data Number(auto value, const Data& place) { return Data(fmt::to_string(value), place.Where()); }

/// The values of each round of a `repeat`: its counter, and what `each` gives it.
std::vector<Data> RoundsOf(const Data& repeat) {
    // The length of `each` decides the number of rounds, and `count` is required only without it.
    // With `each: [a, b]` and `from: 5`, the rounds are {i: 5, item: a} and {i: 6, item: b}. An
    // element that is a map supplies its own names instead of `item`.
    repeat.AllowOnly({"count", "each", "from", "as", "step", "columns"});
    const Data::List& each = repeat["each"].Items();
    const int count = repeat["each"] ? static_cast<int>(each.size()) : repeat.Require("count").As<int>();
    std::vector<Data> rounds;
    for (int i = 0; i < count; ++i) {
        const Data counter =
            Data::MapOf(repeat["as"].Or<std::string>("i"), Number(repeat["from"].Or(0) + i, repeat));
        if (each.empty()) rounds.push_back(counter);
        else rounds.push_back(counter.MergedWith(each[i].IsMap() ? each[i] : Data::MapOf("item", each[i])));
    }
    return rounds;
}

/// Moves a copy to its place in the row or, with `columns`, in the grid.
void Spread(Blueprint& copy, const Data& repeat, int round) {
    // Without a `step` the copies stay where their own data puts them.
    if (!repeat["step"]) return;
    const int columns = repeat["columns"].Or(0);
    const int row = columns > 0 ? round / columns : round;
    // In a row both axes advance with the round: step [2, 0] moves round 3 by (6, 0). With 3
    // columns, round 4 lies in cell (1, 1), so step [10, 5] moves it by (10, 5).
    const Vec2 cell = columns > 0 ? Vec2(round % columns, row) : Vec2(round, round);
    // The offset is added to the copy's own `at`, or to the origin if it has none.
    const Vec2 at = copy.properties["at"].Or(Vec2{}) + repeat["step"].As<Vec2>() * cell;
    const Data position(Data::List{Number(at.x, repeat), Number(at.y, repeat)}, repeat.Where());
    copy.properties = copy.properties.MergedWith(Data::MapOf("at", position));
}

Blueprint ExpandNode(const std::string& name, const Data& node, const Data& arguments, int depth);
void ApplyChildren(std::vector<Blueprint>& children, const Data& nodes, int depth);

/// Arguments that the template does not declare in its `params` go on to the template that it uses itself.
Blueprint ExpandTemplate(const Data& name, const Data& arguments, int depth) {
    CheckTemplateExists(name);
    // Depth grows by one for each template entered, not for each level of children, so a deep tree
    // of plain nodes never reaches the limit. A template that uses itself, directly or through a
    // child, does.
    if (depth > kMaxDepth) name.Fail("the template '{}' uses itself", name.Text());
    const Data& source = Assets::ReadYaml(Templates().at(name.Text()))[name.Text()];
    const Data& params = source["params"];
    Data::Map own, passedOn;
    // Say Door declares `width` and uses Wall: of the arguments width 3 and color red, `width`
    // fills in Door's own text and `color` is passed to Wall. Without a `use` there is nobody to
    // pass it to, so it is an error.
    for (const Data::Entry& argument : arguments.Entries()) {
        const bool isOwn = params.Has(argument.Name());
        if (!isOwn && !source["use"])
            argument.key.Fail("'{}' has no parameter '{}'", name.Text(), argument.Name());
        (isOwn ? own : passedOn).push_back(argument);
    }
    // The arguments are laid over the defaults in `params`. A template without `params` is not
    // substituted at all, so a `$` in it stays as written.
    const Data filledIn = params ? Substitute(source, params.MergedWith(Data(own, name.Where()))) : source;
    return ExpandNode(name.Text(), filledIn, Data(passedOn, name.Where()), depth + 1);
}

void Apply(Blueprint& blueprint, const Data& node, int depth) {
    Data::Map properties = node.Entries();
    // These keys steer the expansion and are used up by it; whatever remains is a property.
    // Merging lays it over what the template gave.
    std::erase_if(properties, [](const Data::Entry& entry) {
        const std::string& key = entry.Name();
        return key == "use" || key == "with" || key == "params" || key == "repeat" || key == "children";
    });
    blueprint.properties = blueprint.properties.MergedWith(Data(std::move(properties), node.Where()));
    // Applied to the children that the template already made, which is how a node can change or
    // remove them.
    ApplyChildren(blueprint.children, node["children"], depth);
}

Blueprint ExpandNode(const std::string& name, const Data& node, const Data& arguments, int depth) {
    Blueprint blueprint;
    // Arguments passed on from outside are laid over the node's own `with`.
    if (node["use"])
        blueprint =
            ExpandTemplate(node["use"], arguments ? node["with"].MergedWith(arguments) : node["with"], depth);
    else if (node["with"]) node["with"].Fail("'with' needs a 'use'");
    // Replaces the name that the template's expansion has set.
    blueprint.name = name;
    Apply(blueprint, node, depth);
    return blueprint;
}

void AddRepeated(std::vector<Blueprint>& children, const Data& key, const Data& node, int depth) {
    int round = 0;
    for (const Data& values : RoundsOf(node["repeat"])) {
        // The key is substituted too, so that `door${i}` gives each copy its own name.
        children.push_back(ExpandNode(Substitute(key, values).Text(), Substitute(node, values), {}, depth));
        // Must follow the expansion, because the `at` that it shifts may come from a template. It
        // takes the plain round number, whatever `from` says.
        Spread(children.back(), node["repeat"], round++);
    }
}

/// Adds a child or, if the template has one of that name, changes, replaces (with a `use`) or removes it
/// (`~`).
void ApplyChild(std::vector<Blueprint>& children, const Data& key, const Data& node, int depth) {
    const std::string& path = key.Text();
    const size_t slash = path.find('/');
    const auto old = std::ranges::find(children, path.substr(0, slash), &Blueprint::name);
    // A path or a `~` needs an existing child. Any other node may introduce a new name.
    if (old == children.end() && (slash != path.npos || !node)) {
        key.Fail("there is no child '{}' to change; an empty node is written {{}}", path.substr(0, slash));
    }
    // Each level takes off one segment: "door/lamp/bulb" finds `door` here and goes on with
    // "lamp/bulb" among its children. A `with` that lacks a `use` also takes the replacing branch,
    // where ExpandNode rejects it. Only a node with neither changes the old child in place and
    // keeps the rest of it.
    if (slash != path.npos) ApplyChild(old->children, Data(path.substr(slash + 1), key.Where()), node, depth);
    else if (!node) children.erase(old);
    else if (node["repeat"]) AddRepeated(children, key, node, depth);
    else if (old == children.end()) children.push_back(ExpandNode(path, node, {}, depth));
    else if (node["use"] || node["with"]) *old = ExpandNode(path, node, {}, depth);
    else Apply(*old, node, depth);
}

void ApplyChildren(std::vector<Blueprint>& children, const Data& nodes, int depth) {
    // Entries take effect one after another, so one may change a child that an earlier entry has
    // added.
    for (const auto& [key, node] : nodes.Entries()) ApplyChild(children, key, node, depth);
}

}  // namespace

std::vector<Blueprint> Blueprint::ExpandAll(const Data& nodes) {
    std::vector<Blueprint> blueprints;
    // Top-level nodes are handled as children applied to an empty list, so they allow repeats, and
    // paths into nodes that precede them.
    ApplyChildren(blueprints, nodes, 0);
    return blueprints;
}

Blueprint Blueprint::Expand(const std::string& name, const Data& node) {
    return ExpandNode(name, node, {}, 0);
}

std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, file] : Templates()) names.push_back(name);
    return names;
}

void CheckTemplateExists(const Data& name) {
    // ExpandTemplate relies on this check before it looks the name up with `at`.
    if (!Templates().contains(name.Text())) name.Fail("unknown template '{}'", name.Text());
}

}  // namespace ember
