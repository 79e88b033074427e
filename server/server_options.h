// The command line of emberhunt-server.
#pragma once
#include <string>
#include <vector>

namespace ehs {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;           // 0: any free port (the one taken is printed)
    std::string data_dir;      // sheets/, files/ and coupons.tsv; the shipped sample when empty
    std::string db = ":memory:";  // the SQLite file of the coupons and their redemptions
    bool help = false;
};

struct ServerOptionsResult {
    ServerOptions options;
    std::string error;  // non-empty: the command line is wrong
};

ServerOptionsResult parse_server_options(const std::vector<std::string>& args);
std::string server_usage();
// The sample data shipped beside the server's sources.
std::string sample_data_dir();

}  // namespace ehs
