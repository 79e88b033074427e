/*
 * Switches prepared models on and off by index. The rig's setters pass an index to their part,
 * skipping parts that are not set, and the parts end in `Show_Only`. `Player_Skin_Set` works
 * differently: it spawns and destroys its model.
 */
#include "battle/appearance/setob.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"

void Show_Only(const std::vector<eh::Ref<eh::GameObject>>& models, int index) {
    // Everything goes off first, so an index outside the list leaves nothing shown.
    for (const auto& m : models)
        if (eh::GameObject* o = m.get()) o->set_active(false);
    if (index >= 0 && static_cast<size_t>(index) < models.size())
        if (eh::GameObject* o = models[static_cast<size_t>(index)].get()) o->set_active(true);
}

int setob_glow_wp::Check_Glow_Index_By_Plus(int plus) {
    if (plus <= 0) return 0;
    if (plus >= 25) return 6;
    // Whole division makes steps of five: 4 gives 0 + 1 = 1, 5 gives 2, 24 gives 5.
    return plus / 5 + 1;
}

void setob_glow_wp::SetOb_Glow(int plus) {
    glow_index = Check_Glow_Index_By_Plus(plus);
    if (eh::Prefs::GetInt("GLOW_WP") != 0) {
        glow_index = 0;
        // Passing -1 and not 0 switches off the tier 0 model as well.
        Show_Only(Object_Glow, -1);
        return;
    }
    Show_Only(Object_Glow, glow_index);
}

void setob_parnets::SetOB_Weapon(int index) {
    if (setob* s = Ob_Weapon.get()) s->SetOb(index);
}
void setob_parnets::SetOB_Glow_Weapon(int plus) {
    if (setob_glow_wp* g = Ob_Weapon_Glow.get()) g->SetOb_Glow(plus);
}
void setob_parnets::SetOB_Shield(int index) {
    if (setob* s = Ob_Shield.get()) s->SetOb(index);
}
void setob_parnets::SetOB_Wing(int index) {
    if (setob* s = Ob_Wing.get()) s->SetOb(index);
}
void setob_parnets::SetOB_Skin(int index) {
    for (const auto& part : Ob_Scripts)
        if (setob* s = part.get()) s->SetOb(index);
}

void Player_Skin_Set::Set_Ob(int index) {
    // The old model goes before the index is checked, so an index outside the list just removes
    // it.
    if (eh::GameObject* old = OB_INS.get()) engine().destroy(old);
    OB_INS = nullptr;
    if (index < 0 || static_cast<size_t>(index) >= OB_PARTS.size()) return;
    OB_INS = engine().instantiate(OB_PARTS[static_cast<size_t>(index)], transform().position(), transform().rotation());
}

const eh::MessageTable* skin_test_sc::messages() const {
    static const eh::MessageTable table =
        eh::MessageTable::of<skin_test_sc>().on("toright", &skin_test_sc::toright).on("toleft", &skin_test_sc::toleft);
    return &table;
}

void skin_test_sc::start() {
    numb = 1;
    setui();
}

void skin_test_sc::toright() {
    // Has no upper limit; past the last skin, `Show_Only` shows none.
    ++numb;
    setui();
}

void skin_test_sc::toleft() {
    // The preview stays at skin 0 or above: there is no skin below it to show.
    if (numb > 0) --numb;
    setui();
}

void skin_test_sc::setui() {
    if (eh::Label* label = Label_Numb.get()) label->set_text(std::to_string(numb));
    if (setob_parnets* rig = ob_skins.get()) rig->SetOB_Skin(numb);
}
