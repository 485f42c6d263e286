/*
 * Adds a scene source that answers with a level file's nodes, or with empty data when the scene
 * has none.
 */
#include "levels/loader/loader.h"

#include "engine/scene/scenes.h"
#include "levels/loader/level_file.h"

namespace ember {

void ServeLevelFiles() {
    Scenes::AddSource([](const std::string& scene) {
        const LevelFile* level = LevelFile::Find(scene);
        return level ? level->Nodes() : Data();
    });
}

}  // namespace ember
