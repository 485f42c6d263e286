#include "levels/hud/hud.h"

#include "engine/scene/registry.h"
#include "levels/hud/game_play_canvas_controller.h"

namespace ember {

void RegisterHud(Registry& registry) {
    registry.Add<GamePlayCanvasController, Window_QuestPointer, TutorialManager>();
}

}  // namespace ember
