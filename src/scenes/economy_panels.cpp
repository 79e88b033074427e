#include "scenes/economy_panels.h"

#include <string>

#include "data/game_types.h"
#include "economy/checkin/Check_7.h"
#include "economy/checkin/account_gate.h"
#include "economy/quests/FastQuest.h"
#include "economy/quests/Quest_Script.h"
#include "economy/reward_purse.h"
#include "frontend/screens/Screen.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "online/social/SocialManager.h"
#include "platform/core/log.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace emberhunt {

namespace {

// The lobby's wallet and the game services as the quests and the check-in reach them,
// installed while the lobby lives.
class Lobby_Economy_Slots : public eh::Component {
public:
    void awake() override {
        purse_.previous = Reward_Purse::Install(&purse_);
        gate_.previous = Account_Gate::Install(&gate_);
    }
    void on_destroy() override {
        if (Reward_Purse::Installed() && &Reward_Purse::Get() == &purse_) Reward_Purse::Install(purse_.previous);
        if (Account_Gate::Installed() && &Account_Gate::Get() == &gate_) Account_Gate::Install(gate_.previous);
    }

private:
    struct Purse final : Reward_Purse {
        Reward_Purse* previous = nullptr;
        GameScript_UI_Lobby* lobby() const { return GameScript_UI_Lobby::instance.get(); }
        void Get_Gold(int n) override {
            if (GameScript_UI_Lobby* l = lobby()) l->Get_Gold(n);
        }
        void Get_Gem(int n) override {
            if (GameScript_UI_Lobby* l = lobby()) l->Get_Gem(n);
        }
        void Get_Materials(int index, int n) override {
            if (GameScript_UI_Lobby* l = lobby()) l->Get_Materials(index, n, false);
        }
        void SaveData_Lobby() override {
            if (GameScript_UI_Lobby* l = lobby()) l->SaveData_Lobby();
        }
    } purse_;
    struct Gate final : Account_Gate {
        Account_Gate* previous = nullptr;
        bool IsLgoined_Activity() const override { return SocialManager::IsLogined(); }
        void Login_Go() override { eh::log::info("game services: sign-in asked"); }
    } gate_;
};

// Builds `name` on the canvas and moves its top object `top` under `place`.
Screen Build_Under(eh::Engine& engine, eh::GameObject& canvas, const char* name, const char* top,
                   eh::GameObject& target, eh::GameObject* place) {
    Screen screen = Screen::Build(engine, canvas, name, &target);
    if (eh::GameObject* t = screen.object(top, name))
        if (place) t->transform().set_parent(place);
    return screen;
}

eh::GameObject* Panel(GameScript_UI_Lobby& lobby, int panel) {
    return lobby.UI_INVENS.size() > static_cast<size_t>(panel) ? lobby.UI_INVENS[static_cast<size_t>(panel)].get()
                                                                : nullptr;
}

}  // namespace

void Assemble_Economy_Panels(eh::Engine& engine, eh::GameObject& canvas, Screen& lobby_screen,
                             GameScript_UI_Lobby& lobby) {
    engine.create("Lobby_Economy_Slots").add_component<Lobby_Economy_Slots>();

    eh::GameObject& quests = engine.create(Quest_Script::kName);
    auto* quest = quests.add_component<Quest_Script>();
    Screen quest_screen = Build_Under(engine, canvas, "Quest_Script", "Quest_Panel", quests, Panel(lobby, state_ui::Quest));
    quest->Bind(quest_screen, lobby_screen.object("RedIcon_Bot_4", Quest_Script::kName));
    quest_screen.finish();

    eh::GameObject& check = engine.create(Check_7::kName);
    auto* check_in = check.add_component<Check_7>();
    Screen check_screen = Build_Under(engine, canvas, "Check_7", "Check_7_Panel", check, Panel(lobby, state_ui::Event));
    check_in->Bind(check_screen, lobby_screen.object("RedIcon_Bot_10", Check_7::kName));
    check_screen.finish();

    eh::GameObject& fast = engine.create(FastQuest::kName);
    auto* strip = fast.add_component<FastQuest>();
    Screen fast_screen = Build_Under(engine, canvas, "FastQuest", "FastQuest", fast,
                                     lobby_screen.object("Inven_0", FastQuest::kName));
    strip->Bind(fast_screen);
    fast_screen.finish();
    lobby.Register_Refresh(GameScript_UI_Lobby::Refresh::Quick_Quest, [] {
        if (FastQuest* q = FastQuest::instance.get()) q->Check_Fast_Quest_Clear();
    });
}

}  // namespace emberhunt
