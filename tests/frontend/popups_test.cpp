// The popup service in the real lobby and battle scenes: which popups stand after which
// requests (the slots, sleep mode), what the reward popup shows, the counted input gate,
// the tutorials, the interface sounds, and how a toast and a reward popup look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/state_main.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/popups/popup_hooks.h"
#include "economy/draw/UI_GetWp.h"
#include "frontend/popups/UI_LV_Up.h"
#include "frontend/popups/quest_reward_popups.h"
#include "frontend/popups/reward_popups.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "platform/audio/audio.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/runner/presenter.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "support/executable.h"
#include "support/game_scenes.h"
#include "support/temp_dir.h"
#include "support/ui_world.h"

namespace {

constexpr const char* kRoot = "Popup Root";

class PopupWorld : public test_support::GameScenes {
public:
    PopupWorld() : GameScenes("English", "us") {}
    // The boot scene, then the scene with a hero of `level` (a hero of level 0 is greeted by
    // the welcome tutorial).
    void enter(const char* scene = "GAME_Lobby", int level = 1) {
        load(emberhunt::kBootScene);
        record().playerLevel = level;
        load(scene);
    }
    EffectManager& fx() { return *EffectManager::instance; }
    // The copies standing under the popup root, by template name, in the order made (those
    // removed this frame are gone already).
    std::vector<std::string> standing() const {
        std::vector<std::string> names;
        if (eh::GameObject* root = find(kRoot))
            for (eh::GameObject* c : root->transform().children())
                if (!c->destroyed()) names.push_back(c->name());
        return names;
    }
    // The newest standing copy of a template.
    eh::GameObject* copy(const std::string& name) const {
        eh::GameObject* found = nullptr;
        if (eh::GameObject* root = find(kRoot))
            for (eh::GameObject* c : root->transform().children())
                if (!c->destroyed() && c->name() == name) found = c;
        return found;
    }
    // A label's text in the newest copy of a template: "Template/Path/Label".
    std::string text(const std::string& path) const {
        const size_t slash = path.find('/');
        eh::GameObject* top = copy(path.substr(0, slash));
        eh::GameObject* o = top ? top->transform().find(path.substr(slash + 1)) : nullptr;
        return o && o->get_component<eh::Label>() ? o->get_component<eh::Label>()->text() : "(none at " + path + ")";
    }
    static bool gate_open() { return State_Main::instance->UI_ACTIVE; }
    static int holds() { return State_Main::instance->UI_ACTIVE.Holds(); }
};

using Names = std::vector<std::string>;

class RecordingPopupHooks : public Popup_Hooks {
public:
    std::vector<int> tutorials, levels;
    int dungeon_starts = 0;
    void ViewTutorial_Set(int page) override { tutorials.push_back(page); }
    void Open_New_Lv(int level) override { levels.push_back(level); }
    void Start_Dungeon() override { ++dungeon_starts; }
};

// ---------------------------------------------------------------- slots and sleep mode

TEST(PopupSlots, TheToastTheMaterialPopupAndTheBreakResultShareOneSlotTheRestKeepTheirOwn) {
    PopupWorld w;
    w.enter();
    EffectManager& fx = w.fx();
    fx.SystemMessage("first", SystemMessageStyle::Error);
    fx.SystemMessage("second", SystemMessageStyle::Done);
    EXPECT_EQ(w.standing(), Names{"Toast_Done"});
    EXPECT_EQ(w.text("Toast_Done/Back/Label_This"), "second");

    fx.SystemMessage_Get_Material(12, 3);
    EXPECT_EQ(w.standing(), Names{"Material"});
    fx.SystemMessage("third", SystemMessageStyle::Notice);
    EXPECT_EQ(w.standing(), Names{"Toast_Notice"});
    fx.SystemMessage_Get_Break_Weapon({100, 1, 2, 3, 4});
    EXPECT_EQ(w.standing(), Names{"Break_Result"});

    // The floats, the item line and the card each replace only their own.
    fx.Smg_Battle_Popup_Get_Gold(10);
    fx.Smg_Battle_Popup_Get_Exp(20);
    fx.Smg_Battle_Popup_Get_Gold(30);
    fx.SystemMessage_GET_ITEM(BuyType::Gem, 5);
    fx.SystemMessage_GET_ITEM(BuyType::Gem, 6);
    EXPECT_EQ(w.standing(), (Names{"Break_Result", "Float_Exp", "Float_Gold", "Item_Line"}));
    EXPECT_EQ(w.text("Float_Gold/Float/Label_This"), "+30");

    // Without a slot nothing is removed: two reward popups both stand, the later in front.
    fx.SMG_Full_Get_Item_Gold(500);
    fx.SMG_Full_Get_Item_Gem(7);
    EXPECT_EQ(w.standing(), (Names{"Break_Result", "Float_Exp", "Float_Gold", "Item_Line", "Reward_3", "Reward_3"}));
}

TEST(PopupSlots, SleepModeSkipsToastsFloatsCardsAndWarningsAndLeavesWhatStands) {
    PopupWorld w;
    w.enter();
    EffectManager& fx = w.fx();
    fx.SystemMessage("awake", SystemMessageStyle::Done);
    fx.Smg_Battle_Popup_Get_Gold(30);
    fx.Smg_Battle_Popup_Get_Exp(40);
    Sleep_Mode::ON_SleepMode = true;
    fx.SystemMessage("asleep", SystemMessageStyle::Error);
    fx.SYS_MSG_NEED_LOGIN();
    fx.TXT_Inventory_Full();
    fx.Smg_Battle_Popup_Get_Gold(50);
    fx.SYSMSG_INGAME_GET_EQ(EqType::Ring, 3);
    fx.Sys_Waring_Boss(0);
    EXPECT_EQ(w.standing(), (Names{"Toast_Done", "Float_Gold", "Float_Exp"}));
    EXPECT_EQ(w.text("Toast_Done/Back/Label_This"), "awake");
    EXPECT_EQ(w.text("Float_Gold/Float/Label_This"), "+30");
    // Nothing is shown later for what was skipped; the experience float replaces only its own.
    Sleep_Mode::ON_SleepMode = false;
    w.frames(1);
    fx.Smg_Battle_Popup_Get_Exp(60);
    EXPECT_EQ(w.standing(), (Names{"Toast_Done", "Float_Gold", "Float_Exp"}));
    EXPECT_EQ(w.text("Float_Exp/Float/Label_This"), "+60");
    EXPECT_EQ(w.text("Float_Gold/Float/Label_This"), "+30");
}

TEST(PopupSlots, ToastsFloatsAndCardsGoByThemselvesInRealTime) {
    PopupWorld w;
    w.enter();
    w.fx().SystemMessage("bye", SystemMessageStyle::Notice);
    w.fx().Smg_Battle_Popup_Get_Gold(5);
    w.fx().SYS_CLEAR();
    w.engine->clock().scale = 0;  // a paused game still clears them
    w.frames(60 * 4);
    EXPECT_EQ(w.standing(), Names{});
}

// ---------------------------------------------------------------- what the popups show

TEST(RewardPopup, TheShownRewardsStand200ApartAndCentred) {
    constexpr float kHidden = -1;
    struct Case {
        std::array<int, 9> items;
        std::array<float, 3> x;  // each entry's place in the row, or hidden
        float row_x;             // the row, from where three entries stand centred
        std::array<const char*, 3> labels;
    } cases[] = {
        {{2, 0, 50, 1, 0, 5000, 9, 91, 1}, {-200, 0, 200}, 0, {"+50", "+5000", "+1"}},
        {{1, 0, 500, 0, 0, 0, 0, 0, 0}, {-200, kHidden, kHidden}, 200, {"+500", "", ""}},
        // A count of 0 between two others: the third takes the second place.
        {{2, 0, 5, 1, 0, 0, 3, 0, 7}, {-200, kHidden, 0}, 100, {"+5", "", "+7"}},
    };
    PopupWorld w;
    w.enter();
    for (const Case& c : cases) {
        const auto& i = c.items;
        w.fx().SMG_Full_Get_Item_3(i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7], i[8]);
        eh::GameObject* row = w.find(kRoot)->transform().children().back()->transform().find("Panel/POS_PARENT");
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->transform().local_position().x, c.row_x);
        for (int e = 0; e < 3; ++e) {
            eh::GameObject* entry = row->transform().find("Item_" + std::to_string(e));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->active_self(), c.x[e] != kHidden) << e;
            if (c.x[e] == kHidden) continue;
            EXPECT_FLOAT_EQ(entry->transform().local_position().x, c.x[e]) << e;
            EXPECT_EQ(entry->transform().find("Numb_" + std::to_string(e))->get_component<eh::Label>()->text(),
                      c.labels[e]);
        }
    }
    // The third reward of the first case is material 91.
    eh::GameObject* first = w.find(kRoot)->transform().children().front();
    EXPECT_EQ(first->transform().find("Panel/POS_PARENT/Item_2/Mat_2")->get_component<eh::Sprite>()->sprite_name(), "m91");
}

