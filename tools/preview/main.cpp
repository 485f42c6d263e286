// Renders a scene file to a picture, for looking at art and layouts while working on them.

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/graphics/output/display.h"

int main(int argc, char** argv) {
    using namespace ember;
    std::string scene, picture;
    std::array<int, 2> size{1280, 720};
    float seconds = 0;
    CLI::App app("Renders a scene file to a picture.");
    app.add_option("scene", scene, "a YAML file of nodes")->required()->check(CLI::ExistingFile);
    app.add_option("picture", picture, "the PNG file to write")->required();
    app.add_option("--size", size, "WxH")->delimiter('x');
    app.add_option("--time", seconds, "how long the scene runs first");
    CLI11_PARSE(app, argc, argv);

    Engine engine({.assetFolders = {ASSET_FOLDER}});
    std::ostringstream text;
    text << std::ifstream(scene).rdbuf();
    Scenes::AddSource([&](const std::string&) { return Data::Parse(text.str(), scene); });
    Graphics::SetScreenSize(Vec2(size[0], size[1]));
    Scenes::Load("the preview");
    do {
        engine.Step(1.0 / 60);
    } while (Time::RealNow() < seconds);
    Display({.size = Graphics::ScreenSize(), .offscreen = true}).Capture(Graphics::Draw()).SavePng(picture);
    return Faults::Get().Count() > 0 ? 3 : 0;
}
