// Amount, time and percent texts, in the device's number culture.
#include <cmath>
#include <cstdio>

#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/rules/rule_math.h"

namespace {
// Two digits, with a leading "0" below 10 (more digits from 100 on).
std::string Two_Digits(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}
}  // namespace

std::string DataBaseScript::Get_String_Number_Gold(double amount) const {
    // Taken to the nearest whole number, halves away from zero, grouped by threes. An amount
    // that rounds to 0 reads "0" like 0 itself.
    return rules::Number_Text(amount, 0);
}

std::string DataBaseScript::SecondToTime(int seconds) const {
    if (seconds <= 0) return "";
    const int s = seconds % 3600;  // the hours are dropped
    return Two_Digits(s / 60) + ":" + Two_Digits(s % 60);
}

std::string DataBaseScript::SecondToTime_3(int seconds) const {
    if (seconds <= 0) return "0:00";
    return Two_Digits(seconds / 3600) + ":" + Two_Digits(seconds % 3600 / 60) + ":" + Two_Digits(seconds % 60);
}

std::string DataBaseScript::SecondToTime_Min(int seconds) const {
    if (seconds <= 0) return "";
    return Two_Digits(seconds / 3600) + "h " + Two_Digits(seconds % 3600 / 60) + "m left";
}

std::string DataBaseScript::SecondToTime_Min_View(int seconds) const {
    if (seconds <= 0) return "0h 0m";
    return Two_Digits(seconds / 3600) + "h " + Two_Digits(seconds % 3600 / 60) + "m";
}

float DataBaseScript::Persent_10000_to_100(int value) const { return static_cast<float>(value) * 0.01f; }

float DataBaseScript::View_Persent_Exp(float fraction) const {
    return static_cast<float>(rules::Float_To_Int(fraction * 10000.0f)) * 0.01f;
}

namespace {
// "N<decimals>" for a value that is not whole, the float's default text for one that is.
std::string Whole_Or_Fixed(float v, int decimals) {
    if (std::isfinite(v) && v == std::trunc(v)) return rules::Float_Text(v);
    return rules::Number_Text(static_cast<double>(v), decimals);
}
}  // namespace

std::string DataBaseScript::View_Persent_Exp_String(float fraction) const { return Whole_Or_Fixed(fraction * 100.0f, 2); }

std::string DataBaseScript::View_Persent_Draw_String(float percent) const { return Whole_Or_Fixed(percent, 5); }

std::string DataBaseScript::View_N2(float value) const { return Whole_Or_Fixed(value, 2); }
