/*
 * Checks how long a movie is said to last from its bytes alone, then plays files through a
 * VideoPlayer. PlayerOf hangs a counter on loopPointReached, and the tests compare that count with
 * the seconds they let pass. Files must be written before Play is called on them.
 */
#include "platform/video.h"
#include "support/media.h"
#include "support/platform_test.h"

namespace ember {
namespace {

using namespace testing;

TEST(MovieSeconds, ComeFromEitherFormOfTheHeaderAndFromNothingElse) {
    EXPECT_THAT(MovieSeconds(MovieBytes(2.5)), Optional(DoubleEq(2.5)));
    EXPECT_THAT(MovieSeconds(MovieBytes(5400, true)), Optional(DoubleEq(5400)));
    // Empty bytes, a web page, a movie of length zero and a header cut off after 100 bytes all
    // give no length, not 0.
    for (const std::string& other :
         {std::string(), std::string("<html>"), MovieBytes(0), MovieBytes(2).substr(0, 100)})
        EXPECT_EQ(MovieSeconds(other), std::nullopt) << other.size();
}

class VideoPlayerTest : public PlatformTest {
protected:
    Ref<VideoPlayer> PlayerOf(const std::string& file) {
        const Ref<VideoPlayer> player = Build("screen: {}")->Add<VideoPlayer>();
        player->url = (folder.Path() / file).string();
        player->loopPointReached.Add({player.Get(), [this] { ++ends; }});
        return player;
    }

    int ends = 0;
};

TEST_F(VideoPlayerTest, PlaysInRealTimeToItsEndOrRoundAndRound) {
    folder.Write("clip.mp4", MovieBytes(1));
    const Ref<VideoPlayer> player = PlayerOf("clip.mp4");
    player->Play();
    RunFor(0.9);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends, 0);
    RunFor(0.2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ends, 1);

    // The count goes on from 1: 2.5 seconds of a one second clip pass its end twice, which makes
    // 3, and stop at 0.5.
    player->isLooping = true;
    player->Play();
    RunFor(2.5);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ends, 3);
    EXPECT_NEAR(player->Position(), 0.5, 0.05);
}

TEST_F(VideoPlayerTest, AFileThatIsNoMovieNeverPlays) {
    folder.Write("page.mp4", "<html>");
    for (const char* file : {"page.mp4", "missing.mp4"}) {
        const Ref<VideoPlayer> player = PlayerOf(file);
        player->Play();
        RunFor(1);
        EXPECT_FALSE(player->IsPrepared());
        EXPECT_FALSE(player->IsPlaying());
    }
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace ember
