// Label components: each sits on an object with a text label and, when the object starts,
// writes the text of the chosen language (the preference "Language") into the label and
// picks its font. A change of language shows when the screens are loaded again.
#pragma once
#include <array>
#include <string>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Label;
}

// The shared step: the label on this object, the language, and writing both.
class LanguageLabelBase : public eh::Component {
protected:
    eh::Label* Target() const;
    static int Language();
    // Sets the label's font to the slot of `font_entry` and its text.
    void Apply(int font_entry, const std::string& text) const;
};

// Text before + language text + text after.
class Csv_Added : public LanguageLabelBase {
public:
    std::string F_STRING;
    int CSVNUM = 0;
    std::string B_STRING;
    void start() override;
};

// A name-table text.
class Language_Name_Csv : public LanguageLabelBase {
public:
    int CSVNUM = 0;
    void start() override;
};

// A language-table text; with HIDE_EN nothing shows in English.
class Language_Set_Csv : public LanguageLabelBase {
public:
    int CSVNUM = 0;
    bool HIDE_EN = false;
    void start() override;
};

// Fixed texts and two language texts joined by separators that may become line breaks.
class Language_Set_Csv_mix : public LanguageLabelBase {
public:
    std::string F_STRING;
    bool Bool_0_Enter = false;
    int F_CSV = 0;
    bool Bool_1_Enter = false;
    std::string M_STRING;
    bool Bool_2_Enter = false;
    int B_CSV = 0;
    bool Bool_3_Enter = false;
    std::string B_STRING;
    std::string string_0, string_1, string_2, string_3;
    void start() override;
};

// The name of a dungeon mode without a stage.
class Language_Set_Dungeon : public LanguageLabelBase {
public:
    int Dungeon_Mode = 1;
    void start() override;
};

// Ten translations carried inline; JUSTFONT changes only the font.
class Language_Set : public LanguageLabelBase {
public:
    bool JUSTFONT = false;
    std::string ENG, KOR, JAP, CHA, CHA2, FRANCE, SPAIN, GER, POR, RUA;
    void start() override;
};

// Two built-in test texts, independent of the tables.
class Language_Core : public SceneSingleton<Language_Core> {
public:
    std::string OutText(const std::string& code) const;
};
