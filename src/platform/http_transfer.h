#pragma once

#include <curl/curl.h>

#include <fstream>

#include "platform/http.h"

// The part of `Http` that speaks to libcurl; for http.cpp alone.

namespace ember {

/// The transfers that run side by side. It must outlive them.
class HttpSession {
public:
    HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;
    ~HttpSession();

    /// Does whatever can be done without waiting.
    void Advance();

private:
    friend class HttpTransfer;

    CURLM* multi;
    int downloadCount = 0;
};

/// One GET. Destroying it breaks it off, and leaves no half of a file behind.
class HttpTransfer {
public:
    HttpTransfer(HttpSession& owner, HttpOptions wanted) : session(owner), options(std::move(wanted)) {}
    ~HttpTransfer();

    void Start(const std::string& url);
    /// The first reason is the one that counts.
    void Fail(std::string reason);
    bool IsOver() const { return isOver; }
    HttpAnswer TakeAnswer();

private:
    friend class HttpSession;

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer);
    void Conclude(CURLcode result);
    void PublishFile();

    HttpSession& session;
    HttpOptions options;
    CURL* easy = nullptr;
    std::filesystem::path partPath;
    std::ofstream part;
    size_t received = 0;
    HttpAnswer answer;
    bool isOver = false;
};

}  // namespace ember
