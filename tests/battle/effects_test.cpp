// The effect spawner and the number pools on the shipped effects: what the switches and the
// lobby's quiet states let through, drops and their collection times, numbers that return to
// their pools after 0.5 or 0.75 s, the slash pool re-skinned in place, and the digit widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/effects/ObjectPoolingManager_DMGText.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/fight_effects.h"
#include "battle/effects/small_effects.h"
#include "battle/shots/shot_templates.h"
#include "data/state_main.h"
#include "frontend/battle_view/Img_Text.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/sprite_library.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"
#include "support/fake_lobby_services.h"
#include "support/world.h"
#include "told_drop.h"

namespace {

using Scene = State_Main::State_GameScene;
using Style = ObjectPoolingManager_DMGText::Style;

// The pictures a number shows, ones digit first, one entry per shown renderer.
std::string Shown_Digits(const Img_Text& number) {
    // Each digit is taken from the last character of the picture's name, so an enabled renderer
    // must carry a non-empty name. A renderer that is gone or disabled adds nothing: 1234 reads
    // "4321" whatever the number of spare renderers.
    std::string out;
    for (const auto& r : number.NumberRender)
        if (const eh::Visual* v = r.get(); v && v->enabled()) out += v->sprite().substr(v->sprite().size() - 1);
    return out;
}

// A fighting scene as the game assembles its effects, in a scene kind of the test's choice.
class Fight : public ::testing::Test {
protected:
    // Both singletons are looked up only after the effects are assembled, and they must exist: a
    // fatal failure here makes gtest skip the test body, so the tests use items_ and pools_
    // without checking them again.
    void SetUp() override {
        flags_ = world_.engine->create("State_Main").add_component<State_Main>();
        Assemble_Fight_Effects(*world_.engine);
        shot_templates::Register_Shipped(*world_.engine);  // the hero's shot the spawner names
        items_ = ItemManager::instance.get();
        pools_ = ObjectPoolingManager_DMGText::instance.get();
        ASSERT_NE(items_, nullptr);
        ASSERT_NE(pools_, nullptr);
    }

    // Only the flag is written and no scene is loaded, so a test can change the scene kind between
    // two calls and keep its objects.
    void scene(Scene kind) { flags_->State_Scene = kind; }
    // Live objects made from a template.
    int count(std::string_view name) const {
        // Destroyed objects can still stand in the engine's list, so they are left out. Hidden
        // ones do count, which lets the pool tests count the copies at rest together with those on
        // show.
        int n = 0;
        for (const auto& o : world_.engine->objects()) n += !o->destroyed() && o->name() == name ? 1 : 0;
        return n;
    }
    void frames(int n) { world_.frames(n); }

