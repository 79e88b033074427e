#include "online/sheet/GoSheets.h"

#include "online/sheet/sheet_cells.h"
#include "platform/core/log.h"
#include "platform/net/web_request.h"

void GoSheets::GetCell(std::string url, int column, int row, Answer answer) {
    start_routine(Request(std::move(url), column, row, std::move(answer)));
}

void GoSheets::ClearCache() {
    cachedURL.clear();
    cachedSheet.clear();
}

eh::Routine GoSheets::Request(std::string url, int column, int row, Answer answer) {
    // No address is never the cache's (which starts empty): it fails as a download would.
    const auto cached = [this, &url] { return !url.empty() && url == cachedURL; };
    if (!cached() && !url.empty() && url == downloading_) {
        // The same sheet is on its way: wait for it rather than fetch it twice.
        co_await eh::WaitUntil{[this] { return downloading_.empty(); }};
    }
    if (!cached()) {
        downloading_ = url;
        eh::WebRequestOptions options;
        options.timeout_seconds = Timeout;
        options.max_bytes = Max_Bytes;
        eh::WebRequest request = eh::WebRequests::get(url, options);
        co_await request.until_done();
        downloading_.clear();
        const std::string_view text = request.ok() ? request.text() : std::string_view();
        if (!request.ok()) eh::log::info("sheet download failed: " + request.error_text());
        if (text.empty()) {
            ERROR_BOOL = true;
        } else {
            ERROR_BOOL = false;
            cachedURL = url;
            cachedSheet = std::string(text);
        }
    } else {
        co_await eh::NextFrame{};
    }
    if (ERROR_BOOL) {
        eh::log::info("NO INTERNET");
        co_return;
    }
    const std::optional<std::string_view> value = sheet_cells::Cell(cachedSheet, column, row);
    if (!value) co_return;
    // The copy is taken before the call: the answer may ask for more cells.
    const std::string cell(*value);
    answer(url, column, row, cell);
}
