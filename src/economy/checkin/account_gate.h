// The game-service account as the check-in asks for it: whether the player counts as signed
// in for account features (`SocialManager::IsLgoined_Activity`) and the start of a sign-in
// (`SocialManager::Login_Go`). The lobby installs the game services' answer; the empty slot
// answers signed out and starts nothing.
#pragma once
#include "data/services/service.h"

class Account_Gate : public Service<Account_Gate> {
public:
    static constexpr const char* kServiceName = "account gate";
    virtual bool IsLgoined_Activity() const { return false; }
    virtual void Login_Go() { Skipped("Login_Go"); }
};
