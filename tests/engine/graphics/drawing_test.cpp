/*
 * Draws small scenes written in YAML and checks either the pixels of a screenshot or the draw list
 * behind it. Show builds, steps once and stores the screenshot; At reads that stored picture
 * through the current main camera, so Show must come first and the camera must stay put in
 * between. Tests about batches and uploads inspect the result of Graphics::Draw instead, and those
 * about labels, emitters and visibility ask the components.
 */
#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/graphics/particle_emitter.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class Drawing : public EngineTest {
protected:
    void SetUp() override { Build("camera: {Camera: {size: 5.625}}"); }

    void Show(const std::string& yaml) {
        Build(yaml);
        Step();
        screen = Screenshot();
    }
    /// The colour at a point of the world, as "rrggbb".
    std::string At(float x, float y) const {
        const Vec2 point = Camera::MainView().ToScreen({x, y});
        // Screen y grows upwards while bitmap rows count from the top, so y is turned over.
        const Pixel pixel = screen.At(point.x, screen.height - point.y);
        return fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }

    /// Four different pictures of one size, drawn in every other order from `firstOrder` on.
    void BuildFourPictures(std::string_view names, int size, int firstOrder) {
        const char* pictures[] = {"ball", "square", "sky", "checks"};
        for (int i = 0; i < 4; ++i) {
            // Each name is one character, so `names` needs at least four. From 1 the orders are 1,
            // 3, 5, 7 and from 2 they are 2, 4, 6, 8, so two such sets interleave.
            Build(fmt::format("{}: {{size: {}, Sprite: {{image: shapes/{}, order: {}}}}}", names[i], size,
                              pictures[i], firstOrder + 2 * i));
        }
    }

    static constexpr auto kFire = "ff4d3d", kIce = "35b6ff", kWhite = "ffffff", kNothing = "000000";
    Bitmap screen;
};

TEST_F(Drawing, LayersComeBeforeOrdersAndOrdersBeforeTheTree) {
    // Fire must win in all four places: in a the Front layer beats order 9, in b order 1 beats the
    // child, in c the child follows its parent, and at d the group's order of -1 sinks its child,
    // whose 9 counts only inside the group.
    Show(R"(
a: {at: [-4, 0], size: 1, Mesh: {color: fire, sortingLayer: Front, order: -9}, Mesh under: {color: ice, order: 9}}
b: {at: [-2, 0], size: 1, Mesh: {color: fire, order: 1}, children: {child: {size: 1, Mesh: {color: ice}}}}
c: {size: 1, Mesh: {color: ice}, children: {child: {size: 1, Mesh: {color: fire}}}}
d: {at: [2, 0], size: 1, Mesh: {color: fire}}
group: {at: [2, 0], DrawGroup: {order: -1}, children: {child: {size: 1, Mesh: {color: ice, order: 9}}}}
)");
    for (const float x : {-4, -2, 0, 2}) EXPECT_EQ(At(x, 0), kFire) << x;
}

TEST_F(Drawing, PicturesArePlacedRecolouredSlicedAndTiled) {
    Show(R"(
pair: {at: [-6, 0], Sprite: {image: "shapes/pair:cold", flipX: true}}
panel: {size: [6, 4], Sprite: {image: shapes/panel}}
floor: {at: [5, 2], pivot: top-left, size: [2.75, 2], Sprite: {image: shapes/checks, fit: Tile}}
bar: {at: [0, -4], size: [4, 1], Sprite: {image: shapes/square, fit: Stretch, fill: 0.25, color: fire}}
)");
    EXPECT_EQ(At(-5.5f, 0), kIce);
    EXPECT_EQ(At(-6.5f, 0), kWhite);
    EXPECT_EQ(At(2.85f, 1.85f), kWhite) << "a stretched corner would be rounder";
    // The floor hangs from its top-left corner and covers x 5 to 7.75, so its last tile is cut
    // short and 7.9 lies outside.
    EXPECT_EQ(At(7.25f, 0.75f), kIce);
    EXPECT_EQ(At(7.6f, 0.75f), kWhite);
    EXPECT_EQ(At(7.9f, 0.25f), kNothing);
    // The bar spans x -2 to 2; a quarter of its 4 units ends at -1, between the two probes.
    EXPECT_EQ(At(-1.1f, -4), kFire);
    EXPECT_EQ(At(-0.9f, -4), kNothing);
}