    // Declared first, so it is built before the other members and destroyed after them. The raw
    // pointers below point into this world's objects and own nothing.
    test_support::World world_;
    // Its panel and asleep fields are the lobby state that the effect gate reads; tests write them
    // directly.
    test_support::FakeLobbyServices lobby_;
    State_Main* flags_ = nullptr;
    ItemManager* items_ = nullptr;
    ObjectPoolingManager_DMGText* pools_ = nullptr;
};

TEST_F(Fight, TheEffectGateClosesOnlyInTheLobbyWithAPanelOpenOrAsleep) {
    struct Case {
        Scene scene;
        int panel;
        bool asleep, open;
    } cases[] = {
        {Scene::Main, 3, true, true},     {Scene::Battle, 3, true, true}, {Scene::Loading, 2, true, true},
        {Scene::Lobby, 0, false, true},   {Scene::Lobby, -1, false, true}, {Scene::Lobby, 1, false, false},
        {Scene::Lobby, 15, false, false}, {Scene::Lobby, 0, true, false},
    };
    // The panel and sleep states matter in the lobby alone: panel 3 while asleep leaves the gate
    // open in Battle, yet panel 1 or sleep alone closes it in Lobby. Panels 0 and -1 both count as
    // none open.
    for (const Case& c : cases) {
        scene(c.scene);
        lobby_.panel = c.panel;
        lobby_.asleep = c.asleep;
        EXPECT_EQ(ItemManager::Bool_EffectOn(), c.open)
            << static_cast<int>(c.scene) << ", panel " << c.panel << ", asleep " << c.asleep;
    }
}

TEST_F(Fight, SwitchesAndTheGateDecideWhatSpawnsButDropsAlwaysDo) {
    // An empty template is enough here, because the test asks only whether a drop was made.
    world_.engine->register_template("test_drop", [](eh::GameObject&) {});
    items_->Item_Material_All = {"test_drop", {}};
    const eh::Vec3 at{1, 0, 1};
    struct Case {
        const char* what;
        int fx_on, text_on, panel;
        bool effects, sprites, dust;
    } cases[] = {
        {"all shown", 0, 0, 0, true, true, true},
        {"effects off", 1, 0, 0, false, true, true},     // the pickup dust ignores "FX_ON"
        {"effects off (any value)", 7, 0, 0, false, true, true},
        {"numbers off", 0, 1, 0, true, false, true},
        {"a lobby panel open", 0, 0, 2, false, false, false},
    };
    scene(Scene::Lobby);
    for (const Case& c : cases) {
        // Both switches are stored the inverted way round: 0 shows and a value other than 0 hides,
        // which the row with 7 checks for "FX_ON". They are set afresh for each row, so no row
        // depends on the one before.
        eh::Prefs::SetInt("FX_ON", c.fx_on);
        eh::Prefs::SetInt("TextOn", c.text_on);
        lobby_.panel = c.panel;
        // The calls all run while the array is built, before the first check. Each spawner must
        // obey both "FX_ON" and the gate; a new one that obeys them belongs in this list.
        const bool effects[] = {
            items_->Make_FX_Hit_Sp(1, at) != nullptr,
            items_->Make_FX_Hit_Block(at, {}) != nullptr,
            items_->Make_FX_Hit_MISS(at, {}) != nullptr,
            items_->Make_FX_KnockBack(at, {}) != nullptr,
            items_->Make_FX_Hit_Player(at, {}) != nullptr,
            items_->Make_FX_Make(4, at, {}) != nullptr,
            items_->Make_FX_Dust(0, at, {}) != nullptr,
            items_->Make_FX_Bye(0, at, {}) != nullptr,
            items_->Make_FX_Gold(2, at, {}) != nullptr,
            items_->Make_FX_Death(3, at, {}) != nullptr,
            items_->Make_FX_Skill_Ping(1, at, {}) != nullptr,
            items_->Make_FX_Make_with_Parent(1, at, {}, &flags_->game_object()) != nullptr,
            items_->Make_FX_Heal(2, at, {}, &flags_->game_object()) != nullptr,
            items_->Make_FX_Skill_Charge(0, at, {}, &flags_->game_object()) != nullptr,
        };
        for (bool spawned : effects) EXPECT_EQ(spawned, c.effects) << c.what;
        // The floating sprites follow "TextOn" and the gate but not "FX_ON", so they still appear
        // in the rows with effects off.
        const bool sprites[] = {
            items_->Make_Sprite_Popup_Sp(0, at) != nullptr,
            items_->Make_Sprite_Popup_Sp_Damage(1, 40, at) != nullptr,
            items_->Make_Sprite_Popup_Text(3, at) != nullptr,
            items_->Make_Sprite_Popup_Heal(0, 25, at) != nullptr,
        };
        for (bool spawned : sprites) EXPECT_EQ(spawned, c.sprites) << c.what;
        EXPECT_EQ(items_->TO_FX_Dust(at) != nullptr, c.dust) << c.what;
        // Made in every row, even with panel 2 open in the lobby: a drop is loot, not decoration,
        // and must not vanish with the display settings.
        EXPECT_NE(items_->Drop_Material(5, at), nullptr) << c.what;
    }
    // Asleep in the lobby: nothing but drops.
    eh::Prefs::SetInt("FX_ON", 0);
    // With both switches at 0 and no panel open, sleep is the one thing left that can stop the
    // spawns below.
    eh::Prefs::SetInt("TextOn", 0);
    lobby_.panel = 0;
    lobby_.asleep = true;
    EXPECT_EQ(items_->Make_FX_Death(4, at, {}), nullptr);
    EXPECT_EQ(items_->Make_Sprite_Popup_Text(0, at), nullptr);
    EXPECT_EQ(items_->TO_FX_Dust(at), nullptr);
    EXPECT_NE(items_->Drop_Material(5, at), nullptr);
    // In the battle scene the lobby's states do not count.
    scene(Scene::Battle);
    // The lobby is now both asleep and showing a panel, and the effect still spawns because the
    // scene is Battle.
    lobby_.panel = 2;
    EXPECT_NE(items_->Make_FX_Death(4, at, {}), nullptr);
}

TEST_F(Fight, EffectsLandWhereAskedAndRemoveThemselves) {
    eh::GameObject& hero = world_.engine->create("Hero");
    hero.transform().set_position({3, 0, 0});
    // The position is given in world space and matches the hero's own; the effect becomes the
    // hero's child, so it follows the hero while it plays. A spawned object bears its template's
    // name, which count() relies on.
    eh::GameObject* heal = items_->Make_FX_Heal(2, {3, 0, 0}, {}, &hero);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->transform().parent(), &hero);
    EXPECT_EQ(heal->name(), "fx_heal");
    eh::GameObject* block = items_->Make_FX_Hit_Block({-2, 0, 5}, {});
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->transform().position(), (eh::Vec3{-2, 0, 5}));
    // The dust of a pickup stands one unit above the point.
    EXPECT_EQ(items_->TO_FX_Dust({1, 0, 1})->transform().position(), (eh::Vec3{1, 1, 1}));
    EXPECT_EQ(count("fx_hit_block"), 1);
    // 60 frames at 1/60 s are one second, by which time all three effects must have removed
    // themselves.
    frames(60);
    EXPECT_EQ(count("fx_hit_block"), 0);
    EXPECT_EQ(count("fx_heal"), 0);
    EXPECT_EQ(count("fx_dust"), 0);
}

