// Labels that pick their text and font by the chosen language.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/table_miss.h"
#include "frontend/labels/FontManager.h"
#include "frontend/labels/label_components.h"
#include "platform/render/font_library.h"
#include "support/data_world.h"
#include "support/rules_world.h"
#include "platform/ui/label.h"

namespace {

// Checks the text and font slot that label components write for the language stored under
// "Language". A test stores the language, makes a label with its component, fills the component's
// fields and then steps one frame, in that order, because the component does its work in that
// frame. The plain fixture covers texts typed into the component; TableLabelsTest adds the shipped
// tables and a rules object behind their global pointers, and its shown() wraps the whole
// sequence. Language_Core is asked directly instead, with no frame.
struct LabelsTest : ::testing::Test {
    test_support::SceneFlowWorld w;
    FontManager* fonts = nullptr;
    void SetUp() override { fonts = w.engine->create("Fonts").add_component<FontManager>(); }
    // The label goes on the object first with the text "before", so a component that leaves the
    // text alone can be told from one that writes it.
    template <class C>
    std::pair<eh::Label*, C*> make() {
        auto& o = w.engine->create("Label");
        auto* label = o.add_component<eh::Label>("before");
        return {label, o.add_component<C>()};
    }
};

TEST_F(LabelsTest, InlineTranslationsFallBackToEnglishAndPickTheirFontSlotAndTheirLanguagesFace) {
    using eh::Script;
    struct Case {
        int language;
        const char* text;
        int slot;
        Script face;  // Japanese and Chinese in their own faces, Latin and Cyrillic in the Latin one
    };
    // Languages 1, 2 and 3 share slot 1 yet expect three different faces, so the face behind a
    // slot depends on the language as well as the slot. Language 3 gets no text of its own here
    // and language 7 has an empty one; both show ENG.
    for (Case c : {Case{0, "Start", 0, Script::Latin}, Case{1, "시작", 1, Script::Korean},
                   Case{2, "開始", 1, Script::Japanese}, Case{3, "Start", 1, Script::SimplifiedChinese},
                   Case{4, "開始遊戲", 4, Script::TraditionalChinese}, Case{7, "Start", 4, Script::Latin},
                   Case{9, "Старт", 4, Script::Latin}}) {
        eh::Prefs::SetInt("Language", c.language);
        auto [label, set] = make<Language_Set>();
        set->ENG = "Start";
        set->KOR = "시작";
        set->JAP = "開始";
        set->CHA2 = "開始遊戲";
        set->RUA = "Старт";  // GER left empty: English shows
        w.frames(1);
        EXPECT_EQ(label->text(), c.text) << c.language;
        EXPECT_EQ(label->font_slot(), c.slot) << c.language;
        EXPECT_EQ(eh::FontLibrary::get().script_of_slot(label->font_slot()), c.face) << c.language;
    }
    // The library is shared by the whole process and the last case ran in language 9, so it is put
    // back for the tests that follow.
    eh::FontLibrary::get().set_language(0);
}

TEST_F(LabelsTest, JustFontKeepsTheTextAndLatinLanguagesShareSlotZero) {
    eh::Prefs::SetInt("Language", 5);
    auto [label, set] = make<Language_Set>();
    set->JUSTFONT = true;
    set->ENG = "ignored";
    label->set_font_slot(3);
    w.frames(1);
    EXPECT_EQ(label->text(), "before");
    EXPECT_EQ(label->font_slot(), 0);
}

// The components that read the shipped language and name tables; the expected texts are
// the tables' rows as shipped (Language.csv 4, 11, 24, 863, 922; Name.csv 201).
struct TableLabelsTest : LabelsTest {
    DataBaseScript rules;
    void SetUp() override {
        LabelsTest::SetUp();
        DataTableManager::Instance = &test_support::shipped_tables();
        DataBaseScript::instance = &rules;
        // Entry L of the font list is slot 20 + L: each label must take its language's entry.
        for (int i = 0; i < 10; ++i) fonts->Font_UI[static_cast<size_t>(i)] = 20 + i;
    }
    // rules is a member of this class and dies before the world held by the base, so the pointers
    // are cleared here, while their targets still exist.
    void TearDown() override {
        DataTableManager::Instance = nullptr;
        DataBaseScript::instance = nullptr;
    }
    // The label's text and slot after its first frame in `language`.
    template <class C>
    std::pair<std::string, int> shown(int language, const std::function<void(C&)>& set) {
        eh::Prefs::SetInt("Language", language);
        // The setter runs on a component that has not had a frame yet, so its values are in place
        // when the first frame reads them. Each call adds a new label to the same world.
        auto [label, component] = make<C>();
        set(*component);
        w.frames(1);
        return {label->text(), label->font_slot()};
    }
};

TEST_F(TableLabelsTest, EachTableLabelWritesItsTextInTheChosenLanguageWithThatLanguagesFontEntry) {
    struct Case {
        int language;
        const char* added;      // Csv_Added "[" + 24 + "]"
        const char* name;       // Language_Name_Csv 201
        const char* hidden;     // Language_Set_Csv 11 with HIDE_EN
        const char* plain;      // Language_Set_Csv 11
        const char* dungeon;    // Language_Set_Dungeon 5
    };
    for (Case c : {Case{0, "[Shop]", "Ember Plains", "", "Daily Gift", "Treasure Guardian"},
                   Case{1, "[상점]", "불씨 평원", "일일 선물", "일일 선물", "보물 수호자"},
                   Case{7, "[Laden]", "Glutebene", "Tagesgeschenk", "Tagesgeschenk", "Schatzwächter"},
                   Case{9, "[Магазин]", "Равнины тлеющих углей", "Ежедневный подарок", "Ежедневный подарок",
                        "Страж сокровищ"}}) {
        SCOPED_TRACE(c.language);
        const int slot = 20 + c.language;
        EXPECT_EQ(shown<Csv_Added>(c.language, [](Csv_Added& l) {
                      l.F_STRING = "[";
                      l.CSVNUM = 24;
                      l.B_STRING = "]";
                  }),
                  std::make_pair(std::string(c.added), slot));
        EXPECT_EQ(shown<Language_Name_Csv>(c.language, [](Language_Name_Csv& l) { l.CSVNUM = 201; }),
                  std::make_pair(std::string(c.name), slot));
        // Of the four languages, HIDE_EN empties the text just for 0; the other three show the
        // same words as the plain label below. The font slot is set even when the text is empty.
        EXPECT_EQ(shown<Language_Set_Csv>(c.language,
                                          [](Language_Set_Csv& l) {
                                              l.CSVNUM = 11;
                                              l.HIDE_EN = true;
                                          }),
                  std::make_pair(std::string(c.hidden), slot));
        EXPECT_EQ(shown<Language_Set_Csv>(c.language, [](Language_Set_Csv& l) { l.CSVNUM = 11; }),
                  std::make_pair(std::string(c.plain), slot));
        EXPECT_EQ(shown<Language_Set_Dungeon>(c.language, [](Language_Set_Dungeon& l) { l.Dungeon_Mode = 5; }),
                  std::make_pair(std::string(c.dungeon), slot));
    }
}

TEST_F(TableLabelsTest, TheMixedLabelJoinsItsPartsAndTurnsTheChosenSeparatorsIntoLineBreaks) {
    auto mixed = [](Language_Set_Csv_mix& l) {
        l.F_STRING = "A";
        // This switch puts a line break between "A" and row 4 though no separator text is given
        // there. The whole then reads "A", break, Weapons, " ", "-", "/", Shop, break, "Z".
        l.Bool_0_Enter = true;
        l.F_CSV = 4;
        l.string_1 = " ";  // kept: its switch is off
        l.M_STRING = "-";
        l.string_2 = "/";
        l.B_CSV = 24;
        l.Bool_3_Enter = true;
        l.B_STRING = "Z";
    };
    EXPECT_EQ(shown<Language_Set_Csv_mix>(0, mixed).first, "A\nWeapons -/Shop\nZ");
    EXPECT_EQ(shown<Language_Set_Csv_mix>(7, mixed), std::make_pair(std::string("A\nWaffen -/Laden\nZ"), 27));
    // Untouched, every separator is empty: the two texts run together.
    EXPECT_EQ(shown<Language_Set_Csv_mix>(1,
                                          [](Language_Set_Csv_mix& l) {
                                              l.F_CSV = 4;
                                              l.B_CSV = 24;
                                          })
                  .first,
              "무기상점");
}

TEST_F(TableLabelsTest, AbsentTextsAndModesShowNothing) {
    EXPECT_EQ(shown<Language_Set_Dungeon>(0, [](Language_Set_Dungeon& l) { l.Dungeon_Mode = 12; }).first, "");
    EXPECT_EQ(shown<Language_Set_Dungeon>(0, [](Language_Set_Dungeon& l) { l.Dungeon_Mode = 1; }).first,
              "Cinder Depths") << "the mode's name without a stage";
    // Declared just before the lookups of row 999999, which are meant to miss. The dungeon modes
    // above give their results without it.
    tables::ExpectTableMiss miss;
    EXPECT_EQ(shown<Language_Name_Csv>(1, [](Language_Name_Csv& l) { l.CSVNUM = 999999; }).first, "");
    EXPECT_EQ(shown<Language_Set_Csv>(1, [](Language_Set_Csv& l) { l.CSVNUM = 999999; }).first, "");
}

TEST_F(LabelsTest, TestCodesOfTheLanguageCore) {
    auto* core = w.engine->create("Core").add_component<Language_Core>();
    eh::Prefs::SetInt("Language", 1);
    EXPECT_EQ(core->OutText("T001"), "테스트001");
    // No frame runs and the core is the same object, so the changed language is read at the call.
    // Language 6 gives the English wording, and an unknown code gives the error text.
    eh::Prefs::SetInt("Language", 6);
    EXPECT_EQ(core->OutText("T002"), "TEST002");
    EXPECT_EQ(core->OutText("T999"), "Error _001");
}

}  // namespace
