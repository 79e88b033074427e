/*
 * Shows grades and small numbers by switching prepared objects on and off. The star widgets
 * receive their grade through message tables, under the same "SetStar" name, so a sender need not
 * know which kind it addresses.
 */
#include "frontend/widgets/grade_widgets.h"

#include "data/rules/DataBaseScript.h"
#include "frontend/widgets/part_setters.h"
#include "platform/engine/object.h"
#include "platform/ui/sprite.h"

namespace {
const eh::Color kGrey{0.45f, 0.45f, 0.45f, 1};

using part::Show;
}  // namespace

const eh::MessageTable* SetStar_Ob::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<SetStar_Ob>().on("SetStar", &SetStar_Ob::SetStar);
    return &table;
}

void SetStar_Ob::SetStar(int grade) {
    // Grade 0 is the first object; a grade outside the list hides them all.
    for (size_t i = 0; i < OB_STAR.size(); ++i) Show(OB_STAR[i], static_cast<int>(i) == grade);
}

const eh::MessageTable* SetStar_Ob_Color::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<SetStar_Ob_Color>()
                                              .on("SetStar", &SetStar_Ob_Color::SetStar)
                                              .on("SetStar_deactive", &SetStar_Ob_Color::SetStar_deactive);
    return &table;
}

void SetStar_Ob_Color::SetStar(int grade) { Paint(grade, false); }
void SetStar_Ob_Color::SetStar_deactive(int grade) { Paint(grade, true); }

void SetStar_Ob_Color::Paint(int grade, bool hide_unearned) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    for (size_t i = 1; i < Sprite_Star.size(); ++i) {
        eh::Sprite* star = Sprite_Star[i].get();
        if (!star) continue;
        const bool earned = static_cast<int>(i) <= grade;
        star->game_object().set_active(grade != 0 && (earned || !hide_unearned));
        // Earned stars share the colour of the whole grade, not of their own position: at grade 3,
        // stars 1 to 3 take colour 3. Without the rules table they stay grey.
        star->set_color(earned && rules ? rules->Get_Color_Star(grade) : kGrey);
    }
}

void Ob_Numb::SetTextData(int n) {
    for (int d = 0; d < 10; ++d) {
        Show(NUMB_1[d], false);
        Show(NUMB_10[d], false);
    }
    if (n < 0) n = 0;
    // Keeps both digits within 0 to 9: 100 / 10 would index past the ten tens objects. 47 shows
    // unit 7 and tens 4.
    if (n >= 100) n = 99;
    Show(NUMB_1[n % 10], true);
    Show(NUMB_10[n / 10], true);
}