TEST_F(Drawing, MasksAndClipsCutWhatIsDrawn) {
    Show(R"(
dark: {size: [10, 6], Mesh: {color: ice, masking: OutsideMasks}}
stripe: {size: [10, 1], Mesh: {color: fire, masking: InsideMasks}}
light${i}: {repeat: {count: 2, step: [1, 0]}, size: 4, SpriteMask: {}}
window: {at: [8, 0], size: 1, ClipArea: {}, children: {view: {size: 3, Mesh: {}}}}
)");
    // The masks act as discs of radius 2 around x 0 and x 1. (-1.6, 1.6) is 2.26 from the nearer
    // centre, so dark stays; (0, 1.6) is inside, where dark is cut and the stripe does not reach.
    EXPECT_EQ(At(-1.6f, 1.6f), kIce);
    EXPECT_EQ(At(0, 1.6f), kNothing);
    EXPECT_EQ(At(2.5f, 0), kFire);
    EXPECT_EQ(At(3.5f, 0), kIce);
    // The window ends at 8.5 and cuts its child, which would reach 9.5.
    EXPECT_EQ(At(8.4f, 0), kWhite);
    EXPECT_EQ(At(8.6f, 0), kNothing);
}

TEST_F(Drawing, ACameraWithATargetIsSeenThroughItsImage) {
    Show(R"(
far: {at: [100, 0], Camera: {size: 1, targetSize: 64, background: ice}, children: {top: {at: [0, 1], size: 2, Mesh: {color: fire}}}}
television: {size: 2, CameraImage: {camera: far}}
)");
    // The far camera sees y -1 to 1 and the fire square starts at 0, so fire fills the upper half;
    // swapped colours would mean an image upside down.
    EXPECT_EQ(At(0, 0.5f), kFire);
    EXPECT_EQ(At(0, -0.5f), kIce);
}

TEST_F(Drawing, AMixedSceneIsOneCallAndIsRasterisedOnce) {
    Build(R"(
thing${i}:
  repeat: {count: 30, step: [0.3, 0]}
  Sprite: {image: shapes/ball}
  Label: {text: No. $i}
  Line: {points: [[0, 0], [1, 1]]}
  Mesh: {points: [[0, 0], [1, 0], [0, 1]]}
)");
    EXPECT_EQ(Graphics::Draw().DrawCalls(), 1);
    // The Draw before this one has already handed over the rasters, so a second frame has nothing
    // to upload.
    EXPECT_TRUE(Graphics::Draw().uploads.empty());
}

TEST_F(Drawing, ALargeFillIsDrawnUntexturedAndStillBlends) {
    Show(R"(
ball: {at: [-4, 0], Sprite: {image: shapes/ball}}
sky: {size: 20, Mesh: {color: ice}}
veil: {at: [4, 0], size: 4, Mesh: {color: [fire, 0.5]}}
dot: {at: [-4, 0], size: 0.2, Mesh: {color: fire}}
)");
    const DrawList list = Graphics::Draw();
    const auto& batches = list.passes.back().batches;
    // The ball needs a texture and the sky opens an untextured batch; the veil and the dot must
    // join that one and not open a third.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_NE(batches[0].texture, kUntextured);
    EXPECT_EQ(batches[1].texture, kUntextured);
    EXPECT_EQ(At(-2, 0), kIce);
    EXPECT_EQ(At(-4, 0), kFire);
    // Half-transparent fire over ice is neither of the two colours.
    EXPECT_NE(At(4, 0), kIce);
    EXPECT_NE(At(4, 0), kFire);
}

// A picture drawn texel for pixel is sampled from the nearest texel, which is cheaper and the same; a turned
// one is blended, and a small exact one joins whichever batch is at hand.
TEST_F(Drawing, APictureDrawnTexelForPixelLandsOnWholePixelsAndTakesTheNearestTexel) {
    Build(R"(
sky: {at: [0.013, -0.29], scale: 4, Sprite: {image: shapes/sky}}
turned: {at: [4, 0], rotation: 30, Sprite: {image: shapes/square}}
ball: {at: [-4, 0.011], scale: 0.5, Sprite: {image: shapes/ball}}
)");
    const DrawList list = Graphics::Draw();
    const auto& batches = list.passes.back().batches;
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_TRUE(batches[0].isPixelExact);
    EXPECT_FALSE(batches[1].isPixelExact);
    EXPECT_EQ(batches[1].vertices.size(), 8u) << "the ball joins the turned square";
    const auto isOnWholePixels = [](const DrawList::Vertex& vertex) {
        return vertex.position == Vec2(std::round(vertex.position.x), std::round(vertex.position.y));
    };
    EXPECT_TRUE(std::ranges::all_of(batches[0].vertices, isOnWholePixels));
    // Vertices keep the drawing order: the first four are the turned square's, the other four the
    // ball's.
    EXPECT_FALSE(std::ranges::all_of(batches[1].vertices | std::views::take(4), isOnWholePixels));
    EXPECT_TRUE(std::ranges::all_of(batches[1].vertices | std::views::drop(4), isOnWholePixels));
}

