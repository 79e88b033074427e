// Where the online screens reach their services, and what they may open in the browser.
//
// The hosts come from the shipped settings (settings/online.json) and, over them, from the
// command line's --server, which points all three at one server (emberhunt-server). With a
// host left empty the game plays offline: the request fails at once and its screen moves on
// as it does on any failed request.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct Online_Hosts {
    std::string Sheet_Host;   // the sheet export's scheme and host ("https://sheets.example")
    std::string File_Store;   // the notice file store's base, ending in "file/"
    std::string Coupon_Host;  // the coupon backend's scheme and host
    // The hosts a link may open in the browser (https only).
    std::vector<std::string> Link_Hosts;
    float Timeout = 10;                 // seconds, each request
    size_t Max_Picture_Bytes = 2u << 20;
    int Max_Picture_Side = 2048;        // pixels, either side
    int Coupon_Max_Count = 100000;      // the largest coupon worth granted

    // The shipped settings with the command line's server over them.
    static Online_Hosts Read();
    // --server URL: every host at that server ("" goes back to the settings).
    static void Set_Server(std::string base);
    static const std::string& Server();

    // Whether `url` may be opened in the browser: https on one of Link_Hosts.
    bool Link_Allowed(const std::string& url) const;
    // Opens `url` in the device browser when it is allowed; otherwise logs the refusal (by
    // its host only) and opens nothing. True when it was opened.
    bool Open_Link(const std::string& url, const char* who) const;
};
