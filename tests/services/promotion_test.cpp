/*
 * Checks the promotion manager and its view against a local server: what is downloaded and when,
 * what stays in the cache, what appears on the screen and where a tap leads. A test describes its
 * list with Promo values, Receive turns them into the JSON that the manager reads, and StepUntil
 * runs frames until the downloads are done. ShowView then builds a view for one location, and Seen
 * reads its colours from a screenshot. Cached files are judged by the data folder and downloads by
 * the server's list of requests.
 */
#include <thread>

#include "engine/graphics/raw_image.h"
#include "frame/profile/saved.h"
#include "platform/video.h"
#include "playtest/player.h"
#include "playtest/screen.h"
#include "services/promotion/promo_manager.h"
#include "support/game_test.h"
#include "support/http_server.h"
#include "support/media.h"

namespace ember {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using AFramework::Promo::APromoManager;
using HttpServer::Delivery::BrokenOff;
using HttpServer::Delivery::Never;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// One entry of a promotion list. The defaults make a valid entry for home, so a test names just
// the fields it cares about.
struct Promo {
    std::string location = "home";
    std::string videoUrl;
    std::string imageUrl;
    std::string promoUrl = "game:com.kelmox.other";
    std::string width = "640";
    int max_stage = 0;

    // Doubled braces give single ones. The fields go in unescaped, so they must hold no quotes or
    // backslashes. The width is sent as a text but max_stage as a number.
    std::string Json() const {
        return fmt::format(
            R"({{"game_name": "Other", "location": "{}", "max_stage": {}, "width": "{}", "height": "360",
                "videoUrl": "{}", "imageUrl": "{}", "promoUrl": "{}"}})",
            location, max_stage, width, videoUrl, imageUrl, promoUrl);
    }
};

class PromotionTest : public GameTest {
protected:
    /// Servers answer by the wall clock.
    void StepUntil(const std::function<bool()>& condition) {
        // Ends quietly after 20000 frames, so callers check the outcome themselves.
        for (int frames = 0; !condition() && frames < 20000; ++frames) {
            std::this_thread::sleep_for(1ms);
            driver.Step();
        }
    }
    void Receive(const std::vector<Promo>& promos) {
        std::vector<std::string> records;
        for (const Promo& promo : promos) records.push_back(promo.Json());
        EXPECT_TRUE(manager->OnReceivePromoData(fmt::format("[{}]", fmt::join(records, ","))));
    }
    void ReceiveAndDownload(const std::vector<Promo>& promos) {
        Receive(promos);
        StepUntil([&] { return !manager->IsDownloading(); });
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_FALSE(manager->IsDownloading());
    }
    /// The files of the data folder, by name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(driver.DataFolder()))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
    /// Those that are named as the cache names its files.
    std::vector<std::string> CacheFiles() const {
        // A cache name starts with a digit and ends in .mp4 or .api: 777.mp4 counts, holiday.mp4
        // and 777.txt do not. The names stay sorted, so two results can be compared.
        std::vector<std::string> names = Files();
        std::erase_if(names, [](const std::string& name) {
            return !std::isdigit(name[0]) || !(name.ends_with(".mp4") || name.ends_with(".api"));
        });
        return names;
    }
    // Builds a new canvas each time. A test that shows several views destroys the last canvas
    // first, so that names and pixels belong to the new one.
    Ref<Node> ShowView(const std::string& location) {
        Build(fmt::format(
            "canvas: {{Canvas: {{}}, children: {{view: {{use: PromoView, with: {{location: {}}}}}}}}}",
            location));
        driver.Step(2);
        return Named("view");
    }
    /// The colours at the left and right of the view, which lies in the middle of the screen.
    std::pair<Pixel, Pixel> Seen() {
        const Bitmap screen = driver.Screenshot();
        const auto at = [&](int x) {
            Pixel pixel = screen.At(screen.width / 2 + x, screen.height / 2);
            // Alpha is made opaque so that the comparison rests on the colours alone.
            pixel.a = 255;
            return pixel;
        };
        return {at(-100), at(100)};
    }

    // The server comes first because picture and movie are initialised with the addresses that
    // Serve returns.
    HttpServer server;
    playtest::Player player{driver};
    Ref<APromoManager> manager = APromoManager::I();
    std::string picture =
        server.Serve("/promo/poster.png?size=large", {.body = PngBytes(TwoColours(kRed, kBlue))});
    std::string movie = server.Serve("/promo/trailer.v2.mp4", {.body = MovieBytes(1)});
};

