// What the artifact panel's pages show of their selected item, on small tables: the sword
// soul's buff lines, the rune's craft block and maximum mark, the Tb's stat block, the
// artifact's option rows, and the buy faces reading the purse, not the record.
#include <gtest/gtest.h>

#include <string>

#include "character/equipment/Eq_Kind_Pages.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "support/rules_world.h"

namespace {

using Pages = test_support::RulesOnTablesInCode;

Eq_Page_View view(const DataBaseScript& db, int kind, int index) {
    const Eq_Kind_Page* page = Eq_Kind_Page_Of(kind);
    EXPECT_NE(page, nullptr) << kind;
    return page ? page->describe(DataManager::Instance()->gameData, db, Purse::Get(), index) : Eq_Page_View{};
}

std::string text(const Eq_Page_View& v, std::string_view w) {
    const Eq_Page_View::Text* t = v.text_of(w);
    return t ? t->text : "<no text for " + std::string(w) + ">";
}
bool shown(const Eq_Page_View& v, std::string_view w) { return v.shown_of(w).value_or(false); }
float alpha(const Eq_Page_View& v, std::string_view w) {
    const Eq_Page_View::Look* l = v.look_of(w);
    return l && l->alpha ? *l->alpha : -1;
}
bool same(eh::Color a, eh::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool red(const Eq_Page_View& v, std::string_view w) {
    const Eq_Page_View::Text* t = v.text_of(w);
    return t && t->color && same(*t->color, eq_page::kRed);
}

// Every widget a page's view names is one its page binds (so its screen must have it).
void names_are_bound(const Eq_Page_View& v, int kind) {
    const Eq_Kind_Page& page = *Eq_Kind_Page_Of(kind);
    auto bound = [&](std::string_view w) {
        for (std::string_view n : page.widgets)
            if (n == w) return true;
        return false;
    };
    for (const auto& t : v.texts) EXPECT_TRUE(bound(t.widget)) << kind << " " << t.widget;
    for (const auto& l : v.looks) EXPECT_TRUE(bound(l.widget)) << kind << " " << l.widget;
    for (const auto& s : v.shown) EXPECT_TRUE(bound(s.widget)) << kind << " " << s.widget;
}

TEST_F(Pages, ASwordSoulsPercentBuffReadsItsAmountAndAnEmptySlotHidesItsRow) {
    db.MAX_INDEX_EQ[EqType::SwordSoul] = 2;
    t.ref17SwordSoul.add(1, {.S_STAR = 3, .S_DAMUP = 9, .S_BUFF_1 = 10, .S_BUFF_2 = 4, .S_COLDTIME = 26,
                             .S_DURTAION = 15, .S_DURTAION2 = 7});
    t.ref17SwordSoul.add(2, {.S_STAR = 1, .S_DAMUP = 3, .S_BUFF_1 = 2, .S_BUFF_2 = 0, .S_DURTAION = 6});
    GameData& d = rec();
    d.Bool_17_SwordSoul[1] = true;
    d.Bool_17_SwordSoul[2] = true;
    d.Equiped_17_SwordSoul = 2;

    const Eq_Page_View one = view(db, EqType::SwordSoul, 1);
    names_are_bound(one, EqType::SwordSoul);
    // Buff 10 is a percentage: "(amount : 15%)"; the other keeps the duration in seconds.
    EXPECT_EQ(text(one, "Label_Skill_1"), db.Get_String_Buff_Skill_Name_by_Index(10) + " (L827 : 15%)");
    EXPECT_EQ(text(one, "Label_Skill_2"),
              db.Get_String_Buff_Skill_Name_by_Index(4) + " (" + db.Get_String_Duration() + " : 7" + db.Get_String_Sec() + ")");
    EXPECT_TRUE(shown(one, "OB_SKILL_1"));
    EXPECT_TRUE(shown(one, "OB_SKILL_2"));
    EXPECT_EQ(text(one, "Label_Skill_Coldtime"), "L144 : 26" + db.Get_String_Sec());
    // Both owned count in the total (9 + 3), worn or not.
    EXPECT_EQ(text(one, "Label_Total_Data"), "L526 [99FF66]+12%[-]");
    EXPECT_TRUE(shown(one, "BTN_EQUIP"));
    EXPECT_FALSE(shown(one, "BTN_UNEQUIP"));

    const Eq_Page_View two = view(db, EqType::SwordSoul, 2);
    EXPECT_TRUE(shown(two, "OB_SKILL_1"));
    EXPECT_FALSE(shown(two, "OB_SKILL_2")) << "buff 0 hides its row";
    EXPECT_TRUE(shown(two, "BTN_EQUIPPED"));
    EXPECT_TRUE(shown(two, "BTN_UNEQUIP"));

    d.Bool_17_SwordSoul[1] = false;
    const Eq_Page_View locked = view(db, EqType::SwordSoul, 1);
    EXPECT_TRUE(shown(locked, "OB_LOCK"));
    EXPECT_TRUE(shown(locked, "BTN_LOCKED"));
    EXPECT_FALSE(shown(locked, "BTN_EQUIP"));
}

TEST_F(Pages, TheRunesCraftBlockMarksOnlyWhatThePurseIsShortOfAndItsLevelsStopAtTheMaximumMark) {
    db.MAX_INDEX_EQ[EqType::Rune] = 1;
    t.ref18Rune.add(1, {.S_STAR = 6, .S_SP_1_INDEX = 1, .S_SP_1_VALUE = 18, .MAT1_INDEX = 80, .MAT1_NUMB = 30,
                        .MAT2_INDEX = 76, .MAT2_NUMB = 1, .NEED_GOLD = 72000});
    GameData& d = rec();
    d.Material_Have[80] = 30;
    d.Material_Have[76] = 1;
    d.gold = 71999;

    // Both materials held, gold one short: only the gold is red, and the face is dimmed.
    Eq_Page_View v = view(db, EqType::Rune, 1);
    names_are_bound(v, EqType::Rune);
    EXPECT_TRUE(shown(v, "BTN_CRAFT"));
    EXPECT_EQ(text(v, "Label_CRAFT_Mat1_Price"), "30 / 30");
    EXPECT_EQ(text(v, "Label_CRAFT_Mat2_Price"), "1 / 1");
    EXPECT_FALSE(red(v, "Label_CRAFT_Mat1_Price"));
    EXPECT_FALSE(red(v, "Label_CRAFT_Mat2_Price"));
    EXPECT_TRUE(red(v, "Label_CRAFT_Gold_Price"));
    EXPECT_FLOAT_EQ(alpha(v, "Sprite_Craft"), 0.5f);
    // The shown option is the value at level 0, dimmed while not owned.
    EXPECT_EQ(text(v, "Label_Sp_1_Value"), db.Get_Sp_Name_and_Value_By_Index_Value(1, 18));
    EXPECT_FLOAT_EQ(alpha(v, "Sprite_Parent_Sp_1"), 0.5f);

    d.gold = 72000;
    v = view(db, EqType::Rune, 1);
    EXPECT_FALSE(red(v, "Label_CRAFT_Gold_Price"));
    EXPECT_FLOAT_EQ(alpha(v, "Sprite_Craft"), 1.0f);

    // Owned: rarity 6 levels with material 76, 10 x level + 10 of it; at 5 the maximum mark.
    d.Eq_18_Bool[1] = true;
    struct Step {
        int level, held;
        std::string price;
        bool short_of;
    } steps[] = {{0, 10, "10 / 10", false}, {4, 49, "49 / 50", true}};
    for (const Step& s : steps) {
        d.Eq_18_Lv[1] = s.level;
        d.Material_Have[76] = s.held;
        v = view(db, EqType::Rune, 1);
        EXPECT_FALSE(shown(v, "BTN_CRAFT"));
        EXPECT_TRUE(shown(v, "BTN_UPGRADE")) << s.level;
        EXPECT_FALSE(shown(v, "BTN_MAXLV")) << s.level;
        EXPECT_EQ(text(v, "Label_Upgrade_Price"), s.price);
        EXPECT_EQ(red(v, "Label_Upgrade_Price"), s.short_of);
        EXPECT_EQ(text(v, "Label_Level"), "Lv." + std::to_string(s.level));
        // The option grows by its value at every level: 18 x (level + 1).
        EXPECT_EQ(text(v, "Label_Sp_1_Value"), db.Get_Sp_Name_and_Value_By_Index_Value(1, 18 * (s.level + 1)));
    }
    d.Eq_18_Lv[1] = 5;
    v = view(db, EqType::Rune, 1);
    EXPECT_FALSE(shown(v, "BTN_UPGRADE"));
    EXPECT_TRUE(shown(v, "BTN_MAXLV"));
}

TEST_F(Pages, TheArtifactAndTbDetailsFollowOwnershipLevelAndTheLastItem) {
    db.MAX_INDEX_EQ[EqType::Artifact] = 1;
    db.MAX_INDEX_EQ[EqType::Tb] = 2;
    t.ref11Artipact.add(1, {.ITEM_RARE = 2, .ITME_SP_1_INDEX = 4, .ITME_SP_1_VAL = 6, .ITME_SP_2_INDEX = 0});
    t.refTB.add(1, {.ITEM_RARE = 1, .ITME_DAM_UP = 2, .ITME_ATK = 5, .ITME_DEF = 3, .ITME_HP = 50, .ITME_HP_UP = 10});
    t.refTB.add(2, {.ITEM_RARE = 2, .ITME_HP = 80});
    GameData& d = rec();

    // Not crafted: no level, grey picture, dimmed rows, the craft offered; option 2 (key 0) hidden.
    d.Eq_11_Artipact_Have[1] = 3;
    Eq_Page_View a = view(db, EqType::Artifact, 1);
    names_are_bound(a, EqType::Artifact);
    EXPECT_EQ(text(a, "Label_Level"), "");
    EXPECT_TRUE(shown(a, "BTN_BUY"));
    EXPECT_FALSE(shown(a, "BTN_UPGRADE"));
    EXPECT_EQ(text(a, "Label_Buy_Price"), "3 / 4");
    EXPECT_FLOAT_EQ(alpha(a, "Sprite_Buy"), 0.5f);
    EXPECT_FLOAT_EQ(alpha(a, "Sprite_Parent_Sp_1"), 0.5f);
    EXPECT_TRUE(shown(a, "Sprite_Parent_Sp_1"));
    EXPECT_FALSE(shown(a, "Sprite_Parent_Sp_2"));
    // Crafted at plus 3: the first option grows by the plus level, "Lv.3", the next plus costs (4 x 3 + 4) x 4.
    d.Eq_11_Artipact_Bool[1] = true;
    d.Eq_11_Artipact_Plus[1] = 3;
    a = view(db, EqType::Artifact, 1);
    EXPECT_EQ(text(a, "Label_Level"), "Lv.3");
    EXPECT_EQ(text(a, "Label_Sp_1_Value"), db.Get_Sp_Name_and_Value_By_Index_Value(4, 9));
    EXPECT_EQ(text(a, "Label_Upgrade_Price"), "3 / 64");
    EXPECT_FALSE(shown(a, "BTN_BUY"));
    d.Eq_11_Artipact_Plus[1] = 5;
    a = view(db, EqType::Artifact, 1);
    EXPECT_FALSE(shown(a, "BTN_UPGRADE"));
    EXPECT_TRUE(shown(a, "BTN_MAXLV"));

    // A Tb at level 0 shows no level and no growth; from level 1 the growth follows in green.
    d.Eq_12_Tb_Bool[1] = true;
    d.Eq_12_Tb_Have[1] = 4;
    Eq_Page_View b = view(db, EqType::Tb, 1);
    names_are_bound(b, EqType::Tb);
    EXPECT_EQ(text(b, "Label_Level"), "");
    EXPECT_EQ(text(b, "Label_HP"), "+50");
    EXPECT_EQ(text(b, "Label_Upgrade_Price"), "4/4");
    EXPECT_EQ(text(b, "Label_Merge_Price"), "4/5");
    EXPECT_FLOAT_EQ(alpha(b, "Sprite_Merge"), 0.6f);
    EXPECT_TRUE(shown(b, "BTN_MERGE"));
    d.Eq_12_Tb_Lv[1] = 2;
    b = view(db, EqType::Tb, 1);
    EXPECT_EQ(text(b, "Label_Level"), "Lv.2");
    EXPECT_EQ(text(b, "Label_HP"), "+50 + [99FF66]20[-]");
    // The last Tb has no merge; one not owned shows only the locked marker.
    d.Eq_12_Tb_Bool[2] = true;
    EXPECT_FALSE(shown(view(db, EqType::Tb, 2), "BTN_MERGE"));
    d.Eq_12_Tb_Bool[2] = false;
    b = view(db, EqType::Tb, 2);
    EXPECT_FALSE(shown(b, "BTNS_ALL"));
    EXPECT_TRUE(shown(b, "BTN_LOCKED"));
}

TEST_F(Pages, BuyFacesReadThePurseAndAnItemNotForSaleOffersNoBuy) {
    db.MAX_INDEX_EQ[EqType::Soul] = 2;
    db.MAX_INDEX_EQ[EqType::Wing] = 1;
    t.refSwordsoul.add(1, {.ITEM_RARE = 1, .ITME_DAM_UP = 2, .BUY_TYPE = 2, .BUY_PRICE = 300});
    t.refSwordsoul.add(2, {.ITEM_RARE = 1, .ITME_DAM_UP = 5, .BUY_TYPE = 0, .BUY_PRICE = 300});
    t.ref15Wing.add(1, {.E_RARE = 2, .E_PASSIVE_DAM_UP = 3, .E_SP1_INDEX = 0, .E_SP2_INDEX = 4, .E_SP2_VALUE = 1,
                        .E_PRICE_TYPE = 95, .E_PRICE = 30});
    GameData& d = rec();
    d.gem = 300;
    d.Material_Have[95] = 29;

    Eq_Page_View s = view(db, EqType::Soul, 1);
    names_are_bound(s, EqType::Soul);
    EXPECT_TRUE(shown(s, "BTN_BUY"));
    EXPECT_FLOAT_EQ(alpha(s, "Sprite_Buy"), 1.0f);
    EXPECT_EQ(text(s, "Label_Buy_Price"), "300");
    s = view(db, EqType::Soul, 2);
    EXPECT_FALSE(shown(s, "BTN_BUY"));
    EXPECT_TRUE(shown(s, "BTN_NOT_FOR_SALE"));
    EXPECT_TRUE(shown(s, "OB_LOCK"));

    Eq_Page_View w = view(db, EqType::Wing, 1);
    names_are_bound(w, EqType::Wing);
    EXPECT_FLOAT_EQ(alpha(w, "Sprite_Buy"), 0.5f) << "29 of 30";
    EXPECT_EQ(text(w, "Label_Now_Mat_0"), "29");
    EXPECT_FALSE(shown(w, "Sprite_Parent_Sp_1")) << "option key 0 hides its row";
    EXPECT_TRUE(shown(w, "Sprite_Parent_Sp_2"));
    d.Material_Have[95] = 30;
    EXPECT_FLOAT_EQ(alpha(view(db, EqType::Wing, 1), "Sprite_Buy"), 1.0f);
}

}  // namespace