TEST_F(Fight, FloatingSpritesJitterAndShowTheirNumber) {
    world_.script_random();
    test_support::ScriptedRandom& random = world_.random;
    // The scripted values are used as the sideways jitter, then the upward one: from {2, 0, 2} the
    // number lands at x = 2 - 0.5 = 1.5 and y = 0 + 0.5 = 0.5, with z unchanged. Swapping the two
    // draws in the spawner would break this.
    random.floats = {-0.5f, 0.5f};
    eh::GameObject* number = items_->Make_Sprite_Popup_Sp_Damage(1, 1234, {2, 0, 2});
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->transform().position(), (eh::Vec3{1.5f, 0.5f, 2}));
    ASSERT_NE(number->get_component<Img_Text>(), nullptr);
    EXPECT_EQ(Shown_Digits(*number->get_component<Img_Text>()), "4321");
    // A word carries no number and removes itself.
    random.floats = {0.25f, 0};
    eh::GameObject* word = items_->Make_Sprite_Popup_Text(0, {0, 0, 0});
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->name(), "word_miss");
    EXPECT_EQ(word->transform().position(), (eh::Vec3{0.25f, 0, 0}));
    // One second covers both sprites, so the damage number made first is checked for removal as
    // well.
    frames(60);
    EXPECT_EQ(count("word_miss"), 0);
    EXPECT_EQ(count("num_dot_fire"), 0);
}

using battle_test::Told;

