/*
 * Shows recent pickups as lines that disappear together when their time runs out. A pickup arrives
 * through the installed feed_, which forwards it to Get_Item; that pushes it into Model, copies
 * the slots into the public fields with Mirror and then calls Draw. Mirror must run before Draw,
 * because Draw takes visibility from Model but the numbers from the fields. update advances the
 * countdown and empties everything when it ends.
 */
#include "frontend/item_feed/UI_Manager_Get_Item.h"

#include <string>

#include "data/rules/DataBaseScript.h"
#include "frontend/screens/Screen.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
constexpr float kGlowAlpha = 0.6f;
}  // namespace

void UI_Manager_Get_Item::Bind(Screen& screen) {
    // Parts are looked up by slot number, so slot 0 binds "OB_GET_ITEMS_UI_0" and the last slot
    // "OB_GET_ITEMS_UI_2".
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = "_" + std::to_string(i);
        const auto s = static_cast<size_t>(i);
        OB_GET_ITEMS_UI[s] = screen.object("OB_GET_ITEMS_UI" + n, kName);
        Sprite_Get_Item[s] = screen.widget<eh::Sprite>("Sprite_Get_Item" + n, kName);
        Sprite_Glow[s] = screen.widget<eh::Sprite>("Sprite_Glow" + n, kName);
        Label_Get_Item[s] = screen.widget<eh::Label>("Label_Get_Item" + n, kName);
    }
}

UI_Manager_Get_Item& UI_Manager_Get_Item::Assemble(eh::Engine& engine, eh::GameObject& holder, const char* screen_name) {
    auto* feed = holder.add_component<UI_Manager_Get_Item>();
    Screen screen = Screen::Build(engine, holder, screen_name, &holder);
    feed->Bind(screen);
    screen.finish();
    return *feed;
}

void UI_Manager_Get_Item::on_awake() {
    // Set before installing, since feed_ forwards every call through this pointer.
    feed_.owner = this;
    Item_Feed::Install(&feed_);
}

void UI_Manager_Get_Item::on_destroy() {
    // Uninstalls only itself: if another feed has been installed meanwhile, that one stays in
    // place.
    if (Item_Feed::Installed() && &Item_Feed::Get() == &feed_) Item_Feed::Install(nullptr);
}

void UI_Manager_Get_Item::start() { Reset_Data(); }

void UI_Manager_Get_Item::update() {
    // Copied every frame, so a change to Time_Stream reaches the model without a new pickup.
    Model.seconds = Time_Stream;
    if (Model.tick(eh::Time::delta())) Reset_Data();
    Time_Stream_Down = Model.left;
    Bool_Streaming = Model.streaming;
}

void UI_Manager_Get_Item::Get_Item(int index, int count, int kind) {
    // The pickup is dropped, not kept for when sleep mode ends.
    if (SleepMode_Manager::ON_SleepMode) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    Model.seconds = Time_Stream;
    // Without the rules object the rarity falls back to 1, the same value the star fields start
    // with.
    Model.push({index, count, kind, rules ? rules->Get_Star_by_Buy_Type(kind, index) : 1});
    Mirror();
    Draw();
}

void UI_Manager_Get_Item::Mirror() {
    for (size_t s = 0; s < kSlots; ++s) {
        const Item_Feed_Model::Entry& e = Model.slots[s];
        Index_Get_Item[s] = e.index;
        Num_Get_Item[s] = e.count;
        Type_Get_Item[s] = e.kind;
        Star_Get_Item[s] = e.rarity;
    }
    Bool_Streaming = Model.streaming;
    Time_Stream_Down = Model.left;
}

void UI_Manager_Get_Item::Reset_Data() {
    Model.clear();
    Mirror();
    Draw();
}

void UI_Manager_Get_Item::Draw() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    for (size_t s = 0; s < kSlots; ++s) {
        eh::GameObject* line = OB_GET_ITEMS_UI[s].get();
        const bool shown = Model.slots[s].shown();
        // Touches the object only when its visibility really changes.
        if (line && line->active_self() != shown) line->set_active(shown);
        // A hidden line needs no content, and without the rules there is no picture name or colour
        // to look up.
        if (!shown || !rules) continue;
        const eh::Color c = rules->Get_Color_By_Star(Star_Get_Item[s]);
        if (eh::Sprite* icon = Sprite_Get_Item[s].get()) icon->set_sprite_name(rules->Get_Sprite_Name_by_Buy_Type(Type_Get_Item[s], Index_Get_Item[s]));
        // The glow takes the rarity's colour but keeps its own fixed alpha.
        if (eh::Sprite* glow = Sprite_Glow[s].get()) glow->set_color({c.r, c.g, c.b, kGlowAlpha});
        if (eh::Label* label = Label_Get_Item[s].get()) {
            label->set_text("+" + std::to_string(Num_Get_Item[s]));
            label->set_color(c);
        }
    }
}
