/*
 * Walks through the templates, scenes, rigs and pictures that the game can list, and checks that
 * each one loads or, for a picture, that it draws something. New assets are covered without a
 * change here, since the names come from the assets themselves. Failures carry the asset's name.
 */
#include "engine/data/assets.h"
#include "engine/graphics/art/sheet.h"
#include "engine/scene/node_builder.h"
#include "engine/skeleton/rig.h"
#include "support/game_test.h"

namespace ember {
namespace {

using EveryAsset = GameTest;

/// "art/themes/sky.svg" is the sheet "themes/sky".
std::vector<std::string> NamesIn(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List(folder, extension)) {
        // The extension goes first, then the folder and its slash: for "art" that is 3 + 1
        // characters.
        names.push_back(file.substr(0, file.size() - extension.size()).substr(folder.size() + 1));
    }
    return names;
}

TEST_F(EveryAsset, TemplateLoads) {
    // With no names the loop would pass without testing anything.
    ASSERT_FALSE(TemplateNames().empty());
    for (const std::string& name : TemplateNames()) {
        // The template is put under a parent by `use`, so it is expanded on the same path as the
        // nodes of a scene.
        const Data scene =
            Data::Parse(fmt::format("parent: {{children: {{copy: {{use: {}}}}}}}", name), "test");
        EXPECT_NO_THROW(NodeBuilder::Build(Blueprint::ExpandAll(scene))) << name;
    }
}

TEST_F(EveryAsset, SceneLoads) {
    for (const std::string& name : NamesIn("scenes", ".yaml")) {
        EXPECT_NO_THROW(NodeBuilder::Build(Blueprint::ExpandAll(Scenes::NodesOf(name)))) << name;
    }
}

TEST_F(EveryAsset, RigLoads) {
    for (const std::string& name : Rig::AllNames()) EXPECT_NO_THROW(Rig::Named(name).LoadAll()) << name;
}

TEST_F(EveryAsset, PictureShowsSomething) {
    for (const std::string& sheetName : NamesIn("art", ".svg")) {
        const Sheet& sheet = Sheet::Named(sheetName);
        for (const std::string& name : sheet.SymbolNames()) {
            // A picture passes if at least one palette gives it a pixel that is not fully
            // transparent.
            const auto showsIn = [&](const Data::Entry& palette) {
                try {
                    const Bitmap bitmap = Bitmap::FromSvg(sheet.Extract(name, palette.Name()).ToSvg(48, 48));
                    return std::ranges::any_of(bitmap.pixels, &Pixel::a);
                } catch (const Fault&) {
                    return false;  // it is drawn for another palette
                }
            };
            EXPECT_TRUE(std::ranges::any_of(Assets::Manifest()["palettes"].Entries(), showsIn))
                << sheetName << "/" << name;
        }
    }
}

}  // namespace
}  // namespace ember
