// The small start-up components that begin a sign-in when their scene starts (which scenes
// hold them is scene data: the lobby holds `Google_Login_Auto`), and the one that does nothing.
#pragma once
#include "online/social/SocialManager.h"
#include "platform/engine/component.h"
#include "platform/store/prefs.h"

// Signs in when its scene starts, if `AutoLogin` is set and the player is signed out.
class Auto_Login : public eh::Component {
public:
    bool AutoLogin = true;
    void start() override {
        if (AutoLogin && !SocialManager::Get().IsLogined()) SocialManager::Get().Login_Go();
    }
};

// Signs in when its scene starts, if `Bool_Auto_Login_Go` is set or the player was once seen
// signed in ("Auto_Login" above 0); a sign-in already made does nothing.
class Google_Login_Auto : public eh::Component {
public:
    bool Bool_Auto_Login_Go = true;
    void start() override {
        if (Bool_Auto_Login_Go || eh::Prefs::GetInt("Auto_Login") > 0) SocialManager::Get().Login_Go();
    }
};

class Google_Login : public eh::Component {};
