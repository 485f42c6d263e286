/*
 * Reads the command line, opens the window, builds the app and leaves control to the window's loop
 * until the player closes it. The exit code is 0 after a normal end, 1 after an exception from the
 * set-up or the loop, and otherwise the one that reading the options gave.
 */
#include <random>

#include "app/app.h"
#include "app/command_line.h"
#include "app/window.h"
#include "engine/core/files.h"

namespace {

/// A game with a damaged icon still starts.
std::optional<ember::Bitmap> GameIcon() try {
    return ember::Bitmap::FromSvg(ember::ReadFile(ember::GameFolders::Find().assets / "icon.svg"));
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options should stop the program loudly
int main(int argc, char** argv) {
    using namespace ember;
    CommandLine options("emberfrost", "A fire hero, an ice hero, and a hundred puzzles.");
    bool fullscreen = false;
    options.add_flag("--fullscreen", fullscreen, "Fill the screen");
    if (const std::optional<int> exitCode = options.Read(argc, argv)) return *exitCode;

    try {
        Window window(
            {.title = kGameName, .size = options.screenSize, .fullscreen = fullscreen, .icon = GameIcon()});
        // Declared after the window and so destroyed before it: the app's scripts end while the
        // window still stands. The seed is drawn anew for each launch, where the default would be
        // 1 each time.
        App app(
            {.dataFolder = options.dataFolder ? *options.dataFolder : Device::DefaultDataFolder(kGameName),
             .seed = std::random_device()(),
             .hasWindow = true});
        app.Launch();
        window.Run(app);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "emberfrost: " << error.what() << '\n';
        return 1;
    }
}
