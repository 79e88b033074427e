/*
 * Makes one pass over a table's text, cutting it into fields that are views into that text, and
 * passes each row to the callback before looking at the next. CSVLoad reads the asset and then
 * relies on CSVLoad_Text. The text lives only as long as the load, so a callback must copy what it
 * keeps. Rows accepted before a refusal stay wherever the callback put them.
 */
#include "data/tables/MADUtils.h"

#include <vector>

#include "platform/engine/engine.h"

CsvLoadResult MADUtils::CSVLoad(std::string_view asset, const AddDictionary& add) {
    std::string text;
    if (!eh::Assets::read_text(asset, text)) {
        CsvLoadResult result;
        result.ok = false;
        result.reason = "the file cannot be read";
        return result;
    }
    return CSVLoad_Text(text, add);
}

CsvLoadResult MADUtils::CSVLoad_Text(std::string_view text, const AddDictionary& add) {
    CsvLoadResult result;
    std::vector<std::string_view> fields;
    fields.reserve(32);
    std::string reason;

    size_t pos = 0;
    int line = 0;
    // When the text ends in a line feed, a last empty row is taken at pos == size and skipped as
    // blank.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view row = text.substr(pos, end - pos);
        pos = end + 1;
        ++line;
        if (line == 1) continue;  // header
        if (row.empty() || row == "\r") continue;

        fields.clear();
        size_t start = 0;
        while (true) {
            const size_t comma = row.find(',', start);
            if (comma == std::string_view::npos) {
                // A trailing comma counts: "7,8," gives three fields, the last one empty.
                fields.push_back(row.substr(start));
                break;
            }
            fields.push_back(row.substr(start, comma - start));
            start = comma + 1;
        }
        reason.clear();
        if (!add(CsvFields(fields.data(), fields.size()), reason)) {
            result.ok = false;
            result.line = line;
            result.reason = reason.empty() ? "the row was refused" : reason;
            return result;
        }
        ++result.rows;
    }
    return result;
}
