/*
 * Fills an area with monsters in waves. Once a frame the slots are counted, and the wave clock
 * runs while no monster lives and no boss fight is on; when it passes the period, a wave is made
 * through `ItemManager` and stored in the slots. Counting and the search for a free slot share one
 * test for a live monster, so a slot that counts as dead can be filled again.
 */
#include "battle/field/EnemySpawner.h"

#include <algorithm>
#include <string>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/lobby_services.h"
#include "battle/monsters/Enemy_Control.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_world.h"
#include "platform/random/random.h"

namespace {

// An object without an `Enemy_Control` counts as live, so its slot is not reused until the object
// is destroyed.
bool Live(const eh::Ref<eh::GameObject>& slot) {
    const eh::GameObject* o = slot.get();
    if (!o || o->destroyed()) return false;
    const Enemy_Control* m = o->get_component<Enemy_Control>();
    return !m || !m->Dead_This;
}

// A whole offset in [-half, half) along one side of the area; none on a side under 2 wide.
int Offset(float scale) {
    // The cast drops the fraction: a side of 7 gives 3.5, so half is 3 and the offset runs from -3
    // to 2.
    const int half = static_cast<int>(scale * 0.5f);
    return half > 0 ? eh::Random::Range(-half, half) : 0;
}

constexpr float kRayLength = 1000;

}  // namespace

void EnemySpawner::awake() { Set_Max_Object(MaxObject); }

void EnemySpawner::Set_Max_Object(int n) {
    if (n > kSlots)
        eh::log::warn("EnemySpawner " + game_object().name() + ": a wave of " + std::to_string(n) +
                         " monsters is more than its " + std::to_string(kSlots) + " slots; it spawns " +
                         std::to_string(kSlots));
    // Zero and negative sizes pass through; `update` then spawns nothing.
    MaxObject = std::min(n, kSlots);
}

int EnemySpawner::Live_Count() const {
    int n = 0;
    for (const auto& slot : Enemy_List) n += Live(slot) ? 1 : 0;
    return n;
}

int EnemySpawner::Check_Number_Array_Index() const {
    for (int i = 0; i < kSlots; ++i)
        if (!Live(Enemy_List[static_cast<size_t>(i)])) return i;
    return -1;
}

void EnemySpawner::Object_All_Destory() {
    for (auto& slot : Enemy_List) {
        if (eh::GameObject* o = slot.get(); o && !o->destroyed()) battle::Send(*o, battle_msg::Bye_Enemy);
        // Emptied at once, so `Live_Count` is 0 even if the object takes time to leave.
        slot = nullptr;
    }
}

void EnemySpawner::update() {
    if (!OnActive) return;
    ObjectsNumber = Live_Count();
    if (ObjectsNumber > 0 || LobbyServices::Get().IsBossBattle()) return;
    // The clock holds its value while monsters live or the boss fight runs. Armed at 2.25 with a
    // period of 3, it needs a little over 0.75 s.
    TimeStream += eh::Time::delta();
    if (TimeStream <= TimeSpawn) return;
    TimeStream = 0;
    if (MaxObject >= 1) Spawn_Wave();
}

void EnemySpawner::Spawn_Wave() {
    ItemManager* items = ItemManager::instance.get();
    if (!items) {
        eh::log::error("EnemySpawner " + game_object().name() + ": no effect spawner in the scene; no wave");
        return;
    }
    const eh::Vec3 centre = transform().position();
    const eh::Vec3 scale = transform().local_scale();
    for (int n = 0; n < MaxObject; ++n) {
        const int slot = Check_Number_Array_Index();
        if (slot < 0) return;  // every slot holds a live monster
        const int x = Offset(scale.x);
        const int z = Offset(scale.z);
        eh::Vec3 at = centre + eh::Vec3{static_cast<float>(x), 0, static_cast<float>(z)};
        // If the ray meets nothing, the monster stays at the spawner's own height.
        if (auto hit = eh::Physics::ray_cast(at, {0, -1, 0}, kRayLength)) at = hit->point;
        eh::GameObject* monster = items->Make_Enemy(indexSpawn, false, at);
        if (!monster) return;  // the kind has no template (logged once by the spawner)
        // Stored before the next turn of the loop, so the search there moves on to another slot.
        Enemy_List[static_cast<size_t>(slot)] = monster;
        battle::Send(*monster, battle_msg::Init_Enemy_Data, int32_t{LV});
        battle::Send(*monster, battle_msg::Init_Enemy_Lobby);
    }
}
