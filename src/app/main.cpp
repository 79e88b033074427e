// emberhunt: the game's executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    emberhunt::ParseResult parsed = emberhunt::parse_options(args);
    // Errors are tested before help, so a faulty command line exits with 2 and prints usage to
    // stderr even when --help is on it too; help alone goes to stdout with exit code 0.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "emberhunt: %s\n%s", parsed.error.c_str(), emberhunt::usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", emberhunt::usage().c_str());
        return 0;
    }
    return emberhunt::run_game(parsed.options);
}
