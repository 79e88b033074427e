// A cell reader over one published sheet with a one-sheet cache: the first request of an
// address downloads it, every later one of the same address is answered from the cache a
// frame later. A failed or empty download sets `ERROR_BOOL` and answers nothing.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

class GoSheets : public eh::Component {
public:
    using Answer = std::function<void(const std::string& url, int column, int row, const std::string& value)>;

    std::string cachedURL;
    std::string cachedSheet;
    bool ERROR_BOOL = false;

    // ++++ added by this project beside the named fields
    float Timeout = 10;                   // seconds of the download
    size_t Max_Bytes = 1u << 20;          // a longer sheet is a failed download

    // One cell request; `answer` gets the cell on the main loop, or is never called (no
    // sheet, or no such row or column).
    void GetCell(std::string url, int column, int row, Answer answer);
    void ClearCache();

private:
    eh::Routine Request(std::string url, int column, int row, Answer answer);
    std::string downloading_;  // the address being downloaded, if any
};
