// Reading the published event sheet: cells of tab-separated text, the event switches and the
// notice text of a row. Pure functions, so hostile sheets are tested as tables.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace sheet_cells {

// The cell at `column` of line `row` (both from 1): lines end at a line feed (a carriage
// return before it is dropped), fields are separated by tabs, an empty field between two
// tabs counts, the last field runs to the end of the line. None past the last line or past
// the line's last field, and none for a row or column below 1.
std::optional<std::string_view> Cell(std::string_view sheet, int column, int row);

// The largest event switch the sheet may set; a bigger number reads as 0.
inline constexpr int kMaxEventValue = 99;
// An "EVENT1" / "EVENT3" text: one leading character (any, one UTF-8 letter) followed by
// one or more decimal digits whose value is at most kMaxEventValue ("E2" is 2). Anything
// else (no digits, a sign, spaces, a trailing letter, a bigger number) is 0.
int Event_Value(std::string_view text);

// The longest notice kept, in bytes.
inline constexpr size_t kMaxNoticeBytes = 240;
// Downloaded text made fit to show: invalid UTF-8 and control characters dropped (a tab
// becomes a space), cut to `max_bytes` at a character boundary. Markup is left as it is:
// the screen escapes it when it shows the text.
std::string Clean_Text(std::string_view text, size_t max_bytes = kMaxNoticeBytes);

}  // namespace sheet_cells
