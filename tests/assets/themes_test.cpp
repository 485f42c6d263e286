/*
 * Builds each theme's backdrop with a piece of its terrain, draws one frame and holds it to limits
 * on the pixels rasterised and the screen area painted.
 */
#include "engine/data/assets.h"
#include "support/draw_cost.h"
#include "support/game_test.h"

namespace ember {
namespace {

using ThemesTest = GameTest;

TEST_F(ThemesTest, EachHasABackdropAndKeepsToItsBudgetOfPixels) {
    const Data::Map& themes = Assets::ReadYaml("terrain.yaml").Entries();
    ASSERT_FALSE(themes.empty());
    for (const Data::Entry& theme : themes) {
        const Ref<Node> scene = Build(
            fmt::format("scene: {{use: {0}Backdrop, size: [4, 3], Terrain: {{theme: {0}}}}}", theme.Name()));
        // Without this, pictures already rasterised for an earlier theme would be missing from
        // this one's count.
        Graphics::Get().ForgetRasters();
        const DrawList list = Graphics::Draw();
        size_t rasterised = 0;
        for (const DrawList::Upload& upload : list.uploads) rasterised += upload.bitmap.pixels.size();
        EXPECT_LT(rasterised, 1'200'000u) << theme.Name();
        EXPECT_LT(ScreensPainted(list), 2.4f) << theme.Name();
        // Otherwise the next theme would be drawn together with this one.
        scene->Destroy();
    }
}

}  // namespace
}  // namespace ember
