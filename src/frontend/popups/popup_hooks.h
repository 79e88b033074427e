// What the popups ask of the screens above the front end when they close: the lobby opens
// the feature a tutorial or a level-up led to, the battle starts the run its tutorial held
// back. The lobby and the battle install their implementation when they wake and remove it
// when they go; with none installed a closed popup opens nothing and says so in the log.
#pragma once
#include "data/services/service.h"

class Popup_Hooks : public Service<Popup_Hooks> {
public:
    static constexpr const char* kServiceName = "popup hooks";
    // `GameScript_UI_Lobby::ViewTutorial_Set`: open the panel and tab that tutorial page explains.
    virtual void ViewTutorial_Set(int /*page*/) { Skipped("ViewTutorial_Set"); }
    // `GameScript_UI_Lobby::Open_New_Lv`: after the level-up popup, the tutorial of what the
    // new level unlocks.
    virtual void Open_New_Lv(int /*level*/) { Skipped("Open_New_Lv"); }
    // `Battle_Enemey_Manager::Start_Dungeon`: the run waits for its tutorial to close.
    virtual void Start_Dungeon() { Skipped("Start_Dungeon"); }
};
