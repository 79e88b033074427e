/*
 * Turns one chosen preset number into a group of stored preferences, and writes nothing when the
 * number is out of range.
 */
#include <array>
#include <cstdint>

#include "data/rules/DataBaseScript.h"
#include "platform/store/prefs.h"

namespace {

// One row per switch, its value for qualities 0, 1, 2 (3 writes the values of 0).
struct Quality_Switch {
    // The preference key that receives the value.
    const char* key;
    std::array<int32_t, 3> by_quality;
};
// Quality 1 reads the middle column, so it writes ShadowOn 1 but SlashOn 0.
constexpr Quality_Switch kQuality_Switches[] = {
    {"Effect_Low", {0, 1, 1}},   {"ShaderDesOn", {0, 1, 1}},          {"FlashLightOn", {0, 1, 1}},
    {"SlashOn", {0, 0, 1}},      {"Slash_Shader", {0, 0, 1}},          {"ShadowOn", {0, 1, 1}},
    {"PointLightOn", {0, 1, 1}}, {"GLOW_WP", {0, 1, 1}},               {"GLOW_UI", {0, 1, 1}},
    {"GLOW_CONDITION_ENEMY", {0, 1, 1}}, {"GLOW_CONDITION_PLAYER", {0, 0, 1}}, {"FX_ON", {0, 0, 0}},
};

// {"auto_on", "AutoSkill"} by mode.
constexpr std::array<std::array<int32_t, 2>, 3> kAuto_Switches = {{{1, 0}, {0, 0}, {0, 1}}};

}  // namespace

void DataBaseScript::Set_Quality_Setting(int quality) const {
    if (quality < 0 || quality > 3) return;
    // Quality 3 has no column of its own; the range check above keeps the index within 0 to 2.
    const size_t column = quality == 3 ? 0 : static_cast<size_t>(quality);
    for (const Quality_Switch& s : kQuality_Switches) eh::Prefs::SetInt(s.key, s.by_quality[column]);
}

// Both switches are written together, so none is left over from the previous mode: mode 2 stores
// auto_on 0 and AutoSkill 1.
void DataBaseScript::Set_AutoMode_Setting(int mode) const {
    if (mode < 0 || mode > 2) return;
    eh::Prefs::SetInt("auto_on", kAuto_Switches[static_cast<size_t>(mode)][0]);
    eh::Prefs::SetInt("AutoSkill", kAuto_Switches[static_cast<size_t>(mode)][1]);
}
