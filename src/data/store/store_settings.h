// The shipped settings of the save store (assets/settings/data.json).
#pragma once
#include <string>

struct StoreSettings {
    static constexpr const char* kFile = "settings/data.json";

    std::string pass_phrase;               // keys the encrypted store; never logged
    std::string unreadable_record_prefix;  // where a stored record that cannot be read is kept
    std::string unreadable_record_notice;  // what the player is told when that happens
    std::string save_failed_notice;        // what the player is told when a save does not hold

    // Reads the shipped file; a missing or mistyped value is a setting error (the message
    // names the key, never the value) and is left empty.
    static StoreSettings Load();
};