TEST(RewardPopup, TheSelfClosingRewardPopupClosesAtFiveSecondsWhateverItsTemplateGives) {
    PopupWorld w;
    w.enter();
    eh::GameObject* copy = w.engine->instantiate("Reward_3_Timed", w.find(kRoot));
    ASSERT_NE(copy, nullptr);
    popup::Send(*copy, popup_msg::Set_Items_3, popup_msg::Int9{2, 0, 50, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(copy->get_component<UI_GET_ITEMS>()->time_destory, 3) << "the template's own value";
    EXPECT_EQ(w.holds(), 2) << "the reward row and the timer each hold the gate";
    w.frames(0);  // it starts: the 5 s count from here
    w.frames(1, 4.98f);
    EXPECT_EQ(w.standing(), Names{"Reward_3_Timed"});
    EXPECT_FALSE(w.gate_open());
    w.frames(2, 0.02f);
    EXPECT_EQ(w.standing(), Names{});
    EXPECT_TRUE(w.gate_open());

    // Its OK button closes it earlier, once, and the timer then changes nothing.
    copy = w.engine->instantiate("Reward_3_Timed", w.find(kRoot));
    w.frames(1);
    w.click(std::string(kRoot) + "/Reward_3_Timed/Panel/Btn_OK");
    EXPECT_EQ(w.standing(), Names{});
    EXPECT_TRUE(w.gate_open());
    w.frames(6 * 60);
    EXPECT_EQ(w.holds(), 0);
}

TEST(RewardPopup, TheQuestPopupsShowCountsScrollAndBoxAndCloseAfterTheirOwnTime) {
    PopupWorld w;
    w.enter();
    eh::GameObject* quest = w.engine->instantiate("Quest_Reward", w.find(kRoot));
    eh::GameObject* mission = w.engine->instantiate("Mission_Reward", w.find(kRoot));
    popup::Send(*quest, popup_msg::Get_Data_Reward_BR, popup_msg::Int4{3, 20, 4, 1});
    popup::Send(*mission, popup_msg::Get_Data_Reward_Mission, popup_msg::Int5{5, 2, 40, 4, 1});
    w.frames(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.text("Quest_Reward/Panel/Have_" + std::to_string(i)), (std::array{"x3", "x20", "x1"}[i]));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.text("Mission_Reward/Panel/Have_" + std::to_string(i)), (std::array{"x5", "x40", "x1"}[i]));
    auto sprite = [&](const std::string& path) { return w.find(std::string(kRoot) + "/" + path)->get_component<eh::Sprite>(); };
    EXPECT_EQ(sprite("Quest_Reward/Panel/Sprite_Scroll")->sprite_name(), "us_4");
    EXPECT_EQ(sprite("Mission_Reward/Panel/Sprite_Scroll")->sprite_name(), "us_2");
    EXPECT_EQ(sprite("Mission_Reward/Panel/Sprite_Box")->sprite_name(), "box_4");
    for (const char* frame : {"Box_Frame_0", "Box_Frame_1"}) {
        const eh::Color c = sprite(std::string("Mission_Reward/Panel/") + frame)->color();
        EXPECT_EQ((std::array{c.r, c.g, c.b}), (std::array{1.0f, 0.0f, 1.0f})) << "box 4 is magenta";
    }
    EXPECT_FALSE(w.gate_open());
    w.frames(1, 5.01f);  // the quest popup's 5 s
    EXPECT_EQ(w.standing(), Names{"Mission_Reward"});
    w.frames(1, 3.0f);  // the mission template's 8 s
    EXPECT_EQ(w.standing(), Names{});
    EXPECT_TRUE(w.gate_open());
}

TEST(PopupPayloads, EachOperationHandsItsPopupTheValuesTheDesignNames) {
    PopupWorld w;
    w.enter();
    EffectManager& fx = w.fx();
    fx.SystemMessage_LVUP(12);
    EXPECT_EQ(w.find(kRoot)->transform().find("Level_Up")->get_component<UI_LV_Up>()->Numb_next, 12);
    EXPECT_EQ(w.text("Level_Up/Panel/Label_Next_Lv"), "12");
    fx.SystemMessage_Get_Material(91, 33);
    EXPECT_EQ(w.find(std::string(kRoot) + "/Material/Back/Sprite_Material")->get_component<eh::Sprite>()->sprite_name(), "m91");
    EXPECT_EQ(w.text("Material/Back/Label_Numb"), "x33");
    fx.SystemMessage_GET_ITEM(BuyType::Gem, 50);
    EXPECT_EQ(w.find(std::string(kRoot) + "/Item_Line/Back/Sprite_MAT")->get_component<eh::Sprite>()->sprite_name(),
              "Icon_gem");
    fx.SYSMSG_INGAME_GET_EQ(EqType::Sword, 6);
    EXPECT_EQ(w.find(std::string(kRoot) + "/Equipment_Card/Card/Sprite_Item")->get_component<eh::Sprite>()->sprite_name(),
              "e_1_6");
    fx.SystemMessage_Get_Equipment_11x({1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, DrawType::Weapon, true);
    auto* many = w.find(kRoot)->transform().find("Draw_11")->get_component<UI_GetWp_11x>();
    EXPECT_TRUE(many->REPEAT_DRAW);
    EXPECT_EQ(many->TYPE_ARRAY.size(), 11u);
    EXPECT_EQ(many->UI_OB_PARTS[10].Sprite_EQ->sprite_name(), "e_1_11");
    EXPECT_TRUE(many->UI_OB_PARTS[10].OB_NEW->active_self());
    EXPECT_FALSE(many->UI_OB_PARTS[9].OB_NEW->active_self());
    // An index outside a template list shows nothing and says so.
    auto& log = w.capture_log();
    const size_t before = w.standing().size();
    fx.SystemMessage("no such style", 7);
    fx.SystemMessage_Tuto_View(26);
    EXPECT_EQ(w.standing().size(), before);
    EXPECT_TRUE(log.has("EffectManager: SystemMessageOb has no entry 7"));
}

TEST(PopupPayloads, NoticesOfTheDataCoreAndServiceErrorsBecomeToasts) {
    PopupWorld w;
    w.load(emberhunt::kBootScene);
    w.record().playerLevel = 1;
    PlayerNotices::Raise("held back", SystemMessageStyle::Error);  // before any service
    w.load("GAME_Lobby");
    EXPECT_EQ(w.standing(), Names{"Toast_Error"});
    EXPECT_EQ(w.text("Toast_Error/Back/Label_This"), "held back");

    auto& log = w.capture_log();
    w.fx().SystemMessage_Service_Error("coupon", "HTTP 500: backend says no");
    EXPECT_EQ(w.text("Toast_Error/Back/Label_This"), "Something went wrong. Please try again later.");
    EXPECT_TRUE(log.has("coupon: HTTP 500: backend says no"));
}

// ---------------------------------------------------------------- the input gate

TEST(InputGate, ItStaysClosedWhileAnyHolderStandsAndADestroyedPopupLetsGo) {
    PopupWorld w;
    w.enter();
    ASSERT_TRUE(w.gate_open());
    w.fx().SMG_Full_Get_Item_Gold(5);
    w.fx().SystemMessage_LVUP(3);
    w.frames(1);
    EXPECT_EQ(w.holds(), 2);
    GameScript_UI_Lobby::instance->SelectBot_btn(3);
    EXPECT_EQ(GameScript_UI_Lobby::instance->State_UI, 0) << "the lobby refuses input behind a popup";

    // Closing one popup (the one in front takes the touch) leaves input closed under the other.
    // The closed level-up popup hands over to the tutorial of what level 3 opens (skill 1),
    // which takes a hold of its own.
    w.click(std::string(kRoot) + "/Level_Up/Panel/Btn_OK");
    EXPECT_EQ(w.standing(), (Names{"Reward_3", "Tutorial_1"}));
    EXPECT_EQ(w.holds(), 2);
    // A popup destroyed without closing still lets go, of its own hold only.
    w.engine->destroy(w.copy("Reward_3"));
    w.frames(1);
    EXPECT_EQ(w.holds(), 1);
    EXPECT_FALSE(w.gate_open());
    w.engine->destroy(w.copy("Tutorial_1"));
    w.frames(1);
    EXPECT_TRUE(w.gate_open());
    GameScript_UI_Lobby::instance->SelectBot_btn(3);
    EXPECT_EQ(GameScript_UI_Lobby::instance->State_UI, 3);

    // A gate-owning popup replaced in its slot lets go as it goes.
    w.fx().Smg_Popup_Draw_Persent(DrawType::Weapon);
    w.fx().Smg_Popup_Draw_Persent(DrawType::Armour);
    w.frames(1);
    EXPECT_EQ(w.holds(), 1);
    w.click(std::string(kRoot) + "/Draw_Odds/Panel/Btn_OK");
    EXPECT_TRUE(w.gate_open());
}

// A routine that keeps the game modal for a while.
class Modal_Routine : public eh::Component {
public:
    void start() override { start_routine(Hold()); }
    eh::Routine Hold() {
        State_Main::Gate_Hold hold = State_Main::Gate_Hold::Take();
        co_await eh::WaitSeconds{100};
    }
};

TEST(InputGate, AHoldEndsWithTheRoutineThatKeepsItAndASceneLoadEndsThemAll) {
    PopupWorld w;
    w.enter();
    auto& modal = w.engine->create("Modal");
    modal.add_component<Modal_Routine>();
    w.frames(1);
    EXPECT_FALSE(w.gate_open());
    modal.set_active(false);  // the routine stops, its frame and hold with it
    EXPECT_TRUE(w.gate_open());

    State_Main::Gate_Hold stray = State_Main::Gate_Hold::Take();
    w.fx().SMG_Full_Get_Item_Gold(5);
    EXPECT_EQ(w.holds(), 2);
    w.load("GAME_Lobby");
    EXPECT_TRUE(w.gate_open());
    EXPECT_FALSE(stray.Held());
    // A hold from before the load lets go of nothing when it ends.
    w.fx().SMG_Full_Get_Item_Gold(5);
    stray.Release();
    EXPECT_EQ(w.holds(), 1);
}

// ---------------------------------------------------------------- tutorials and the level-up popup

TEST(Tutorials, EachClosesItsOwnWayAndOpensWhatItExplains) {
    RecordingPopupHooks hooks;
    PopupWorld w;
    w.enter("GAME_Lobby", 0);
    Popup_Hooks::Install(&hooks);
    // The welcome tutorial of level 0: Next through its pages, End on the last.
    const std::string welcome = std::string(kRoot) + "/Tutorial_0/Panel";
    ASSERT_TRUE(w.find(welcome));
    EXPECT_FALSE(w.gate_open());
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(w.find(welcome + "/Page_" + std::to_string(page)));
        EXPECT_FALSE(w.find(welcome + "/BTN_END"));
        w.click(welcome + "/BTN_NEXT");
    }
    EXPECT_TRUE(w.find(welcome + "/Page_2"));
    EXPECT_FALSE(w.find(welcome + "/BTN_NEXT"));
    w.click(welcome + "/BTN_END");
    EXPECT_EQ(hooks.tutorials, std::vector<int>{0});
    EXPECT_TRUE(w.gate_open());

    // A single tutorial ignores the back key and closes itself after 20 s.
    w.fx().SystemMessage_Tuto_View(8);
    w.frames(1);
    EXPECT_EQ(w.text("Tutorial_8/Panel/Label_Feature"), "Shop");
    w.press_back();
    EXPECT_EQ(w.standing(), Names{"Tutorial_8"});
    EXPECT_EQ(GameScript_UI_Lobby::instance->State_UI_LOBBY, 0) << "the lobby took no back key";
    // The field fights on behind it, so its floating gains may stand too.
    w.frames(20 * 60);
    EXPECT_EQ(w.copy("Tutorial_8"), nullptr);
    EXPECT_EQ(hooks.tutorials, (std::vector<int>{0, 8}));
    EXPECT_TRUE(w.gate_open());

    // The level-up popup closes on the back key, which the lobby behind does not take too.
    w.fx().SystemMessage_LVUP(4);
    w.frames(1);
    w.press_back();
    w.frames(1);
    EXPECT_EQ(w.copy("Level_Up"), nullptr);
    EXPECT_EQ(hooks.levels, std::vector<int>{4});
    EXPECT_EQ(GameScript_UI_Lobby::instance->State_UI_LOBBY, 0);
    EXPECT_TRUE(w.gate_open());
    Popup_Hooks::Install(nullptr);
}

TEST(Tutorials, TheBattlesTutorialWaitsForItsButtonToStartTheRun) {
    RecordingPopupHooks hooks;
    PopupWorld w;
    eh::Prefs::SetInt("GAME_MODE", 1);  // a stage the battle scene can run
    eh::Prefs::SetInt("GAME_STAGE", 2);
    w.enter("GAME_M_1");
    Popup_Hooks::Install(&hooks);
    w.fx().SystemMessage_Tuto_Ingame_View(0);
    w.frames(60 * 60);
    EXPECT_EQ(w.standing(), Names{"Tutorial_Battle"});
    EXPECT_EQ(hooks.dungeon_starts, 0);
    EXPECT_FALSE(w.gate_open());
    w.click(std::string(kRoot) + "/Tutorial_Battle/Panel/Btn_Start");
    EXPECT_EQ(hooks.dungeon_starts, 1);
    EXPECT_TRUE(w.gate_open());
    Popup_Hooks::Install(nullptr);
}

// ---------------------------------------------------------------- sounds

TEST(InterfaceSounds, EverySoundIsSilentWhileEffectoffIsSetAndTheRefusalToastStillShows) {
    PopupWorld w;
    w.enter();
    const EffectManager_Click& sounds = *EffectManager_Click::instance;
    eh::Audio& audio = eh::Audio::get();
    auto played = [&](auto play) {
        const long before = audio.sounds_played();
        play();
        return audio.sounds_played() - before;
    };
    auto all = [&] {
        sounds.AudioPlay_Click(0);
        sounds.AudioPlay_Upgrade(0);
        sounds.AudioPlay_Equip(0);
        sounds.AudioPlay_Buy(0);
        sounds.AudioPlay_Sell(0);
        sounds.AudioPlay_Success(0);
        sounds.AudioPlay_Fail(0);
    };
    EXPECT_EQ(played(all), 7) << "\"effectoff\" absent";
    for (int off : {1, 2, -1}) {
        eh::Prefs::SetInt("effectoff", off);
        EXPECT_EQ(played(all), 0) << off;
    }
    EXPECT_EQ(played([&] { w.fx().TXT_Inventory_Full(); }), 0);
    EXPECT_EQ(w.text("Toast_Warning/Back/Label_This"), "Your inventory is full.");
    // Read at every call: the next sound after the option changes is heard.
    eh::Prefs::SetInt("effectoff", 0);
    EXPECT_EQ(played([&] { sounds.AudioPlay_Click(0); }), 1);
    // Asleep, the refusal is heard but not shown.
    w.frames(60 * 3);
    Sleep_Mode::ON_SleepMode = true;
    EXPECT_EQ(played([&] { w.fx().TXT_Inventory_Full(); }), 1);
    EXPECT_EQ(w.standing(), Names{});
}

// ---------------------------------------------------------------- the data

TEST(PopupTemplates, AReceiverOrANameTheDataLacksStopsStartUpWithTheTemplate) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> edit;
        const char* error;
    } cases[] = {
        {"ui/popups.json", [](nlohmann::json& j) { j["templates"]["Toast_Error"]["receiver"] = "UI_Toast"; },
         "ui/popups.json: templates.Toast_Error.receiver names \"UI_Toast\", which no code registers"},
        {"ui/screens/Popup_Toast.json", [](nlohmann::json& j) { j["objects"][0]["children"][0]["name"] = "Label"; },
         "ui/screens/Popup_Toast.json: objects has no object \"Label_This\", which Label_Message binds"},
        {"ui/popups.json", [](nlohmann::json& j) { j["EffectManager"]["SystemMessageOb"].erase(10); },
         "ui/popups.json: EffectManager.SystemMessageOb must be a list of at least 11 template names (\"\" for none)"},
    };
    for (const Case& c : cases) {
        test_support::AssetCopy assets;
        assets.edit_json(c.file, c.edit);
        PopupWorld w;
        w.set_asset_root(assets.root());
        eh::Settings::clear_last_failure();
        w.enter();
        const auto& failure = eh::Settings::last_failure();
        EXPECT_EQ(failure ? failure->message() : "", c.error);
    }
}

