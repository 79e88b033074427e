/*
 * Gathers gems on a frame timer and pays the pile out through the purse. The mine object owns the
 * timer, the pile and the working flag; the tab, the shop and the badge look it up at each use and
 * cope with its absence. A purchase writes a level to the record, and the mine turns the levels
 * into its interval and cap before each accrual. The pile is written to the preference store
 * whenever a gem is added or the pile is collected, while the timer and the flag live in memory
 * only.
 */
#include "economy/mine/MineManager.h"

#include <algorithm>
#include <string>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "economy/mine/Mine_Axe.h"
#include "economy/mine/Miner_Ani.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/input/input.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "frontend/widgets/part_setters.h"

namespace {

using part::Show;
void Set_Text(const eh::Ref<eh::Label>& label, const std::string& text) {
    if (eh::Label* l = label.get()) l->set_text(text);
}
void Trigger(const eh::Ref<Miner_Ani>& miner, const char* name) {
    if (Miner_Ani* a = miner.get()) a->SetTrigger(name);
}
// The cast cuts toward zero, so 12.9 seconds show as 12.
std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }
const eh::Color kRed{1, 0, 0, 1};
constexpr int kPerGemText = 3550;  // " s per gem"
const eh::Color kWhite{1, 1, 1, 1};

}  // namespace

// ---------------------------------------------------------------- the rules

namespace gem_mine {
// Level 0 gives 58 s, level 3 gives 46 s and level 10 gives 18 s. The clamp keeps the interval
// positive whatever level is passed.
float Interval(int speed_level) { return 58.0f - 4.0f * static_cast<float>(std::clamp(speed_level, 0, kMaxLevel)); }
int32_t Cap(int capacity_level) { return 11 + 2 * std::clamp(capacity_level, 0, kMaxLevel); }
// Level 0 pays 100, level 3 pays 1450, and level 9, the last one that can be raised, pays 12250.
// The level is not clamped here, so callers pass one that came through `Level`.
int32_t Price(int level) { return level * level * 150 + 100; }
// The clamp applies to the value read; the record itself is not corrected.
int Level(int entry) { return std::clamp(rules::Entry(rules::Record().Upgrade_Lv, entry), 0, kMaxLevel); }
// A missing key counts as an empty pile, and a stored 40 under a cap of 15 is read as 15. The cap
// must not be negative, or the clamp's bounds would cross.
int32_t Stored_Pile(int32_t cap) { return std::clamp(eh::Prefs::GetInt(kPileKey, 0), 0, cap); }
}  // namespace gem_mine

// ---------------------------------------------------------------- the mine

void MineManager::on_awake() {
    Mine_Active = false;
    StreamInterval = 0;
}

// The pile is read on the first frame, once the record (whose capacity level caps it) has
// loaded in the start of the boot scene.
void MineManager::update() {
    if (!loaded_) {
        loaded_ = true;
        SetMine();
    }
    // The figures come before the accrual, so a level changed since the last frame already counts
    // in this one.
    Set_Figures();
    Mine_Mining(eh::Time::delta());
}

void MineManager::Set_Figures() {
    GetInterval = gem_mine::Interval(gem_mine::Level(gem_mine::kSpeedEntry));
    MaxGetGem = gem_mine::Cap(gem_mine::Level(gem_mine::kCapacityEntry));
}

void MineManager::SetMine() {
    // The cap must be current before the stored pile is cut to it; an old, lower cap would take
    // gems from the pile.
    Set_Figures();
    // Reading the store again in the middle of a run loses nothing, because accrual and collection
    // both write the key as they change the pile.
    GetGem = gem_mine::Stored_Pile(MaxGetGem);
    // This only switches the mine on. With an empty pile the flag stays as it was, so an upgrade
    // bought before the first gem does not stop a working mine.
    if (GetGem != 0) Mine_Active = true;
}

