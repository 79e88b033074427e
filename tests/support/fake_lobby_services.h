// A lobby for the fighting scenes' tests: answers what the test sets and writes down every
// report and gain in order ("Get_Gold 120", "tokill_boss 7"). It installs itself for as
// long as it lives and puts back what it replaced.
#pragma once
#include <string>
#include <vector>

#include "battle/lobby_services.h"

namespace test_support {

class FakeLobbyServices : public LobbyServices {
public:
    int panel = state_ui::None;  // the open bottom panel
    bool asleep = false;          // sleep mode
    bool boss_battle = false;     // a hunting-ground boss fight runs
    std::vector<std::string> calls;

    FakeLobbyServices() : replaced_(Install(this)) {}
    ~FakeLobbyServices() override { Install(replaced_); }
    FakeLobbyServices(const FakeLobbyServices&) = delete;
    FakeLobbyServices& operator=(const FakeLobbyServices&) = delete;

    int State_UI() const override { return panel; }
    bool ON_SleepMode() const override { return asleep; }
    bool IsBossBattle() const override { return boss_battle; }

    void Get_Gold(int amount) override { note("Get_Gold", {amount}); }
    void Get_Exp(int base) override { note("Get_Exp", {base}); }
    void Get_Materials(int index, int count, int feed) override { note("Get_Materials", {index, count, feed}); }
    void Plus_Kill_Mon(int monster, int n) override { note("Plus_Kill_Mon", {monster, n}); }
    void Get_Potion_Popup(int potion, int n) override { note("Get_Potion_Popup", {potion, n}); }
    void Get_Eq_UI_Popup(int eq_type, int key) override { note("Get_Eq_UI_Popup", {eq_type, key}); }
    void GET_EQ_DROP(int eq_type, int key) override { note("GET_EQ_DROP", {eq_type, key}); }
    void Check_Potion_Empty_Button() override { note("Check_Potion_Empty_Button", {}); }
    void tokill_enemy(int monster) override { note("tokill_enemy", {monster}); }
    void tokill_boss(int monster) override { note("tokill_boss", {monster}); }
    void tofail_boss() override { note("tofail_boss", {}); }
    void Check_Auto_Boss() override { note("Check_Auto_Boss", {}); }
    void Death_Player() override { note("Death_Player", {}); }
    void Change_Player_Ability() override { note("Change_Player_Ability", {}); }

private:
    void note(const char* what, std::initializer_list<int> values) {
        std::string line = what;
        for (int v : values) line += " " + std::to_string(v);
        calls.push_back(line);
    }
    LobbyServices* replaced_;
};

}  // namespace test_support
