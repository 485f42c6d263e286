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
    std::vector<std::filesystem::path> folders{ASSET_FOLDER, RENDERED_ASSET_FOLDER};
    if (options.extraAssets) folders.insert(folders.begin(), *options.extraAssets);
    return folders;
}

}  // namespace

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
    engine.Shutdown();
    PendingGrant::PayAll();
}

}  // namespace ember
