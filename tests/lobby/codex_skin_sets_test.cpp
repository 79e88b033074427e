// The collection panel's skin sets, bonus summaries and codex, through the shipped table and
// screens: a set of four with three owned reads "(3/4)" in red and hides its two empty slots,
// a full set turns green; a summary lists exactly the bonuses granted, twenty pixels apart,
// and writes its completion whole or with two decimals; the codex shows every item of every
// book and keeps kinds it cannot read locked; with EH_SCREENSHOT_DIR set, the tabs drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "character/codex/Book_Cell.h"
#include "character/codex/Lobby_Codex.h"
#include "character/collections/Lobby_Collection.h"
#include "character/collections/Skin_Set_Cells.h"
#include "character/collections/Skin_Sets.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "lobby/lobby_world.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using namespace lobby_test;

const std::string kCollection = std::string(kPanels) + "/Inven_7/Collection";
const std::string kSets = kCollection + "/UI_INVEN_7_Collection_5";
const std::string kCodex = kCollection + "/UI_INVEN_7_Collection_6/Codex";
std::string bottom_button(int k) { return std::string(kBottomBar) + "/Btn_Bot_" + std::to_string(k); }
const eh::Color kGreen{0.6f, 1.0f, 0.4f, 1.0f};
const eh::Color kRed{1.0f, 0.31f, 0.31f, 1.0f};
const eh::Color kWhite{1, 1, 1, 1};

class CollectionExtras : public ::testing::Test {
protected:
    LobbyWorld w;
    const DataBaseScript& rules() { return *DataBaseScript::instance; }
    void open(int tab) {
        w.click(bottom_button(state_ui::Collection));
        w.click(kCollection + "/Collection_Tab_" + std::to_string(tab));
        w.frames(1);
    }
    eh::Label& label(const std::string& path) { return *w.find(path)->get_component<eh::Label>(); }
};

