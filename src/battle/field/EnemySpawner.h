// One spawn area of the hunting ground: centred on its object's position and as large as its
// local scale in x and z. While it is on it fills the area with waves of one monster kind at
// one level: a wave comes when every monster of the last one is dead and the wave clock has
// run `TimeSpawn` seconds (never while the lobby's boss fight runs), the first one a quarter
// of the period after it is armed. Each monster stands where a ray straight down from its
// random point meets the ground, is told its level ("Init_Enemy_Data") and that it fights in
// the hunting ground ("Init_Enemy_Lobby").
//
// Decisions of this game beside the design:
// - It holds 30 monsters: a `MaxObject` above that is taken as 30, with a log line.
// - A wave stops when no slot is free (a dead monster's slot is free again at once); no
//   live monster is ever overwritten.
#pragma once
#include <array>
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
}

class EnemySpawner : public eh::Component {
public:
    static constexpr int kSlots = 30;

    int32_t LV = 1;              // the level its monsters are told
    float TimeSpawn = 3;         // the wave period, seconds
    float TimeStream = 0;        // the wave clock
    int32_t MaxObject = 10;      // monsters a wave
    int32_t indexSpawn = 1;      // the monster kind
    std::array<eh::Ref<eh::GameObject>, kSlots> Enemy_List{};
    bool OnActive = false;       // spawning on
    int32_t ObjectsNumber = 0;   // live monsters counted this frame

    void awake() override;
    void update() override;

    void Set_Lv(int lv) { LV = lv; }
    void Set_Mon_Index(int index) { indexSpawn = index; }
    // Arms the wave clock: the first wave comes a quarter of the period later.
    void Start_Spawner() { TimeStream = 0.75f * TimeSpawn; }
    // Every monster of its slots leaves at once, with its dust and no drops ("Bye_Enemy").
    void Object_All_Destory();
    // The first free slot, or -1 when every slot holds a live monster.
    int Check_Number_Array_Index() const;
    void Object_All_Death() {}

    // ++++ added by this project beside the named operations
    // Sets the wave size, taking one above the 30 slots as 30 (logged).
    void Set_Max_Object(int n);
    // The live monsters of its slots, now.
    int Live_Count() const;

private:
    void Spawn_Wave();
};
