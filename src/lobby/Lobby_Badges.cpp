/*
 * Decides which badges are lit and touches no widget. The flags start false and each block can
 * only turn some on, so the order of the panel blocks does not matter. Most blocks sit behind
 * their panel's unlock level, and many tabs inside them have a level of their own. Where a
 * condition holds, one chained assignment lights the innermost badge together with the tab and
 * button that lead to it. The close badge is derived at the end from three finished panels.
 */
#include "lobby/Lobby_Badges.h"

#include "character/equipment/Eq_Kind_Actions.h"
#include "character/equipment/Eq_Screen_Kinds.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/unlock_levels.h"
#include "economy/quests/quest_rules.h"

namespace {

// An ability row below its cap whose price the held amount meets.
bool Row_Affordable(const GameData& d, const DataBaseScript& r, int row, double held) {
    // The cap is tested first, so no price is asked for a row already at its limit. At level 5
    // with a cap of 5 the answer is false, however much is held.
    const int level = rules::Entry(d.LV_Ability, row);
    return level < r.MAXLV_ABILITY(row) && held >= r.Get_Price_Upgrade_Ability(row, level);
}

}  // namespace

Lobby_Badges Compute_Badges(const GameData& d, const DataBaseScript& r, const Unlock_Level_Table& lv,
                            const Badge_Inputs& in) {
    Lobby_Badges b;
    const int32_t L = d.playerLevel;
    auto open = [&](int32_t level) { return Unlock_Open(L, level); };
    auto tab = [](const std::vector<int32_t>& levels, int i) { return Unlock_Level_Table::At(levels, i); };

    // Upgrade panel.
    if (open(lv.BTN_1_UPGRADE)) {
        // Pairs an ability sub-tab with its condition, so the loop below can apply the sub-tab's
        // unlock level to each in one place.
        struct Row {
            int sub;
            bool lit;
        };
        const Row rows[] = {
            {0, in.sp > 0},
            {1, Row_Affordable(d, r, AbilityRow::Dam_Gold, in.gold)},
            {2, Row_Affordable(d, r, AbilityRow::Dam_Ruby, in.ruby)},
            {3, Row_Affordable(d, r, AbilityRow::Dam_BCoin, in.bcoin)},
            {4, Row_Affordable(d, r, AbilityRow::Sp_Gold, in.gold)},
        };
        for (const Row& row : rows)
            if (row.lit && open(tab(lv.BTN_1_0_UPGRADE_TAP, row.sub))) {
                // For sub-tab 3 this lights Upgrade_Top_Tap[0], Upgrade_Tap[3] and the main
                // upgrade flag.
                b.Upgrade_Top_Tap[0] = b.Upgrade_Tap[static_cast<size_t>(row.sub)] = b.Bool_RI_Upgrade_0 = true;
            }
        // The tab level used here is that of top tab 1, a different list from the sub-tab levels
        // above.
        if (in.material_63 >= 1 && open(tab(lv.BTN_1_UPGRADE_TAP, 1)))
            b.Upgrade_Top_Tap[1] = b.Upgrade_1_Skill_Tap[1] = b.Bool_RI_Upgrade_0 = true;
    }

    // Equipment: a new item of a worn kind.
    if (open(lv.BTN_2_EQUIPMENT))
        for (const Eq_Screen_Kind& k : Eq_Screen_Kinds())
            if (rules::Entry(d.RedOn_Equipment, k.kind))
                b.Equipment_Tap[static_cast<size_t>(k.kind)] = b.Bool_RI_Equipment = true;

    // Dungeons: news of modes 1 and 2, a ticket left in modes 3-6.
    if (open(lv.BTN_3_DUNGEON)) {
        for (int m = 1; m <= 6; ++m) {
            // A mode that is still locked is neither lit nor dimmed.
            if (!open(tab(lv.BTN_3_DUNGEON_TAP, m))) continue;
            // Mode 4 with no tickets gives lit = false, so it gets no badge and is dimmed. Mode 2
            // without news gets no badge either but is not dimmed, as it does not run on tickets
            // here.
            const bool lit = m <= 2 ? rules::Entry(d.Bool_RedOn_Dungeon, m) : r.Now_Dungeon_Ticket(m) >= 1;
            if (lit) b.Dungeon_Tap[static_cast<size_t>(m)] = b.Bool_RI_3_Dungeon = true;
            if (m >= 3 && !lit) b.Dungeon_Enter_Dimmed[static_cast<size_t>(m)] = true;
        }
    }

    // Artifact panel.
    if (open(lv.BTN_9_ARTIFACT)) {
        // The two charm pages have no level test of their own: the open panel is enough.
        for (int page = 0; page < 2; ++page)
            if (r.Check_Charm_Not_Equiped(page))
                b.Artifact_Tap[0] = b.Artifact_0_Charm_Tap[static_cast<size_t>(page)] = b.Bool_RI_Artifact = true;
        if (open(tab(lv.BTN_9_ARTIFACT_TAP, 1)) && r.Check_Artifact_Not_Craft_Upgrade())
            b.Artifact_Tap[1] = b.Bool_RI_Artifact = true;
        if (open(tab(lv.BTN_9_ARTIFACT_TAP, 2)) && rules::Entry(d.RedOn_Equipment, EqType::Tb))
            b.Artifact_Tap[2] = b.Bool_RI_Artifact = true;
        if (open(tab(lv.BTN_9_ARTIFACT_TAP, 3)) && rules::Entry(d.RedOn_Equipment, EqType::Soul))
            b.Artifact_Tap[3] = b.Bool_RI_Artifact = true;
        // A sword soul is crafted worn, so one owned with none worn waits for the tab's equip.
        if (open(tab(lv.BTN_9_ARTIFACT_TAP, 5)) && eq_kind_actions::Sword_Soul_Owned_None_Worn(d))
            b.Artifact_Tap[5] = b.Bool_RI_Artifact = true;
        if (open(tab(lv.BTN_9_ARTIFACT_TAP, 6)) && in.rune_ready) b.Artifact_Tap[6] = b.Bool_RI_Artifact = true;
    }

    // Shop.
    if (open(lv.BTN_5_SHOP)) {
        // A daily entry that is not yet marked as ended is still there to take, so a false value
        // lights the badge.
        for (int draw = 2; draw <= 4; ++draw)
            if (!rules::Entry(d.Daily_Item_End, draw)) b.Shop_Tap_Green[0] = b.Shop_0_Side_Tap_Green[0] = b.Bool_RI_Shop_Green = true;
        for (int32_t boxes : in.draw_boxes)
            if (boxes >= 1) b.Shop_Tap_Green[0] = b.Shop_0_Side_Tap_Green[4] = true;  // no main badge
        if (!rules::Entry(d.Daily_Item_End, 0)) b.Shop_Tap[1] = b.Shop_1_Side_Tap[0] = b.Bool_RI_Shop = true;
        if (!rules::Entry(d.Daily_Item_End, 1)) b.Shop_Tap_Green[1] = b.Shop_1_Side_Tap_Green[0] = b.Bool_RI_Shop_Green = true;
        if (in.goal_pack_waiting) b.Shop_Tap[1] = b.Shop_1_Side_Tap[3] = b.Bool_RI_Shop = true;
        // The sense is inverted: a running countdown means waiting, and the badge lights once it
        // has stopped. Slots 16 to 18 follow the same rule in green.
        if (!in.countdown_running[15]) b.Shop_Tap[1] = b.Shop_1_Side_Tap[4] = b.Bool_RI_Shop = true;
        for (int slot = 16; slot <= 18; ++slot)
            if (!in.countdown_running[static_cast<size_t>(slot)])
                b.Shop_Tap_Green[1] = b.Shop_1_Side_Tap_Green[4] = b.Bool_RI_Shop_Green = true;
    }

    // Collections.
    if (open(lv.BTN_7_COLLECTION)) {
        for (int star = 1; star <= 6; ++star) {
            // The order of these four lists is the index into Collection_Tap and
            // Collection_Rarity. The monster list is not asked for star 6 and counts as 0 there. A
            // ready entry of star 3 in list 2 lights Collection_Rarity[2][2] and
            // Collection_Tap[2].
            const int ready[4] = {star <= 5 ? r.Check_Red_On_MonCL_Numb(star) : 0, r.Check_Red_On_EqCL_Numb(star),
                                  r.Check_Red_On_Eq2CL_Numb(star), r.Check_Red_On_MatCL_Numb(star)};
            for (size_t list = 0; list < 4; ++list)
                if (ready[list] >= 1)
                    b.Collection_Rarity[list][static_cast<size_t>(star - 1)] = b.Collection_Tap[list] =
                        b.Bool_RI_7_Collection = true;
        }
    }

    // Hero panel.
    if (open(lv.BTN_13_HERO)) {
        if (rules::Entry(d.RedOn_Equipment, EqType::Skin)) b.Hero_13_Tap[0] = b.Bool_RI_13_Hero = true;
        if (rules::Entry(d.RedOn_Equipment, EqType::Pet)) b.Hero_13_Tap[1] = b.Bool_RI_13_Hero = true;
        if (r.Check_Bool_Not_Best_Advanturer()) b.Hero_13_Tap[2] = b.Bool_RI_13_Hero = true;
    }

    // Quest panel and the check-in.
    const quest_rules::Badges q = quest_rules::Compute_Badges(d, lv.BTN_4_QUEST);
    b.Bool_RI_4_Quest = q.main;
    // The order has to match the tab numbers given for Quest_Tap in the header.
    b.Quest_Tap = {q.daily_tab, q.quest_tab, q.gifts, q.levels, q.normal, q.summon};
    b.Bool_RI_10_Event = in.check_in_due && open(lv.BTN_10_EVENT);

    // Has to come after the artifact, collection and hero blocks, because it reads their flags.
    b.Bool_RI_Close_Tap = b.Bool_RI_Artifact || b.Bool_RI_7_Collection || b.Bool_RI_13_Hero;
    return b;
}