// Set 3 holds skins 9, 10, 11, (empty), 12, (empty). Three owned: its count reads (3/4) in
// red, its bonus in white, the empty slots' icons hidden, the missing skin drawn black at a
// quarter frame. Set 1 (skins 1-4) all owned: both texts green.
TEST_F(CollectionExtras, ASkinSetCountsItsOwnedSkins) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        for (int s : {9, 10, 11, 1, 2, 3, 4}) d.Bool_Skin[static_cast<size_t>(s)] = true;
    });
    open(5);
    const std::string set3 = kSets + "/Skin_Set_3";
    EXPECT_EQ(label(set3 + "/Label_SP_INDEX_VALUE").text(), "(3/4)");
    EXPECT_EQ(label(set3 + "/Label_SP_INDEX_VALUE").color(), kRed);
    EXPECT_EQ(label(set3 + "/Label_Name").color(), kWhite);
    EXPECT_FALSE(w.shown(set3 + "/Skin_4/Ob_Active"));
    EXPECT_FALSE(w.shown(set3 + "/Skin_6/Ob_Active"));
    ASSERT_TRUE(w.shown(set3 + "/Skin_5/Ob_Active"));
    auto* missing = w.find(set3 + "/Skin_5/Ob_Active/Sprite_Icon")->get_component<eh::Sprite>();
    EXPECT_EQ(missing->sprite_name(), "s12");
    EXPECT_EQ(missing->color(), (eh::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(w.find(set3 + "/Skin_5/Ob_Active/Sprite_Flame_1")->get_component<eh::Sprite>()->alpha(), 0.25f);
    EXPECT_EQ(label(set3 + "/Skin_1/Ob_Active/Label_No").text(), "no.9");
    // The bonus: its name, then the sign, value and unit of bonus 3 at the table's 6.
    const auto parts = rules().Get_String_Sp_Data(3);
    EXPECT_EQ(label(set3 + "/Label_Name").text(), parts[0] + " " + parts[1] + "6" + parts[2]);

    const std::string set1 = kSets + "/Skin_Set_1";
    EXPECT_EQ(label(set1 + "/Label_SP_INDEX_VALUE").text(), "(4/4)");
    EXPECT_EQ(label(set1 + "/Label_SP_INDEX_VALUE").color(), kGreen);
    EXPECT_EQ(label(set1 + "/Label_Name").color(), kGreen);
    // Shown only: the set's bonus reaches no stat. A set with no row is left as it stands.
    EXPECT_EQ(rules().Get_Collection_Grant_At(1), 0);
    EXPECT_FALSE(skin_sets::Describe_Set(w.record(), rules(), 99).has_row);
}

// A summary whose group grants only bonuses 2 and 17 shows exactly those two rows, at 0 and
// -20; its completion is 2 of 100. The first mode flag wins; the charm mode counts owned
// charms over the 200 (50 whole, 25 with two decimals).
TEST_F(CollectionExtras, ASummaryListsWhatItsGroupGrants) {
    w.enter([](GameData& d) {
        d.MONSTER_COLLECTION[11] = true;  // bonus 2
        d.MONSTER_COLLECTION[16] = true;  // bonus 17
    });
    const skin_sets::Summary_View mon = skin_sets::Describe_Summary(rules(), skin_sets::Mode::Monster, 30, false);
    std::vector<std::pair<int, float>> shown;
    for (size_t k = 1; k < mon.rows.size(); ++k)
        if (mon.rows[k].shown) shown.emplace_back(static_cast<int>(k), mon.rows[k].y);
    EXPECT_EQ(shown, (std::vector<std::pair<int, float>>{{2, 0.0f}, {17, -20.0f}}));
    EXPECT_EQ(mon.rows[2].text, rules().Get_String_Mon_Collection_Data(2, 1, 0));
    EXPECT_EQ(mon.percent_text, "2%");

    EXPECT_EQ(skin_sets::Mode_Of(true, false, false, false, false, true, false), skin_sets::Mode::Monster);
    EXPECT_EQ(skin_sets::Mode_Of(false, false, false, false, false, true, true), skin_sets::Mode::Charm);

    struct Case {
        int owned;
        const char* text;
    };
    for (const Case c : {Case{50, "25%"}, Case{25, "12.50%"}, Case{0, "0%"}}) {
        for (int i = 1; i <= 200; ++i) w.record().Bool_Charm[static_cast<size_t>(i)] = i <= c.owned;
        EXPECT_EQ(skin_sets::Describe_Summary(rules(), skin_sets::Mode::Charm, 30, false).percent_text, c.text)
            << c.owned << " charms";
    }
}

// The all-collections summary of tab 4 fills a bar per group.
TEST_F(CollectionExtras, TheAllCollectionsSummaryShowsEachGroup) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.EQ_COLLECTION[1] = true;  // 1 of 25
        for (int k = 1; k <= 8; ++k) d.MATERIAL_COLLECTION[static_cast<size_t>(k)] = true;  // 8 of 32
    });
    open(4);
    const std::string all = kCollection + "/UI_INVEN_7_Collection_4/SkinCL_All";
    EXPECT_EQ(label(all + "/Label_Bar_Eq1cl").text(), "4%");
    EXPECT_EQ(label(all + "/Label_Bar_Matcl").text(), "25%");
    EXPECT_EQ(label(all + "/Label_Bar_Moncl").text(), "0%");
    // 9 of 100 + 25 + 25 + 32 = 182.
    EXPECT_EQ(label(all + "/Label_Skincl_Persent").text(), rules().View_Persent_Exp_String(9.0f / 182.0f) + "%");
    EXPECT_FLOAT_EQ(w.find(all + "/Sprite_Bar_Matcl")->get_component<eh::Sprite>()->fill_amount(), 0.25f);
}