void MineManager::Mine_Mining(float dt) {
    if (!Mine_Active) return;
    StreamInterval += dt;
    // At most one gem comes from a call, and the time beyond the interval is dropped by the reset
    // below: a single 200 s step at a 58 s interval still brings one gem.
    if (StreamInterval <= GetInterval) return;
    // A full mine keeps cycling its timer without adding anything, so a raised cap lets it gather
    // again without a restart.
    if (GetGem < MaxGetGem) {
        GetGem += 1;
        eh::Prefs::SetInt(gem_mine::kPileKey, GetGem);
    }
    StreamInterval = 0;
}

// A tap moves only the timer; the gem itself comes from the next `Mine_Mining`, which keeps the
// cap test and the store write in one place. Ten taps between two frames add 3 s, yet bring one
// gem at most.
void MineManager::TouchMine() { StreamInterval += 0.3f; }

// ---------------------------------------------------------------- the tab

void Mine_Script::Bind(Screen& screen) {
    BTN_START = eh::Ref<eh::GameObject>(screen.object("BTN_START", kName));
    BTN_GETGEM = eh::Ref<eh::GameObject>(screen.object("BTN_GETGEM", kName));
    LABEL_GETGEM = eh::Ref<eh::Label>(screen.widget<eh::Label>("LABEL_GETGEM", kName));
    LABEL_REGENGEM = eh::Ref<eh::Label>(screen.widget<eh::Label>("LABEL_REGENGEM", kName));
    LABEL_MAXGEM = eh::Ref<eh::Label>(screen.widget<eh::Label>("LABEL_MAXGEM", kName));
    LABEL_TEST = eh::Ref<eh::Label>(screen.widget<eh::Label>("LABEL_TEST", kName));
    MinerAni = eh::Ref<Miner_Ani>(screen.widget<Miner_Ani>("MinerAni_Gem", kName));
}

void Mine_Script::start() {
    // The mine may have been working before this scene opened, so the miner is brought into step
    // with it here.
    if (MineManager* m = MineManager::instance.get(); m && m->Mine_Active) Trigger(MinerAni, "Start_Mine");
    SetUI();
}

void Mine_Script::update() {
    // The space key taps the rock while the gem tab shows it.
    const Mine_Axe* axe = Axe.get();
    if (axe && axe->game_object().active_in_hierarchy() && eh::Input::get().key_pressed(eh::Key::Space)) totouch_mine();
    // The pile and the timer change in the manager without any notice to this screen, so the
    // figures are redrawn every frame.
    SetUI();
}

const eh::MessageTable* Mine_Script::messages() const {
    // The table is built on the first call and shared by every instance; the strings are the
    // message names that reach these methods.
    static const eh::MessageTable table = eh::MessageTable::of<Mine_Script>()
                                              .on("tostart", &Mine_Script::tostart)
                                              .on("GetGem", &Mine_Script::GetGem)
                                              .on("totouch_mine", &Mine_Script::totouch_mine);
    return &table;
}

void Mine_Script::tostart() {
    if (!State_Main::Gate_Open()) return;
    MineManager* m = MineManager::instance.get();
    if (!m) return;
    // The timer is not reset, so seconds left over from before a collection count toward the first
    // new gem.
    m->Mine_Active = true;
    Trigger(MinerAni, "Start_Mine");
}

void Mine_Script::totouch_mine() {
    if (!State_Main::Gate_Open()) return;
    // The axe swings even while the mine is idle; only a working mine gains time from the tap.
    if (Mine_Axe* axe = Axe.get()) axe->Swing();
    if (MineManager* m = MineManager::instance.get(); m && m->Mine_Active) m->TouchMine();
}

// The pile into the purse (the record's gems while no lobby runs), saved at once.
void Mine_Script::GetGem() {
    if (!State_Main::Gate_Open()) return;
    MineManager* m = MineManager::instance.get();
    // With an empty pile nothing changes, and a working mine goes on working.
    if (!m || m->GetGem <= 0) return;
    // A collection stops the mine until `tostart` is called. A full pile at capacity level 10 pays
    // 31 x 100 = 3100 gems.
    m->Mine_Active = false;
    Purse& p = Purse::Get();
    p.Grant(BuyType::Gem, gem_mine::kGemsEach * m->GetGem);
    m->GetGem = 0;
    // The stored pile must be cleared along with the one in memory. Otherwise the next `SetMine`,
    // after an upgrade or in a new run, would bring back gems already paid.
    eh::Prefs::SetInt(gem_mine::kPileKey, 0);
    p.Save();
    Trigger(MinerAni, "End_Mine");
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(0);
    SetUI();
}

