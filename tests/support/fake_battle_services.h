// The stage run's controller and the hunting ground's field for the fighting scenes' tests:
// each writes down, in order, what it is told ("Get_Dam_M5 100", "Drop_Lobby_Materials
// boss"), and installs itself for as long as it lives.
#pragma once
#include <string>
#include <vector>

#include "battle/field_services.h"
#include "battle/run_services.h"

namespace test_support {

class FakeBattleRunServices : public BattleRunServices {
public:
    std::vector<std::string> calls;
    FakeBattleRunServices() : replaced_(Install(this)) {}
    ~FakeBattleRunServices() override { Install(replaced_); }
    FakeBattleRunServices(const FakeBattleRunServices&) = delete;
    FakeBattleRunServices& operator=(const FakeBattleRunServices&) = delete;

    void Drop_Equipment_Items(eh::Vec3) override { calls.push_back("Drop_Equipment_Items"); }
    void toclear_boss_chestking() override { calls.push_back("toclear_boss_chestking"); }
    void Get_Dam_M5(int d) override { calls.push_back("Get_Dam_M5 " + std::to_string(d)); }

private:
    BattleRunServices* replaced_;
};

class FakeHuntingFieldServices : public HuntingFieldServices {
public:
    std::vector<std::string> calls;
    FakeHuntingFieldServices() : replaced_(Install(this)) {}
    ~FakeHuntingFieldServices() override { Install(replaced_); }
    FakeHuntingFieldServices(const FakeHuntingFieldServices&) = delete;
    FakeHuntingFieldServices& operator=(const FakeHuntingFieldServices&) = delete;

    void Drop_Lobby_Equipment(bool boss, float, float, float) override {
        calls.push_back(std::string("Drop_Lobby_Equipment") + (boss ? " boss" : ""));
    }
    void Drop_Lobby_Materials(bool boss, float, float, float) override {
        calls.push_back(std::string("Drop_Lobby_Materials") + (boss ? " boss" : ""));
    }

private:
    HuntingFieldServices* replaced_;
};

}  // namespace test_support