TEST_F(PromotionTest, DownloadsOverWifiAndShowsTheVideoAndThenThePicture) {
    Device::SetNetwork(Reachability::CarrierData);
    Receive({{.videoUrl = movie, .imageUrl = picture},
             {.imageUrl = picture, .promoUrl = "link:https://kelmox.com/", .max_stage = 3}});
    driver.Wait(2);
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_FALSE(manager->IsDataReady("home"));

    // No list is handed over again: the one received on carrier data has waited for this network.
    Device::SetNetwork(Reachability::LocalNetwork);
    StepUntil([&] { return !manager->IsDownloading(); });
    // Both promotions name the same picture, so three media make two files.
    EXPECT_THAT(CacheFiles(), UnorderedElementsAre(EndsWith(".api"), EndsWith(".mp4")));
    EXPECT_THAT(Files(), Not(Contains(APromoManager::PromoTempFile)));
    EXPECT_TRUE(manager->IsDataReady("home"));
    EXPECT_FALSE(manager->IsDataReady("shop"));
    // The draw is random, hence the repeats. The second promotion has max_stage 3 and must not
    // turn up while the saved stage is lower.
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(manager->GetPromoDataForLocation("home")->promoUrl, "game:com.kelmox.other");

    ShowView("home");
    EXPECT_EQ(Seen(), std::pair(kBlack, kBlack)) << "the video, whose pictures are not drawn";
    // Just longer than the movie made with 1, after which the picture takes over.
    driver.Wait(1.1);
    EXPECT_EQ(Seen(), std::pair(kRed, kBlue));
    player.Tap("view");
    EXPECT_THAT(Browser::Requested(), ElementsAre("market://details?id=com.kelmox.other"));

    constexpr Saved<int> stage{APromoManager::LEVEL_KEY};
    // At stage 3 the second promotion joins in, and 20 draws make it all but certain that both
    // targets turn up.
    stage = 3;
    std::set<std::string> targets;
    for (int draw = 0; draw < 20; ++draw) targets.insert(manager->GetPromoDataForLocation("home")->promoUrl);
    EXPECT_THAT(targets, SizeIs(2));
}

TEST_F(PromotionTest, APictureAloneShowsAtOnceAndATapFollowsItsTarget) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"link:https://kelmox.com/games", {"https://kelmox.com/games"}},
        {"game:com.kelmox.other", {"market://details?id=com.kelmox.other"}},
        {"shop:com.kelmox.other", {}},
    };
    for (const auto& [target, opened] : cases) {
        ReceiveAndDownload({{.imageUrl = picture, .promoUrl = target}});
        const Ref<Node> view = ShowView("home");
        EXPECT_EQ(Seen(), std::pair(kRed, kBlue)) << target;
        // Requests pile up over the cases, so just those after this count belong to the tap.
        const size_t before = Browser::Requested().size();
        player.Tap("view");
        EXPECT_THAT(std::vector(Browser::Requested().begin() + before, Browser::Requested().end()),
                    ElementsAreArray(opened));
        view->Parent()->Destroy();
        driver.Step();
    }
    EXPECT_THAT(server.Requests(), SizeIs(1)) << "the cached picture serves again";
}

TEST_F(PromotionTest, AMediumThatDoesNotComeOrCannotBeReadIsLeftOut) {
    // The key is the location, which lets each bad promotion be asked for by itself. The faults
    // are a missing file, a body cut short, pages in place of media, a width of 0 and two schemes
    // that are not fetched.
    const std::map<std::string, Promo> promos{
        {"missing", {.imageUrl = server.Serve("/gone.png", {.status = 404})}},
        {"cut", {.videoUrl = server.Serve("/cut.mp4", {.body = MovieBytes(3), .delivery = BrokenOff})}},
        {"page", {.imageUrl = server.Serve("/page.png", {.body = "<html>"})}},
        {"no movie", {.videoUrl = server.Serve("/page.mp4", {.body = "<html>"})}},
        {"no size", {.videoUrl = movie, .width = "0"}},
        {"other scheme", {.imageUrl = "ftp://127.0.0.1/poster.png"}},
        {"file", {.imageUrl = "file:///usr/share/pixmaps/debian-logo.png"}},
    };
    std::vector<Promo> list;
    // The entry is a copy, so the map keeps its values; the comma expression sets the location and
    // then yields the promotion.
    for (auto [location, promo] : promos) list.push_back((promo.location = location, promo));
    list.push_back({.location = "good", .imageUrl = picture});
    ReceiveAndDownload(list);

    EXPECT_TRUE(manager->IsDataReady("good"));
    for (const auto& [location, promo] : promos) {
        EXPECT_FALSE(manager->IsDataReady(location)) << location;
        EXPECT_FALSE(ShowView(location)->Get<RawImage>()->IsEnabled()) << location;
        Named("canvas")->Destroy();
        driver.Step();
    }
    EXPECT_THAT(CacheFiles(), SizeIs(1));
    // A promotion without a size is dropped before its movie is requested, although that movie
    // could be had.
    EXPECT_THAT(server.Requests(), Not(Contains(HasSubstr("trailer"))));
}

