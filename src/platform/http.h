#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/current.h"
#include "engine/scene/routine.h"

namespace ember {

class HttpSession;
class HttpTransfer;

struct HttpOptions {
    /// Where the body goes instead of memory. The file appears only once it is whole.
    std::filesystem::path file;
    /// For the whole request, by the wall clock.
    float timeoutSeconds = 30;
    size_t maxBytes = 16 << 20;
};

struct HttpAnswer {
    /// 0 when no server has answered.
    int status = 0;
    /// Empty unless it succeeded.
    std::string body;
    /// Any status outside 200 to 299 counts as one. It never quotes the address, which may hold a token.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// A request under way, or its outcome. It is dropped once nobody holds it and its callback has no owner.
class HttpRequest {
public:
    ~HttpRequest();

    bool IsDone() const { return isDone; }
    /// For a routine that holds the request: `co_await request->Done()`.
    Wait Done() const {
        return Until([this] { return isDone; });
    }
    const HttpAnswer& Answer() const { return answer; }
    /// Ends it at once as a failure, without its callback.
    void Cancel();

private:
    friend class Http;

    HttpRequest();
    void End(HttpAnswer outcome);

    std::unique_ptr<HttpTransfer> transfer;
    Callback<const HttpAnswer&> onDone;
    HttpAnswer answer{.error = "no answer yet"};
    bool isDone = false;
};

/// Fetches http and https addresses without holding up a frame. An answer, a failure too, always comes on a
/// later frame than its request.
class Http : public Current<Http> {
public:
    Http();
    ~Http();

    [[nodiscard]] static std::shared_ptr<HttpRequest> Fetch(const std::string& url,
                                                            const HttpOptions& options = {});
    static std::shared_ptr<HttpRequest> Fetch(const std::string& url, const HttpOptions& options,
                                              Callback<const HttpAnswer&> onDone);

    void Poll();

private:
    /// Made for the first request, so that a launch without any does not pay for it.
    std::unique_ptr<HttpSession> session;
    std::vector<std::shared_ptr<HttpRequest>> requests;
};

}  // namespace ember