TEST_F(Fight, DropsSayWhatTheyAreThenWhenTheyCollectThemselves) {
    world_.engine->register_template("told", [](eh::GameObject& o) { o.add_component<Told>(); });
    const FxTemplate told{"told", {}};
    // Every place holds the same recording template, so the result does not depend on which of the
    // 19 places the drop picks.
    items_->Item_Equipment.assign(19, told);
    items_->Item_Material_All = items_->Item_Soul = items_->Item_Potion = told;
    // A drop that was not made reads as "nothing", so a failed spawn shows up as a mismatch rather
    // than a null dereference.
    auto heard = [](eh::GameObject* o) { return o ? o->get_component<Told>()->heard : std::vector<std::string>{"nothing"}; };
    using Heard = std::vector<std::string>;

    scene(Scene::Battle);
    eh::GameObject* eq = items_->Drop_Equipment(4, 17, {2, 0, 3});
    // The order is part of the check: the drop first learns what it is, then its collection time,
    // 2.5 s in battle. The digits after the point come from the text form of a float.
    EXPECT_EQ(heard(eq), (Heard{"Get_Eq 4/17", "Get_Time 2.500000"}));
    // Equipment appears one unit above the point asked for, y going from 0 to 1.
    EXPECT_EQ(eq->transform().position(), (eh::Vec3{2, 1, 3}));
    EXPECT_EQ(heard(items_->Drop_Material(31, {})), (Heard{"Set_Material_Index 31", "Get_Time 2.500000"}));
    EXPECT_EQ(items_->Drop_Potion(2, {}), nullptr) << "potions drop in the lobby only";

    scene(Scene::Lobby);
    lobby_.panel = 5;  // drops ignore the gate
    // In the lobby the collection time is 5 s, twice that of the battle scene.
    EXPECT_EQ(heard(items_->Drop_Soul(77, {})), (Heard{"Set_Soul_Index 77", "Get_Time 5.000000"}));
    EXPECT_EQ(heard(items_->Drop_Potion(2, {})), (Heard{"Set_Potion_Index 2", "Get_Time 5.000000"}));

    scene(Scene::Main);  // elsewhere a drop keeps its own time
    // No Get_Time is sent at all here, so the list holds a single message.
    EXPECT_EQ(heard(items_->Drop_Material(3, {})), (Heard{"Set_Material_Index 3"}));
}

TEST_F(Fight, TemplateLookups) {
    // The names need no registered template, since the lookups below only return entries and spawn
    // nothing.
    items_->OB_MELEE = {"melee", {}};
    items_->OB_SKILL_ACTIVE_INDEX_1 = {};
    items_->OB_SKILL_ACTIVE_INDEX_2 = {{"s2_r0", {}}, {"s2_r1", {}}};
    EXPECT_EQ(items_->Load_Bim(0).name, "melee");
    EXPECT_EQ(items_->Load_Bim(9).name, "melee");
    // The first argument picks the slot's list and the second is the rarity, counted from 0: slot
    // 2 with rarity 1 gives the second entry, "s2_r1".
    ASSERT_NE(items_->Load_Active_Skill(2, 1), nullptr);
    EXPECT_EQ(items_->Load_Active_Skill(2, 1)->name, "s2_r1");
    // A slot outside the known lists gives null rather than a neighbouring list, so callers must
    // check the result.
    for (int slot : {0, 4, -1}) EXPECT_EQ(items_->Load_Active_Skill(slot, 0), nullptr) << slot;
    EXPECT_EQ(items_->Load_Active_Skill(1, 0), nullptr) << "an empty list has no rarity";
    EXPECT_EQ(items_->Load_Slash(3).name, "fx_slash");
}

