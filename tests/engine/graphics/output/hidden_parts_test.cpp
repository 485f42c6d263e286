/*
 * Checks that LeaveOutHidden drops or trims what a later opaque fill covers without changing the
 * picture. Each test fills the batches of one pass by hand, makes the call on that pass and reads
 * what remains; one also renders the list before and after and compares the pixels. Later batches,
 * and later shapes within a batch, lie on top, so the order of adding decides what can hide what.
 */
#include "engine/graphics/output/hidden_parts.h"

#include <gmock/gmock.h>

#include "engine/graphics/output/display.h"

namespace ember {
namespace {

constexpr Vec2 kPassSize{200, 100};
constexpr int kPageSide = 64;
/// The page's white spot, as the atlas keeps it.
constexpr Vec2 kSolidUv{2.0f / kPageSide, 2.0f / kPageSide};

/// A page of stripes, with a white spot in its top-left corner.
DrawList::Upload StripedPage() {
    Bitmap stripes(kPageSide, kPageSide);
    for (int y = 0; y < kPageSide; ++y) {
        for (int x = 0; x < kPageSide; ++x) {
            const bool isSpot = x < 4 && y < 4;
            // Outside the spot alpha runs from 120 to 183, so the stripes are never opaque, and
            // their colour changes with position, so a wrong uv shows in the picture.
            stripes.At(x, y) =
                isSpot ? Pixel{255, 255, 255, 255}
                       : Pixel{std::uint8_t(x * 4), std::uint8_t(y * 4), 90, std::uint8_t(120 + x)};
        }
    }
    return {0, kPageSide, 0, 0, stripes};
}

/// Adds an upright rectangle, textured from `uv` (the whole page by default) or filled with the white spot.
void AddRectangle(DrawList::Batch& batch, const Rect& area, Pixel color,
                  std::optional<Rect> uv = Rect{{0, 0}, {1, 1}}) {
    // Indices count from the batch's first vertex, so a new shape is offset by the vertices
    // already there.
    const int first = batch.vertices.size();
    for (const Vec2 share : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        batch.vertices.push_back({area.At(share), color, uv ? uv->At(share) : kSolidUv});
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void AddTriangle(DrawList::Batch& batch, std::array<Vec2, 3> corners) {
    const int first = batch.vertices.size();
    for (const Vec2 corner : corners)
        batch.vertices.push_back({corner, Pixel{200, 60, 30, 255}, corner / kPassSize});
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2});
}

constexpr Pixel kWhite{255, 255, 255, 255}, kRed{230, 40, 40, 255};

class HiddenParts : public testing::Test {
protected:
    DrawList list{{StripedPage()}, {{0, kPassSize, Color::Hex(0)}}};
    // Refers into `list`, so it must be declared after it.
    std::vector<DrawList::Batch>& batches = list.passes[0].batches;
};

TEST_F(HiddenParts, WhatAnOpaqueFillHidesIsLeftOutAndThePictureStaysTheSame) {
    batches.resize(3, {0});
    AddRectangle(batches[0], {{0, 0}, {200, 100}}, kWhite);
    AddRectangle(batches[0], {{20, 60}, {40, 80}}, kWhite);
    AddTriangle(batches[0], {Vec2{100, 20}, Vec2{150, 90}, Vec2{60, 70}});
    batches[1].texture = kUntextured;
    AddRectangle(batches[1], {{0, 50.5f}, {200, 100}}, kRed);
    AddRectangle(batches[2], {{10, 40}, {60, 90}}, kWhite);
    AddRectangle(batches[2], {{150, 0}, {190, 30}}, kRed, std::nullopt);
    const DrawList whole = list;

    LeaveOutHidden(list.passes[0], kSolidUv);

    ASSERT_EQ(batches.size(), 3u);
    // The large rectangle keeps 6 indices and the triangle 3, though the fill covers part of it.
    // The small one spans y 60 to 80, wholly inside the fill.
    EXPECT_EQ(batches[0].indices.size(), 9u) << "the small rectangle is gone, the turned triangle kept";
    const auto& cut = batches[0].vertices;
    EXPECT_EQ(cut[2].position, Vec2(200, 50.5f));
    // The uv is cut in proportion, 50.5 of 100; left at 1 it would squeeze the stripes.
    EXPECT_NEAR(cut[2].uv.y, 0.505f, 1e-6f);
    EXPECT_EQ(cut[0].position, Vec2(0, 0));
    EXPECT_EQ(batches[2].indices, whole.passes[0].batches[2].indices) << "what is drawn after the fill stays";

    Display display(DisplayOptions{.size = {int(kPassSize.x), int(kPassSize.y)}, .offscreen = true});
    const Bitmap before = display.Capture(whole);
    // Two blank pictures would be equal as well, so the first capture must show the fill and two
    // different colours.
    EXPECT_EQ(before.At(100, 95), (Pixel{230, 40, 40, 255}));
    EXPECT_NE(before.At(100, 10), before.At(180, 10));
    EXPECT_EQ(display.Capture(list).pixels, before.pixels);
}

TEST_F(HiddenParts, AFillThatLetsAnythingThroughHidesNothing) {
    batches.resize(2, {0});
    AddRectangle(batches[0], {{20, 20}, {40, 40}}, kWhite);
    AddRectangle(batches[1], {{0, 0}, {200, 100}}, Pixel{230, 40, 40, 254}, std::nullopt);
    AddRectangle(batches[1], {{0, 0}, {200, 100}}, kWhite);
    LeaveOutHidden(list.passes[0], kSolidUv);
    ASSERT_EQ(batches.size(), 1u);
    // Alpha 254 lets a little through, and the white rectangle on top is textured with translucent
    // stripes. All three rectangles stay, 3 x 6 = 18 indices, in one batch because both batches
    // use texture 0.
    EXPECT_EQ(batches[0].indices.size(), 18u);
}

TEST_F(HiddenParts, BatchesThatMeetOnceTheOneBetweenThemIsHiddenBecomeOne) {
    batches.resize(4, {0});
    batches[1].texture = batches[3].texture = kUntextured;
    AddRectangle(batches[0], {{0, 0}, {50, 50}}, kWhite);
    AddRectangle(batches[1], {{100, 60}, {120, 80}}, kRed);
    AddRectangle(batches[2], {{50, 0}, {100, 50}}, kWhite);
    // Covers the whole of batch 1; once that is gone, batches 0 and 2 are neighbours with the same
    // texture.
    AddRectangle(batches[3], {{0, 55}, {200, 100}}, kRed);
    LeaveOutHidden(list.passes[0], kSolidUv);
    ASSERT_EQ(list.DrawCalls(), 2);
    // The second rectangle's indices move up by the 4 vertices now before it.
    EXPECT_EQ(batches[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(batches[0].vertices[4].position, Vec2(50, 0));
}

}  // namespace
}  // namespace ember
