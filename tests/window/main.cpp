// The game's own window on the scene "Showcase", for real_window.sh to click on.

#include "app/app.h"
#include "app/mascot.h"
#include "app/window.h"
#include "playtest/temp_folder.h"

int main() {
    using namespace ember;
    const TempFolder folder;
    Window window({.title = "Showcase"});
    App app({.dataFolder = folder.Path(), .extraAssets = TESTS_FOLDER "/app/assets"});
    Registry::Get().Add<Mascot>();
    Scenes::Load("Showcase");
    window.Run(app);
    return Faults::Get().Count() > 0;
}
