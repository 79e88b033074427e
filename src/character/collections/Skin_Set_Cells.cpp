/*
 * Draws the skin-set icons, the set cells and the bonus summaries from views that skin_sets
 * computes; texts, colours and fractions arrive ready and are only applied here. A set cell
 * describes its set and messages its six icons by name, and an icon's Draw asks for its own
 * description. A summary picks its mode from its flags, then fills either the four Tb lines or a
 * paged list with its bars. Bind must run first, and a summary's flags must be set before its
 * Bind.
 */
#include "character/collections/Skin_Set_Cells.h"

#include <algorithm>

#include <string>

#include "character/cells/cell_parts.h"
#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
constexpr const char* kWho = "a skin-set cell";
constexpr eh::Color kGreen{0.6f, 1.0f, 0.4f, 1.0f};
// Calls set_active only on a real change, so a redraw does not switch objects that already stand
// right.
void Show(eh::GameObject* o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}
void Text(const eh::Ref<eh::Label>& l, const std::string& s) {
    if (eh::Label* label = l.get()) label->set_text(s);
}
}  // namespace

// ---------------------------------------------------------------- icon

void SkinCollect_Icon::Bind(Screen& screen, eh::GameObject& icon) {
    using cell_parts::Part;
    using cell_parts::Widget;
    Ob_Active = Part(screen, icon, "Ob_Active", kWho);
    Sprite_Icon = Widget<eh::Sprite>(screen, icon, "Ob_Active/Sprite_Icon", kWho);
    Sprite_Flame = {Widget<eh::Sprite>(screen, icon, "Ob_Active/Sprite_Flame_1", kWho),
                    Widget<eh::Sprite>(screen, icon, "Ob_Active/Sprite_Flame_2", kWho)};
    Label_No = Widget<eh::Label>(screen, icon, "Ob_Active/Label_No", kWho);
    Ob_STAR = Part(screen, icon, "Ob_Active/Ob_STAR", kWho);
    if (eh::GameObject* stars = Ob_STAR.get()) cell_parts::Bind_Star_Row(*stars);
}

void SkinCollect_Icon::Draw(int numb) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    // Without the rules or the data the icon keeps its last look.
    if (!rules || !owner) return;
    const skin_sets::Icon_View v = skin_sets::Describe_Icon(owner->gameData, *rules, numb);
    // Needed because DeActive_This may have hidden the icon on an earlier redraw.
    Show(Ob_Active.get(), true);
    skin_num = v.skin;
    Grade_This = v.star;
    if (eh::Sprite* s = Sprite_Icon.get()) {
        s->set_sprite_name(v.icon);
        s->set_color(v.icon_tint);
    }
    for (const auto& f : Sprite_Flame)
        if (eh::Sprite* s = f.get()) s->set_color(v.frame_color);
    // Only the first flame takes this separate alpha, and it is set after the colour, which
    // carries an alpha of its own.
    if (eh::Sprite* s = Sprite_Flame[0].get()) s->set_alpha(v.frame_alpha);
    if (eh::GameObject* stars = Ob_STAR.get()) stars->send("SetStar_deactive", Grade_This);
    Text(Label_No, v.number_text);
}

// Hides the child and not the icon's own object, which carries this component.
void SkinCollect_Icon::DeActive_This() { Show(Ob_Active.get(), false); }

const eh::MessageTable* SkinCollect_Icon::messages() const {
    using S = SkinCollect_Icon;
    // The set cell sends these names as strings, so renaming one here means renaming it in
    // BTN_SkinCollect::SETUI too.
    static const eh::MessageTable table = eh::MessageTable::of<S>()
                                              .on("SETUI_HAVE", &S::SETUI_HAVE)
                                              .on("SETUI_NOTHAVE", &S::SETUI_NOTHAVE)
                                              .on("DeActive_This", &S::DeActive_This);
    return &table;
}

// ---------------------------------------------------------------- set cell