// Its corners are rounded to whole pixels, so the patches between them must be too, or the two part by a
// hairline.
TEST_F(Drawing, AnUprightSlicedPictureIsCutOnWholePixels) {
    Build("panel: {at: [0.013, -0.29], size: [6.1, 4.1], Sprite: {image: shapes/panel}}");
    const DrawList list = Graphics::Draw();
    std::vector<DrawList::Vertex> vertices;
    for (const DrawList::Batch& batch : list.passes.back().batches)
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    // Nine patches of four corners, gathered from all batches so that the count does not depend on
    // how the patches are shared out.
    ASSERT_EQ(vertices.size(), 9u * 4);
    for (const DrawList::Vertex& vertex : vertices) {
        EXPECT_EQ(vertex.position, Vec2(std::round(vertex.position.x), std::round(vertex.position.y)));
    }
}

TEST_F(Drawing, AFrameWhoseRastersSpillOntoAnotherPageIsDrawnAsTheFramesAfterIt) {
    // Four rasters fill a page; four larger ones, each drawn after one of them, spill onto others.
    BuildFourPictures("abcd", 10, 1);
    EXPECT_EQ(Graphics::Draw().DrawCalls(), 1);
    BuildFourPictures("efgh", 14, 2);
    // The first four pictures must have been drawn by now to occupy the page. The count itself is
    // not pinned; it only has to equal that of the next frame.
    const int spillingFrame = Graphics::Draw().DrawCalls();
    EXPECT_EQ(spillingFrame, Graphics::Draw().DrawCalls());
}

TEST_F(Drawing, TextReadsItsTagsWrapsAndShrinksToFit) {
    // Seven letters: a, b, ệ, then <, c and > because an unknown tag is kept as text, then one for
    // the byte that is not valid UTF-8. Half of 40 gives ệ its 20, and the closing tags bring back
    // 40 and no colour.
    const std::string text = "a<size=50%>b<color=fire>ệ</color></size><c>\xff";
    const std::vector<Letter> letters = ReadLetters(text, 40);
    ASSERT_EQ(letters.size(), 7u);
    EXPECT_EQ(letters[2].code, U'ệ');
    EXPECT_EQ(letters[2].size, 20);
    EXPECT_EQ(letters[2].color, Color::Hex(0xff4d3d));
    EXPECT_EQ(letters[3].size, 40);
    EXPECT_FALSE(letters[3].color);

    const Ref<Label> label =
        Build("a: {size: [130, 100], Label: {text: Level complete, size: 24}}")->Get<Label>();
    EXPECT_EQ(label->FittedSize(), 24);
    // A box 30 high has no room for two lines of 24, so the text must shrink.
    label->node->SetSize({130, 30});
    EXPECT_THAT(label->FittedSize(), testing::AllOf(testing::Gt(14), testing::Lt(20)));

    // Kept to one line, it shrinks even where two lines would have room.
    label->node->SetSize({130, 100});
    label->wraps = false;
    EXPECT_THAT(label->FittedSize(), testing::AllOf(testing::Gt(14), testing::Lt(20)));
}

TEST_F(Drawing, AnEmitterBurstsStreamsAndStartsOverWhenEnabledAgain) {
    const Ref<Node> node =
        Build("a: {ParticleEmitter: {images: [shapes/ball], burst: 5, rate: 10, duration: 1, lifetime: 2}}");
    const Ref<ParticleEmitter> emitter = node->Get<ParticleEmitter>();
    RunFor(1.5);
    // 5 from the burst and 10 from one second of streaming; at 1.5 s none has reached its lifetime
    // of 2.
    EXPECT_EQ(emitter->ParticleCount(), 15u);
    node->SetActive(false);
    node->SetActive(true);
    Step();
    // Enabling again drops the old particles and bursts anew; one frame is too short for the
    // stream to add another.
    EXPECT_EQ(emitter->ParticleCount(), 5u);
    RunFor(3.1);
    // The stream ends at 1 s, so its last particle is gone by 3 s.
    EXPECT_EQ(emitter->ParticleCount(), 0u);
}

struct Lookout : Component, VisibilityListener {
    std::string diary;

    void OnBecameVisible() override { diary += "in "; }
    void OnBecameInvisible() override { diary += "out "; }
};

TEST_F(Drawing, VisibilityIsKnownWithoutDrawing) {
    const Ref<Lookout> lookout = Build("a: {at: [10.6, 0], Sprite: {image: shapes/square}}")->Add<Lookout>();
    for (const float cameraX : {0.0f, 0.2f, 5.0f, 30.0f}) {
        Named("camera")->SetPosition({cameraX, 0});
        Step();
        // Closes the frame's entry. Between camera x 0 and 0.2 the view's edge reaches the
        // picture, at 5 nothing changes, and at 30 the view has left it behind.
        lookout->diary += "| ";
    }
    EXPECT_EQ(lookout->diary, "| in | | out | ");
}

}  // namespace
}  // namespace ember
