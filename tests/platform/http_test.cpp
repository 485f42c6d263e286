/*
 * Fetches from a small local server and checks answers, failures, downloads into files and the
 * lifetime of requests. A request makes progress only while frames are stepped, so the tests step
 * until it is done or until the server has seen it. Downloads pass through a file with .part in
 * its name, and the target is expected to change only on success.
 */
#include "support/http_server.h"
#include "support/platform_test.h"

namespace ember {
namespace {

using namespace testing;
using enum HttpServer::Delivery;

struct Fetcher : Component {
    // The url is taken by value because the routine lives on after the call, when a reference to a
    // temporary would dangle. The body is set only after the wait, so a filled body means the
    // answer has come.
    Routine Fetch(std::string url) {
        const auto request = Http::Fetch(url);
        co_await request->Done();
        body = request->Answer().body;
    }

    std::optional<std::string> body;
};

class HttpTest : public PlatformTest {
protected:
    void StepUntil(const std::function<bool()>& condition) {
        // The sleep gives the server real time to answer. The limit ends a wait that would never
        // finish, but ASSERT_LT returns from this function only, and the caller goes on.
        for (int frames = 0; !condition(); ++frames) {
            ASSERT_LT(frames, 20000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }
    HttpAnswer Fetch(const std::string& url, const HttpOptions& options = {}) {
        const auto request = Http::Fetch(url, options);
        // Even a request that must fail, such as one with an empty address, is not done at once.
        EXPECT_FALSE(request->IsDone());
        StepUntil([&] { return request->IsDone(); });
        return request->Answer();
    }

    HttpServer server;
    std::filesystem::path file = folder.Path() / "download";
    Ref<Fetcher> fetcher = Build("Fetcher: {}")->Add<Fetcher>();
};

TEST_F(HttpTest, ARoutineWaitsForTheAnswerThroughARedirect) {
    const std::string body(300000, 'x');
    const std::string target = server.Serve("/new", {.body = body});
    fetcher->Start(
        fetcher->Fetch(server.Serve("/old", {.status = 302, .body = "moved", .location = target})));
    StepUntil([&] { return fetcher->body.has_value(); });
    // Compared inside EXPECT_TRUE so that a failure does not print 300000 characters.
    EXPECT_TRUE(fetcher->body == body);
}

TEST_F(HttpTest, FailuresGiveNoBodyAndLeaveAnOlderFileAlone) {
    folder.Write("download", "older");
    const std::map<std::string, std::string> errors{
        {server.Serve("/error", {.status = 500, .body = "oops"}), "500"},
        {server.Serve("/cut", {.body = "half", .delivery = BrokenOff}), "partial"},
        {server.Serve("/large", {.body = std::string(101, 'x')}), "too large"},
        {server.Serve("/circle", {.status = 302, .location = "/circle"}), "redirects"},
        {server.Serve("/ftp", {.status = 302, .location = "ftp://127.0.0.1:1/"}), "Unsupported protocol"},
        {"file://" + file.string(), "Unsupported protocol"},
        {"http://127.0.0.1:1/", "connect"},
        {"", "URL"}};
    for (const auto& [url, error] : errors) {
        // Every address is fetched twice, into memory and into the file. The limit of 100 bytes is
        // what makes the body of 101 too large.
        EXPECT_THAT(Fetch(url, {.maxBytes = 100}), FieldsAre(_, "", HasSubstr(error))) << url;
        EXPECT_THAT(Fetch(url, {.file = file, .maxBytes = 100}).error, HasSubstr(error)) << url;
    }
    EXPECT_THAT(Fetch(server.Serve("/mute", {.delivery = Never}), {.timeoutSeconds = 0.05f}).error,
                HasSubstr("Timeout"));
    EXPECT_EQ(folder.Read("download"), "older");
    EXPECT_THAT(folder.List(), Not(Contains(HasSubstr(".part"))));
}

TEST_F(HttpTest, DownloadsIntoAFileThatAnAbandonedRequestAlsoWanted) {
    Http::Fetch(server.Serve("/mute", {.delivery = Never}), {.file = file}, {});
    const std::string url = server.Serve("/video", {.body = "frames"});
    // When a file is asked for, the content goes there and the answer's body stays empty.
    EXPECT_THAT(Fetch(url, {.file = file}), FieldsAre(200, "", ""));
    EXPECT_EQ(folder.Read("download"), "frames");
    // The download is a plain file by now, so nothing can be created beneath it.
    EXPECT_FALSE(Fetch(url, {.file = file / "impossible"}).Succeeded());
}

TEST_F(HttpTest, SendsNothingWhileOffline) {
    Device::SetNetwork(Reachability::None);
    EXPECT_FALSE(Fetch(server.Serve("/", {})).Succeeded());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpTest, ACallbackMayCancelAndMakeRequests) {
    Device::SetNetwork(Reachability::None);  // so that every answer is ready at the first chance
    std::vector<std::int64_t> frames;
    const auto note = [&](const HttpAnswer&) { frames.push_back(Time::Frame()); };
    std::shared_ptr<HttpRequest> second;
    const auto replaceSecond = [&](const HttpAnswer& answer) {
        note(answer);
        second->Cancel();
        Http::Fetch("third", {}, {fetcher.Get(), note});
    };
    Http::Fetch("first", {}, {fetcher.Get(), replaceSecond});
    second = Http::Fetch("second", {}, {fetcher.Get(), note});
    // In frame 0 the first answer cancels the second request before its turn and starts the third,
    // which is answered in frame 1. An uncancelled second would add another entry.
    Step(3);
    EXPECT_THAT(frames, ElementsAre(0, 1));
}

TEST_F(HttpTest, ARequestEndsWithItsOwnerOrWithThePlatform) {
    const std::string url = server.Serve("/mute", {.delivery = Never});
    Http::Fetch(url, {.file = file}, {fetcher.Get(), [](const HttpAnswer&) { ADD_FAILURE(); }});
    const auto held = Http::Fetch(url);
    // Both requests must have reached the server, or there might be no partial file to clean up
    // yet.
    StepUntil([&] { return server.Requests().size() == 2; });
    EXPECT_THAT(folder.List(), Contains(HasSubstr(".part")));

    fetcher->Destroy();
    Step(2);
    EXPECT_THAT(folder.List(), Not(Contains(StartsWith("download"))));
    // This request has no owner, so destroying the fetcher leaves it running; quitting the
    // platform ends it.
    EXPECT_FALSE(held->IsDone());
    Quit();
    EXPECT_TRUE(held->IsDone());
}

}  // namespace
}  // namespace ember
