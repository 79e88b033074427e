// The stage rules on the shipped tables and caps: experience, monsters by level, the hunting
// ground's chapters, dungeon cards, tickets and the drop tables. Every expected figure is the
// rule worked by hand; random rules get scripted draws, the lowest and the highest their
// range allows (the scripted source fails a draw outside the range the rule asks for).
#include <cmath>
#include <limits>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "data/state_main.h"
#include "platform/engine/object.h"
#include "support/rules_world.h"
#include "told_drop.h"

namespace {

using Rules = test_support::RulesOnShippedTables;

TEST_F(Rules, ExperienceCurveAndGrantByHeroLevel) {
    struct Need {
        int level, need;
    } needs[] = {{0, 200},   {1, 400},          {2, 1000}, {10, 20200}, {100, 2000200},
                 {-3, 2000}, {4000, INT32_MAX},  // 200 x 16e6 + 200 is beyond the int range
                 {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}};  // squares beyond 64 bits (edited levels)
    for (const Need& n : needs) EXPECT_EQ(db_.Need_Exp(n.level), n.need) << n.level;

    struct Grant {
        int level, earned, granted;
    } grants[] = {
        {0, 37, 37},     {40, 37, 37},   {40, 1, 1},     {40, 0, 1},     {41, 37, 7},      {41, 9, 1},
        {50, 100, 20},   {51, 100, 5},   {60, 100, 5},   {61, 1000, 10}, {70, 1000, 10},   {71, 1000, 4},
        {80, 1000, 4},   {81, 1000, 2},  {90, 1000, 2},  {91, 37, 1},    {95, 37, 1},      {99, 5000, 5},
        {100, 37, 0},    {120, 5000, 0},  // at and above the cap of 100 nothing is granted
    };
    for (const Grant& g : grants) {
        record().playerLevel = g.level;
        EXPECT_EQ(db_.Get_Exp_by_PlayerLv(g.earned), g.granted) << "level " << g.level << ", " << g.earned;
    }

    struct Bar {
        int level;
        float exp, fill;
    } bars[] = {{1, 100.9f, 0.25f}, {10, 10100, 0.5f}, {1, 0, 0}, {1, 400, 1}, {1, 5000, 1}, {100, 0, 1}};
    for (const Bar& b : bars) {
        record().playerLevel = b.level;
        record().playerExp = b.exp;
        EXPECT_EQ(db_.Get_Now_Player_Exp_Float(), b.fill) << b.level << ", " << b.exp;
    }
}

TEST_F(Rules, MonstersGrowWithTheirLevel) {
    struct Case {
        int base, level, hp, damage;
    } cases[] = {
        {1000, 25, 3500, 1357},  // 1000 + 25000/10; 1000 + 25000/70
        {200, 1, 220, 202},      {69, 1, 75, 69},   {1000, 0, 1000, 1000},
        {200, 70, 1600, 400},    {INT32_MAX, 10, INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db_.Get_Enemy_Hp_By_Lv(c.base, c.level), c.hp) << c.base << " at " << c.level;
        EXPECT_EQ(db_.Get_Enemy_Damage_By_Lv(c.base, c.level), c.damage) << c.base << " at " << c.level;
    }
    EXPECT_EQ(db_.Get_Exp_by_enemy_boss(3), 160);
    EXPECT_EQ(db_.Get_Exp_by_enemy_boss(0), 100);

    script();
    // Level 1: a draw of -2..7; what falls below 2 becomes 1.
    random_.ints = {-2, 1, 2, 7};
    for (int expected : {1, 1, 2, 7}) EXPECT_EQ(db_.Get_Exp_by_enemy(1), expected);
    // Gold: level 0 draws 5..14, level 150 draws 15..24, level 10364 still by formula
    // (10364 / 15 + 10 = 700: 695..704); from 10365 the base is drawn 650..699 first.
    random_.ints = {5, 14, 15, 24, 695, 704, 650, 645, 699, 703};
    for (int level : {0, 0, 150, 150, 10364, 10364}) {
        const int drawn = random_.ints.front();
        EXPECT_EQ(db_.Get_Gold_by_enemy(level), drawn) << level;
    }
    EXPECT_EQ(db_.Get_Gold_by_enemy(10365), 645);
    EXPECT_EQ(db_.Get_Gold_by_enemy(50000), 703);
    // A far negative level still yields 1.
    random_.ints = {-15};
    EXPECT_EQ(db_.Get_Gold_by_enemy(-300), 1);
    random_.ints = {-2, 7};
    EXPECT_EQ(db_.Get_Random_Tick_Number(3), 1);
    EXPECT_EQ(db_.Get_Random_Tick_Number(3), 7);
    EXPECT_TRUE(random_.ints.empty());
}

TEST_F(Rules, HuntingGroundChaptersReuseTheirRowsPast100) {
    // The shipped chapters: NORMAL_LV 0 in row 1, 1421 in row 50, 5346 in row 100; row 1's
    // stages hold monsters 1..10 lightest first (3 on stage 1, 7 on stage 10), row 50's 91..100.
    struct Stage {
        int chapter, stage, monster;
    } stages[] = {{1, 1, 3}, {1, 10, 7}, {50, 3, 92}, {1, 0, 1}, {1, 11, 1}, {0, 11, 1}};
    for (const Stage& s : stages) EXPECT_EQ(db_.Lobby_Map_Monster_Index(s.chapter, s.stage), s.monster) << s.chapter << "/" << s.stage;

    struct Map {
        int chapter, row, level;
    } maps[] = {{-5, 1, 0},  {0, 1, 0},     {1, 1, 0},       {50, 50, 1421}, {100, 100, 5346},
                {101, 1, 100}, {150, 50, 1521}, {200, 100, 5446}, {201, 1, 400},   {300, 100, 5746}};
    for (const Map& m : maps) {
        const std::array<int, 2> got = db_.Lobby_Map_Lv_Map_Num(m.chapter);
        EXPECT_EQ(got, (std::array<int, 2>{m.row, m.level})) << m.chapter;
    }

    struct Up {
        int n;
        float up;
    } ups[] = {{0, 0}, {100, 0}, {101, 7}, {143, 10}, {1000, 70}};
    for (const Up& u : ups) EXPECT_EQ(db_.Lobby_Map_Drop_Up_By_Stage(u.n), u.up) << u.n;
}

TEST_F(Rules, DungeonCardsCountsAndTickets) {
    using Card = std::array<int, 8>;
    struct Case {
        int mode, stage;
        Card card;
    } cards[] = {
        {1, 1, {1, 1, 1, 11, 1, 1, 8, 1}},     {1, 50, {388, 50, 3, 13, 2, 13, 8, 50}},
        {6, 50, {906, 60, 3, 45, 11, 50, 1, 1}}, {7, 1, {10, 21, 1, 82, 1, 1, 1, 1}},
        // Modes without a card: the guardian, the adventurer trial (a table, no card), others.
        {5, 1, {}}, {8, 1, {}}, {0, 1, {}}, {9, 1, {}}, {-1, 1, {}},
    };
    for (const Case& c : cards) EXPECT_EQ(db_.Get_Dungeon_UI_Data(c.mode, c.stage), c.card) << c.mode << "/" << c.stage;

    // The shipped caps: 100, 100, 100, 50, 50, 1, 50, 100, 33 for modes 0..8.
    for (auto [mode, last] : std::vector<std::pair<int, int>>{{0, 100}, {5, 1}, {7, 100}, {8, 33}, {9, 0}, {-1, 0}, {20, 0}})
        EXPECT_EQ(db_.Max_Dungeon_Stage(mode), last) << mode;

    const int free_tickets[] = {2, 2, 2, 4, 4, 3, 7, 2, 5, 3, 2};  // modes 0..10
    for (int mode = 0; mode <= 10; ++mode) EXPECT_EQ(db_.Max_Dungeon_Ticekt(mode), free_tickets[mode]) << mode;
    EXPECT_EQ(db_.Max_Dungeon_Ticekt(-1), 2);

    GameData& d = record();
    EXPECT_EQ(db_.Now_Dungeon_Ticket(3), 4);
    d.Now_Buyed_Ticket_Daily[6] = 2;
    d.Now_Use_Ticket_Daily[6] = 9;
    EXPECT_EQ(db_.Now_Dungeon_Ticket(6), 0);
    d.Now_Buyed_Ticket_Daily[3] = 1;
    d.Now_Use_Ticket_Daily[3] = 6;
    EXPECT_EQ(db_.Now_Dungeon_Ticket(3), -1);  // not held at 0: callers refuse at 0 or less
    EXPECT_EQ(db_.Now_Dungeon_Ticket(25), 2);  // a mode past the record's arrays counts none

    const int prices[] = {100, 50, 100, 100, 1300, 1700, 4000, 100};  // bought -1..6
    for (int bought = -1; bought <= 6; ++bought) EXPECT_EQ(db_.Get_Price_Ticket(4, bought), prices[bought + 1]) << bought;
    for (int mode : {0, 3, 4, 6, 8}) EXPECT_EQ(db_.Get_Max_Charge_Ticket(mode), 2) << mode;
    EXPECT_EQ(db_.Get_Max_Charge_Ticket(5), 1);

    EXPECT_EQ(db_.Dungeon_Repeat_Numb(), 50);
    EXPECT_EQ(db_.Max_Raid_Ticekt(), 1);
    EXPECT_EQ(db_.Max_Raid_Time(), 600.0f);
    EXPECT_EQ(db_.Max_Tower_Ticekt(), 1);
    EXPECT_EQ(db_.Max_Tower_Time(), 600.0f);
    EXPECT_EQ(db_.Max_Mode_6_Ticekt(), 5);

    using Pair = std::array<int, 2>;
    const Pair missions[] = {{0, 2}, {0, 1}, {0, 3}, {5, 15}, {50, 30}, {100, 70}, {200, 100}, {0, 2}};  // maps -1..6
    for (int map = -1; map <= 6; ++map) EXPECT_EQ(db_.Get_Mission_Level(map), missions[map + 1]) << map;
    EXPECT_EQ(db_.Get_BossRaid_Level(1, 2), (Pair{50, 10}));
    EXPECT_EQ(db_.Get_BossRaid_Level(5, 1), (Pair{10, 10}));
    EXPECT_EQ(db_.Get_BossRaid_Level(0, 5), (Pair{0, 10}));
    EXPECT_EQ(db_.Get_BossRaid_Level(6, 5), (Pair{0, 10}));
}

TEST_F(Rules, OrdinaryDropTablesByTheirLowestAndHighestDraws) {
    script();
    // A list pick draws a place 0..length-1: the last place proves the list's length.
    random_.ints = {0, 6, 7, 21, 22, 23};
    for (int material : {1, 36, 1, 31, 41, 46}) EXPECT_EQ(db_.Get_Drop_Normal_Material_Index(), material);
    random_.ints = {0, 3, 4, 5, 6};
    for (int potion : {0, 0, 1, 2, 3}) EXPECT_EQ(db_.Get_Drop_Normal_Potion_Index(), potion);
    random_.ints = {0, 3};
    EXPECT_EQ(db_.Get_Index_Drop_Mat_Boss(), 6);
    EXPECT_EQ(db_.Get_Index_Drop_Mat_Boss(), 31);

    EXPECT_EQ(db_.Get_Total_DropPersent(), 5.0f);
    EXPECT_EQ(db_.Persent_Drop_Material(true), 42.0f);
    EXPECT_EQ(db_.Persent_Drop_Material(false), 5.25f);
    EXPECT_EQ(db_.Persent_Drop_Upgrade_Stone(true), 105.0f);
    EXPECT_FLOAT_EQ(db_.Persent_Drop_Upgrade_Stone(false), 4.2f);
    EXPECT_EQ(db_.Persent_Drop_Material_Boss(77), 10.5f);

    struct Rare {
        float roll;
        int step;
    } rares[] = {{0, 5},     {0.0999f, 5}, {0.1f, 4}, {1.0999f, 4}, {1.1f, 3},
                 {11.09f, 3}, {11.1f, 2},   {41.09f, 2}, {41.1f, 1}, {100, 1}};
    for (const Rare& r : rares) {
        random_.floats = {r.roll};
        EXPECT_EQ(db_.Get_Drop_Rare(), r.step) << r.roll;
    }
    // The hunting ground's key: step + chapter / 25, kept within 1..20.
    struct Key {
        float roll;
        int chapter, key;
    } keys[] = {{100, 0, 1}, {100, 24, 1}, {100, 25, 2}, {0, 0, 5}, {100, 500, 20}, {0, 500, 20}, {100, -100, 1}};
    for (const Key& k : keys) {
        random_.floats = {k.roll};
        EXPECT_EQ(db_.Get_Index_Drop_Eq_Lobby_by_Chapter(k.chapter), k.key) << k.roll << ", " << k.chapter;
    }

    // The kind: a draw type 0..2, then the type's own pick.
    random_.ints = {0, 1, 0, 1, 4, 2, 0, 2, 1};
    for (int kind : {1, 2, 7, 5, 9}) EXPECT_EQ(db_.Get_Drop_Eq_Type_Normal(), kind);

    using Raid = std::array<float, 11>;
    random_.ints = {36, 1, 10};  // raids 1 and 3 draw a key 1..36 (the shipped caps), raid 4 1..10
    EXPECT_EQ(db_.Get_Drop_Item_BossRaid(1, 10), (Raid{1, 10, 100, 1, 36, 60, 10, 30, 10, 30, 10}));
    EXPECT_EQ(db_.Get_Drop_Item_BossRaid(3, 0), (Raid{3, 0, 100, 4, 1, 50, 0, 30, 0, 30, 0}));
    EXPECT_EQ(db_.Get_Drop_Item_BossRaid(4, 7), (Raid{4, 7, 100, 5, 10, 57, 7, 30, 7, 30, 7}));
    const int before = random_.draws();
    EXPECT_EQ(db_.Get_Drop_Item_BossRaid(0, 7), Raid{});
    EXPECT_EQ(db_.Get_Drop_Item_BossRaid(5, 7), Raid{});
    EXPECT_EQ(random_.draws(), before);
}

TEST_F(Rules, DropChanceClassesAndTheirWords) {
    struct Case {
        float percent;
        int drop_class;
    } cases[] = {{100, 5}, {80, 5},   {79.9f, 4}, {30, 4},    {29.99f, 3}, {11, 3},
                 {10.9f, 2}, {1, 2}, {0.99f, 1}, {0.5f, 1}, {-3, 1},     {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const Case& c : cases) EXPECT_EQ(db_.Get_Int_Drop_Rare_by_Persent(c.percent), c.drop_class) << c.percent;

    // The English words of the shipped language table.
    const char* words[] = {"", "Very Low", "Low", "Normal", "High", "High", ""};  // classes 0..6
    for (int c = 0; c <= 6; ++c) EXPECT_EQ(db_.Get_String_Drop_Rate_by_Int(c), words[c]) << c;
    EXPECT_EQ(db_.Get_String_Drop_Rate_by_Int(-1), "");
}

using battle_test::Told;

TEST_F(Rules, HuntingGroundEquipmentDropsThroughTheSpawner) {
    eh::Engine& engine = *world_.engine;
    engine.register_template("told_drop", [](eh::GameObject& o) { o.add_component<Told>(); });
    auto& flags = engine.create("State_Main");
    flags.add_component<State_Main>()->State_Scene = State_Main::State_GameScene::Lobby;
    auto* spawner = engine.create("ItemManager").add_component<ItemManager>();
    spawner->Item_Equipment.assign(10, FxTemplate{"told_drop", {}});

    auto drops = [&] {
        std::vector<std::string> out;
        for (const auto& o : engine.objects())
            if (!o->destroyed())
                if (Told* t = o->get_component<Told>()) {
                    for (const std::string& h : t->heard) out.push_back(h);
                    engine.destroy_immediate(o.get());
                    break;
                }
        return out;
    };
    script();
    struct Case {
        bool boss;
        float roll, rare_roll;
        int chapter;
        std::vector<std::string> heard;
    } cases[] = {
        {false, 4.0f, 0.05f, 30, {"Get_Eq 6/6", "Get_Time 5.000000"}},  // step 5 + 30 / 25
        {false, 4.001f, 0.05f, 30, {}},
        {true, 20.0f, 50.0f, 500, {"Get_Eq 6/20", "Get_Time 5.000000"}},
        {true, 20.01f, 0.0f, 0, {}},
    };
    for (const Case& c : cases) {
        random_.floats = {c.roll, c.rare_roll};
        db_.Drop_Lobby_Equipment_with_Chapter(c.boss, 1, 0, 2, 6, c.chapter);
        EXPECT_TRUE(random_.floats.empty()) << "both numbers are drawn on every call";
        EXPECT_EQ(drops(), c.heard) << c.roll;
    }
    // Without the chapter: a key 1..2, drawn only when it drops.
    random_.floats = {4.0f};
    random_.ints = {2};
    db_.Drop_Lobby_Equipment(false, 0, 0, 0, 3);
    EXPECT_EQ(drops(), (std::vector<std::string>{"Get_Eq 3/2", "Get_Time 5.000000"}));
    random_.floats = {4.5f};
    db_.Drop_Lobby_Equipment(false, 0, 0, 0, 3);
    EXPECT_EQ(drops(), std::vector<std::string>{});
    EXPECT_TRUE(random_.ints.empty());
}

}  // namespace
