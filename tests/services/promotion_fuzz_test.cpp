/*
 * Feeds spoilt promotion lists to the promotion manager, lets it download from a local server, and
 * shows the results while random input plays on them. Each case runs through ShowList: serve newly
 * spoilt media, hand over the list, wait for the downloads, show both locations, then clear the
 * cache. The manager and the server live through all cases of the test, so that last step keeps
 * one case from feeding the next.
 */
#include <thread>

#include "playtest/player.h"
#include "services/promotion/promo_manager.h"
#include "support/fuzz.h"
#include "support/game_test.h"
#include "support/http_server.h"
#include "support/media.h"

// A case is a promotion list, whose SERVER stands for the address of a server on this machine. The server
// also gives a spoilt picture and a spoilt movie, made anew from the case.

namespace ember {
namespace {

using namespace std::chrono_literals;
using AFramework::Promo::APromoManager;

constexpr std::string_view kServer = "SERVER";

// A list with good media, one with spoilt media, and one that lacks most fields and names a
// picture the server does not have.
const std::vector<std::string> kRealLists = {
    R"([{"game_name": "Other", "location": "home", "max_stage": 0, "width": "640", "height": "360",
         "videoUrl": "SERVER/promo/trailer.v2.mp4", "imageUrl": "SERVER/promo/poster.png?size=large",
         "promoUrl": "game:com.kelmox.other"},
        {"game_name": "Else", "location": "home", "max_stage": 3, "width": "360", "height": "640",
         "videoUrl": "", "imageUrl": "SERVER/promo/poster.png", "promoUrl": "link:https://kelmox.com/"}])",
    R"([{"game_name": "Odd", "location": "home", "max_stage": 0, "width": "640", "height": "360",
         "videoUrl": "SERVER/promo/spoilt.mp4", "imageUrl": "SERVER/promo/spoilt.png",
         "promoUrl": "game:com.kelmox.odd"}])",
    R"([{"location": "shop", "imageUrl": "SERVER/promo/missing.png", "promoUrl": "game:com.kelmox.gone"}])",
};

/// Inputs that the fuzzer found.
const std::vector<std::string> kFound = {};

class PromotionFuzz : public GameTest {
protected:
    PromotionFuzz() { KeepRequestsOnThisMachine(); }

    void ShowList(const std::string& list) {
        server.Serve("/promo/spoilt.png",
                     {.body = mutator.Spoil(PngBytes(TwoColours({255, 0, 0, 255}, {}, 8, 4)))});
        // The list's length picks the movie's argument, from 1 to 3, so it varies with the case
        // and still repeats with it.
        server.Serve("/promo/spoilt.mp4", {.body = mutator.Spoil(MovieBytes(1 + list.size() % 3))});
        std::string withServer = list;
        // The search resumes at the start of the inserted address, so that address must not
        // contain the placeholder, or the loop would not end.
        for (size_t at = 0; (at = withServer.find(kServer, at)) != withServer.npos;)
            withServer.replace(at, kServer.size(), base);
        manager->OnReceivePromoData(withServer);
        // Servers answer by the wall clock.
        for (int frames = 0; manager->IsDownloading() && frames < 5000; ++frames) {
            std::this_thread::sleep_for(1ms);
            driver.Step();
        }
        // Fails if a spoilt list or medium leaves the manager waiting after the 5000 frames.
        EXPECT_FALSE(manager->IsDownloading());
        for (const std::string location : {"home", "shop"}) {
            const Ref<Node> canvas = Build(fmt::format(
                "canvas: {{Canvas: {{}}, children: {{view: {{use: PromoView, with: {{location: {}}}}}}}}}",
                location));
            driver.Step(2);
            player.Monkey(3);
            canvas->Destroy();
        }
        EXPECT_EQ(driver.FaultCount(), 0);
        ForgetDownloads();
    }

    /// So that the next case downloads its spoilt media anew.
    void ForgetDownloads() {
        // The empty list comes before the deletion, so that the manager no longer holds promotions
        // whose files vanish.
        manager->OnReceivePromoData("[]");
        for (const auto& entry : std::filesystem::directory_iterator(driver.DataFolder())) {
            const auto extension = entry.path().extension();
            if (extension == ".mp4" || extension == ".api") std::filesystem::remove(entry.path());
        }
    }

    // The server must be declared before the address that is taken from it.
    HttpServer server;
    std::string base = server.Url("");
    playtest::Player player{driver};
    Ref<APromoManager> manager = APromoManager::I();
    Mutator mutator{kRealLists, FuzzSeed(17)};
};

TEST_F(PromotionFuzz, SpoiltPromotionListsAndMediaNeitherCrashNorFaultTheGame) {
    server.Serve("/promo/poster.png?size=large",
                 {.body = PngBytes(TwoColours({255, 0, 0, 255}, {0, 0, 255, 255}))});
    server.Serve("/promo/poster.png", {.body = PngBytes(TwoColours({0, 255, 0, 255}, {}))});
    server.Serve("/promo/trailer.v2.mp4", {.body = MovieBytes(1)});
    ForEachFuzzCase("promotions.json", kFound, mutator, 6, [&](const std::string& list) { ShowList(list); });
}

}  // namespace
}  // namespace ember
