// What the odds popup of a draw machine shows, worked out from the machine's grade shares
// alone, so the layout is checked without a screen.
//
// The rare grades come first: walking from the top grade down to grade 2, each shows its own
// share until the running sum reaches 100 %; the grade that crosses it shows only the part
// that still fits, and every grade below it down to 2 shows 0. Grade 1 shows what is left of
// 100 %, never below 0. The shown shares therefore add up to exactly the odds the machine
// rolls with (it walks the grades in the same order), also when a level lifts the rare
// grades past 100 %.
#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"

class DataBaseScript;
struct GameData;

// `share[g]` is grade g's share in percent (entry 0 unused); the result holds the shown share
// of every grade at the same index.
std::vector<float> Lay_Out_Draw_Odds(const std::vector<float>& share);

// One line of the popup: the grade's name in its colour and its shown percent text.
struct Draw_Odds_Line {
    int grade = 0;
    std::string name, percent;
    eh::Color colour;
};

struct Draw_Odds_View {
    std::string title;              // "<949>(<machine>) Level <n>"
    std::vector<Draw_Odds_Line> lines;  // grades 1..top, index = grade - 1
};

// The popup of equipment machine `draw_type` at the record's level of that machine, for
// grades 1..`top_grade`.
Draw_Odds_View Describe_Draw_Odds(const DataBaseScript& rules, const GameData& record, int draw_type, int top_grade);

// The Tb machine's view: its level and experience, and for each of its nine steps the step's
// chance, the Tb item that step gives at this level and that item's rarity colour and picture.
struct Tb_View_Step {
    int item = 0;
    std::string number, percent, sprite;
    eh::Color colour;
};
struct Tb_View {
    std::string level, exp;
    float bar = 0.0f;
    std::vector<Tb_View_Step> steps;  // steps 1..9, index = step - 1
};
Tb_View Describe_Tb_View(const DataBaseScript& rules, const GameData& record);
