/*
 * Downloads a text in a coroutine that suspends until the web request is done, then fills the
 * caller's answer with either the text or the error.
 */
#include "online/web_sheet_download.h"

#include "platform/net/web_request.h"

// The address is taken by value, so the coroutine keeps its own copy across the suspension. The
// answer is a reference and must outlive the routine.
eh::Routine WebSheetDownload::Fetch(std::string address, float timeout_seconds, SheetAnswer& answer) {
    eh::WebRequestOptions options;
    options.timeout_seconds = timeout_seconds;
    options.max_bytes = kMaxBytes;
    eh::WebRequest request = eh::WebRequests::get(address, options);
    co_await request.until_done();
    answer.ok = request.ok();
    if (answer.ok) answer.text = std::string(request.text());
    else answer.error = request.error_text();
}
