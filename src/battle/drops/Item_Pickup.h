// The pickups that monsters leave on the ground: a piece of equipment (`Item_Equipment`) and
// a material, monster soul, potion, box or item (`Item_Material`, the template's flags say
// which). Both share one clock (`Pickup_Clock`): armed 1.5 s (equipment) or 1.45 s (material)
// after it wakes, touch does nothing before; the hero's collider tagged "Player" collects it
// once armed, a "mag" collider (or the template's `EVERY_MAG`) makes it fly to the hero's
// "ItemBox_Player"; and whether touched or not it collects itself `Time_Auto_Get` seconds after
// it woke (5 unless told otherwise by "Get_Time": 2.5 in a stage run, 5 in the lobby).
//
// Collecting hands the item to the hero (`Player_Control::GET_DROPED_EQ`, `Get_Material`,
// `Get_Soul`, `Get_Potion`, `Get_Items`, `Get_Box`), which books it where the scene keeps it;
// then the pickup is marked collected and removed. A second collection hands over nothing.
#pragma once
#include <array>
#include <vector>

#include "battle/battle_messages.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Collider;
class Visual;
}  // namespace eh

class Pickup_Clock : public eh::Component {
public:
    bool magnet = false;
    eh::Ref<eh::GameObject> playerob;  // "ItemBox_Player"
    bool EVERY_MAG = false;            // template: flies to the hero from the start
    bool ACTIVE_THIS = false;          // armed
    bool Bool_Alreday_Get = false;     // collected
    float Update_Time_Stream = 0;      // seconds since it woke
    float Time_Auto_Get = 5;
    eh::Ref<eh::Visual> Look;          // the item's picture

    void awake() override;
    void update() override;
    void on_trigger_enter(eh::Collider& other) override;

protected:
    // The arming time of the kind.
    virtual float Arming_Seconds() const = 0;
    // Hands the item over (`by_time`: collected by its own clock).
    virtual void Hand_Over(bool by_time) = 0;
    // Collects now, once: hands over, marks collected, removes the object.
    void Collect(bool by_time);

private:
    eh::Routine Arm();
};

class Item_Equipment : public Pickup_Clock {
public:
    int32_t EQ_TYPE = 0, EQ_INDEX = 0;
    std::vector<eh::Ref<eh::GameObject>> OB_STAR;  // template: one per rarity

    const eh::MessageTable* messages() const override;
    void Get_Eq(battle_msg::EqKey item);
    void Get_Time(float seconds) { Time_Auto_Get = seconds; }
    void Senddata_GetItem() { Collect(false); }

protected:
    float Arming_Seconds() const override { return 1.5f; }
    void Hand_Over(bool by_time) override;
};

class Item_Material : public Pickup_Clock {
public:
    bool Bool_Items = false, Bool_Box = false, Bool_Soul = false, Bool_Potion = false;  // template
    int32_t Item_Index = 0;
    int32_t This_Star = 1;
    std::vector<eh::Ref<eh::GameObject>> OB_STAR;    // template: one per rarity
    std::vector<eh::Ref<eh::GameObject>> OB_POTION;  // template: one look per potion

    const eh::MessageTable* messages() const override;
    void Get_Time(float seconds) { Time_Auto_Get = seconds; }
    void Set_Material_Index(int index);
    void Set_Soul_Index(int monster);
    void Set_Potion_Index(int potion);
    void Senddata_GetItem(bool by_time) { Collect(by_time); }

protected:
    float Arming_Seconds() const override { return 1.45f; }
    void Hand_Over(bool by_time) override;
};