TEST_F(Fight, AListWithoutTheAskedPlaceSpawnsNothingAndSaysSoOnce) {
    // Capture starts before the calls, or the first error would be missed.
    test_support::LogCapture& log = world_.capture_log();
    EXPECT_EQ(items_->Make_FX_Make(40, {}, {}), nullptr);
    EXPECT_EQ(items_->Make_FX_Make(40, {}, {}), nullptr);
    items_->Item_Soul = {};
    EXPECT_EQ(items_->Drop_Soul(3, {}), nullptr);
    // Two errors from three failed calls: the repeated request for place 40 stays silent, while
    // the empty soul list is a separate problem and gets its own line.
    EXPECT_EQ(log.count(eh::log::Level::Error), 2);
}

// ---------------------------------------------------------------- the pools

TEST_F(Fight, NumbersReturnToTheirPoolAfterTheirStyleTime) {
    frames(1);
    struct Case {
        Style style;
        int kind;
        int shown_frames;  // at 1/60 s: 0.5 s is 30 frames, 0.75 s is 45
    } cases[] = {{Style::White, 0, 30}, {Style::Cri, 1, 45}, {Style::Magic, 2, 30}, {Style::Magic_Cri, 3, 45},
                 {Style::Passive, 4, 30}, {Style::Passive, 10, 30}};
    for (const Case& c : cases) {
        const size_t free = pools_->Free(c.style);
        // The kind chooses the pool: 0 to 3 are the four plain and critical styles, while 4 and 10
        // both draw from Passive. The value 250 reads "052" because the ones digit comes first.
        eh::GameObject* n = pools_->MAKE_TEXT_By_Kind(c.kind, {1, 0, 2}, {}, 250);
        ASSERT_NE(n, nullptr) << c.kind;
        EXPECT_TRUE(n->active_in_hierarchy());
        EXPECT_EQ(n->transform().position(), (eh::Vec3{1, 0, 2}));
        EXPECT_EQ(Shown_Digits(*n->get_component<Img_Text>()), "052");
        EXPECT_EQ(pools_->Free(c.style), free - 1);
        // The check brackets the time by one frame on each side. For 0.5 s the number must still
        // show after 29 frames and be gone after 31, which leaves room for rounding in the summed
        // frame times.
        frames(c.shown_frames - 1);
        EXPECT_TRUE(n->active_in_hierarchy()) << c.kind << " still shows just before its time";
        frames(2);
        EXPECT_FALSE(n->active_in_hierarchy()) << c.kind << " is back after its time";
        EXPECT_EQ(pools_->Free(c.style), free);
    }
}

TEST_F(Fight, AnEmptyPoolDropsTheRequestUntilACopyReturns) {
    frames(1);
    // The white pool holds 30 copies and the critical one 25. A further request gets null instead
    // of a new copy, so a caller must accept that a number may not be shown.
    for (int i = 0; i < 30; ++i) ASSERT_NE(pools_->MAKE_TEXT_WHITE({}, {}, i), nullptr) << i;
    EXPECT_EQ(pools_->MAKE_TEXT_WHITE({}, {}, 31), nullptr);
    EXPECT_EQ(pools_->Free(Style::White), 0u);
    for (int i = 0; i < 25; ++i) ASSERT_NE(pools_->MAKE_TEXT_CRI({}, {}, i), nullptr) << i;
    EXPECT_EQ(pools_->MAKE_TEXT_CRI({}, {}, 26), nullptr);
    // 31 frames are about 0.52 s: past the 0.5 s of the white numbers but short of the 0.75 s (45
    // frames) of the critical ones.
    frames(31);
    EXPECT_EQ(pools_->Free(Style::White), 30u);
    EXPECT_EQ(pools_->Free(Style::Cri), 0u) << "critical numbers show 0.75 s";
    EXPECT_NE(pools_->MAKE_TEXT_WHITE({}, {}, 32), nullptr);
    // No copy was made or lost on the way.
    EXPECT_EQ(count("num_white"), 30);
    EXPECT_EQ(count("num_cri"), 25);
}

