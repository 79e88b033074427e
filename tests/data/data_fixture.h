// Shared helpers of the data tests: the shipped pass phrase.
#pragma once
#include <memory>
#include <string>

#include "data/store/encrypted_prefs.h"
#include "data/store/store_settings.h"
#include "platform/store/prefs.h"

namespace test_support {

inline std::string PassPhrase() { return StoreSettings::Load().pass_phrase; }

}  // namespace test_support