void Mine_Script::tolobby() {
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
    if (Scene_Manager* scenes = Scene_Manager::instance.get()) scenes->LoadScene_Btn_String("GAME_Lobby");
}

void Mine_Script::SetUI() {
    MineManager* m = MineManager::instance.get();
    if (!m) return;
    // Red tells the player that the cap is reached and waiting adds no more.
    if (eh::Label* l = LABEL_GETGEM.get()) l->set_color(m->GetGem >= m->MaxGetGem ? kRed : kWhite);
    Set_Text(LABEL_REGENGEM, Whole(m->StreamInterval) + " / " + Whole(m->GetInterval) + "s");
    Set_Text(LABEL_MAXGEM, "Max(" + std::to_string(gem_mine::kGemsEach * m->MaxGetGem) + ")");
    Show(BTN_START, !m->Mine_Active);
    Show(BTN_GETGEM, m->Mine_Active);
    // While the mine is idle the label keeps its last text.
    if (m->Mine_Active) Set_Text(LABEL_GETGEM, "+" + std::to_string(gem_mine::kGemsEach * m->GetGem));
    if (eh::Label* t = LABEL_TEST.get()) {
#if EH_DEV_TOOLS
        t->game_object().set_active(m->TestMode);
        if (m->TestMode)
            t->set_text("GET GEM : " + std::to_string(m->GetGem) + "\n: " + std::to_string(m->StreamInterval) + "/" +
                        std::to_string(m->GetInterval));
#else
        t->game_object().set_active(false);
#endif
    }
}

// ---------------------------------------------------------------- the upgrades

void Mine_Shop::Bind(Screen& screen) {
    auto label = [&](const char* name) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(name, kName)); };
    auto object = [&](const char* name) { return eh::Ref<eh::GameObject>(screen.object(name, kName)); };
    Label_SpeedLv = label("Label_SpeedLv");
    Label_MaxLv = label("Label_MaxLv");
    Label_Price_Speed = label("Label_Price_Speed");
    Label_Price_Max = label("Label_Price_Max");
    Label_NowSpeed = label("Label_NowSpeed");
    Label_NowMax = label("Label_NowMax");
    UI_UPGRADEBTN_SPEED = object("UI_UPGRADEBTN_SPEED");
    UI_UPGRADELABEL_SPEED = object("UI_UPGRADELABEL_SPEED");
    UI_UPGRADEBTN_MAX = object("UI_UPGRADEBTN_MAX");
    UI_UPGRADELABEL_MAX = object("UI_UPGRADELABEL_MAX");
}

const eh::MessageTable* Mine_Shop::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Mine_Shop>()
                                              .on("upgrade_speed", &Mine_Shop::upgrade_speed)
                                              .on("upgrade_max", &Mine_Shop::upgrade_max);
    return &table;
}

void Mine_Shop::SetUI() {
    // Levels, prices and balance are read afresh at each redraw, so a change made elsewhere shows
    // without a notice.
    const int s = gem_mine::Level(gem_mine::kSpeedEntry), c = gem_mine::Level(gem_mine::kCapacityEntry);
    Price_Speed = gem_mine::Price(s);
    Price_Max = gem_mine::Price(c);
    Set_Text(Label_SpeedLv, "LV." + std::to_string(s));
    Set_Text(Label_MaxLv, "LV." + std::to_string(c));
    Set_Text(Label_Price_Speed, std::to_string(Price_Speed));
    Set_Text(Label_Price_Max, std::to_string(Price_Max));
    const MineManager* m = MineManager::instance.get();
    // The figure is seconds a gem, and the label says so.
    Set_Text(Label_NowSpeed, Whole(m ? m->GetInterval : gem_mine::Interval(s)) + rules::Tables().GetLanguageData(kPerGemText));
    Set_Text(Label_NowMax, "Max : " + std::to_string(m ? m->MaxGetGem : gem_mine::Cap(c)));
    const Purse& p = Purse::Get();
    // At level 10 the button gives way to the label beside it, for each of the two upgrades on its
    // own.
    Show(UI_UPGRADEBTN_SPEED, s < gem_mine::kMaxLevel);
    Show(UI_UPGRADELABEL_SPEED, s >= gem_mine::kMaxLevel);
    Show(UI_UPGRADEBTN_MAX, c < gem_mine::kMaxLevel);
    Show(UI_UPGRADELABEL_MAX, c >= gem_mine::kMaxLevel);
    // The prices green or red from the live purse.
    const eh::Color green{0.4f, 1, 0.4f, 1};
    if (eh::Label* l = Label_Price_Speed.get()) l->set_color(p.Can_Pay(BuyType::Gold, Price_Speed) ? green : kRed);
    if (eh::Label* l = Label_Price_Max.get()) l->set_color(p.Can_Pay(BuyType::Gold, Price_Max) ? green : kRed);
}

