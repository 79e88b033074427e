// Splits table text into rows and fields and hands each row to a row callback.
//
// Rules: the text splits at every line feed; the first line is the header and is skipped;
// each further line splits at every comma, with no quoting and no trimming (a CRLF text
// leaves its carriage return at the end of the last field). A blank line, empty or a lone
// carriage return, is skipped. The first row that its callback refuses ends the load.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

using CsvFields = std::span<const std::string_view>;

// The row callback: reads one row's fields, or returns false and says why in `reason`.
using AddDictionary = std::function<bool(CsvFields fields, std::string& reason)>;

struct CsvLoadResult {
    bool ok = true;
    int line = 0;        // 1-based line of the text that failed (the header is line 1)
    std::string reason;  // why it failed; empty when ok
    int rows = 0;        // rows handed to the callback and accepted
};

class MADUtils {
public:
    // Reads the asset under the asset root, then loads it like CSVLoad_Text.
    static CsvLoadResult CSVLoad(std::string_view asset, const AddDictionary& add);
    static CsvLoadResult CSVLoad_Text(std::string_view text, const AddDictionary& add);
};
