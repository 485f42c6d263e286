/*
 * Checks that WithSmallTriangles cuts a batch into triangles no larger than a given area while
 * keeping coverage, colours, texture coordinates and drawing order. Rectangle builds input whose
 * red and uv are linear in position, so the right values for a new corner follow from where it
 * lies. TrianglesOf resolves the indices of the result, and AreaOf measures the pieces.
 */
#include "engine/graphics/output/small_triangles.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

constexpr Vec2 kScreen{2400, 1080};

/// A rectangle as two triangles, textured over the whole page, red growing from left to right.
DrawList::Batch Rectangle(float left, float right) {
    DrawList::Batch batch{0, false, {}, {0, 1, 2, 0, 2, 3}};
    for (const Vec2 corner : {Vec2{left, 0}, Vec2{right, 0}, Vec2{right, kScreen.y}, Vec2{left, kScreen.y}}) {
        const auto red = static_cast<std::uint8_t>(255 * corner.x / kScreen.x);
        batch.vertices.push_back({corner, Pixel{red, 40, 200, 255}, corner / kScreen});
    }
    return batch;
}

std::vector<std::array<DrawList::Vertex, 3>> TrianglesOf(const DrawList::Batch& batch) {
    std::vector<std::array<DrawList::Vertex, 3>> triangles;
    // Takes the index count to be a multiple of three.
    for (std::size_t first = 0; first < batch.indices.size(); first += 3)
        triangles.push_back({batch.vertices[batch.indices[first]], batch.vertices[batch.indices[first + 1]],
                             batch.vertices[batch.indices[first + 2]]});
    return triangles;
}

float AreaOf(const std::array<DrawList::Vertex, 3>& triangle) {
    // The absolute value makes the winding irrelevant.
    return std::abs(Cross(triangle[1].position - triangle[0].position,
                          triangle[2].position - triangle[0].position)) /
           2;
}

TEST(SmallTriangles, LeaveABatchOfSmallOnesAsItIs) {
    const DrawList::Batch batch = Rectangle(0, 100);
    // Each of the two triangles has 100 x 1080 / 2 = 54000, half the limit, so nothing is cut.
    const DrawList::Batch cut = WithSmallTriangles(batch, 100 * kScreen.y);
    EXPECT_EQ(cut.texture, batch.texture);
    EXPECT_EQ(cut.indices, batch.indices);
    EXPECT_EQ(cut.vertices.size(), batch.vertices.size());
}

TEST(SmallTriangles, CoverTheSamePlacesWithTheSameColoursAndTexture) {
    for (const float maxArea : {32768.0f, 65536.0f, 500000.0f}) {
        const auto triangles = TrianglesOf(WithSmallTriangles(Rectangle(0, kScreen.x), maxArea));
        float covered = 0;
        for (const auto& triangle : triangles) {
            EXPECT_LE(AreaOf(triangle), maxArea);
            covered += AreaOf(triangle);
            for (const DrawList::Vertex& corner : triangle) {
                EXPECT_NEAR(corner.uv.x, corner.position.x / kScreen.x, 1e-5);
                EXPECT_NEAR(corner.uv.y, corner.position.y / kScreen.y, 1e-5);
                // Red is stored in whole steps, hence the tolerance.
                EXPECT_NEAR(corner.color.r, 255 * corner.position.x / kScreen.x, 2);
                EXPECT_EQ(corner.color.b, 200);
            }
        }
        // Pieces within the limit must number at least the whole area over the limit: 2592000 /
        // 32768 is 79.1.
        EXPECT_GT(triangles.size(), 2 * kScreen.x * kScreen.y / maxArea / 2);
        // Gaps would lower the sum and overlaps raise it.
        EXPECT_NEAR(covered, kScreen.x * kScreen.y, 1);
    }
}

TEST(SmallTriangles, KeepTheOrderOfDrawing) {
    DrawList::Batch batch = Rectangle(0, kScreen.x / 2);
    const DrawList::Batch right = Rectangle(kScreen.x / 2, kScreen.x);
    // The right half's vertices go behind the left's four.
    for (const int index : right.indices) batch.indices.push_back(index + 4);
    batch.vertices.insert(batch.vertices.end(), right.vertices.begin(), right.vertices.end());

    bool onTheRight = false;
    for (const auto& triangle : TrianglesOf(WithSmallTriangles(batch, 20000))) {
        const float middle = (triangle[0].position.x + triangle[1].position.x + triangle[2].position.x) / 3;
        // Each source triangle lies in one half, and so do its pieces, so the middle tells which
        // half a piece is from. Once a right piece is seen, no left one may follow.
        EXPECT_TRUE(middle > kScreen.x / 2 || !onTheRight)
            << "a piece of the left half came after the right one";
        onTheRight = middle > kScreen.x / 2;
    }
    // Fails if the right half was lost altogether.
    EXPECT_TRUE(onTheRight);
}

}  // namespace
}  // namespace ember
