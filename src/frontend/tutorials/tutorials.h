// The tutorial popups. In the lobby one opens at level 0 and whenever a level unlocks a
// feature; closing it (its button, its time running out, the back key for the paged one)
// opens the screen of that feature. In the battle one stands before the very first dungeon
// stage, and the run starts when it closes. Each keeps the game modal while it stands.
// None writes anything to the record.
#pragma once
#include <vector>

#include "frontend/popups/Gate_Popup.h"
#include "frontend/popups/field_pause.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

namespace eh {
class GameObject;
}
class Screen;

// A lobby tutorial of several pages: Next through them, End on the last; closes by itself
// 30 s after it starts, whatever the player does. Its pages are read, so the fight behind
// stands still while it stands (`stops_fight`, on unless its entry says otherwise): its 30 s
// are then real seconds.
class UI_Tutorial : public Gate_Popup {
public:
    int Tuto_Index = 0;  // the feature page to open at the end
    std::vector<eh::Ref<eh::GameObject>> UI_TUTO;
    eh::Ref<eh::GameObject> BTN_NEXT, BTN_END;
    int now_numb = 0;
    int max_numb = 1;
    float time_destory = 30;
    bool stops_fight = true;

    void tonext();
    void DesThis();
    void Tutorial_End();
    // Shows page now_numb, with Next before the last page and End on it.
    void SetUI();

    void Bind(Screen& screen, const eh::Settings& entry);
    void start() override;
    void late_update() override;
    const eh::MessageTable* messages() const override;

private:
    Field_Pause pause_;
};

// A lobby tutorial of one page: closes by its button or 20 s after it starts (the back key
// does nothing to it).
class UI_Tuto_Popup : public Gate_Popup {
public:
    int Type_This = 0;  // the feature page to open at the end
    float time_destory = 20;

    void DesThis();

    void Bind(Screen& screen, const eh::Settings& entry);
    void start() override;
    const eh::MessageTable* messages() const override;
};

// The battle's tutorial: no timer; its button starts the run.
class UI_Tuto_InGame : public Gate_Popup {
public:
    void DesThis();

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

void Register_Tutorial_Receivers();
