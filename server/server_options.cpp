/*
 * Turns the command line into ServerOptions in one pass from left to right. The first mistake ends
 * the pass with `error` set and the options read so far kept, so a caller must check `error`
 * before using them. A repeated option keeps its last value.
 */
#include "server_options.h"

#include <charconv>

namespace ehs {

std::string server_usage() {
    return "usage: emberhunt-server [--host HOST] [--port PORT] [--data DIR] [--db FILE]\n"
           "  --host HOST  the address to listen on (127.0.0.1)\n"
           "  --port PORT  the port, 0 for any free one (8080)\n"
           "  --data DIR   sheets/NAME.tsv, files/ID.json, files/ID.png and coupons.tsv (the sample)\n"
           "  --db FILE    the SQLite file keeping the coupons' redemptions (in memory)\n";
}

std::string sample_data_dir() { return EH_SERVER_SAMPLE_DIR; }

ServerOptionsResult parse_server_options(const std::vector<std::string>& args) {
    ServerOptionsResult r;
    ServerOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` onto the value, so the loop does not read it as an option next. A missing or
        // empty value sets the error and leaves `out` alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--host") {
            if (!value(o.host)) return r;
        } else if (a == "--port") {
            std::string v;
            if (!value(v)) return r;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.port);
            // The pointer test refuses trailing text: "80x" parses as 80 but stops at the "x".
            if (ec != std::errc() || p != v.data() + v.size() || o.port < 0 || o.port > 65535) {
                r.error = "--port needs a port from 0 to 65535, got '" + v + "'";
                return r;
            }
        } else if (a == "--data") {
            if (!value(o.data_dir)) return r;
        } else if (a == "--db") {
            if (!value(o.db)) return r;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    if (o.data_dir.empty()) o.data_dir = sample_data_dir();
    return r;
}

}  // namespace ehs
