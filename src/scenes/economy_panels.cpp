#include "scenes/economy_panels.h"

#include "economy/checkin/account_gate.h"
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

void Assemble_Economy_Panels(eh::Engine& engine, Screen& lobby_screen, GameScript_UI_Lobby& lobby) {
    engine.create("Lobby_Account_Gate").add_component<Lobby_Account_Gate>();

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
