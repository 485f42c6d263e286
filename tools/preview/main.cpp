// Renders a scene file, or a contact sheet of a rig, to a picture, for looking at art and layouts while
// working on them.

#include <CLI/CLI.hpp>

#include "contact_sheet.h"
#include "engine/core/files.h"
#include "playtest/driver.h"

using namespace ember;

namespace {

// CLI11 keeps references to the fields of `sheet` and fills them while parsing, so the sheet must
// live until parsing is done. A delimiter splits one argument into several values: `--skins a,b`
// gives two entries.
void AddOptions(CLI::App& app, ContactSheet& sheet) {
    app.add_option("--skins", sheet.skins, "shows the skins whose names start so")->delimiter(',');
    app.add_option("--animations", sheet.animations, "shows each as a strip of frames")->delimiter(',');
    app.add_option("--wear", sheet.wear, "skins that every figure wears")->delimiter(',');
    app.add_option("--columns", sheet.columns, "figures in a row")->check(CLI::PositiveNumber);
    app.add_option("--cell", sheet.cell, "WxH: the room for a figure, in art units")->delimiter('x');
    app.add_option("--zoom", sheet.zoom, "pixels to an art unit; a level has 1")->check(CLI::PositiveNumber);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options should stop the program loudly
int main(int argc, char** argv) try {
    std::string scene, picture;
    std::array<int, 2> size{1280, 720};
    float seconds = 0;
    ContactSheet sheet;
    CLI::App app("Renders a scene file, or a contact sheet of a rig, to a picture.");
    app.add_option("scene", scene, "a YAML file of nodes, or the name of a rig")->required();
    app.add_option("picture", picture, "the PNG file to write")->required();
    app.add_option("--size", size, "WxH")->delimiter('x');
    app.add_option("--time", seconds, "how long the scene runs first");
    AddOptions(*app.add_option_group("Contact sheets"), sheet);
    // The macro returns from main by itself after `--help` or a bad option, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    playtest::Driver driver({.screenSize = Vec2(size[0], size[1])});
    std::string yaml;
    // Only `--skins` or `--animations` asks for a contact sheet; the other sheet options do
    // nothing on their own. For a sheet the first argument names the rig, and the size that Build
    // gives replaces `--size`.
    if (sheet.skins.empty() && sheet.animations.empty()) {
        yaml = ReadFile(scene);
    } else {
        sheet.rig = scene;
        const auto [nodes, pixels] = sheet.Build();
        yaml = nodes;
        Graphics::SetScreenSize(pixels);
    }
    // Answers with the same text whatever scene name is asked for, so the name given to Load is
    // arbitrary.
    Scenes::AddSource([&](const std::string&) { return Data::Parse(yaml, scene); });
    Scenes::Load("the preview");
    // At least one frame has to run before the screenshot, even with the default time of 0.
    driver.Wait(std::max<double>(seconds, playtest::Driver::kFrameTime));
    driver.Screenshot().SavePng(picture);
    // The picture is written even when faults were counted; the exit code 3 tells this apart from
    // a thrown fault, which gives 2.
    return driver.FaultCount() > 0 ? 3 : 0;
} catch (const Fault& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 2;
}
