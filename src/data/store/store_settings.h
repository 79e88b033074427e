// The shipped settings of the save store (assets/settings/data.json).
#pragma once
#include <string>

struct StoreSettings {
    std::string pass_phrase;               // keys the encrypted store; never logged
    std::string unreadable_record_prefix;  // where a stored record that cannot be read is kept
    std::string unreadable_record_notice;  // what the player is told when that happens

    // Reads the shipped file; a missing value is logged (without the value) and left empty.
    static StoreSettings Load();
};
