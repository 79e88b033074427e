// The text form of "TIME_SAVE", the moment of the last save or pause.
//
// Written in one culture-independent form, local time with seven fraction digits:
// "2026-01-31T18:05:09.1234567". Read in that form, or in the device culture's general
// date-and-time form that older stores may hold (numbers in the culture's day/month order,
// with or without an AM/PM marker).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/device.h"

std::string FormatSaveTime(int64_t ticks);
// The tick count the text names, or none when it does not read as a date and time.
std::optional<int64_t> ParseSaveTime(std::string_view text, const eh::NumberCulture& culture);
