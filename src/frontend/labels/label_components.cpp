/*
 * Writes translated text into labels once, when their objects start. Each start method reads the
 * language, builds its string from the tables, the dungeon rules or its own fields, and most hand
 * it to Apply, which sets face, font slot and text together. Language_Set does these steps itself
 * because it can change the font alone. Language_Core stands apart: it returns a string and
 * touches no label.
 */
#include "frontend/labels/label_components.h"

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "frontend/labels/FontManager.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"

eh::Label* LanguageLabelBase::Target() const { return game_object().get_component<eh::Label>(); }

int LanguageLabelBase::Language() { return eh::Prefs::GetInt("Language"); }

// The font entry may be out of range, since FontManager::Slot then uses entry 0. An object without
// a label is left alone and the language face is not touched.
void LanguageLabelBase::Apply(int font_entry, const std::string& text) const {
    if (eh::Label* label = Target()) {
        FontManager::Use_Language_Face();
        label->set_font_slot(FontManager::Slot(font_entry));
        label->set_text(text);
    }
}

namespace {
// Gives an empty string while no table manager is live, so a label then shows just its fixed
// parts.
std::string language_text(int id) {
    DataTableManager* t = DataTableManager::Instance.get();
    return t ? t->GetLanguageData(id) : std::string();
}
std::string name_text(int id) {
    DataTableManager* t = DataTableManager::Instance.get();
    return t ? t->Get_Name_Data(id) : std::string();
}
}  // namespace

void Csv_Added::start() { Apply(Language(), F_STRING + language_text(CSVNUM) + B_STRING); }

void Language_Name_Csv::start() { Apply(Language(), name_text(CSVNUM)); }

void Language_Set_Csv::start() {
    int lang = Language();
    std::string text = language_text(CSVNUM);
    // The empty text is still applied, so whatever the label held before is wiped.
    if (lang == 0 && HIDE_EN) text.clear();
    Apply(lang, text);
}

void Language_Set_Csv_mix::start() {
    // A set flag overwrites the separator held in the field; with the flag off the field's own
    // string is used.
    if (Bool_0_Enter) string_0 = "\n";
    if (Bool_1_Enter) string_1 = "\n";
    if (Bool_2_Enter) string_2 = "\n";
    if (Bool_3_Enter) string_3 = "\n";
    Apply(Language(), F_STRING + string_0 + language_text(F_CSV) + string_1 + M_STRING + string_2 +
                          language_text(B_CSV) + string_3 + B_STRING);
}

void Language_Set_Dungeon::start() {
    DataBaseScript* rules = DataBaseScript::instance.get();
    Apply(Language(), rules ? rules->Get_String_Name_Dungeon(Dungeon_Mode, 1, false) : std::string());
}

void Language_Set::start() {
    int lang = Language();
    eh::Label* label = Target();
    if (!label) return;
    FontManager::Use_Language_Face();
    if (JUSTFONT) {
        // Latin languages share slot 0; the four East Asian ones have their own.
        using namespace language_index;
        // The range tests rely on French to Russian, and Korean to Chinese_Traditional, being
        // consecutive values. A language in neither range leaves the font slot as it was.
        if (lang == English || (lang >= French && lang <= Russian))
            label->set_font_slot(FontManager::Slot(0));
        else if (lang >= Korean && lang <= Chinese_Traditional)
            label->set_font_slot(FontManager::Slot(lang));
        return;
    }
    // Missing translations are filled in the component's own fields, before the pointers below are
    // read.
    for (std::string* t : {&KOR, &JAP, &CHA, &CHA2, &FRANCE, &SPAIN, &GER, &POR, &RUA})
        if (t->empty()) *t = ENG;
    // By `LanguageIndex`.
    static constexpr std::array<int, language_index::kCount> kFont{0, 1, 1, 1, 4, 4, 4, 4, 4, 4};
    const std::array<const std::string*, language_index::kCount> texts{&ENG, &KOR,   &JAP, &CHA, &CHA2,
                                                                       &FRANCE, &SPAIN, &GER, &POR, &RUA};
    // Guards both array reads below; an unknown language leaves the label's font slot and text
    // unchanged.
    if (lang < 0 || lang >= language_index::kCount) return;
    label->set_font_slot(FontManager::Slot(kFont[lang]));
    label->set_text(*texts[lang]);
}


// Languages other than the three cases get the English text, and an unknown code gives the same
// error text in every language.
std::string Language_Core::OutText(const std::string& code) const {
    int lang = eh::Prefs::GetInt("Language");
    auto pick = [lang](const char* ko, const char* ja, const char* zh, const char* en) -> std::string {
        switch (lang) {
            case LanguageIndex::Korean: return ko;
            case LanguageIndex::Japanese: return ja;
            case LanguageIndex::Chinese_Simplified: return zh;
            default: return en;
        }
    };
    if (code == "T001") return pick("테스트001", "テスト001", "测试001", "TEST001");
    if (code == "T002") return pick("테스트002", "テスト002", "测试002", "TEST002");
    return "Error _001";
}
