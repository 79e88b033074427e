// The mine scene "10_Mine": the data core, the popup service, the scene manager, the account
// the collections ask for, and the mine screen with the gold mine's controller and the gem
// mine's tab and upgrades on one object, so the screen's buttons reach each of them. The gem
// mine's pile itself is the data core's, kept for the whole run.
#include "economy/mine/MineManager.h"
#include "economy/mine/Mine_Script_Log.h"
#include "economy/mine/Miner_Ani.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "scenes/economy_panels.h"
#include "scenes/popups.h"
#include "scenes/ui_build.h"

namespace emberhunt {

void assemble_mine(eh::Engine& engine) {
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
    shop->Bind(screen);
    screen.finish();
}

}  // namespace emberhunt
