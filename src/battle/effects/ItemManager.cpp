/*
 * Turns requests for effects, floating numbers, monsters and drops into instances of named
 * templates. A request looks up its template with At or Single, which log a gap once and return
 * null, and that null travels through Spawn back to the caller. Effect and Floating also apply the
 * player's switches and the lobby gate, while monsters and drops ignore them. Drop goes further
 * and tells the new object what it is and how long to wait. The template fields must be filled,
 * from settings or directly, before a request can spawn anything.
 */
#include "battle/effects/ItemManager.h"

#include <optional>

#include "battle/battle_messages.h"
#include "battle/effects/effect_templates.h"
#include "battle/lobby_services.h"
#include "data/state_main.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"

namespace {

// Effects show while "FX_ON" is 0, floating numbers and words while "TextOn" is 0; any
// other value hides them. Both are read on every request.
bool Effects_Switched_On() { return eh::Prefs::GetInt("FX_ON") == 0; }
bool Numbers_Switched_On() { return eh::Prefs::GetInt("TextOn") == 0; }

// Without a State_Main the scene counts as Main: effects are let through, drops keep their own
// time and lobby potions do not drop.
State_Main::State_GameScene Scene_Kind() {
    State_Main* s = State_Main::instance.get();
    return s ? s->State_Scene : State_Main::State_GameScene::Main;
}

// The list fields by their settings name.
struct Field {
    const char* name;
    // One of the two member pointers is set and the other is null; Apply_Settings tells a list
    // from a single template by that.
    FxTemplates ItemManager::*list = nullptr;
    FxTemplate ItemManager::*single = nullptr;
};
// The macro turns the member's name into the settings key, so renaming a member also renames its
// key in the settings file.
#define EH_LIST(f) Field{#f, &ItemManager::f, nullptr}
#define EH_ONE(f) Field{#f, nullptr, &ItemManager::f}
// A field missing from this table cannot be set from settings: its key is reported as unknown.
const Field kFields[] = {
    EH_LIST(OB_ENEMY), EH_LIST(OB_ENEMY_BOSS), EH_ONE(OB_ENEMY_KNOCKBACK), EH_ONE(FX_SLASH_ALL), EH_ONE(OB_MELEE),
    EH_ONE(OB_SKILL_LVUP), EH_LIST(OB_SKILL_ACTIVE_INDEX_1), EH_LIST(OB_SKILL_ACTIVE_INDEX_2),
    EH_LIST(OB_SKILL_ACTIVE_INDEX_3), EH_LIST(OB_BUFF_SKILL), EH_LIST(TRACE_SP), EH_LIST(EXPLOSION_SP),
    EH_ONE(FX_HIT_KNOCKBACK), EH_ONE(FX_HIT_BLOCK), EH_ONE(FX_HIT_MISS), EH_ONE(FX_HIT_PLAYER), EH_LIST(FX_HIT_SP),
    EH_LIST(FX_HIT_ITEM), EH_LIST(FX_SKILL_PING), EH_LIST(FX_SKILL_PING_CHARGE), EH_LIST(FX_DOWN_ABILITY),
    EH_LIST(FX_DUST), EH_LIST(FX_MAKE), EH_LIST(FX_BYE), EH_LIST(FX_GOLD), EH_LIST(FX_DEATH), EH_ONE(FX_HIT_Destory),
    EH_ONE(FX_LVUP), EH_LIST(FX_HEAL), EH_LIST(FX_Potion_Eat), EH_ONE(Item_Material_All), EH_ONE(Item_Soul),
    EH_ONE(Item_Potion), EH_LIST(Item_Equipment), EH_LIST(Sprite_Number_Damage), EH_LIST(Sprite_Number_Heal),
    EH_LIST(Sprite_Number_Sp), EH_LIST(Sprite_Number_Sp_Damage), EH_LIST(Sprite_Number_Text),
};
#undef EH_LIST
#undef EH_ONE

// The rotation belongs to the template name, so two fields naming the same template get the same
// one.
FxTemplate Entry(const std::string& name) { return {name, effect_templates::Rotation(name)}; }

}  // namespace

// ---------------------------------------------------------------- the gate

bool ItemManager::Bool_EffectOn() {
    // The gate closes in the lobby alone, where an open screen (State_UI above 0) or sleep mode
    // holds back effects and numbers.
    if (Scene_Kind() != State_Main::State_GameScene::Lobby) return true;
    const LobbyServices& lobby = LobbyServices::Get();
    return lobby.State_UI() <= 0 && !lobby.ON_SleepMode();
}

// ---------------------------------------------------------------- spawning

