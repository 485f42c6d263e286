#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ember {

/// A web server on the loopback address that answers as the test has told it to, and otherwise with 404.
class HttpServer {
public:
    enum class Delivery { Whole, BrokenOff, Never };

    struct Reply {
        int status = 200;
        std::string body;
        /// Where a redirect leads.
        std::string location;
        Delivery delivery = Delivery::Whole;
    };

    HttpServer();
    ~HttpServer();

    /// Sets the reply for a path (with its query, if any), and returns its full address.
    std::string Serve(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    /// The paths that were asked for, in order.
    std::vector<std::string> Requests() const;

private:
    void Run();
    Reply ReplyTo(const std::string& path);

    int listener;
    int port;
    mutable std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace ember
