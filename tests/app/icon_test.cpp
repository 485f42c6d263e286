#include "app/app.h"
#include "engine/core/files.h"

namespace ember {
namespace {

// The window and the desktop entry show it; a drawing that the game cannot read would leave them blank.
TEST(GameIcon, IsASquareOfHeatAndCold) {
    const Bitmap icon = Bitmap::FromSvg(ReadFile(GameFolders::Find().assets / "icon.svg"));
    ASSERT_EQ(icon.width, 256);
    ASSERT_EQ(icon.height, 256);
    EXPECT_EQ(icon.At(2, 2).a, 0) << "the corners are round";
    const Pixel heat = icon.At(30, 128), cold = icon.At(200, 225);
    EXPECT_GT(int(heat.r), heat.b + 100);
    EXPECT_GT(int(cold.b), cold.r + 100);
}

}  // namespace
}  // namespace ember
