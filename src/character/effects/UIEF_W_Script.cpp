/*
 * Turns a request made of plain numbers into an effect on a widget or a pulse of it. The numbers
 * are looked up in the scene's lists, and a lookup that fails gives null, which the next helper
 * passes on or ignores, so a bad index ends quietly. Spawn_In serves the effects that replace one
 * another, while bare Spawn serves those that may overlap. Effect and pulse are separate calls,
 * and neither triggers the other.
 */
#include "character/effects/UIEF_W_Script.h"

#include "frontend/widgets/ui_widgets.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/clip_animation.h"

namespace {

template <class T>
T* At(const std::vector<eh::Ref<T>>& a, int i) {
    // The sign is tested before the cast, as -1 would become a huge size_t. Null means either a
    // bad index or an empty entry; callers treat both alike.
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)].get() : nullptr;
}
template <class T, size_t N>
T* At(const std::array<eh::Ref<T>, N>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < N ? a[static_cast<size_t>(i)].get() : nullptr;
}
// Points into the vector itself, so the result is to be used at once and not kept across a change
// of the list.
const std::string* Name_At(const std::vector<std::string>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? &a[static_cast<size_t>(i)] : nullptr;
}
void Pulse(UI_MOVE* m) {
    if (m) m->StarAnimation();
}
// Passes null through, so that a failed At can be chained straight into a spawn.
eh::GameObject* Object_Of(UI_MOVE* m) { return m ? &m->game_object() : nullptr; }

}  // namespace

eh::GameObject* UIEF_W_Script::Spawn(const std::string& template_name, eh::GameObject* anchor) {
    if (!anchor) return nullptr;
    eh::GameObject* fx = engine().instantiate(template_name, anchor->transform().position(), transform().rotation());
    if (!fx) return nullptr;
    // The parent is set first because the local position and scale that follow are measured
    // against it.
    fx->transform().set_parent(anchor);
    fx->transform().set_local_position({0, 0, 0});
    fx->transform().set_local_scale({1, 1, 1});
    return fx;
}

void UIEF_W_Script::Spawn_In(eh::Ref<eh::GameObject>& slot, const std::vector<std::string>& templates, int ef_index,
                             eh::GameObject* anchor) {
    const std::string* name = Name_At(templates, ef_index);
    // Checked before the old effect is destroyed: a request with a bad number or no anchor leaves
    // the running effect alone.
    if (!name || !anchor) return;
    if (eh::GameObject* live = slot.get()) engine().destroy(live);
    // If the template cannot be instantiated the slot ends up empty, since the old effect is
    // already gone.
    slot = Spawn(*name, anchor);
}