void BTN_SkinCollect::Bind(Screen& screen, eh::GameObject& cell) {
    using cell_parts::Part;
    using cell_parts::Widget;
    Label_Name = Widget<eh::Label>(screen, cell, "Label_Name", kWho);
    Label_SP_INDEX_VALUE = Widget<eh::Label>(screen, cell, "Label_SP_INDEX_VALUE", kWho);
    for (size_t i = 0; i < 6; ++i) {
        eh::GameObject* o = Part(screen, cell, "Skin_" + std::to_string(i + 1), kWho);
        // Stored even when the part is missing, so that place i keeps matching icon i of the set's
        // view.
        Ob_Skin[i] = o;
        if (o) o->add_component<SkinCollect_Icon>()->Bind(screen, *o);
    }
}

void BTN_SkinCollect::start() {
    // Until this is set, on_enable draws nothing; start makes the first draw and later enables
    // repeat it.
    FirstRun = true;
    SETUI();
}

void BTN_SkinCollect::on_enable() {
    if (FirstRun) SETUI();
}

// Each icon is told by name what it shows (an icon without a receiver ignores it).
void BTN_SkinCollect::SETUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    Shown = skin_sets::Describe_Set(owner->gameData, *rules, SCL_Numb);
    // For a number without a set the labels and icons stay as they were, though Shown already
    // holds the new view.
    if (!Shown.has_row) return;
    MAX_SKIN_NEED = Shown.set_size;
    NOW_SKIN_NEED = Shown.owned;
    for (size_t i = 0; i < 6; ++i) {
        const skin_sets::Icon_View& icon = Shown.icons[i];
        in_skin_index[i] = icon.skin;
        eh::GameObject* o = Ob_Skin[i].get();
        if (!o) continue;
        // A place the set does not use is hidden; otherwise ownership picks the message, which
        // carries the skin number.
        if (!icon.shown) o->send("DeActive_This");
        else o->send(icon.owned ? "SETUI_HAVE" : "SETUI_NOTHAVE", icon.skin);
    }
    if (eh::Label* l = Label_Name.get()) {
        // Label_Name takes the bonus text and Label_SP_INDEX_VALUE the owned count, whatever their
        // names suggest.
        l->set_text(Shown.bonus_text);
        l->set_color(Shown.bonus_color);
    }
    if (eh::Label* l = Label_SP_INDEX_VALUE.get()) {
        l->set_text(Shown.count_text);
        l->set_color(Shown.count_color);
    }
}

// ---------------------------------------------------------------- summary

void SkinCL_Infor::Bind(Screen& screen, eh::GameObject& panel, int rows) {
    using cell_parts::Part;
    using cell_parts::Widget;
    constexpr const char* kSummary = "a bonus summary";
    // Cleared so that a second Bind does not append. The two lists grow together, with null for a
    // missing row, so index k means the same row in both.
    POS_VIEW.clear();
    Label_Datas.clear();
    for (int k = 0; k < rows; ++k) {
        eh::GameObject* o = Part(screen, panel, "Rows/Row_" + std::to_string(k), kSummary);
        POS_VIEW.emplace_back(o);
        Label_Datas.emplace_back(o ? o->get_component<eh::Label>() : nullptr);
    }
    if (Rows_Per_Page > 0) {
        Row_Pager = Part(screen, panel, "Row_Pager", kSummary);
        Label_Row_Page = Widget<eh::Label>(screen, panel, "Row_Pager/Label_Row_Page", kSummary);
    }
    // A Tb summary has no bars, and its redraw returns before touching them.
    if (Bool_Tb) return;
    Bar_Skincl = Widget<eh::Sprite>(screen, panel, "Bar_Skincl", kSummary);
    Label_Skincl_Persent = Widget<eh::Label>(screen, panel, "Label_Skincl_Persent", kSummary);
    if (!Bool_With_All) return;
    // The order is that of group_fraction and group_text in the view, which are read by the same
    // index.
    const char* groups[4] = {"Moncl", "Eq1cl", "Eq2cl", "Matcl"};
    for (size_t g = 0; g < 4; ++g) {
        Sprite_Bar_Group[g] = Widget<eh::Sprite>(screen, panel, std::string("Sprite_Bar_") + groups[g], kSummary);
        Label_Bar_Group[g] = Widget<eh::Label>(screen, panel, std::string("Label_Bar_") + groups[g], kSummary);
    }
}

void SkinCL_Infor::on_enable() { SetUI_Set(); }

