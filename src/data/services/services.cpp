// What the notice slot does beyond holding its sink: it keeps notices until one arrives.
#include <utility>

#include "data/services/player_notices.h"

PlayerNotices* PlayerNotices::Install(PlayerNotices* sink) {
    // The base call fills the slot before the replay below, so a notice raised from inside Show
    // goes straight to the sink instead of the waiting list.
    PlayerNotices* old = Service::Install(sink);
    if (!sink) return old;
    // Taken out first, so a Show that calls back into this class cannot alter the list being
    // walked.
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& [text, style] : waiting) sink->Show(text, style);
    return old;
}

void PlayerNotices::Raise(const std::string& text, int style) {
    if (Installed()) Get().Show(text, style);
    else pending_.emplace_back(text, style);
}

size_t PlayerNotices::Pending() { return pending_.size(); }

void PlayerNotices::Clear() {
    pending_.clear();
    Service::Install(nullptr);
}

#include "data/services/stage_sheet_download.h"

eh::Routine StageSheetDownload::Fetch(std::string /*address*/, float /*timeout_seconds*/, SheetAnswer& answer) {
    Skipped("Fetch");
    answer = {false, {}, "no sheet download is installed"};
    co_return;
}