void UIEF_W_Script::MAKE_EF_Hero_Icon_Scale() { Pulse(UI_MOVE_Hero_Icon_Upgrade.get()); }
void UIEF_W_Script::MAKE_WIDGET_EF_Hero_Icon_UP(int ef_index) {
    Spawn_In(OB_INS_Hero_Icon_UP, FX_WIDGET_2D_UPGRADE, ef_index, Object_Of(UI_MOVE_Hero_Icon_Upgrade.get()));
}
void UIEF_W_Script::MAKE_WIDGET_EF_ABILITY_UP(int ef_index, int ab_index) {
    // Abilities take the effect's anchor from POS_ABILITY_UP but the pulse from
    // UI_MOVE_Ability_up, so both lists must keep the same order. Skills use one list for both.
    Spawn_In(OB_INS_ABILITY_UP, FX_WIDGET_2D_UPGRADE, ef_index, At(POS_ABILITY_UP, ab_index));
}
void UIEF_W_Script::MAKE_EF_ABILITY_UP_Scale(int ab_index) { Pulse(At(UI_MOVE_Ability_up, ab_index)); }
void UIEF_W_Script::MAKE_WIDGET_EF_SKILL_UP(int ef_index, int ab_index) {
    Spawn_In(OB_INS_ABILITY_UP, FX_WIDGET_2D_UPGRADE, ef_index, Object_Of(At(UI_MOVE_Skill_up, ab_index)));
}
void UIEF_W_Script::MAKE_EF_SKILL_UP_Scale(int ab_index) { Pulse(At(UI_MOVE_Skill_up, ab_index)); }
void UIEF_W_Script::MAKE_WIDGET_EF_SKILL_ADVANCE(int ef_index) {
    Spawn_In(OB_INS_ABILITY_UP, FX_WIDGET_2D_UPGRADE, ef_index, Object_Of(UI_MOVE_Skill_Advance.get()));
}
void UIEF_W_Script::MAKE_EF_SKILL_ADVANCE_Scale() { Pulse(UI_MOVE_Skill_Advance.get()); }
void UIEF_W_Script::MAKE_WIDGET_EF_POTION_ADVANCE(int ef_index) {
    Spawn_In(OB_INS_ABILITY_UP, FX_WIDGET_2D_UPGRADE, ef_index, Object_Of(UI_MOVE_Potion_Advance.get()));
}
void UIEF_W_Script::MAKE_EF_POTION_ADVANCE_Scale() { Pulse(UI_MOVE_Potion_Advance.get()); }
void UIEF_W_Script::MAKE_WIDGET_EF_Equipment_UP(int ef_index, int eq_type) {
    // The array has 20 entries, so types 0 to 19 can match; -1 or 20 does nothing.
    Spawn_In(OB_INS_ABILITY_UP, FX_WIDGET_2D_UPGRADE, ef_index, Object_Of(At(UI_MOVE_Equipment_Up, eq_type)));
}
void UIEF_W_Script::MAKE_EF_Equipment_UP_Scale(int eq_type) { Pulse(At(UI_MOVE_Equipment_Up, eq_type)); }
void UIEF_W_Script::MAKE_WIDGET_CRAFT_MATERIAL(int ef_index, int mat_index) {
    Spawn_In(OB_INS_ABILITY_UP, FX_WIDGET_2D_UPGRADE, ef_index, At(POS_CRAFT_MATERIAL, mat_index));
}
void UIEF_W_Script::MAKE_WIDGET_EF_UPGRADE_EQUIPMENT(int type_numb, int eq_numb) {
    // type_numb picks the template and eq_numb the place. No slot is involved, so effects on
    // several equipment places can run side by side.
    if (const std::string* name = Name_At(FX_WIDGET_2D_UPGRADE, type_numb)) Spawn(*name, At(POS_PLUS_EQUIPMENT, eq_numb));
}

void UIEF_W_Script::Make_UI_Effect(int efnum) {
    const std::string* name = Name_At(UI_EFFECT, efnum);
    eh::GameObject* at = POS_EFFECT.get();
    if (!name || !at) return;
    const eh::Vec2 p = eh::Input::get().mouse_position();
    // The anchor is moved to the pointer before the spawn, because Spawn places the copy on it.
    at->transform().set_position({p.x, p.y, 0});
    eh::GameObject* fx = Spawn(*name, at);
    // Moved under POS_UP, the effect no longer hangs on the anchor, which the next touch moves
    // elsewhere. Without POS_UP it stays a child of the anchor.
    if (fx && POS_UP.get()) fx->transform().set_parent(POS_UP.get(), true);
}

void UIEF_W_Script::Play_Ani_Equipment(int eq_numb) {
    eh::ClipAnimation* a = At(ANI_SCALE_EQUIPMENT, eq_numb);
    if (!a) return;
    // An animation with no clip name of its own falls back to "pulse_once".
    const std::string clip = a->clip_name().empty() ? "pulse_once" : a->clip_name();
    // Stopped first so that a repeated call during a pulse starts it over.
    a->stop();
    a->play(clip);
}

void UIEF_W_Script::TO_SCALE_UI_POTION_BUY(int index) { Pulse(At(UI_POTION_SHOP_SCALE, index)); }
// The row comes first and the effect number second here and in the key shop, the reverse of the
// upgrade methods above.
void UIEF_W_Script::TO_WIDGET_EF_POTION_SHOP(int potion_index, int ef_index) {
    if (const std::string* name = Name_At(WIDGET_EFFECT, ef_index))
        Spawn(*name, Object_Of(At(UI_POTION_SHOP_SCALE, potion_index)));
}
void UIEF_W_Script::TO_SCALE_UI_KEY_BUY(int index) { Pulse(At(UI_KEY_SHOP_SCALE, index)); }
void UIEF_W_Script::TO_WIDGET_EF_KEY_SHOP(int key_index, int ef_index) {
    if (const std::string* name = Name_At(WIDGET_EFFECT, ef_index)) Spawn(*name, Object_Of(At(UI_KEY_SHOP_SCALE, key_index)));
}

// The caller supplies the anchor itself instead of an index; a null one spawns nothing, as Spawn
// checks it.
void UIEF_W_Script::MAKE_WIDGET_EF_ROW(int ef_index, eh::GameObject* anchor) {
    if (const std::string* name = Name_At(WIDGET_EFFECT, ef_index)) Spawn(*name, anchor);
}