TEST_F(PromotionTest, ReusesItsCacheAndDeletesOnlyItsOwnFilesThatTheListNoLongerNames) {
    // Each of these misses one mark of a cache name, the leading digit or the extension, and must
    // survive. 777.mp4 has both, and no list names it, so it goes.
    const std::string others[] = {"holiday.mp4", "notes.api", "777.txt"};
    for (const std::string& name : others) std::ofstream(driver.DataFolder() / name) << "mine";
    std::ofstream(driver.DataFolder() / "777.mp4") << "an old promotion";

    ReceiveAndDownload({{.imageUrl = picture}});
    const std::vector<std::string> first = CacheFiles();
    EXPECT_THAT(first, SizeIs(1));
    // Another location with the same picture: the file is kept and the count of requests stays at
    // 1.
    ReceiveAndDownload({{.location = "shop", .imageUrl = picture}});
    EXPECT_THAT(server.Requests(), SizeIs(1));

    ReceiveAndDownload(
        {{.imageUrl = server.Serve("/promo/banner.png", {.body = PngBytes(TwoColours(kBlue, kRed))})}});
    const std::vector<std::string> last = CacheFiles();
    EXPECT_THAT(last, SizeIs(1));
    // Still one file but another name: the new picture came and the old one was deleted.
    EXPECT_NE(first, last);
    EXPECT_THAT(Files(), IsSupersetOf(others));
}

TEST_F(PromotionTest, ANewListStopsTheDownloadsOfTheOneBefore) {
    Receive({{.imageUrl = picture}, {.imageUrl = server.Serve("/stuck.png", {.delivery = Never})}});
    // Both requests must be under way before the new list comes, or there would be no download to
    // stop.
    StepUntil([&] { return server.Requests().size() == 2; });
    EXPECT_TRUE(manager->IsDownloading()) << "until the whole list is done";

    ReceiveAndDownload(
        {{.imageUrl = server.Serve("/fresh.png", {.body = PngBytes(TwoColours(kBlue, kBlue))})}});
    // Neither old address is asked for again, and below neither the finished poster nor a
    // temporary file is left behind.
    EXPECT_THAT(server.Requests(), ElementsAre("/promo/poster.png?size=large", "/stuck.png", "/fresh.png"));
    EXPECT_THAT(CacheFiles(), SizeIs(1));
    EXPECT_THAT(Files(), Not(Contains(HasSubstr(APromoManager::PromoTempFile))));
    ShowView("home");
    EXPECT_EQ(Seen(), std::pair(kBlue, kBlue));
}

TEST_F(PromotionTest, TheFullScreenShowEndsAtATouch) {
    // The movie is made far longer than the wait below, so that the touch and not its own end
    // closes it.
    ReceiveAndDownload(
        {{.videoUrl = server.Serve("/promo/long.mp4", {.body = MovieBytes(60)}), .imageUrl = picture}});
    int ends = 0;
    manager->PlayVideoFullscreen("home", {manager.Get(), [&] { ++ends; }}, 0);
    StepUntil([] { return FullScreenMovie::IsShowing(); });
    driver.Wait(2);
    EXPECT_TRUE(playtest::ShowsText("Loading"));
    EXPECT_EQ(ends, 0);
    player.Tap("FullScreenMovie.Touch");
    driver.Step(3);
    EXPECT_FALSE(FullScreenMovie::IsShowing());
    EXPECT_FALSE(playtest::ShowsText("Loading"));
    // The callback runs once for the whole show, and not before the touch.
    EXPECT_EQ(ends, 1);
}

TEST_F(PromotionTest, AListThatDoesNotReadLeavesNoPromotions) {
    ReceiveAndDownload({{.imageUrl = picture}});
    // An object instead of a list still returns true, but the promotions received before are gone.
    EXPECT_TRUE(manager->OnReceivePromoData(R"({"location": "home"})"));
    EXPECT_FALSE(manager->IsDataReady("home"));
    EXPECT_FALSE(manager->IsDownloading());
}

}  // namespace
}  // namespace ember
