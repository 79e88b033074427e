// emberhunt-server: serves the game's event sheet, notice documents and pictures, and
// redeems coupons. See routes.h for what it answers and README.md for how to run it.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "routes.h"

namespace {
ehs::EmberhuntServer* running = nullptr;
void on_signal(int) {
    if (running) running->stop();
}
}  // namespace

int main(int argc, char** argv) {
    const ehs::ServerOptionsResult parsed = ehs::parse_server_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "emberhunt-server: %s\n%s", parsed.error.c_str(), ehs::server_usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", ehs::server_usage().c_str());
        return 0;
    }
    try {
        ehs::EmberhuntServer server(parsed.options);
        if (server.bind() < 0) {
            std::fprintf(stderr, "emberhunt-server: cannot listen on %s port %d\n", parsed.options.host.c_str(),
                         parsed.options.port);
            return 1;
        }
        running = &server;
        std::signal(SIGINT, on_signal);
        std::signal(SIGTERM, on_signal);
        // Tests read this line to learn the port taken.
        std::printf("emberhunt-server: listening on %s/ (%d coupons, data in %s)\n", server.base().c_str(),
                    server.coupons(), parsed.options.data_dir.c_str());
        std::fflush(stdout);
        server.run();
        running = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "emberhunt-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