// ---------------------------------------------------------------- how they look

TEST(PopupLooks, AToastAndARewardPopupDrawOverTheLobby) {
    test_support::no_display();
    PopupWorld w;
    w.enter();
    w.fx().SystemMessage("Data Save (Complete)", SystemMessageStyle::Done);
    w.fx().SMG_Full_Get_Item_3(BuyType::Gem, 0, 50, BuyType::Gold, 0, 5000, BuyType::Material, 91, 1);
    w.frames(2);
    eh::Bitmap picture;
    eh::test::TempDir dir;
    {
        eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
        presenter.draw(*w.engine);
        picture = presenter.device().read_pixels();
        ASSERT_TRUE(presenter.save_screenshot(dir.file("popups.png")));
        if (const char* out = std::getenv("EH_SCREENSHOT_DIR")) presenter.save_screenshot(std::string(out) + "/popups.png");
    }
    eh::Input::install(&w.input);  // the presenter brought its own
    EXPECT_GT(std::filesystem::file_size(dir.file("popups.png")), 1000u);
    // Device pixels (y down) of canvas points.
    auto at = [&](float x, float y) { return picture.at(static_cast<int>(x), static_cast<int>(eh::kCanvasHeight - 1 - y)); };
    // The done toast's green band under the top edge, over the dimmed lobby.
    const eh::Pixel toast = at(400, 720 - 96 - 8);
    EXPECT_GT(toast.g, toast.r + 25);
    EXPECT_GT(toast.g, toast.b + 10);
    // The reward panel stands out of the dim around it.
    const eh::Pixel panel = at(640 - 360, 360);
    const eh::Pixel dim = at(60, 360);
    EXPECT_GT(std::abs(panel.r - dim.r) + std::abs(panel.g - dim.g) + std::abs(panel.b - dim.b), 20);
}

// The mission reward popup as a player sees it (a picture for a person to look at).
TEST(PopupLooks, TheMissionRewardPopupDrawsOffscreen) {
    const char* out = std::getenv("EH_SCREENSHOT_DIR");
    if (!out) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    test_support::no_display();
    PopupWorld w;
    w.enter();
    eh::GameObject* mission = w.engine->instantiate("Mission_Reward", w.find(kRoot));
    popup::Send(*mission, popup_msg::Get_Data_Reward_Mission, popup_msg::Int5{5, 2, 40, 4, 1});
    w.frames(2);
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(out) + "/mission_reward.png"));
    eh::Input::install(&w.input);
}

}  // namespace
