// A lobby for the fighting scenes' tests: answers what the test sets. It installs itself
// for as long as it lives and puts back what it replaced.
#pragma once
#include "battle/lobby_services.h"

namespace test_support {

class FakeLobbyServices : public LobbyServices {
public:
    int panel = state_ui::None;  // the open bottom panel
    bool asleep = false;          // sleep mode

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
