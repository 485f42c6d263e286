/*
 * Shows textures through a RawImage and compares the screen colours in its left and right halves
 * with the source. Shown builds the image, sets the texture, steps once and takes the screenshot,
 * so a test only supplies the texture.
 */
#include "engine/graphics/raw_image.h"
#include "engine/graphics/camera.h"
#include "support/engine_test.h"
#include "support/media.h"

namespace ember {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class RawImageTest : public EngineTest {
protected:
    void SetUp() override { Build("camera: {Camera: {size: 5.625}}"); }

    /// Shows the texture over a rectangle 8 wide and 4 high, and returns the colours at its left and right.
    std::pair<Pixel, Pixel> Shown(std::shared_ptr<const Texture> texture) {
        Build("image: {size: [8, 4], RawImage: {}}");
        Named<RawImage>("image")->texture = std::move(texture);
        Step();
        const Bitmap screen = Screenshot();
        // The rectangle spans x -4 to 4, so -2 and 2 are the middles of its halves. Alpha is set
        // to 255 to keep it out of the comparison.
        const auto at = [&](float x) {
            const Vec2 point = Camera::MainView().ToScreen({x, 0});
            Pixel pixel = screen.At(point.x, screen.height - point.y);
            pixel.a = 255;
            return pixel;
        };
        return {at(-2), at(2)};
    }
};

TEST_F(RawImageTest, ShowsADecodedPictureOverItsRectangle) {
    const std::shared_ptr<const Texture> picture = Texture::Decode(PngBytes(TwoColours(kRed, kBlue)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 8);
    EXPECT_EQ(Shown(picture), std::pair(kRed, kBlue));
}

TEST_F(RawImageTest, APictureTooLargeForTheAtlasIsShrunk) {
    const std::shared_ptr<const Texture> picture =
        Texture::Decode(PngBytes(TwoColours(kRed, kBlue, 9000, 6)));
    ASSERT_TRUE(picture);
    // Shrunk from 9000 wide, each colour must still fill its half.
    EXPECT_EQ(Shown(picture), std::pair(kRed, kBlue));
}

TEST_F(RawImageTest, ABlankTargetShowsItsColour) {
    EXPECT_EQ(Shown(Texture::Blank(640, 360, Color::Hex(0x0000ff))), std::pair(kBlue, kBlue));
}

TEST(Texture, BytesThatAreNoPictureGiveNone) {
    // The last text opens with the PNG signature, so a check of the first bytes alone would not
    // reject it.
    for (const char* bytes : {"", "<html><body>a picture</body></html>", "\x89PNG\r\n\x1a\n broken"})
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes;
}

}  // namespace
}  // namespace ember