const FxTemplate* ItemManager::At(const FxTemplates& list, std::string_view field, int index) {
    // The sign is tested before the cast, and an empty place counts as missing just like an index
    // past the end. The pointer leads into the list itself, so it must not be kept across
    // Apply_Settings, which replaces the list.
    if (index >= 0 && static_cast<size_t>(index) < list.size() && !list[static_cast<size_t>(index)].empty())
        return &list[static_cast<size_t>(index)];
    // The insert succeeds just the first time for a field and index, so a gap asked for a hundred
    // times writes one error line instead of a hundred.
    if (reported_.emplace(std::string(field), index).second)
        eh::log::error("ItemManager: " + std::string(field) + " has no template at " + std::to_string(index));
    return nullptr;
}

const FxTemplate* ItemManager::Single(const FxTemplate& t, std::string_view field) {
    if (!t.empty()) return &t;
    // Single fields have no index, so -1 stands in for it in the shared record.
    if (reported_.emplace(std::string(field), -1).second)
        eh::log::error("ItemManager: " + std::string(field) + " has no template");
    return nullptr;
}

eh::GameObject* ItemManager::Spawn(const FxTemplate* t, eh::Vec3 position, eh::Quat rotation) {
    // Accepting null here lets callers pass a lookup result straight on.
    return t ? engine().instantiate(t->name, position, rotation) : nullptr;
}

eh::GameObject* ItemManager::Effect(const FxTemplate* t, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent) {
    // The template was looked up while the arguments were evaluated, so a gap is logged even when
    // effects are switched off.
    if (!Effects_Switched_On() || !Bool_EffectOn()) return nullptr;
    eh::GameObject* o = Spawn(t, position, rotation);
    if (o && parent) o->transform().set_parent(parent, true);
    return o;
}

eh::GameObject* ItemManager::Floating(const FxTemplate* t, eh::Vec3 position, const int* number) {
    if (!Numbers_Switched_On() || !Bool_EffectOn()) return nullptr;
    // Spreads numbers that appear at the same spot: draws of 0.2 and -0.4 move (3, 1, 0) to (3.2,
    // 0.6, 0). Both are drawn before the template is checked, so a missing template uses up as
    // many random values as a present one, while a hidden number uses none.
    const float x = eh::Random::Range(-0.5f, 0.5f);
    const float y = eh::Random::Range(-0.5f, 0.5f);
    eh::GameObject* o = t ? Spawn(t, position + eh::Vec3{x, y, 0}, t->rotation) : nullptr;
    // A pointer separates "no number" from zero: words pass null and get no message, whereas a
    // damage of 0 is still sent.
    if (o && number) battle::Send(*o, battle_msg::SetDamageText, int32_t{*number});
    return o;
}

eh::GameObject* ItemManager::Make_Sprite_Popup_Sp(int condition, eh::Vec3 position) {
    return Floating(At(Sprite_Number_Sp, "Sprite_Number_Sp", condition), position, nullptr);
}
eh::GameObject* ItemManager::Make_Sprite_Popup_Sp_Damage(int style, int damage, eh::Vec3 position) {
    // Pointing at the parameter works because Floating reads the number before it returns.
    return Floating(At(Sprite_Number_Sp_Damage, "Sprite_Number_Sp_Damage", style), position, &damage);
}
eh::GameObject* ItemManager::Make_Sprite_Popup_Text(int text, eh::Vec3 position) {
    return Floating(At(Sprite_Number_Text, "Sprite_Number_Text", text), position, nullptr);
}
eh::GameObject* ItemManager::Make_Sprite_Popup_Heal(int heal, int amount, eh::Vec3 position) {
    return Floating(At(Sprite_Number_Heal, "Sprite_Number_Heal", heal), position, &amount);
}