void Mine_Shop::upgrade_speed() { Upgrade(gem_mine::kSpeedEntry, "SPEED_UPGRADE_COMPLETE", "FirstMine_Up1"); }
void Mine_Shop::upgrade_max() { Upgrade(gem_mine::kCapacityEntry, "MAX_UPGRADE_COMPLETE", "FirstMine_Up2"); }

void Mine_Shop::Upgrade(int entry, const char* done_line, const char* first_key) {
    if (!State_Main::Gate_Open()) return;
    // The level is read at the press and the price worked out from it, so the payment never
    // depends on the figure last drawn.
    const int level = gem_mine::Level(entry);
    if (level >= gem_mine::kMaxLevel) return;
    Purse& p = Purse::Get();
    // Payment stands between the level limit and the raise: a finished upgrade costs nothing, and
    // a short purse leaves the record untouched. From level 3 it takes 1450 gold and then writes
    // level 4.
    if (!p.Pay(BuyType::Gold, gem_mine::Price(level))) {
        eh::log::info("NOT ENOUGH GOLD");
        return;
    }
    rules::Set_Entry(rules::Record().Upgrade_Lv, entry, level + 1);
    p.Save();
    // The mine takes the new interval or cap at once, so the redraw below already shows it.
    if (MineManager* m = MineManager::instance.get()) m->SetMine();
    eh::log::info(done_line);
    // The key turns to 1 at the first purchase of this upgrade, and later purchases leave it
    // alone.
    if (eh::Prefs::GetInt(first_key, 0) == 0) eh::Prefs::SetInt(first_key, 1);
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Upgrade(0);
    SetUI();
}

// ---------------------------------------------------------------- the lobby's badge

void Mine_Lobby::Bind(Screen& screen) {
    BTN_MINE_WORKING = eh::Ref<eh::GameObject>(screen.object("BTN_MINE_WORKING", kName));
    Label_Mine_Gem = eh::Ref<eh::Label>(screen.widget<eh::Label>("Label_Mine_Gem", kName));
}

const eh::MessageTable* Mine_Lobby::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Mine_Lobby>().on("tomine", &Mine_Lobby::tomine);
    return &table;
}

// The mine keeps working while the lobby stands: the badge reads its live pile.
void Mine_Lobby::MineCheck() {
    const MineManager* m = MineManager::instance.get();
    // Within this class visibility is set at the start only, while the count below follows every
    // frame. A working mine with no gem yet therefore shows "+0".
    Show(BTN_MINE_WORKING, m && m->Mine_Active);
}

void Mine_Lobby::update() {
    const MineManager* m = MineManager::instance.get();
    // This is the pile itself, not the sum paid for it: a pile of 5 reads "+5" here and "+500" on
    // the mine's tab.
    Set_Text(Label_Mine_Gem, "+" + std::to_string(m ? m->GetGem : 0));
}

void Mine_Lobby::tomine() {
    if (!State_Main::Gate_Open()) return;
    // The lobby's wallet holds gains the record has not seen yet: they are kept first.
    Purse::Get().Save();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
    if (Scene_Manager* scenes = Scene_Manager::instance.get()) scenes->LoadScene_Btn_String("10_Mine");
}
