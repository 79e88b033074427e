// The combat power shown in the lobby: attack, an effective-health term, a flat attack
// term, a critical term and the skill, stone and potion levels.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

DataBaseScript::Power_Steps DataBaseScript::Power_From(const Power_Inputs& in) {
    Power_Steps s;
    // Damage with its percents applied, before attack speed: D 200 and P 50 give 300. An S of 20
    // then raises that to 360 in A.
    s.m = static_cast<float>(Sat(int64_t{in.D} * in.P)) * kPercent + static_cast<float>(in.D);
    s.A = Trunc(s.m + (s.m * static_cast<float>(in.S)) * kPercent);
    s.T = Sat(int64_t{in.Def} + int64_t{in.Def} * in.DefP / 100);
    // A divisor of 0 (defence -35) is no reduction, like any defence up to 65.
    const float divisor = static_cast<float>(s.T) + 35.0f;
    s.q = divisor == 0.0f ? 1.0f : 100.0f / divisor;
    if (s.q > 1.0f) s.q = 1.0f;
    // Doubles the defence share to a scale of at most 200. A negative share takes 20, which equals
    // the 0.1 of Get_Damage_Reduction_by_def times 200.
    s.r = s.q > 0.0f ? s.q * 200.0f : 20.0f;
    s.den = s.r - static_cast<float>(in.R);
    // The reduction is subtracted from r and could bring it to zero or below. The floor of 10
    // keeps the division for B valid and limits how far reduction can raise the power.
    if (s.den < 10.0f) s.den = 10.0f;
    s.U = Sat(int64_t{in.H} + int64_t{in.H} * in.HP / 100);
    s.B = Trunc(static_cast<double>(s.A) * static_cast<double>(static_cast<float>(s.U) / s.den) *
                static_cast<double>(0.05f));
    s.cp = (in.Cri_Per_Plus + 5.0f) * kPercent;
    s.cd = (in.Cri_Dam_Plus + 50.0f) * kPercent;
    // The factor lies just under 0.05, and truncation makes that visible: A of 1000 gives 24, not
    // 25.
    s.C = Trunc(static_cast<double>(s.A) * 0.04999999701976776 * 0.5);
    s.E = Trunc(static_cast<double>(s.A) * static_cast<double>(s.cp) * static_cast<double>(s.cd));
    // Added in double, so the total is not held to the int range although A, B, E and C are whole
    // numbers.
    s.Power = (((static_cast<double>(s.A) + static_cast<double>(s.B)) + static_cast<double>(s.E)) +
               static_cast<double>(s.C)) +
              static_cast<double>(in.L);
    return s;
}

// Reads everything Power_From needs in one place, so that the formula itself depends only on its
// argument. The critical figures must be the ones without their bases, which the formula adds.
DataBaseScript::Power_Inputs DataBaseScript::Get_Total_Power_Inputs() const {
    const GameData& d = Record();
    Power_Inputs in;
    in.D = Get_Total_Damage();
    in.P = Get_Total_Added_Persent_Damage();
    in.S = Get_Total_Plus_Attack_Speed();
    in.Def = Get_Total_Plus_Def();
    in.DefP = Get_Total_Defense_Plus_Persent();
    in.R = Get_Total_Reduction();
    in.H = Get_Total_Hp();
    in.HP = Get_Total_Plus_Persent_Hp();
    in.Cri_Per_Plus = Get_Total_Critical_Persent_Plus();
    in.Cri_Dam_Plus = Get_Total_Critical_Damage_Plus();
    int64_t levels = 0;
    // Walks the skills by index and counts both the skill level and the stone level, so these
    // constants, like the potion ones below, must stay consecutive. Each level adds exactly one
    // point of power.
    for (int k = SkillIndex::Skill_1; k <= SkillIndex::Skill_3; ++k)
        levels += int64_t{At(d.Skill_Lv, k)} + At(d.Skill_Lv_Stone, k);
    for (int k = PotionIndex::Red; k <= PotionIndex::Purple; ++k) levels += At(d.Potion_Lv, k);
    in.L = Sat(levels);
    return in;
}

double DataBaseScript::Get_Total_Power() const { return Power_From(Get_Total_Power_Inputs()).Power; }