// The summary tab shows each bonus sum once, the first thirteen in the left column and the
// rest beside them; the groups' shares stand only on the bars. With nothing collected the
// left column says so and the right one is empty.
TEST_F(CollectionExtras, TheBonusSumsStandOnceInTwoColumns) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        for (size_t k = 1; k < 200; ++k) d.MONSTER_COLLECTION[k] = d.EQ_COLLECTION[k] = d.EQ2_COLLECTION[k] = true;
        for (size_t k = 1; k < 200; ++k) d.MATERIAL_COLLECTION[k] = true;
    });
    open(4);
    const std::string tab = kCollection + "/UI_INVEN_7_Collection_4";
    std::vector<std::string> sums;
    for (int sp = 1; sp <= 26; ++sp)
        if (const int v = rules().Get_Collection_Grant_At(sp); v > 0) sums.push_back(rules().Get_String_Collection_Data(sp, v));
    ASSERT_GT(sums.size(), 13u) << "enough sums to fill both columns";
    std::string left, right;
    for (size_t k = 0; k < sums.size(); ++k) {
        std::string& column = k < 13 ? left : right;
        column += (column.empty() ? "" : "\n") + sums[k];
    }
    EXPECT_EQ(label(tab + "/Label_Bonus_Summary").text(), left);
    EXPECT_EQ(label(tab + "/Label_Bonus_Summary_2").text(), right);
    EXPECT_FALSE(w.shown(tab + "/Label_Collected")) << "the counts stand once, on the bars";

    for (size_t k = 1; k < 200; ++k)
        w.record().MONSTER_COLLECTION[k] = w.record().EQ_COLLECTION[k] = w.record().EQ2_COLLECTION[k] = false;
    for (size_t k = 1; k < 200; ++k) w.record().MATERIAL_COLLECTION[k] = false;
    Lobby_Collection::instance->SetUI_Summary();
    EXPECT_EQ(label(tab + "/Label_Bonus_Summary").text(), DataTableManager::Instance->GetLanguageData(601));
    EXPECT_EQ(label(tab + "/Label_Bonus_Summary_2").text(), "");
}

// Every book of the codex, page by page, shows each of its items once; an artifact entry is
// locked whatever the record holds, the glove page reads the armour flags and the bomb page
// the shoes flags (as kept), and a tapped cell names its item.
TEST_F(CollectionExtras, TheCodexShowsEveryItemOfEveryBook) {
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.Eq_11_Artipact_Bool[1] = true;
        d.Bool_Armor[2] = true;
        d.Bool_Shoes[3] = true;
        d.Bool_Sword[1] = true;
    });
    open(6);
    Lobby_Codex& codex = *Lobby_Collection::instance->Codex;
    for (size_t b = 0; b < Lobby_Codex::Books().size(); ++b) {
        ASSERT_EQ(codex.Book_Index, static_cast<int>(b));
        const int count = codex.Count();
        ASSERT_GT(count, 0) << "book " << b;
        std::vector<int> seen;
        for (;;) {
            for (const auto& c : codex.Cells)
                if (c && c->game_object().active_self()) seen.push_back(c->Number());
            const int page = codex.Page;
            w.click(kCodex + "/Btn_Codex_Page_Right");
            if (codex.Page == page) break;
        }
        std::vector<int> all(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) all[static_cast<size_t>(i)] = i + 1;
        EXPECT_EQ(seen, all) << "book " << b;
        w.click(kCodex + "/Btn_Book_Right");
    }
    EXPECT_EQ(codex.Book_Index, 0) << "the books go round";

    const GameData& d = w.record();
    EXPECT_FALSE(codex::Describe(d, rules(), Book_Kind::Eq, 0, EqType::Artifact, 1).obtained);
    EXPECT_TRUE(codex::Describe(d, rules(), Book_Kind::Glove, 2).obtained);
    EXPECT_FALSE(codex::Describe(d, rules(), Book_Kind::Glove, 3).obtained);
    EXPECT_TRUE(codex::Describe(d, rules(), Book_Kind::Bomb, 3).obtained);
    EXPECT_FALSE(codex::Describe(d, rules(), Book_Kind::Bomb, 2).obtained);

    // The weapon page: weapon 1 (rarity 1) obtained, one star; its tap names it.
    w.click(kCodex + "/Codex_Cell_1");
    EXPECT_EQ(label(kCodex + "/Label_Codex_Selected").text(), "No.1  " + rules().Get_Name_Equipment(EqType::Sword, 1));
    EXPECT_FALSE(w.shown(kCodex + "/Codex_Cell_1/OB_LOCK"));
    EXPECT_TRUE(w.shown(kCodex + "/Codex_Cell_2/OB_LOCK"));
}