TEST_F(Fight, TheSlashPoolIsReskinnedInPlace) {
    frames(1);
    pools_->Initialize_Slash(20, "fx_slash", 1);
    ASSERT_EQ(pools_->Quee_Slashs.size(), 20u);
    // Joins the indices of all active variants, so "1" proves both that variant 1 is on and that
    // no other is. Two left on together would read "13".
    auto showing = [](const ObjectPoolingManager_DMGText::SlashCopy& s) {
        std::string shown;
        for (size_t i = 0; i < s.variants->OB_SLASHS.size(); ++i)
            if (s.variants->OB_SLASHS[i]->active_self()) shown += std::to_string(i);
        return shown;
    };
    for (const auto& s : pools_->Quee_Slashs) EXPECT_EQ(showing(s), "1");
    eh::GameObject* used = pools_->MAKE_SLASH({0, 0, 1}, {});
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->active_in_hierarchy());
    // Changing the skin switches variants on the existing copies; no copy is made or destroyed.
    pools_->Slash_Change(3);
    for (const auto& s : pools_->Quee_Slashs) EXPECT_EQ(showing(s), "3");
    EXPECT_FALSE(used->active_in_hierarchy()) << "a copy in use is hidden early";
    // Hiding a used copy does not give it back. It stays out of the pool until its own time ends,
    // so it cannot be queued twice.
    EXPECT_EQ(pools_->Free(Style::Slash), 19u);
    // 1.2 s is 72 frames, plus one for rounding.
    frames(73);  // 1.2 s
    EXPECT_EQ(pools_->Free(Style::Slash), 20u);
    pools_->Slash_Change(1);
    for (const auto& s : pools_->Quee_Slashs) EXPECT_EQ(showing(s), "1");
    EXPECT_EQ(pools_->Now_Index_Slash, 1);
}

TEST_F(Fight, ASlashTemplateWithoutItsVariantsIsReportedOnce) {
    // The copies get a picture but no Ef_Slash_All, so there are no variants to switch.
    world_.engine->register_template("bare_slash", [](eh::GameObject& o) { o.add_component<eh::Visual>(); });
    test_support::LogCapture& log = world_.capture_log();
    pools_->Initialize_Slash(20, "bare_slash", 2);
    // The pool makes 20 copies of the faulty template, but the log must carry one line, not 20.
    ASSERT_EQ(log.count(eh::log::Level::Error), 1);
    EXPECT_NE(log.lines.back().text.find("SetOB"), std::string::npos) << log.lines.back().text;
    // The pool still fills and serves.
    EXPECT_EQ(pools_->Free(Style::Slash), 20u);
    EXPECT_NE(pools_->MAKE_SLASH({}, {}), nullptr);
}

TEST_F(Fight, TheDigitWidgetShowsOneRendererPerDigit) {
    eh::GameObject* n = pools_->MAKE_TEXT_WHITE({}, {}, 0);
    ASSERT_NE(n, nullptr);
    Img_Text& number = *n->get_component<Img_Text>();
    struct Case {
        int number;
        std::string shown;  // ones digit first
    } cases[] = {{0, "0"}, {7, "7"}, {1234, "4321"}, {100000, "000001"}, {999999, "999999"}, {1000000, "9999999"},
                 {2147483647, "9999999"}};
    // Up to 999999 the real digits show. From 1000000 on the widget shows seven nines whatever the
    // value, so even the largest 32-bit number fits its renderers.
    for (const Case& c : cases) {
        // The payload must be exactly the type the handler takes, hence the explicit int32_t.
        battle::Send(*n, battle_msg::SetDamageText, int32_t{c.number});
        EXPECT_EQ(Shown_Digits(number), c.shown) << c.number;
    }
    // A value of another type reaches no handler: the number stays as it was.
    EXPECT_FALSE(n->send("SetDamageText", 55.0f));
    EXPECT_EQ(Shown_Digits(number), "9999999");
}

// ---------------------------------------------------------------- the shipped data