void SkinCL_Infor::Turn_Row_Page(int step) {
    if (Row_Pages <= 1) return;
    // Wraps both ways. From page 0 of 3 with step -1, the remainder is -1, adding 3 gives 2, the
    // last page; the second remainder brings a positive sum back into range.
    Row_Page = ((Row_Page + step) % Row_Pages + Row_Pages) % Row_Pages;
    SetUI_Set();
}

void SkinCL_Infor::SetUI_Set() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    const skin_sets::Mode mode =
        skin_sets::Mode_Of(Bool_Monster_Cl, Bool_Eq1_Cl, Bool_Eq2_Cl, Bool_Material_Cl, Bool_ALL_Cl, Bool_Charm, Bool_Tb);
    Shown = skin_sets::Describe_Summary(*rules, mode, static_cast<int>(Label_Datas.size()), Bool_With_All);
    if (mode == skin_sets::Mode::Tb) {
        TB_DAM_PER = rules->Get_Plus_Passive_TB_DAMUP_PER();
        TB_ATK_PLUS = rules->Get_Plus_Passive_TB_ATK();
        TB_DEF_PLUS = rules->Get_Plus_Passive_TB_DEF();
        TB_HP_PLUS = rules->Get_Plus_Passive_TB_HP();
        // The Tb lines start at row 0, unlike the list below, which starts at row 1.
        for (size_t k = 0; k < 4 && k < Label_Datas.size(); ++k)
            if (eh::Label* l = Label_Datas[k].get()) {
                l->set_text(Shown.tb_text[k]);
                if (Shown.tb_green[k]) l->set_color(kGreen);
            }
        return;
    }
    // Paged, the n-th row shown stands on page n / Rows_Per_Page, in that page's place.
    const size_t rows = std::min(Shown.rows.size(), POS_VIEW.size());
    int shown = 0;
    for (size_t k = 1; k < rows; ++k) shown += Shown.rows[k].shown ? 1 : 0;
    // Unpaged, one page holds all shown rows; the minimum of 1 keeps the divisions below from
    // dividing by zero.
    const int per = Rows_Per_Page > 0 ? Rows_Per_Page : std::max(shown, 1);
    Row_Pages = std::max(1, (shown + per - 1) / per);
    // Fewer rows may be shown than when the page was turned, so the kept page is pulled back into
    // range.
    Row_Page = std::clamp(Row_Page, 0, Row_Pages - 1);
    Show(Row_Pager.get(), Row_Pages > 1);
    Text(Label_Row_Page, std::to_string(Row_Page + 1) + " / " + std::to_string(Row_Pages));
    int n = 0;
    for (size_t k = 1; k < rows; ++k) {
        const skin_sets::Summary_View::Row& row = Shown.rows[k];
        eh::GameObject* o = POS_VIEW[k].get();
        // n is the number of shown rows before this one: with 10 a page, n = 12 falls on page
        // index 1.
        const bool on_page = row.shown && n / per == Row_Page;
        // Lifts the row by the height of the pages before it, at 20 units a row: on page index 1
        // with 10 a page, by 200.
        const float y = row.y + 20.0f * static_cast<float>(per * Row_Page);
        // Counted before the skip below, because shown rows on other pages must also move the
        // position on.
        n += row.shown ? 1 : 0;
        Show(o, on_page);
        if (!on_page || !o) continue;
        o->transform().set_local_position({0, y, 0});
        if (eh::Label* l = Label_Datas[k].get()) {
            l->set_text(row.text);
            l->set_color(kGreen);
        }
    }
    Float_Bar_Skincl = Shown.fraction;
    if (eh::Sprite* bar = Bar_Skincl.get()) bar->set_fill_amount(Shown.fraction);
    Text(Label_Skincl_Persent, Shown.percent_text);
    // The group bars are filled only for a view that carries group figures.
    if (!Shown.with_groups) return;
    for (size_t g = 0; g < 4; ++g) {
        float_bar_group[g] = Shown.group_fraction[g];
        if (eh::Sprite* bar = Sprite_Bar_Group[g].get()) bar->set_fill_amount(Shown.group_fraction[g]);
        Text(Label_Bar_Group[g], Shown.group_text[g]);
    }
}
