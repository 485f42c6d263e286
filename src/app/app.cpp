/*
 * Finds the folders that hold the game's data, builds the engine and the platform, and has the
 * game's modules register themselves before Launch asks for the first scene. In each frame the
 * platform's work goes around the engine's step. On the way out the engine is shut down first and
 * the pending grants are paid after it.
 */
#include "app/app.h"

#include "frame/frame.h"
#include "frame/pending_grant.h"
#include "home/home.h"
#include "levels/levels.h"
#include "levels/loader/loader.h"
#include "mechanisms/mechanisms.h"
#include "modes/arena/arena.h"
#include "modes/clash/clash.h"
#include "modes/run/run.h"
#include "modes/tsunami/tsunami.h"
#include "services/services.h"

namespace ember {
namespace {

std::vector<std::filesystem::path> AssetFolders(const AppOptions& options) {
    const GameFolders game = GameFolders::Find();
    std::vector<std::filesystem::path> folders{game.assets, game.rendered};
    if (options.extraAssets) folders.insert(folders.begin(), *options.extraAssets);
    return folders;
}

}  // namespace

GameFolders GameFolders::Find() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installed = program.parent_path() / INSTALLED_DATA_FOLDER;
    // A failed read of the link is tested before `exists` writes to the same variable. Either
    // failure counts as not installed, and the build's own folders are used.
    if (!error && std::filesystem::exists(installed / "assets" / "game.yaml", error)) {
        return {installed / "assets", installed / "rendered"};
    }
    return {ASSET_FOLDER, RENDERED_ASSET_FOLDER};
}

App::App(const AppOptions& options)
    : engine({AssetFolders(options), options.seed, options.hasWindow}),
      platform({options.dataFolder, options.hasWindow}) {
    RegisterFrame(Registry::Get());
    RegisterServices(Registry::Get());
    RegisterLevels(Registry::Get());
    RegisterMechanisms(Registry::Get());
    RegisterHome(Registry::Get());
    RegisterArena(Registry::Get());
    RegisterClash(Registry::Get());
    RegisterRunMode(Registry::Get());
    RegisterTsunamiMode(Registry::Get());
    ServeLevelFiles();
}

void App::Step(double realSeconds) {
    platform.BeginFrame();
    engine.Step(realSeconds);
    platform.EndFrame();
}

void App::Quit() {
    // The destructor calls this too, so it runs again after an explicit Quit. The destructor's
    // body is the last moment at which both members still exist, as the platform is destroyed
    // before the engine.
    engine.Shutdown();
    PendingGrant::PayAll();
}

}  // namespace ember
