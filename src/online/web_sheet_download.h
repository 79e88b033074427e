// The stage sheet fetched over the web (http or https), as the executable installs it.
#pragma once
#include "data/services/stage_sheet_download.h"

class WebSheetDownload : public StageSheetDownload {
public:
    // A sheet is a small text: anything longer than this fails.
    static constexpr size_t kMaxBytes = 4u << 20;
    eh::Routine Fetch(std::string address, float timeout_seconds, SheetAnswer& answer) override;
};
