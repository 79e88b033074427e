/*
 * Runs a pickup from the moment it wakes until its item is booked with the hero. The spawner's
 * messages say what the item is and set its picture, while the shared clock counts, flies and
 * listens for contacts. Touch and timeout both end in Collect, which calls the kind's Hand_Over
 * and then destroys the object. The identity message has to arrive before collection, because
 * Hand_Over passes on whatever index is stored at that moment.
 */
#include "battle/drops/Item_Pickup.h"

#include "battle/effects/ItemManager.h"
#include "battle/hero/Player_Control.h"
#include "data/rules/DataBaseScript.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/render/visual.h"

namespace {
constexpr float kMagnetStep = 0.1f;  // a tenth of the remaining way each frame

// Switches on the object at the index and switches off the others. An index outside the list hides
// them all, and null places are skipped.
void Show_Only(const std::vector<eh::Ref<eh::GameObject>>& list, int index) {
    for (size_t i = 0; i < list.size(); ++i)
        if (eh::GameObject* o = list[i].get()) o->set_active(static_cast<int>(i) == index);
}
}  // namespace

// ---------------------------------------------------------------- the clock

void Pickup_Clock::awake() {
    Bool_Alreday_Get = false;
    playerob = engine().find(battle_name::ItemBox_Player);
    magnet = EVERY_MAG;
    start_routine(Arm());
}

// Arming affects contacts alone: the timeout in update does not look at ACTIVE_THIS.
eh::Routine Pickup_Clock::Arm() {
    co_await eh::WaitSeconds{Arming_Seconds()};
    ACTIVE_THIS = true;
}

void Pickup_Clock::update() {
    if (Bool_Alreday_Get) return;
    Update_Time_Stream += eh::Time::delta();
    // The total runs from waking and Get_Time does not reset it. With a limit of 2.5 and arming at
    // 1.45, a material can be touched for about 1.05 seconds.
    if (Time_Auto_Get <= Update_Time_Stream) {
        Collect(true);
        return;
    }
    if (const eh::GameObject* to = playerob.get(); magnet && to) {
        const eh::Vec3 here = transform().position();
        // The step is a share of the remaining way per frame, so the flight slows as it nears:
        // after ten frames about 35% of the distance is left (0.9 to the tenth power).
        transform().set_position(here + (to->transform().position() - here) * kMagnetStep);
    }
}

void Pickup_Clock::on_trigger_enter(eh::Collider& other) {
    if (!ACTIVE_THIS || Bool_Alreday_Get) return;
    const std::string& tag = other.game_object().tag();
    if (tag == battle_tag::mag) magnet = true;
    if (tag == battle_tag::Player) Collect(false);
}

void Pickup_Clock::Collect(bool by_time) {
    if (Bool_Alreday_Get) return;
    // Marked before the hand-over, so a contact or call that comes in during it, or before the
    // object is gone, returns at the check above.
    Bool_Alreday_Get = true;
    Hand_Over(by_time);
    engine().destroy(&game_object());
}

// ---------------------------------------------------------------- equipment

const eh::MessageTable* Item_Equipment::messages() const {
    // Built on the first call and shared by all instances of the class.
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Item_Equipment>();
        battle::On(b, battle_msg::Get_Eq, &Item_Equipment::Get_Eq);
        battle::On(b, battle_msg::Get_Time, &Item_Equipment::Get_Time);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Item_Equipment::Get_Eq(battle_msg::EqKey item) {
    // The key is stored before the rules are looked up, so without a rule base the item can still
    // be handed over; just its stars and picture stay as the template made them.
    EQ_TYPE = item[0];
    EQ_INDEX = item[1];
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    const int rarity = rules->Get_Eq_Rare_By_Index(EQ_TYPE, EQ_INDEX);
    Show_Only(OB_STAR, rarity);
    if (eh::Visual* look = Look.get()) {
        look->set_sprite(rules->Get_Sprite_Name_Eq(EQ_TYPE, EQ_INDEX));
        look->set_color(rules->Get_Color_Star(rarity));
    }
}

void Item_Equipment::Hand_Over(bool) {
    // Without a hero nothing is booked, yet Collect still removes the pickup.
    if (Player_Control* hero = Player_Control::instance.get()) hero->GET_DROPED_EQ(EQ_TYPE, EQ_INDEX);
}

// ---------------------------------------------------------------- materials, souls, potions

const eh::MessageTable* Item_Material::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Item_Material>();
        battle::On(b, battle_msg::Get_Time, &Item_Material::Get_Time);
        battle::On(b, battle_msg::Set_Material_Index, &Item_Material::Set_Material_Index);
        battle::On(b, battle_msg::Set_Soul_Index, &Item_Material::Set_Soul_Index);
        battle::On(b, battle_msg::Set_Potion_Index, &Item_Material::Set_Potion_Index);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Item_Material::Set_Material_Index(int index) {
    Item_Index = index;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Without the rule base the rarity falls back to 1, which shows OB_STAR[1], and the picture
    // keeps its colour. The sprite name needs no rules: index 7 gives "m7".
    This_Star = rules ? rules->Get_Rare_Material(index) : 1;
    Show_Only(OB_STAR, This_Star);
    if (eh::Visual* look = Look.get()) {
        look->set_sprite("m" + std::to_string(index));
        if (rules) look->set_color(rules->Get_Color_Star(This_Star));
    }
}

// Stars and colour are left alone; a soul changes its picture and stored index.
void Item_Material::Set_Soul_Index(int monster) {
    Item_Index = monster;
    if (eh::Visual* look = Look.get()) look->set_sprite("z" + std::to_string(monster));
}

void Item_Material::Set_Potion_Index(int potion) {
    Item_Index = potion;
    Show_Only(OB_POTION, potion);
    if (eh::Visual* look = Look.get()) look->set_sprite("Icon_p_" + std::to_string(potion));
}

void Item_Material::Hand_Over(bool by_time) {
    Player_Control* hero = Player_Control::instance.get();
    if (hero) {
        // The first flag set wins, in this order, and a template with no flag counts as a
        // material.
        if (Bool_Box)
            hero->Get_Box(Item_Index);
        else if (Bool_Items)
            hero->Get_Items(Item_Index);
        else if (Bool_Soul)
            hero->Get_Soul(Item_Index);
        else if (Bool_Potion)
            hero->Get_Potion(Item_Index);
        else
            hero->Get_Material(Item_Index);
    }
    // Dust marks a pickup that timed out, with or without a hero. It has to come before Collect
    // destroys the object, since it needs the position.
    if (by_time)
        if (ItemManager* items = ItemManager::instance.get()) items->TO_FX_Dust(transform().position());
}
