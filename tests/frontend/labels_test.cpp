// Labels that pick their text and font by the chosen language.
#include <gtest/gtest.h>

#include "frontend/labels/FontManager.h"
#include "frontend/labels/label_components.h"
#include "platform/render/font_library.h"
#include "support/data_world.h"
#include "platform/ui/label.h"

namespace {

struct LabelsTest : ::testing::Test {
    test_support::SceneFlowWorld w;
    void SetUp() override { w.engine->create("Fonts").add_component<FontManager>(); }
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

TEST_F(LabelsTest, TestCodesOfTheLanguageCore) {
    auto* core = w.engine->create("Core").add_component<Language_Core>();
    eh::Prefs::SetInt("Language", 1);
    EXPECT_EQ(core->OutText("T001"), "테스트001");
    eh::Prefs::SetInt("Language", 6);
    EXPECT_EQ(core->OutText("T002"), "TEST002");
    EXPECT_EQ(core->OutText("T999"), "Error _001");
}

}  // namespace
