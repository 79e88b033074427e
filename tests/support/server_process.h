// emberhunt-server run as a separate process for a test: on an ephemeral loopback port, on
// the shipped sample data (or a folder of the test's own) and a database in a temporary
// folder. The port comes from the line the server prints when it listens. The server is
// stopped (SIGTERM, then SIGKILL) when this goes.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace test_support {

// A copy of the server's sample data in a temporary folder, with files a test writes.
class ServerData {
public:
    ServerData() {
        std::filesystem::copy(EH_SERVER_SAMPLE_DIR, dir_.path() + "/data", std::filesystem::copy_options::recursive);
    }
    std::string path() const { return dir_.path() + "/data"; }
    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(path() + "/" + relative, std::ios::binary) << text;
    }

private:
    eh::test::TempDir dir_;
};

class ServerProcess {
public:
    explicit ServerProcess(std::string data_dir = EH_SERVER_SAMPLE_DIR) {
        db_ = dir_.path() + "/coupons.sqlite3";
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(EH_SERVER_EXECUTABLE, EH_SERVER_EXECUTABLE, "--host", "127.0.0.1", "--port", "0", "--data",
                  data_dir.c_str(), "--db", db_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
        // The first line tells the address: "emberhunt-server: listening on http://127.0.0.1:PORT/ ...".
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string text;
        while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[512];
            const ssize_t n = read(out_, buf, sizeof buf);
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
        }
        const size_t at = text.find("http://");
        const size_t end = text.find('/', at == std::string::npos ? 0 : at + 7);
        if (at == std::string::npos || end == std::string::npos) {
            stop();
            throw std::runtime_error("emberhunt-server did not start: " + text);
        }
        base_ = text.substr(at, end - at);
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { stop(); }

    // "http://127.0.0.1:PORT", no slash at the end.
    const std::string& base() const { return base_; }
    const std::string& db() const { return db_; }
    // What the server printed since it started listening.
    std::string output() {
        char buf[1024];
        ssize_t n;
        while ((n = read(out_, buf, sizeof buf)) > 0) printed_.append(buf, static_cast<size_t>(n));
        return printed_;
    }

private:
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            for (int i = 0; i < 100; ++i) {
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (pid_ > 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                pid_ = -1;
            }
        }
        if (out_ >= 0) close(out_);
        out_ = -1;
    }
    eh::test::TempDir dir_;
    std::string db_, base_, printed_;
    pid_t pid_ = -1;
    int out_ = -1;
};

}  // namespace test_support
