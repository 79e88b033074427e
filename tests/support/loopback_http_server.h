// A tiny HTTP/1.1 server on 127.0.0.1 for tests, on a thread of its own.
//
// Each connection gets one reply decided by the handler from the request path. The reply
// can also break off mid-body, close without a word, or never answer (the connection is
// held until the server stops). The server stops, and closes every connection, when it is
// destroyed; all its waits are bounded.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace eh::test {

class LoopbackHttpServer {
public:
    struct Reply {
        enum class Mode { Normal, Truncated, CloseSilently, NeverAnswer };
        int status = 200;
        std::string body;
        Mode mode = Mode::Normal;
        std::string location;  // sent as a Location header when set
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listen_fd_ < 0) throw std::runtime_error("socket");
        int one = 1;
        ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 16) != 0)
            throw std::runtime_error("bind/listen");
        socklen_t len = sizeof addr;
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listen_fd_);
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return base() + path; }
    int requests() const { return requests_; }
    std::string last_path() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return last_path_;
    }
    // The request line and headers of the last request.
    std::string last_head() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return last_head_;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{listen_fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(listen_fd_, nullptr, nullptr);
            if (fd < 0) continue;
            handle(fd);
        }
    }

    void handle(int fd) {
        std::string request;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline && !stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        std::string path;
        if (auto sp = request.find(' '); sp != std::string::npos) {
            auto sp2 = request.find(' ', sp + 1);
            path = request.substr(sp + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp - 1);
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            last_path_ = path;
            last_head_ = request.substr(0, request.find("\r\n\r\n"));
        }
        ++requests_;
        const Reply r = handler_(path);
        switch (r.mode) {
            case Reply::Mode::NeverAnswer: held_.push_back(fd); return;
            case Reply::Mode::CloseSilently: ::close(fd); return;
            default: break;
        }
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Type: text/csv\r\n";
        if (!r.location.empty()) head += "Location: " + r.location + "\r\n";
        // A truncated reply promises more than it sends, then closes.
        const size_t promised = r.mode == Reply::Mode::Truncated ? r.body.size() * 2 + 10 : r.body.size();
        head += "Content-Length: " + std::to_string(promised) + "\r\nConnection: close\r\n\r\n";
        send_all(fd, head + r.body);
        ::close(fd);
    }

    static void send_all(int fd, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    Handler handler_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::string last_path_;
    std::string last_head_;
    std::vector<int> held_;  // connections that never get an answer, touched by the server thread only
    std::thread thread_;
};

}  // namespace eh::test
