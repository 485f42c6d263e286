/*
 * Runs requests side by side and hands out their answers from Poll, which has to be called
 * repeatedly for anything to progress. Fetch starts a transfer and lists its request; Poll
 * advances the shared session, moves finished answers into their requests and calls the callbacks.
 * A request gives up its transfer as soon as it ends, whether by an answer or by Cancel.
 */
#include "platform/http.h"

#include "platform/device.h"
#include "platform/http_transfer.h"

namespace ember {

HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;

void HttpRequest::Cancel() {
    if (!isDone) End({.error = "cancelled"});
}

void HttpRequest::End(HttpAnswer outcome) {
    answer = std::move(outcome);
    isDone = true;
    // Destroying the transfer breaks it off if it is still running.
    transfer.reset();
}

Http::Http() = default;

// A caller may hold a request for longer than this object lives, but its transfer refers to the
// session, so the transfers must go first.
Http::~Http() {
    for (const auto& request : requests) request->Cancel();
}

std::shared_ptr<HttpRequest> Http::Fetch(const std::string& url, const HttpOptions& options) {
    return Fetch(url, options, {});
}

std::shared_ptr<HttpRequest> Http::Fetch(const std::string& url, const HttpOptions& options,
                                         Callback<const HttpAnswer&> onDone) {
    Http& http = Get();
    if (!http.session) http.session = std::make_unique<HttpSession>();
    std::shared_ptr<HttpRequest> request(new HttpRequest);
    request->onDone = std::move(onDone);
    request->transfer = std::make_unique<HttpTransfer>(*http.session, options);
    if (Device::IsOnline()) request->transfer->Start(url);
    else request->transfer->Fail("no network is reachable");
    http.requests.push_back(request);
    return request;
}

void Http::Poll() {
    std::erase_if(requests, [](const auto& request) {
        // A use count of 1 means that only this list still holds the request.
        return request->isDone || (request.use_count() == 1 && !request->onDone);
    });
    if (requests.empty()) return;
    session->Advance();
    // A copy, since a callback may make new requests.
    for (const auto& request : std::vector(requests)) {
        // An earlier callback in this loop may have cancelled this request, which leaves its
        // transfer null, so isDone must be tested first.
        if (request->isDone || !request->transfer->IsOver()) continue;
        request->End(request->transfer->TakeAnswer());
        std::exchange(request->onDone, {}).CallGuarded(request->answer);
    }
}

}  // namespace ember
