// How the table manager fetches the published stage sheet. The executable installs the web
// download; tests install a scripted one. With none installed the fetch fails at once and
// the bundled stages stay.
#pragma once
#include <string>

#include "data/services/service.h"
#include "platform/engine/routine.h"

// What a fetch brought back.
struct SheetAnswer {
    bool ok = false;
    std::string text;   // the sheet as text (without a byte-order mark) when ok
    std::string error;  // why not, safe to log: never the address or its host
};

class StageSheetDownload : public Service<StageSheetDownload> {
public:
    static constexpr const char* kServiceName = "stage sheet download";
    // A routine of the caller's component: fetches `address`, giving up after
    // `timeout_seconds`, and fills `answer` before it ends.
    virtual eh::Routine Fetch(std::string address, float timeout_seconds, SheetAnswer& answer);
};
