/*
 * Sets up the effect objects of a scene: templates first, then the spawner, the drop templates,
 * the number pools and the slash sound. The spawner has its settings and upright object before the
 * drop templates receive it, and it is handed back to the caller at the end.
 */
#include "battle/effects/fight_effects.h"

#include "battle/drops/drop_templates.h"
#include "battle/effects/ItemManager.h"
#include "battle/effects/ObjectPoolingManager_DMGText.h"
#include "battle/effects/effect_templates.h"
#include "frontend/sounds/InGameEffectManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

ItemManager& Assemble_Fight_Effects(eh::Engine& engine) {
    effect_templates::Register_Shipped(engine);

    eh::GameObject& spawner = engine.create("ItemManager");
    auto* items = spawner.add_component<ItemManager>();
    // Fills the spawner's lists before anything else is given the spawner.
    items->Apply_Shipped_Settings();
    // Floating objects copy this upright rotation; the world is drawn facing the camera.
    items->DEFAULT_ROTAION_OB = &engine.create("DEFAULT_ROTAION_OB", &spawner);
    drop_templates::Register(engine, *items);  // what monsters leave on the ground

    eh::GameObject& pools = engine.create("ObjectPoolingManager_DMGText");
    pools.add_component<ObjectPoolingManager_DMGText>(ObjectPoolingManager_DMGText::Shipped_Templates());

    engine.create("InGameEffectManager").add_component<InGameEffectManager>();
    return *items;
}
