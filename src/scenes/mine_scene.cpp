// The mine scene "10_Mine": the data core, the popup service, the scene manager, the account
// the collections ask for, and the mine screen with the gold mine's controller and the gem
// mine's tab and upgrades on one object, so the screen's buttons reach each of them. The gem
// mine's pile itself is the data core's, kept for the whole run.
#include "economy/mine/MineManager.h"
#include "economy/mine/Mine_Axe.h"
#include "economy/mine/Mine_Script_Log.h"
#include "economy/mine/Miner_Ani.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/popups/Popup_Life.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/settings/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "scenes/economy_panels.h"
#include "scenes/popups.h"
#include "scenes/ui_build.h"

namespace emberhunt {

namespace {

// The spark where the axe strikes the rock: it fades by itself.
void Register_Mine_Effects(eh::Engine& engine) {
    engine.register_template("Mine_Axe_Hit", [](eh::GameObject& o) {
        auto* s = o.add_component<eh::Sprite>("fx_hit");
        s->set_size({96, 96});
        s->set_color({1.0f, 0.9f, 0.5f, 1});
        o.transform().set_local_euler({0, 0, 20});
        auto* life = o.add_component<Popup_Life>();
        life->seconds = 0.35f;
        life->fade = 0.25f;
    });
}

// The rock of the gem tab takes the axe's strikes, and the axe's head hears only the rock.
Mine_Axe* Place_Axe(Screen& screen) {
    eh::GameObject* rock = screen.object("Rock_Gem", "the mine scene");
    eh::GameObject* head = screen.object("Axe_Head", "the mine scene");
    if (!rock || !head) return nullptr;
    rock->set_tag(Mine_Axe::kRockTag);
    const eh::Vec2 size = rock->get_component<eh::Widget>() ? rock->get_component<eh::Widget>()->size() : eh::Vec2{200, 200};
    rock->add_component<eh::Collider>(eh::Shape::box({size.x, size.y, 40}), true);
    auto* edge = head->add_component<eh::Collider>(eh::Shape::sphere(16), true);
    edge->set_contact_tags({Mine_Axe::kRockTag});
    head->add_component<eh::AudioSource>();
    return head->add_component<Mine_Axe>();
}

}  // namespace

void assemble_mine(eh::Engine& engine) {
    Register_Mine_Effects(engine);
    eh::GameObject& canvas = ui::root(engine);
    assemble_popups(engine);
    engine.create("Mine Services").add_component<Scene_Manager>();
    Add_Account_Gate(engine);

    eh::GameObject& mine = engine.create("Mine");
#if EH_DEV_TOOLS
    if (MineManager* pile = MineManager::instance.get())
        pile->TestMode = eh::Settings::of_scene(engine).section("MineManager").flag("TestMode", false);
#endif
    auto* gold = mine.add_component<Mine_Script_Log>();
    auto* gems = mine.add_component<Mine_Script>();
    auto* shop = mine.add_component<Mine_Shop>();
    Screen screen = Screen::Build(engine, canvas, "10_Mine", &mine);
    for (const char* miner : {"MinerAni", "MinerAni_Gem"})
        if (eh::GameObject* o = screen.object(miner, "the mine scene")) o->add_component<Miner_Ani>();
    gold->Bind(screen);
    gems->Bind(screen);
    gems->Axe = eh::Ref<Mine_Axe>(Place_Axe(screen));
    shop->Bind(screen);
    screen.finish();
}

}  // namespace emberhunt