TEST_F(Fight, EveryShippedListNamesAShippedTemplateWithShippedPictures) {
    // Missing pictures are collected rather than failed one by one, so a single run lists them all
    // with their templates.
    std::vector<std::string> missing;
    const std::vector<std::string> names = effect_templates::Names();
    for (const std::string& name : names) {
        eh::GameObject* o = world_.engine->instantiate(name, {}, {});
        ASSERT_NE(o, nullptr) << name;
        // An explicit stack walks the object and all its descendants, because a template's
        // pictures may sit on nested children.
        std::vector<eh::GameObject*> open{o};
        while (!open.empty()) {
            eh::GameObject* g = open.back();
            open.pop_back();
            for (eh::Visual* v : g->get_components<eh::Visual>())
                if (!v->sprite().empty() && eh::SpriteLibrary::get().is_missing(v->sprite()))
                    missing.push_back(name + ": " + v->sprite());
            for (eh::GameObject* c : g->transform().children()) open.push_back(c);
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    const nlohmann::json lists = eh::Assets::read_json(effect_templates::kFile)["ItemManager"];
    // A list's value in the file is either one name or an array of names; a single name is wrapped
    // in an array so that one loop serves both.
    for (auto it = lists.begin(); it != lists.end(); ++it)
        for (const auto& entry : it->is_array() ? *it : nlohmann::json::array({*it}))
            EXPECT_TRUE(world_.engine->has_template(entry.get<std::string>())) << it.key() << ": " << entry;
    // The lists hold every place the callers ask for.
    EXPECT_GE(items_->FX_HIT_SP.size(), 10u);
    EXPECT_GE(items_->Sprite_Number_Sp.size(), 10u);
    EXPECT_GE(items_->Sprite_Number_Text.size(), 5u);
    EXPECT_GE(items_->Sprite_Number_Sp_Damage.size(), 7u);
    EXPECT_GE(items_->Sprite_Number_Heal.size(), 4u);
    EXPECT_GE(items_->Sprite_Number_Damage.size(), 5u);
    EXPECT_GE(items_->FX_MAKE.size(), 6u);
    EXPECT_GE(items_->FX_DEATH.size(), 5u);
    EXPECT_GE(items_->FX_GOLD.size(), 3u);
    EXPECT_GE(items_->FX_HEAL.size(), 3u);
    EXPECT_GE(items_->FX_Potion_Eat.size(), 4u);
    // Slash variants 0..6 cover every weapon's slash index (1..6 in the shipped weapons).
    eh::GameObject* slash = world_.engine->instantiate(items_->FX_SLASH_ALL.name, {}, {});
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->get_component<Ef_Slash_All>()->OB_SLASHS.size(), 7u);
}

TEST(EffectTemplates, ANodeThatDoesNotReadNamesItsTemplateAndKey) {
    test_support::World world;
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"a": {"visual": {"color": "red"}}})", "a.visual.color"},
        {R"({"b": {"burst": {"count": 2.5}}})", "b.burst.count"},
        {R"({"c": {"sparkle": true}})", "c.sparkle"},
        {R"({"d": {"children": [{"visual": {"size": [1]}}]}})", "d.children.0.visual.size"},
        {R"({"e": {"remove_after": -1}})", "e.remove_after"},
        {R"([1, 2])", ""},
    };
    // The key is the dotted path to the faulty node, with array places counted from 0, as in
    // "d.children.0.visual.size". A document that is not an object has no path, so its key is
    // empty.
    for (const Case& c : cases) {
        // A fresh error for each row keeps a key or reason left by the row before from passing the
        // checks.
        effect_templates::Error error;
        EXPECT_FALSE(effect_templates::Register(*world.engine, nlohmann::json::parse(c.json), error)) << c.json;
        EXPECT_EQ(error.key, c.key) << error.reason;
        EXPECT_FALSE(error.reason.empty());
    }
    // A template that failed to read must not be left registered, or it could be spawned half
    // described.
    EXPECT_FALSE(world.engine->has_template("a"));
}

}  // namespace