// How a cell draws, by the rules worked by hand: a weapon of rarity 1 (or 0) frames in the
// star-1 colour and shows one star once obtained; an armour never obtained is black in a
// white frame, obtained it is white, one star, the star-1 frame.
TEST_F(CollectionExtras, ACodexCellDrawsItsFrameAndStars) {
    w.enter([](GameData& d) {
        d.Bool_Sword[1] = true;
        d.Bool_Armor[5] = true;
    });
    const GameData& d = w.record();
    const eh::Color star1 = rules().Get_Color_Star(1);
    const Book_View weapon = codex::Describe(d, rules(), Book_Kind::Weapon, 1);
    EXPECT_EQ(weapon.frame_color[0], star1);
    EXPECT_EQ(weapon.stars, 1);
    EXPECT_EQ(weapon.icon, "G1");
    const Book_View weapon_unknown = codex::Describe(d, rules(), Book_Kind::Weapon, 999);
    EXPECT_EQ(weapon_unknown.frame_color[0], star1) << "no row: rarity 0 counts as 1";
    EXPECT_FALSE(weapon_unknown.obtained);

    const Book_View never = codex::Describe(d, rules(), Book_Kind::Armor, 4);
    EXPECT_EQ(never.icon_tint, (eh::Color{0, 0, 0, 1}));
    EXPECT_EQ(never.frame_color[0], kWhite);
    EXPECT_EQ(never.number_text, "No.4");
    const Book_View armour = codex::Describe(d, rules(), Book_Kind::Armor, 5);
    EXPECT_EQ(armour.icon_tint, kWhite);
    EXPECT_EQ(armour.stars, 1);
    EXPECT_EQ(armour.frame_color[1], star1);
}

// A cell with no message name ignores taps; one with no target sends to its own object.
TEST_F(CollectionExtras, ACodexCellSendsOnlyWithAMessageName) {
    w.enter();
    eh::GameObject& o = w.engine->create("Codex_Probe");
    auto* cell = o.add_component<Book_Weapon>();
    struct Probe : eh::Component {
        int got = 0;
        void take(int n) { got = n; }
        const eh::MessageTable* messages() const override {
            static const eh::MessageTable t = eh::MessageTable::of<Probe>().on("tocodex_probe", &Probe::take);
            return &t;
        }
    };
    auto* probe = o.add_component<Probe>();
    cell->num = 7;
    cell->Send();
    EXPECT_EQ(probe->got, 0);
    cell->message.functionName = "tocodex_probe";
    cell->Send();
    EXPECT_EQ(probe->got, 7);
    EXPECT_EQ(cell->message.target.get(), &o);
}

// With EH_SCREENSHOT_DIR set: the skin sets, the summary, the codex and the charm page's
// summary.
TEST(CollectionExtrasDrawn, TheTabsDrawOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        for (int s : {1, 2, 3, 4, 9, 10, 11, 13, 19, 22, 23}) d.Bool_Skin[static_cast<size_t>(s)] = true;
        d.MONSTER_COLLECTION[11] = d.MONSTER_COLLECTION[16] = true;
        d.EQ_COLLECTION[1] = true;
        for (int k = 1; k <= 8; ++k) d.MATERIAL_COLLECTION[static_cast<size_t>(k)] = true;
        for (int i = 1; i <= 12; ++i) d.Bool_Sword[static_cast<size_t>(i)] = true;
        d.Bool_Charm[1] = d.Bool_Charm[2] = d.Bool_Charm[3] = true;
        d.Equiped_Charm[1] = d.Equiped_Charm[2] = true;
    });
    auto shoot = [&](const char* name) {
        w.frames(2);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/" + name));
    };
    w.click(bottom_button(state_ui::Collection));
    w.click(kCollection + "/Collection_Tab_5");
    shoot("skin_sets.png");
    w.click(kCollection + "/Collection_Tab_4");
    shoot("collection_summary.png");
    for (size_t k = 1; k < 200; ++k)
        w.record().MONSTER_COLLECTION[k] = w.record().EQ_COLLECTION[k] = w.record().EQ2_COLLECTION[k] =
            w.record().MATERIAL_COLLECTION[k] = true;
    Lobby_Collection::instance->SetUI_Colletion();
    shoot("collection_summary_full.png");
    w.click(kCollection + "/Collection_Tab_6");
    w.click(kCodex + "/Codex_Cell_3");
    shoot("codex_weapons.png");
    for (int i = 0; i < 13; ++i) w.click(kCodex + "/Btn_Book_Right");  // the artifacts
    shoot("codex_artifacts.png");
    w.lobby().tox();
    w.click(bottom_button(state_ui::Artifact));
    shoot("pick_charm_summary.png");
}

}  // namespace
