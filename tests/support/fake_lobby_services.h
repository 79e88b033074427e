// A lobby for the fighting scenes' tests: answers what a test sets, and installs itself for
// as long as it lives.
#pragma once
#include "battle/lobby_services.h"

namespace test_support {

class FakeLobbyServices : public LobbyServices {
public:
    int panel = 0;       // the open bottom panel
    bool asleep = false;  // sleep mode

    FakeLobbyServices() : replaced_(Install(this)) {}
    ~FakeLobbyServices() override { Install(replaced_); }
    FakeLobbyServices(const FakeLobbyServices&) = delete;
    FakeLobbyServices& operator=(const FakeLobbyServices&) = delete;

    int State_UI() const override { return panel; }
    bool ON_SleepMode() const override { return asleep; }

private:
    LobbyServices* replaced_;
};

}  // namespace test_support
