/*
 * Loads terrain themes by name from terrain.yaml. `Named` finds the entry, decodes it by the
 * fields in `Describe`, and refuses it when a tile list is empty. `kTiles` drives both the fields
 * and that check, so a kind of tile added there gets both. `Decode` lets other data refer to a
 * theme by its name.
 */
#include "engine/kits/terrain_theme.h"

#include "engine/data/assets.h"

namespace ember {
namespace {

constexpr std::pair<const char*, TerrainTheme::Tiles TerrainTheme::*> kTiles[] = {
    {"top", &TerrainTheme::top},
    {"side", &TerrainTheme::side},
    {"underside", &TerrainTheme::underside},
    {"topCorner", &TerrainTheme::topCorner},
    {"bottomCorner", &TerrainTheme::bottomCorner},
    {"floorNook", &TerrainTheme::floorNook},
    {"ceilingNook", &TerrainTheme::ceilingNook},
};

const Data& EntryOf(const std::string& name) { return Assets::ReadYaml("terrain.yaml")[name]; }

}  // namespace

void Dressing::Describe(Schema<Dressing>& schema) {
    schema.Field("images", &Dressing::images).Field("chance", &Dressing::chance);
}

void TerrainTheme::Describe(Schema<TerrainTheme>& schema) {
    schema.Field("fill", &TerrainTheme::fill)
        .Field("specks", &TerrainTheme::specks)
        .Field("relics", &TerrainTheme::relics)
        .Field("growth", &TerrainTheme::growth)
        .Field("hangings", &TerrainTheme::hangings);
    for (const auto& [name, tiles] : kTiles) schema.Field(name, tiles);
}

const TerrainTheme& TerrainTheme::Named(const std::string& name) {
    return Assets::Cached<TerrainTheme>(name, [&] {
        const Data& entry = EntryOf(name);
        if (!entry) throw Fault("unknown terrain theme '{}'", name);
        auto theme = entry.As<TerrainTheme>();
        // `Mason` picks from these lists without asking whether they are empty. Dressings are not
        // checked, since it skips those without images.
        for (const auto& [field, tiles] : kTiles) {
            if ((theme.*tiles).empty()) entry.Fail("the theme '{}' needs a picture for '{}'", name, field);
        }
        return theme;
    });
}

void Decode(const Data& data, const TerrainTheme*& theme) {
    // Checked here first so that the failure is reported on the data that names the theme.
    if (!EntryOf(data.Text())) data.Fail("unknown terrain theme '{}'", data.Text());
    theme = &TerrainTheme::Named(data.Text());
}

}  // namespace ember
