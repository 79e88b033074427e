// The save record as JSON text: written in the store's fixed dialect (json_text.h) and read
// back number by number from the source text, so every value round-trips bit for bit.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/record/game_data.h"

// Appends the record's JSON: "{", every member in stored order, "}", no spaces.
void WriteJson(const GameData& record, std::string& out);
std::string ToJson(const GameData& record);

// Reads JSON into a record that starts with the constructor's values. A member the text
// lacks keeps that value; an unknown member is skipped; null sets text to null, a number or
// bool to 0 / false and an array to empty (the owner's load check rebuilds it). A member
// whose value is of the wrong kind or out of range for it (a text for a level, 2^31 gems)
// takes the constructor's value and is logged, named in `repaired`, and the rest reads on.
// False, with a reason that quotes none of the text, only on a syntax error or a top level
// that is not an object.
bool ReadJson(std::string_view text, GameData& record, std::string& error, std::vector<std::string>* repaired);
bool ReadJson(std::string_view text, GameData& record, std::string& error);
