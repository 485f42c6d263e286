/*
 * Carries out single GET requests through libcurl's multi interface. Start sets up an easy handle
 * and adds it to the session; Advance then drives the handles, during which libcurl passes data to
 * Receive, and reports each finished one to Conclude. The body collects in memory or in a
 * temporary file, which TakeAnswer moves to its final name on success. Failures from any stage go
 * through Fail.
 */
#include "platform/http_transfer.h"

#include <fmt/format.h>

namespace ember {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr const char* kFileError = "the file cannot be written";

}  // namespace

HttpSession::HttpSession() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

HttpSession::~HttpSession() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpSession::Advance() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        void* transfer = nullptr;
        // Start stored the transfer's address in its handle, which leads back from libcurl's
        // message to the object.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->Conclude(message->data.result);
    }
}

HttpTransfer::~HttpTransfer() {
    // A handle must leave the multi handle before it is cleaned up. It is null if Start never got
    // as far as making one.
    if (easy) curl_multi_remove_handle(session.multi, easy);
    curl_easy_cleanup(easy);
    // Removes what a failed or broken-off download left; after a successful rename there is
    // nothing under this name.
    if (std::error_code ignored; !partPath.empty()) std::filesystem::remove(partPath, ignored);
}

void HttpTransfer::Start(const std::string& url) {
    if (!options.file.empty()) {
        // The session's counter keeps two downloads to the same file apart: the first ever writes
        // "map.zip.part1", the next "map.zip.part2".
        partPath = fmt::format("{}.part{}", options.file.string(), ++session.downloadCount);
        part.open(partPath, std::ios::binary);
        if (!part) return Fail(kFileError);
    }
    easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // At least 1 ms, because libcurl takes 0 as no limit: 0.0004 seconds would round to 0.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(options.timeoutSeconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // or breaking off would wait for a stalled name look-up
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(session.multi, easy) != CURLM_OK) Fail("the request could not be made");
}

void HttpTransfer::Fail(std::string reason) {
    // One failure can cause another: when Receive refuses data, libcurl ends with a write error,
    // which must not replace the real reason.
    if (answer.Succeeded()) answer.error = std::move(reason);
    answer.body.clear();
    isOver = true;
}

// Moves the answer out, so it is to be called once, after IsOver.
HttpAnswer HttpTransfer::TakeAnswer() {
    if (answer.Succeeded() && part.is_open()) PublishFile();
    return std::move(answer);
}

size_t HttpTransfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    self.received += count;
    // The limit covers the whole body, in memory or in a file; exactly maxBytes still passes.
    if (self.received > self.options.maxBytes) self.Fail("the answer is too large");
    else if (!self.part.is_open()) self.answer.body.append(bytes, count);
    else if (!self.part.write(bytes, count)) self.Fail(kFileError);
    // Taking fewer bytes than were offered makes libcurl abort the transfer.
    return self.isOver ? 0 : count;
}

void HttpTransfer::Conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    answer.status = status;
    if (result != CURLE_OK) Fail(curl_easy_strerror(result));
    else if (status / 100 != 2) Fail(fmt::format("HTTP status {}", status));
    isOver = true;
}

void HttpTransfer::PublishFile() {
    // Closing writes out what is still buffered, so the stream is tested only afterwards; a full
    // disk may show up just here.
    part.close();
    std::error_code error;
    if (part) std::filesystem::rename(partPath, options.file, error);
    if (!part || error) Fail(kFileError);
}

}  // namespace ember
