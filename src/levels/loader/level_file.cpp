/*
 * Turns a level's YAML file, with its drawn map, into the nodes of a scene. The constructor joins
 * the shared mark meanings with the level's own and checks the map against them, so mistakes fail
 * at load with their place in the file. Nodes then fills the shared parts with the level's values
 * and adds an object for each marked spot. Find is the way in by scene name, and keeps its results
 * in the asset cache.
 */
#include "levels/loader/level_file.h"

#include "engine/data/assets.h"
#include "engine/data/decode.h"

namespace ember {
namespace {

const Data& Common() { return Assets::ReadYaml("levels/common.yaml"); }

/// What the levels of its kind share: a run level's crowd, drone and pages stand in for the heroes and their
/// HUD.
const Data& Shared(const Data& file) {
    // Without a mode the level is a classic one. A mode other than run fails here, at its place in
    // the file.
    const Data& mode = file["mode"];
    if (!mode) return Common();
    if (mode.Text() != "run") mode.Fail("'mode' is run, or left out for a classic level");
    return Assets::ReadYaml("levels/run.yaml");
}

// Data made in code is given a place from the source, so that a later failure can still point
// there.
Data Number(float value, const Data::Place& place) { return Data(fmt::to_string(value), place); }

Data Numbers(std::initializer_list<float> values, const Data::Place& place) {
    Data::List items;
    for (const float value : values) items.push_back(Number(value, place));
    return Data(std::move(items), place);
}

/// Puts the level's values in where the shared parts have a `$name`.
Data Filled(const Data& data, const Data& values) {
    // Maps and lists are rebuilt with each value filled in turn; the keys stay as they are.
    if (data.IsMap()) {
        Data::Map entries = data.Entries();
        for (Data::Entry& entry : entries) entry.value = Filled(entry.value, values);
        return Data(std::move(entries), data.Where());
    }
    if (data.IsList()) {
        Data::List items;
        for (const Data& item : data.Items()) items.push_back(Filled(item, values));
        return Data(std::move(items), data.Where());
    }
    // Only a text that starts with the sign is replaced, and as a whole, so a value may be a list.
    // On a map of 40 by 20, `$bounds` becomes 0, 0, 40, 20.
    if (!data || !data.Text().starts_with('$')) return data;
    const std::string name = data.Text().substr(1);
    if (!values.Has(name)) data.Fail("a level has no value '{}'", name);
    return values[name];
}

std::string Describe(const MarkMeaning& meaning) {
    return meaning.node["use"] ? meaning.node["use"].Text() : "a node";
}

/// The rectangle of one that is wide covers its run.
Data NodeAt(const MarkMeaning& meaning, const MarkedSpot& spot) {
    // The meaning's own `at` is an offset from the spot: a spot at 4, 2 with an offset of 0, 0.5
    // gives 4, 2.5. The sum already contains the offset, so it has to replace the node's `at` in
    // the merge below.
    const Vec2 at = spot.point + meaning.node["at"].Or(Vec2{});
    Data::Map place{{Data("at", spot.place), Numbers({at.x, at.y}, spot.place)}};
    // A run 6 wide gets the size 6 by 1, with its pivot halfway along.
    if (meaning.wide) {
        place.push_back({Data("size", spot.place), Numbers({float(spot.width), 1}, spot.place)});
        place.push_back({Data("pivot", spot.place), Numbers({0.5f, 0}, spot.place)});
    }
    return meaning.node.MergedWith(Data(std::move(place), spot.place));
}

}  // namespace

LevelFile::LevelFile(const Data& source)
    : file(source), map(source.Require("map")), meanings(Shared(source)["marks"]) {
    file.AllowOnly({"name", "idea", "theme", "steer", "mode", "map", "marks"});
    name = file.Require("name").As<std::string>();
    // Only its presence is checked; the text is not used here.
    file.Require("idea");
    theme = file.Require("theme");
    // Values looks the theme up by this name later, so an unknown one is stopped here.
    if (!Shared(file)["themes"].Has(theme.Text())) theme.Fail("unknown theme '{}'", theme.Text());
    if (const Data& steer = file["steer"]; steer && steer.Text() != "fire" && steer.Text() != "ice")
        steer.Fail("'steer' is fire or ice: the hero whom the player steers first");
    // The level's own marks must be in before CheckMarks, or it would reject them as standing for
    // nothing.
    meanings.AddLevels(file["marks"]);
    CheckMarks();
}

// Answers null for a scene whose name does not start with `Level_` and for one without a file.
// That a file is missing is cached too, as an empty optional. The pointer leads into the cache, so
// the caller does not own it.
const LevelFile* LevelFile::Find(const std::string& scene) {
    if (!scene.starts_with("Level_")) return nullptr;
    const std::string path = "levels/" + scene + ".yaml";
    const auto& level = Assets::Cached<std::optional<LevelFile>>(path, [&]() -> std::optional<LevelFile> {
        if (!Assets::Find(path)) return std::nullopt;
        return LevelFile(Assets::ReadYaml(path));
    });
    return level ? &*level : nullptr;
}

// Checks both ways: each mark on the map must be a waypoint or have a meaning, and a waypoint may
// stand there once. Then a meaning that is required once must have exactly one spot, and one that
// the level itself adds must be used.
void LevelFile::CheckMarks() const {
    for (const char mark : map.Marks()) {
        const std::vector<MarkedSpot> spots = map.SpotsOf(mark, false);
        if (MarkMeanings::IsWaypoint(mark) && spots.size() > 1)
            Data(spots[1].place).Fail("a second waypoint '{}'", mark);
        if (!MarkMeanings::IsWaypoint(mark) && !meanings.Find(mark))
            Data(spots[0].place).Fail("'{}' stands for nothing; say what under 'marks'", mark);
    }
    for (const auto& [mark, meaning] : meanings.All()) {
        const std::vector<MarkedSpot> spots = map.SpotsOf(mark, false);
        if (meaning.once && spots.empty())
            map.Text().Fail("the map has no '{}' ({})", mark, Describe(meaning));
        if (meaning.once && spots.size() > 1)
            Data(spots[1].place).Fail("a second '{}' ({}); a map holds one", mark, Describe(meaning));
        if (meaning.isLevels && spots.empty()) meaning.node.Fail("'{}' is not in the map", mark);
    }
}

Data LevelFile::Values() const {
    const Data::Place& place = file.Where();
    const Vec2 size = map.Size();
    const bool isFireSteered = file["steer"].Or<std::string>("fire") == "fire";
    Data::Map values = Shared(file)["themes"][theme.Text()].Entries();
    values.push_back({Data("theme", place), theme});
    values.push_back({Data("fireSteered", place), Data(isFireSteered ? "true" : "false", place)});
    values.push_back({Data("bounds", place), Numbers({0, 0, size.x, size.y}, place)});
    values.push_back({Data("map", place), map.Text()});
    values.push_back({Data("basins", place), Data(meanings.Basins(), place)});
    for (const char mark : map.Marks()) {
        // A mark with several spots has no single point and gets no value, so a shared part that
        // asks for it fails in Filled.
        if (const std::optional<Vec2> point = PointOf(mark))
            values.push_back({Data(std::string(1, mark), place), Numbers({point->x, point->y}, place)});
    }
    return Data(std::move(values), place);
}

Data LevelFile::Nodes() const {
    const Data values = Values();
    Data::Map nodes;
    for (const Data::Entry& part : Shared(file)["parts"].Entries())
        nodes.push_back({part.key, Filled(part.value, values)});
    // Held in a variable because the loop goes through entries that belong to it; a temporary
    // could be gone before the loop runs.
    const Data objects = Objects();
    for (const Data::Entry& object : objects.Entries()) nodes.push_back(object);
    return Data(std::move(nodes), file.Where());
}

Data LevelFile::Objects() const {
    Data::Map objects;
    for (const char mark : map.Marks()) {
        const MarkMeaning* meaning = meanings.Find(mark);
        const std::vector<MarkedSpot> spots = map.SpotsOf(mark, meaning && meaning->wide);
        for (size_t i = 0; i < spots.size(); ++i) {
            // A mark with one spot gives its object its own name, such as `A`; with three spots
            // the names are `A1`, `A2` and `A3`.
            const std::string name =
                spots.size() == 1 ? std::string(1, mark) : fmt::format("{}{}", mark, i + 1);
            // A waypoint without a meaning becomes a node that has nothing but its position.
            const MarkMeaning waypoint{.node = Data(Data::Map{}, spots[i].place)};
            objects.push_back({Data(name, spots[i].place), NodeAt(meaning ? *meaning : waypoint, spots[i])});
        }
    }
    return Data(std::move(objects), file.Where());
}

std::optional<Vec2> LevelFile::PointOf(char mark) const {
    const std::vector<MarkedSpot> spots = map.SpotsOf(mark, false);
    return spots.size() == 1 ? std::optional(spots[0].point) : std::nullopt;
}

}  // namespace ember
