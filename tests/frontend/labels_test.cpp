// Labels that pick their text and font by the chosen language.
#include <gtest/gtest.h>

#include "frontend/labels/FontManager.h"
#include "frontend/labels/label_components.h"
#include "frontend_world.h"
#include "platform/ui/label.h"

namespace {

struct LabelsTest : ::testing::Test {
    FrontendWorld w;
    void SetUp() override { w.engine.create("Fonts").add_component<FontManager>(); }
    template <class C>
    std::pair<eh::Label*, C*> make() {
        auto& o = w.engine.create("Label");
        auto* label = o.add_component<eh::Label>("before");
        return {label, o.add_component<C>()};
    }
};

TEST_F(LabelsTest, InlineTranslationsFallBackToEnglishAndPickTheirFontSlot) {
    struct Case {
        int language;
        const char* text;
        int slot;
    };
    for (Case c : {Case{0, "Start", 0}, Case{1, "시작", 1}, Case{2, "開始", 1}, Case{4, "開始遊戲", 4},
                   Case{7, "Start", 4}, Case{9, "Старт", 4}}) {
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
    }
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
    auto* core = w.engine.create("Core").add_component<Language_Core>();
    eh::Prefs::SetInt("Language", 1);
    EXPECT_EQ(core->OutText("T001"), "테스트001");
    eh::Prefs::SetInt("Language", 6);
    EXPECT_EQ(core->OutText("T002"), "TEST002");
    EXPECT_EQ(core->OutText("T999"), "Error _001");
}

}  // namespace
