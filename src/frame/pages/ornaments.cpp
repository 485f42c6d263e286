/*
 * Chooses a theme picture once, at creation, and turns a node a little each frame.
 */
#include "frame/pages/ornaments.h"

#include <cmath>

#include "engine/graphics/sprite.h"
#include "frame/profile/game_config.h"

namespace ember {
namespace {

constexpr int kLevelsPerTheme = 10;
/// After this one, it is the first theme for good.
constexpr int kLastThemedLevel = 110;

}  // namespace

void ThemesImage::OnLoad() {
    // OnCreate indexes the list with 0 to 3 unchecked, so a list of another length is refused
    // here.
    if (themesImages.size() != kThemeCount) throw Fault("themesImages needs {} pictures", kThemeCount);
}

void ThemesImage::OnCreate() {
    const int level = GameConfig::CurrentLevel;
    // Levels 1 to 10 give 0, 11 to 20 give 1, and 41 to 50 give 0 again; 110 gives 2 and 111 gives
    // 0.
    const int theme = level > kLastThemedLevel ? 0 : (level - 1) / kLevelsPerTheme % kThemeCount;
    node->Get<Sprite>()->image = themesImages[theme];
}

void RotateImg::OnFrame() {
    node->SetLocalRotation(std::fmod(node->LocalRotation() + axis * speed * Time::Delta(), 360.0f));
}

}  // namespace ember
