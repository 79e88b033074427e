#include "scenes/economy_panels.h"

#include "economy/checkin/account_gate.h"
#include "economy/mine/MineManager.h"
#include "economy/quests/FastQuest.h"
#include "frontend/screens/Screen.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "online/social/SocialManager.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace emberhunt {

namespace {

// The game services as the check-in asks for the account, installed while the lobby lives.
class Lobby_Account_Gate : public eh::Component {
public:
    void awake() override { gate_.previous = Account_Gate::Install(&gate_); }
    void on_destroy() override {
        if (Account_Gate::Installed() && &Account_Gate::Get() == &gate_) Account_Gate::Install(gate_.previous);
    }

private:
    struct Gate final : Account_Gate {
        Account_Gate* previous = nullptr;
        bool IsLgoined_Activity() const override { return SocialManager::Get().IsLgoined_Activity(); }
        void Login_Go() override { SocialManager::Get().Login_Go(); }
    } gate_;
};

}  // namespace

void Add_Account_Gate(eh::Engine& engine) { engine.create("Lobby_Account_Gate").add_component<Lobby_Account_Gate>(); }

void Assemble_Economy_Panels(eh::Engine& engine, Screen& lobby_screen, GameScript_UI_Lobby& lobby) {
    Add_Account_Gate(engine);

    // The way to the mine scene, among the lobby's top-right buttons.
    if (eh::GameObject* normal = lobby_screen.object("UI_NORMAL_MODE", Mine_Lobby::kName)) {
        eh::GameObject& mine = engine.create(Mine_Lobby::kName, normal);
        // The layer's box stands about its centre; the screen counts from the canvas's corner.
        mine.transform().set_local_position({-640, -360, 0});
        auto* badge = mine.add_component<Mine_Lobby>();
        Screen screen = Screen::Build(engine, mine, "Mine_Lobby", &mine);
        badge->Bind(screen);
        screen.finish();
    }

    // The strip lies over the field view, so an open panel covers it.
    eh::GameObject* field_view = lobby_screen.object("Inven_0", FastQuest::kName);
    if (!field_view) return;
    eh::GameObject& holder = engine.create(FastQuest::kName, field_view);
    auto* strip = holder.add_component<FastQuest>();
    Screen screen = Screen::Build(engine, holder, "FastQuest", &holder);
    strip->Bind(screen);
    screen.finish();
    lobby.Register_Refresh(GameScript_UI_Lobby::Refresh::Quick_Quest, [] {
        if (FastQuest* q = FastQuest::instance.get()) q->Check_Fast_Quest_Clear();
    });
}

}  // namespace emberhunt
