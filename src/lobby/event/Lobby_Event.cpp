/*
 * Brings stored preferences onto the lobby's banner widgets and raises bonus flags on
 * `Event_Main`. `Bind` has to fill the references first; after that `start` runs `CheckUI`, which
 * hides everything, decides `Any_Banner` and writes the texts, and then `SetUI`, which only picks
 * the open or close button from `Any_Banner` and `State_OpenClose`. A press on a button comes back
 * as the "toopenclose" message, which stores the new state and repeats just the `SetUI` step.
 */
#include "lobby/event/Lobby_Event.h"

#include "data/data_manager.h"
#include "data/globals/event_main.h"
#include "data/tables/DataTableManager.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/render/color_tags.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
// Without the table manager this gives an empty string, so a title built from it shrinks to its
// fixed parts such as " : ".
std::string Text(int id) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    return tables ? tables->GetLanguageData(id) : std::string();
}
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get()) g->set_active(on);
}
void Write(const eh::Ref<eh::Label>& l, std::string text) {
    if (eh::Label* label = l.get()) label->set_text(std::move(text));
}
}  // namespace

const eh::MessageTable* Lobby_Event::messages() const {
    // Built on the first call and shared by every instance; being static, it stays valid behind
    // the returned pointer.
    static const eh::MessageTable table = eh::MessageTable::of<Lobby_Event>().on("toopenclose", &Lobby_Event::toopenclose);
    return &table;
}

void Lobby_Event::Bind(Screen& screen) {
    const char* who = "Lobby_Event";
    for (size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        OB_EVENT_1[i] = screen.object("OB_EVENT_1_" + n, who);
        Label_Event_1[i] = screen.widget<eh::Label>("Label_Event_1_" + n, who);
        OB_OPENCLOSE[i] = screen.object("OB_OPENCLOSE_" + n, who);
    }
    OB_EVENT_2 = screen.object("OB_EVENT_2", who);
    Label_Event_2 = screen.widget<eh::Label>("Label_Event_2", who);
    Sprite_Event_2_Mat = screen.widget<eh::Sprite>("Sprite_Event_2_Mat", who);
}

void Lobby_Event::start() {
    // Must come before `SetUI`, which reads the `Any_Banner` decided here; the stored state has to
    // be loaded before `SetUI` as well.
    CheckUI();
    State_OpenClose = eh::Prefs::GetInt("EVENT_OPENCLOSE");
    SetUI();
}

void Lobby_Event::CheckUI() {
    // Everything starts hidden and blank, so the early return for a low level leaves no banner
    // showing.
    for (const auto& o : OB_EVENT_1) Show(o, false);
    Show(OB_EVENT_2, false);
    for (const auto& l : Label_Event_1) Write(l, "");
    const int e = eh::Prefs::GetInt("EVENT1");

    Any_Banner = false;
    if (DataManager::Instance()->gameData.playerLevel < 2) return;
    Any_Banner = true;
    // May be null: the banners are still shown and written then, and only the bonus flags are
    // skipped.
    Event_Main* events = Event_Main::instance.get();

    if (e != 0) {
        for (const auto& o : OB_EVENT_1) Show(o, true);
        String_Get_Date = eh::Prefs::GetString("NOTICE1");
        const std::string title = Text(103) + " : ";
        // A switch such as 4 matches no branch, so `String_Get_Name` keeps its earlier value,
        // empty on a fresh object, and the notice is still written after it.
        if (e == 1) {
            if (events) events->ON_Event_Drop2x = true;
            String_Get_Name = title + Text(175);
        } else if (e == 2) {
            if (events) events->ON_Event_Gold2x = true;
            String_Get_Name = title + Text(245);
        } else if (e == 3) {
            if (events) events->ON_Event_Exp2x = true;
            String_Get_Name = title + Text(344) + "x2";
        }
        // The notice came from the web: it shows as written, its brackets included.
        const std::string notice = eh::escape_color_tags(String_Get_Date);
        Write(Label_Event_1[0], String_Get_Name + " \n" + notice);
        Write(Label_Event_1[1], String_Get_Name + " " + notice);
    }

    if (events) {
        events->ON_Event_Drop_Material = true;
        events->Index_Drop_Material = kEventMaterial;
    }
    Show(OB_EVENT_2, true);
    Write(Label_Event_2, Text(103) + " : " + Text(31));
    // The sprite name is "m" plus the material number, so 81 gives "m81".
    if (eh::Sprite* s = Sprite_Event_2_Mat.get()) s->set_sprite_name("m" + std::to_string(kEventMaterial));
}

void Lobby_Event::SetUI() {
    // Any other state leaves both buttons as they are. With a banner, state 0 shows button 0 and
    // hides button 1, and state 1 does the reverse.
    if (State_OpenClose != 0 && State_OpenClose != 1) return;
    // Without a banner the buttons that open and close it stay away too.
    Show(OB_OPENCLOSE[0], Any_Banner && State_OpenClose == 0);
    Show(OB_OPENCLOSE[1], Any_Banner && State_OpenClose == 1);
}

void Lobby_Event::toopenclose(int state) {
    State_OpenClose = state;
    // Stored at once, so the next `start` brings the banner up in the state chosen last.
    eh::Prefs::SetInt("EVENT_OPENCLOSE", state);
    SetUI();
}
