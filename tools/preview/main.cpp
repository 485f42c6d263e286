// Renders a scene file to a picture, for looking at art and layouts while working on them.

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "playtest/driver.h"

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

    playtest::Driver driver({.screenSize = Vec2(size[0], size[1])});
    std::ostringstream text;
    text << std::ifstream(scene).rdbuf();
    Scenes::AddSource([&](const std::string&) { return Data::Parse(text.str(), scene); });
    Scenes::Load("the preview");
    driver.Wait(std::max<double>(seconds, playtest::Driver::kFrameTime));
    driver.Screenshot().SavePng(picture);
    return driver.FaultCount() > 0 ? 3 : 0;
}