eh::GameObject* ItemManager::Make_FX_Hit_Sp(int condition, eh::Vec3 position) {
    const FxTemplate* t = At(FX_HIT_SP, "FX_HIT_SP", condition);
    // The caller gives no rotation, so the template's own is used; a missing template gets a
    // default one that Effect never spawns with.
    return Effect(t, position, t ? t->rotation : eh::Quat{});
}
eh::GameObject* ItemManager::Make_FX_Hit_Block(eh::Vec3 position, eh::Quat rotation) {
    // Here and in the wrappers below that take a rotation, the caller's value is used and the one
    // stored with the template is ignored.
    return Effect(Single(FX_HIT_BLOCK, "FX_HIT_BLOCK"), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_Hit_MISS(eh::Vec3 position, eh::Quat rotation) {
    return Effect(Single(FX_HIT_MISS, "FX_HIT_MISS"), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_KnockBack(eh::Vec3 position, eh::Quat rotation) {
    return Effect(Single(FX_HIT_KNOCKBACK, "FX_HIT_KNOCKBACK"), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_Hit_Player(eh::Vec3 position, eh::Quat rotation) {
    return Effect(Single(FX_HIT_PLAYER, "FX_HIT_PLAYER"), position, rotation);
}
// Goes around the effect switches, since a monster must appear even with effects off. The kind is
// an index into the boss list or the normal list, so the same number names different monsters in
// each.
eh::GameObject* ItemManager::Make_Enemy(int kind, bool boss, eh::Vec3 position) {
    const FxTemplate* t = boss ? At(OB_ENEMY_BOSS, "OB_ENEMY_BOSS", kind) : At(OB_ENEMY, "OB_ENEMY", kind);
    return t ? engine().instantiate(t->name, position, eh::Quat{}) : nullptr;
}

eh::GameObject* ItemManager::Make_FX_Make(int index, eh::Vec3 position, eh::Quat rotation) {
    return Effect(At(FX_MAKE, "FX_MAKE", index), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_Dust(int index, eh::Vec3 position, eh::Quat rotation) {
    return Effect(At(FX_DUST, "FX_DUST", index), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_Bye(int index, eh::Vec3 position, eh::Quat rotation) {
    return Effect(At(FX_BYE, "FX_BYE", index), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_Gold(int index, eh::Vec3 position, eh::Quat rotation) {
    return Effect(At(FX_GOLD, "FX_GOLD", index), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_Death(int index, eh::Vec3 position, eh::Quat rotation) {
    return Effect(At(FX_DEATH, "FX_DEATH", index), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_Skill_Ping(int index, eh::Vec3 position, eh::Quat rotation) {
    return Effect(At(FX_SKILL_PING, "FX_SKILL_PING", index), position, rotation);
}
eh::GameObject* ItemManager::Make_FX_Make_with_Parent(int index, eh::Vec3 position, eh::Quat rotation,
                                                      eh::GameObject* parent) {
    // Draws on the same list as Make_FX_Make and differs in hanging the effect on a parent, so
    // that it follows a moving object.
    return Effect(At(FX_MAKE, "FX_MAKE", index), position, rotation, parent);
}
eh::GameObject* ItemManager::Make_FX_LvUp(eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent) {
    return Effect(Single(FX_LVUP, "FX_LVUP"), position, rotation, parent);
}
eh::GameObject* ItemManager::Make_FX_Heal(int index, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent) {
    return Effect(At(FX_HEAL, "FX_HEAL", index), position, rotation, parent);
}
eh::GameObject* ItemManager::Make_FX_Skill_Charge(int index, eh::Vec3 position, eh::Quat rotation,
                                                  eh::GameObject* parent) {
    return Effect(At(FX_SKILL_PING_CHARGE, "FX_SKILL_PING_CHARGE", index), position, rotation, parent);
}

eh::GameObject* ItemManager::Make_FX_Hit_Item(int index, eh::Vec3 position, eh::Quat rotation, eh::GameObject* parent) {
    return Effect(At(FX_HIT_ITEM, "FX_HIT_ITEM", index), position, rotation, parent);
}

eh::GameObject* ItemManager::Make_FX_Potion_Eat(int potion, eh::Vec3 position, eh::Quat rotation,
                                                 eh::GameObject* parent) {
    return Effect(At(FX_Potion_Eat, "FX_Potion_Eat", potion), position, rotation, parent);
}

eh::GameObject* ItemManager::Make_FX_Down_Ability(int index, eh::Vec3 position, eh::Quat rotation) {
    return Effect(At(FX_DOWN_ABILITY, "FX_DOWN_ABILITY", index), position, rotation);
}

eh::GameObject* ItemManager::TO_FX_Dust(eh::Vec3 position) {
    // Skips Effect on purpose of its own rules: the lobby gate applies but the FX_ON switch does
    // not, so this dust shows even with effects switched off. The gate comes before the lookup, so
    // a closed gate logs no gap.
    if (!Bool_EffectOn()) return nullptr;
    return Spawn(At(FX_DUST, "FX_DUST", 0), position + Pos_Up_y_1, transform().rotation());
}

// ---------------------------------------------------------------- lookups

const FxTemplate& ItemManager::Load_Bim(int /*shot*/) const { return OB_MELEE; }

const FxTemplate* ItemManager::Load_Active_Skill(int slot, int rarity) const {
    const FxTemplates* list = slot == 1   ? &OB_SKILL_ACTIVE_INDEX_1
                              : slot == 2 ? &OB_SKILL_ACTIVE_INDEX_2
                              : slot == 3 ? &OB_SKILL_ACTIVE_INDEX_3
                                          : nullptr;
    // Slots other than 1 to 3 and rarities outside the list give null without a log line. Unlike
    // At, an empty place is returned as it is, so the caller has to test for it.
    if (!list || rarity < 0 || static_cast<size_t>(rarity) >= list->size()) return nullptr;
    return &(*list)[static_cast<size_t>(rarity)];
}

// The variant is ignored, so every slash shares one template.
const FxTemplate& ItemManager::Load_Slash(int /*variant*/) const { return FX_SLASH_ALL; }

// ---------------------------------------------------------------- drops

template <class Tell>
eh::GameObject* ItemManager::Drop(const FxTemplate* t, eh::Vec3 position, Tell tell, std::optional<float> fixed_time) {
    // Raised by Pos_Up_y_1 from the given point and turned like the spawner, not like the template
    // entry.
    eh::GameObject* o = Spawn(t, position + Pos_Up_y_1, transform().rotation());
    if (!o) return nullptr;
    // The identity goes first and the time after it, both before the caller sees the object.
    tell(*o);
    // A fixed time overrides the scene's; otherwise the lobby gives 5 seconds and a battle 2.5.
    std::optional<float> time = fixed_time;
    if (!time) {
        switch (Scene_Kind()) {
            case State_Main::State_GameScene::Lobby: time = 5.0f; break;
            case State_Main::State_GameScene::Battle: time = 2.5f; break;
            default: break;  // the drop keeps its own time
        }
    }
    // In other scenes no message is sent, which leaves the Time_Auto_Get the pickup started with.
    if (time) battle::Send(*o, battle_msg::Get_Time, *time);
    return o;
}

eh::GameObject* ItemManager::Drop_Equipment(int eq_type, int key, eh::Vec3 position) {
    // The type serves twice: it picks the template and is half of the key sent to the pickup.
    // Capturing by reference works because Drop calls the lambda before returning.
    return Drop(At(Item_Equipment, "Item_Equipment", eq_type), position, [&](eh::GameObject& o) {
        battle::Send(o, battle_msg::Get_Eq, battle_msg::EqKey{eq_type, key});
    });
}

eh::GameObject* ItemManager::Drop_Material(int material, eh::Vec3 position) {
    return Drop(Single(Item_Material_All, "Item_Material_All"), position,
                [&](eh::GameObject& o) { battle::Send(o, battle_msg::Set_Material_Index, int32_t{material}); });
}

eh::GameObject* ItemManager::Drop_Soul(int monster, eh::Vec3 position) {
    return Drop(Single(Item_Soul, "Item_Soul"), position,
                [&](eh::GameObject& o) { battle::Send(o, battle_msg::Set_Soul_Index, int32_t{monster}); });
}

eh::GameObject* ItemManager::Drop_Potion(int potion, eh::Vec3 position) {
    // Outside the lobby the request ends here, before any lookup, so a missing potion template is
    // not logged either.
    if (Scene_Kind() != State_Main::State_GameScene::Lobby) return nullptr;
    return Drop(
        Single(Item_Potion, "Item_Potion"), position,
        [&](eh::GameObject& o) { battle::Send(o, battle_msg::Set_Potion_Index, int32_t{potion}); }, 5.0f);
}

// ---------------------------------------------------------------- settings

void ItemManager::Apply_Settings(const eh::Settings& settings) {
    const nlohmann::json& all = settings.json();
    // Walks the keys that are present, so a field the settings do not mention keeps its current
    // value.
    for (auto it = all.begin(); it != all.end(); ++it) {
        const Field* field = nullptr;
        for (const Field& f : kFields)
            if (it.key() == f.name) field = &f;
        if (!field) {
            settings.fail(it.key(), "is no template field of the spawner");
            // A bad key is reported and skipped, and the keys after it are still applied.
            continue;
        }
        if (field->single) {
            // The arrow binds before the member-pointer operator, so this reads field->single
            // first and then applies it to this object.
            this->*field->single = Entry(settings.required_text(it.key(), false));
            continue;
        }
        const nlohmann::json& v = it.value();
        bool names = v.is_array();
        // One entry that is not text rejects the whole list. A value that is not an array starts
        // out false and cannot become true here.
        for (const auto& name : v) names = names && name.is_string();
        if (!names) {
            settings.fail(it.key(), "must be a list of template names");
            continue;
        }
        // Built aside and moved in at the end, so a rejected list leaves the old one untouched.
        // Position is the index: from ["a", "", "b"], index 2 gives "b" and index 1 is a gap that
        // At reports.
        FxTemplates list;
        for (const auto& name : v) list.push_back(Entry(name.get<std::string>()));  // "" leaves a place empty
        this->*field->list = std::move(list);
    }
}

void ItemManager::Apply_Shipped_Settings() {
    // Goes through the same checks as other settings; fields filled earlier are overwritten where
    // the file names them.
    Apply_Settings(eh::Settings::file(effect_templates::kFile, true).section("ItemManager"));
}
