/*
 * Turns the argument list into option values or an error text. One pass walks the arguments: each
 * branch sets a flag or pulls its value from the argument after it, and the first fault returns at
 * once with its message. Rules that span several options are checked after the loop, so the order
 * on the command line does not matter to them. Values read before a fault stay in the result, so a
 * caller has to look at the error first.
 */
#include "app/options.h"

#include <charconv>

#include "platform/net/web_address.h"

namespace emberhunt {

namespace {
// Succeeds only when the whole text is one number that fits T. from_chars skips no leading blanks
// and takes no plus sign, and the end pointer test turns down trailing characters: "12" passes,
// while "12x", " 12", "+12" and "" fail.
template <class T>
bool parse_number(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

std::string usage() {
    return "usage: emberhunt [--headless] [--frames N] [--scene NAME] [--data-dir DIR] [--cloud-dir DIR]\n"
           "                 [--assets DIR] [--seed S] [--language NAME] [--country CC] [--screenshot FILE.png]\n"
           "                 [--verbose] [--server URL]\n"
           "       emberhunt --headless --play MODE STAGE [--repeat N] [--data-dir DIR] [--seed S]\n";
}

ParseResult parse_options(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Needed because o.repeat is 1 by default, so its value cannot tell a typed "--repeat 1" from
    // no --repeat at all.
    bool repeat_given = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. Whatever stands there is taken: "--scene --headless" asks for a scene
        // named "--headless". The reference a stays bound to the option itself, so the message
        // names the option even when the second value of --play is the one absent.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            if (!parse_number(v, o.frames) || o.frames < 1) {
                r.error = "--frames needs a whole number of frames from 1, got '" + v + "'";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // Parsed into a plain integer first, since from_chars cannot fill an optional; o.seed
            // stays absent until the whole text has parsed.
            uint64_t s = 0;
            if (!parse_number(v, s)) {
                r.error = "--seed needs a whole number, got '" + v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--play") {
            std::string m, st;
            if (!value(m) || !value(st)) return r;
            if (!parse_number(m, o.play_mode) || !parse_number(st, o.play_stage)) {
                r.error = "--play needs a mode and a stage as whole numbers, got '" + m + " " + st + "'";
                return r;
            }
            o.play = true;
        } else if (a == "--repeat") {
            if (!value(v)) return r;
            repeat_given = true;
            if (!parse_number(v, o.repeat) || o.repeat < 1 || o.repeat > 100000) {
                r.error = "--repeat needs a whole number of runs from 1 to 100000, got '" + v + "'";
                return r;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
            if (o.scene.empty()) {
                r.error = "--scene needs a scene name, got ''";
                return r;
            }
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return r;
            // Left out, the per-user folder serves; named, it must name a folder.
            if (o.data_dir.empty()) {
                r.error = "--data-dir needs a folder, got ''";
                return r;
            }
        } else if (a == "--cloud-dir") {
            if (!value(o.cloud_dir)) return r;
            if (o.cloud_dir.empty()) {
                r.error = "--cloud-dir needs a folder, got ''";
                return r;
            }
        } else if (a == "--assets") {
            if (!value(o.assets_dir)) return r;
            if (o.assets_dir.empty()) {
                r.error = "--assets needs a folder, got ''";
                return r;
            }
        } else if (a == "--language") {
            if (!value(o.language)) return r;
        } else if (a == "--country") {
            if (!value(o.country)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--server") {
            if (!value(o.server)) return r;
            // The server answers the sheet, notices and coupons; plain http only on this machine.
            const auto address = eh::parse_web_address(o.server);
            // The address must have parsed before its rest is read, hence the order of the tests.
            // The rest may only be empty or a single "/".
            if (!address || !eh::is_allowed_transport(o.server) || (!address->rest.empty() && address->rest != "/")) {
                r.error = "--server needs https://HOST[:PORT] or, on this machine, http://127.0.0.1:PORT, got '" +
                          o.server + "'";
                return r;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // A scene given on the command line is never empty, because --scene refuses '', so a non-empty
    // name is enough to tell that the option was used.
    if (o.play && !o.scene.empty()) r.error = "--play and --scene cannot go together";
    else if (repeat_given && !o.play) r.error = "--repeat counts --play runs: it needs --play MODE STAGE";
    return r;
}

}  // namespace emberhunt
