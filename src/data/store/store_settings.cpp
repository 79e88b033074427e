#include "data/store/store_settings.h"

#include "platform/settings/settings.h"

StoreSettings StoreSettings::Load() {
    // The file and its pass phrase must be there: without them nothing can be saved.
    const eh::Settings file = eh::Settings::file(kFile, true);
    StoreSettings s;
    s.pass_phrase = file.secret_text("pass_phrase");
    s.unreadable_record_prefix = file.text("unreadable_record_prefix");
    s.unreadable_record_notice = file.text("unreadable_record_notice");
    s.save_failed_notice = file.text("save_failed_notice");
    if (s.unreadable_record_prefix.empty()) s.unreadable_record_prefix = "gameData.unreadable.";
    return s;
}
