/*
 * Answers one request per connection from a table of replies, on a thread of its own. The port is
 * bound before that thread starts, so an address can be used as soon as the constructor returns.
 * The test may change replies or read the requests while the thread runs, so one mutex guards
 * both.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/text.h"

namespace ember {
namespace {

/// Empty when the client hangs up or falls silent first.
std::string ReadPath(int client) {
    // The limit holds for each read, not for the whole request.
    const timeval patience{.tv_sec = 5};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string head;
    for (char letter; !head.ends_with("\r\n\r\n"); head += letter) {
        if (read(client, &letter, 1) != 1) return "";
    }
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
    return std::string(Split(head, ' ').at(1));
}

void Send(int client, const HttpServer::Reply& reply) {
    // A reply broken off promises one byte too many: for the body "abc" the header says 4, and the
    // connection closes after 3.
    const size_t promised = reply.body.size() + (reply.delivery == HttpServer::Delivery::BrokenOff);
    const std::string text = fmt::format(
        "HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", reply.status, promised,
        reply.location.empty() ? "" : "Location: " + reply.location + "\r\n", reply.body);
    // Without the flag, writing to a client that has gone could end the test program with SIGPIPE.
    send(client, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", true);
    // The port stays 0, so the system picks a free one, and getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) ||
        getsockname(listener, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    thread = std::thread(&HttpServer::Run, this);
}

HttpServer::~HttpServer() {
    // Wakes the thread from accept, which then fails and ends its loop. The descriptor is closed
    // only after the join, while nothing uses it any more.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string HttpServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard guard(mutex);
    replies[path] = std::move(reply);
    return Url(path);
}

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<std::string> HttpServer::Requests() const {
    const std::lock_guard guard(mutex);
    return requests;
}

void HttpServer::Run() {
    std::vector<int> keptWaiting;
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
        const Reply reply = ReplyTo(ReadPath(client));
        // The connection stays open and silent until the server goes, so the client has to time
        // out by itself.
        if (reply.delivery == Delivery::Never) {
            keptWaiting.push_back(client);
        } else {
            Send(client, reply);
            close(client);
        }
    }
    for (const int client : keptWaiting) close(client);
}

HttpServer::Reply HttpServer::ReplyTo(const std::string& path) {
    const std::lock_guard guard(mutex);
    if (!path.empty()) requests.push_back(path);
    return replies.contains(path) ? replies[path] : Reply{.status = 404};
}

}  // namespace ember
