// The progression run: a new record played for some game hours as a plain player plays it,
// headless, through the game's own scenes. The hero fights in the automatic mode, the boss is
// called by itself once the quota is met ("auto_boss"), popups are closed as a player closes
// them, and every dungeon mode is entered once it unlocks (stage 1 at the unlock level, then
// the next stage of every open mode after each level gained). Two policies: "spend" spends
// what the game offers between fights (stat points on strength and vitality, gold on the
// attack and health rows, the best item worn, merges and upgrades when the copies suffice);
// "save" spends nothing.
//
//   progression_run [--hours H] [--seeds A-B] [--policy spend|save|both] [--csv FILE]
//                   [--record-dir DIR] [--assets DIR] [--quiet]
//
// With EH_PROGRESSION_DEBUG set it also tells, on stderr, the dungeon hand-offs, the field's
// state every half game minute and the scene it ended in.
//
// Per seed and policy it prints the game minute at which each stage and chapter is reached,
// the hero's level, the deaths in the field and to bosses, and each mode's outcome at the
// level that unlocks it. The CSV holds one line per event; tools/progression/progression.py
// runs the seeds side by side, tells the figures of the balance targets and draws the plot. With
// --record-dir the (single) run keeps its record in DIR/prefs.sqlite3, where the game itself
// can go on with it (`emberhunt --data-dir DIR ...`).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/field/Lobby_Enemey_Manager.h"
#include "battle/hero/Player_Control.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/run/Battle_Enemey_Manager.h"
#include "battle/run/GameScript_Battle.h"
#include "character/equipment/Eq_Actions.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/record/eq_columns.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "data/services/unlock_levels.h"
#include "data/state_main.h"
#include "economy/draw/UI_GetWp.h"
#include "frontend/popups/UI_LV_Up.h"
#include "frontend/tutorials/tutorials.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/random/random.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kModes = 8;
// How often the spending player looks at what it can buy, in game seconds (and at every
// stage reached).
constexpr int kSpendEvery = 60 * 60;
// A player needs a moment to close a popup.
constexpr int kPopupFrames = 30;

enum class Policy { Spend, Save };
const char* Policy_Name(Policy p) { return p == Policy::Spend ? "spend" : "save"; }

struct Event {
    double minute = 0;
    std::string kind;  // "stage", "mode", "level", "end"
    int chapter = 0, stage = 0, level = 0, field_deaths = 0, boss_deaths = 0;
    int mode = 0, mode_stage = 0;
    std::string outcome;
    long long gold = 0;
    long long payout_gold = 0, payout_exp = 0;  // what a dungeon run paid
};

struct Mode_Result {
    int level = 0;      // the level the mode was first entered at
    std::string outcome;
    int deepest_won = 0;
    std::vector<std::pair<int, int>> deepest_by_level;  // (level, deepest stage won)
    long long first_gold = 0, first_exp = 0;
};

struct Run_Result {
    int seed = 0;
    Policy policy = Policy::Spend;
    std::vector<Event> events;
    std::array<Mode_Result, kModes + 1> modes{};
    int level = 0, field_deaths = 0, boss_deaths = 0, chapter = 1, stage = 1;
    double first_boss_minute = -1;
    // Field deaths while in chapter 1, and the game minutes spent there.
    int ch1_field_deaths = 0;
    double ch1_minutes = 0;
};

struct Options {
    double hours = 3;
    int seed_from = 1, seed_to = 10;
    std::vector<Policy> policies{Policy::Spend, Policy::Save};
    std::string csv;
    std::string record_dir;
    std::string assets;
    bool quiet = false;
};

int Unlock_Level_Of_Mode(const Unlock_Level_Table& t, int mode) {
    return std::max(t.BTN_3_DUNGEON, Unlock_Level_Table::At(t.BTN_3_DUNGEON_TAP, mode));
}

// ------------------------------------------------------------------ the spending player

// Buys one stat point's worth at a time: strength and vitality in turn (strength first, and
// vitality alone once strength is at its cap).
bool Spend_Stat_Points(GameScript_UI_Lobby& lobby, GameData& rec, const DataBaseScript& rules) {
    bool spent = false;
    while (lobby.Wallet.Now_Sp() > 0) {
        const int str = rec.LV_Ability[AbilityRow::Str], vit = rec.LV_Ability[AbilityRow::Vit];
        int row = str <= vit ? AbilityRow::Str : AbilityRow::Vit;
        if (row == AbilityRow::Str && str >= rules.MAXLV_ABILITY(AbilityRow::Str)) row = AbilityRow::Vit;
        if (rec.LV_Ability[row] >= rules.MAXLV_ABILITY(row) || !lobby.Wallet.Minus_Sp(1)) break;
        rec.LV_Ability[row] += 1;
        spent = true;
    }
    return spent;
}

// Gold on the attack and health rows, the cheaper first, while it lasts.
bool Spend_Gold(GameData& rec, const DataBaseScript& rules) {
    bool spent = false;
    for (int guard = 0; guard < 200; ++guard) {
        int best = 0;
        double best_price = 0;
        for (int row : {AbilityRow::Dam_Gold, AbilityRow::Hp_Gold}) {
            if (rec.LV_Ability[row] >= rules.MAXLV_ABILITY(row)) continue;
            const double price = rules.Get_Price_Upgrade_Ability(row, rec.LV_Ability[row]);
            if (!best || price < best_price) best = row, best_price = price;
        }
        if (!best || !Purse::Get().Pay_Gold(best_price)) break;
        rec.LV_Ability[best] += 1;
        spent = true;
    }
    return spent;
}

// The worn kinds of the equipment screens.
constexpr int kWornKinds[] = {EqType::Sword, EqType::Shield, EqType::Helmet, EqType::Armor,
                              EqType::Ring,  EqType::Belt,   EqType::Shoes,  EqType::Necklace};

// Merges every full set, wears the best item of each kind (the sword by the damage it gives,
// the others by their key: later keys are the better items), then upgrades what is worn.
bool Spend_Equipment(GameData& rec, const DataBaseScript& rules) {
    bool changed = false;
    for (int kind : kWornKinds) {
        const EqColumns* c = Eq_Columns(kind);
        if (!c || !c->owned) continue;
        const int last = rules.MAX_INDEX_EQ[static_cast<size_t>(kind)];
        const auto count = kind == EqType::Sword || kind == EqType::Shield ? eq_actions::Merge_Count::Less_Unlock
                                                                             : eq_actions::Merge_Count::Every_Set;
        for (int k = 1; k < last; ++k)
            if (eq_actions::Is_Item(rec, rules, kind, k) && c->owned.of(rec)[static_cast<size_t>(k)])
                changed |= eq_actions::Merge(rec, rules, kind, k, count).merged;
        int best = 0;
        long long best_value = -1;
        for (int k = 1; k <= last; ++k) {
            if (!eq_actions::Is_Item(rec, rules, kind, k) || !c->owned.of(rec)[static_cast<size_t>(k)]) continue;
            long long value = k;
            if (kind == EqType::Sword)
                value = rules.Get_Data_Weapon_Damage(100, k, c->advance ? c->advance.of(rec)[static_cast<size_t>(k)] : 0,
                                                     c->upgrade ? c->upgrade.of(rec)[static_cast<size_t>(k)] : 0);
            if (value > best_value) best = k, best_value = value;
        }
        if (best && c->worn && c->worn.of(rec) != best) changed |= eq_actions::Equip(rec, rules, kind, best);
        const int worn = c->worn ? c->worn.of(rec) : 0;
        for (int guard = 0; worn > 0 && guard < 50 && eq_actions::Upgrade(rec, rules, kind, worn); ++guard) changed = true;
    }
    return changed;
}

void Spend(GameScript_UI_Lobby& lobby) {
    DataManager* owner = DataManager::Instance();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!owner || !rules) return;
    GameData& rec = owner->gameData;
    bool changed = Spend_Stat_Points(lobby, rec, *rules);
    changed |= Spend_Gold(rec, *rules);
    changed |= Spend_Equipment(rec, *rules);
    if (!changed) return;
    lobby.SaveData_Lobby();
    lobby.Change_Player_Ability();
}

// ------------------------------------------------------------------ one run

class Progression {
public:
    Progression(const Options& o, int seed, Policy policy) : opt_(o) {
        result_.seed = seed;
        result_.policy = policy;
    }

    Run_Result run() {
        std::unique_ptr<eh::PrefStore> store;
        if (!opt_.record_dir.empty()) {
            std::filesystem::create_directories(opt_.record_dir);
            std::filesystem::remove(opt_.record_dir + "/prefs.sqlite3");
            store = eh::open_sqlite_store(opt_.record_dir + "/prefs.sqlite3");
        } else {
            store = eh::make_memory_store();
        }
        eh::Prefs::install(store.get());
        eh::ScriptedDevice device;
        device.country = "us";
        eh::Device::install(&device);
        {
            eh::Engine engine;
            emberhunt::register_script_order(engine);
            emberhunt::register_scenes(engine);
            eh::Presenter presenter(eh::Presenter::Mode::Headless);
            eh::Audio::get().install(std::make_unique<eh::HeadlessAudioDevice>());
            eh::Random::seed(static_cast<uint64_t>(result_.seed));
            engine.load_scene_now(emberhunt::kBootScene);
            presenter.frame(engine, kDt, false);
            // The automatic mode with its skills, the boss called by itself.
            eh::Prefs::SetInt("AUTO_MODE", 2);
            eh::Prefs::SetInt("auto_on", 0);
            eh::Prefs::SetInt("AutoSkill", 1);
            eh::Prefs::SetInt("auto_boss", 1);
            levels_ = Read_Shipped_Unlock_Levels();
            engine.load_scene_now("GAME_Lobby");
            const long budget = static_cast<long>(opt_.hours * 3600 * 60);
            for (frame_ = 0; frame_ < budget; ++frame_) {
                presenter.frame(engine, kDt, false);
                if (frame_ % 60 == 59) device.advance_seconds(1);
                step(engine);
            }
            note_end();
            if (std::getenv("EH_PROGRESSION_DEBUG")) {
                const GameScript_Battle* b = GameScript_Battle::instance.get();
                std::fprintf(stderr, "end: scene %s battle %d state %d outcome %d paid %d\n", engine.active_scene().c_str(),
                             b ? 1 : 0, b ? static_cast<int>(b->GAME_STATE) : -1, b ? static_cast<int>(b->Run_Outcome()) : -1,
                             b ? static_cast<int>(b->Paid()) : -1);
            }
            engine.app_quit();
        }
        eh::Device::install(nullptr);
        eh::Prefs::install(nullptr);
        return result_;
    }

private:
    double minute() const { return static_cast<double>(frame_) / 3600.0; }

    Event make(const std::string& kind) const {
        Event e;
        e.minute = minute();
        e.kind = kind;
        e.chapter = result_.chapter;
        e.stage = result_.stage;
        e.level = level_;
        e.field_deaths = result_.field_deaths;
        e.boss_deaths = result_.boss_deaths;
        if (const DataManager* owner = DataManager::Instance()) e.gold = static_cast<long long>(owner->gameData.gold);
        return e;
    }

    // Closes what a player closes: the level-up popup, the tutorials, the draw results; and a
    // panel a tutorial opened.
    bool close_popups(eh::Engine& engine) {
        auto wait = [&](auto* p) {
            if (!p) return false;
            int& seen = popup_seen_[p];
            seen += 6;
            return seen >= kPopupFrames;
        };
        bool any = false;
        if (auto* p = engine.find_object_of_type<UI_LV_Up>(); p && (any = true) && wait(p)) p->DesThis();
        if (auto* p = engine.find_object_of_type<UI_Tutorial>(); p && (any = true) && wait(p)) p->DesThis();
        if (auto* p = engine.find_object_of_type<UI_Tuto_Popup>(); p && (any = true) && wait(p)) p->DesThis();
        if (auto* p = engine.find_object_of_type<UI_Tuto_InGame>(); p && (any = true)) p->DesThis();
        if (popup_seen_.size() > 64) popup_seen_.clear();
        return any;
    }

    void step(eh::Engine& engine) {
        // Popups are looked for a few times a second, as a player's eye would.
        if (frame_ % 6 == 0) popup_ = close_popups(engine);
        const bool popup = popup_;
        if (GameScript_Battle* battle = GameScript_Battle::instance.get()) {
            in_lobby_frames_ = 0;
            pending_mode_ = 0;
            step_dungeon(*battle);
            return;
        }
        GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get();
        Lobby_Enemey_Manager* field = Lobby_Enemey_Manager::instance.get();
        Player_Control* hero = Player_Control::instance.get();
        if (!lobby || !field || !hero) {
            hero_dead_ = false;
            lobby_seen_ = nullptr;
            return;
        }
        // A lobby just (re)loaded settles before the player touches anything: its field takes
        // its position from the record when it starts, and a save before that would store
        // the field's defaults.
        if (lobby != lobby_seen_) {
            lobby_seen_ = lobby;
            in_lobby_frames_ = 0;
        }
        ++in_lobby_frames_;
        if (std::getenv("EH_PROGRESSION_DEBUG") && frame_ % 1800 == 0) {
            const State_Main* st = State_Main::instance.get();
            int alive = 0;
            for (Enemy_Control* m : engine.find_objects_of_type<Enemy_Control>())
                if (!m->Dead_This) ++alive;
            const eh::Vec3 p = hero->transform().position();
            std::fprintf(stderr, "%.1f gate %d ui %d overlay %d boss %d kills %d/%d %d-%d alive %d hero (%.1f %.1f %.1f) hp %d\n", minute(),
                         st ? (int)st->UI_ACTIVE : -1, lobby->State_UI, lobby->State_UI_LOBBY, (int)lobby->IsBossBattle,
                         field->Now_Kill_Enemy, field->Max_Kill_Enemy, field->Now_Chapter, field->Now_Stage, alive, p.x, p.y, p.z, hero->P_Hp);
        }
        // A hand-off the lobby refused (its gate was closed that frame): the mode may be tried
        // again.
        if (pending_mode_ && frame_ - pending_since_ > 10 * 60) {
            tried_at_level_[static_cast<size_t>(pending_mode_)] = 0;
            pending_mode_ = 0;
            dungeons_due_ = true;
        }
        if (hero->P_Level > 0) level_ = hero->P_Level;
        if (result_.chapter == 1) result_.ch1_minutes += 1.0 / 3600.0;
        if (hero->IsDead && !hero_dead_) {
            if (lobby->IsBossBattle) ++result_.boss_deaths;
            else {
                ++result_.field_deaths;
                if (result_.chapter == 1) ++result_.ch1_field_deaths;
            }
        }
        hero_dead_ = hero->IsDead;
        if (in_lobby_frames_ < 60) return;
        // The farthest stage reached.
        const int at = field->Now_Chapter * 100 + field->Now_Stage;
        if (at > result_.chapter * 100 + result_.stage) {
            if (result_.first_boss_minute < 0) result_.first_boss_minute = minute();
            result_.chapter = field->Now_Chapter;
            result_.stage = field->Now_Stage;
            result_.events.push_back(make("stage"));
            spend_due_ = true;
        }
        if (level_ > noted_level_) {
            noted_level_ = level_;
            result_.events.push_back(make("level"));
            spend_due_ = true;
            dungeons_due_ = true;
        }
        const State_Main* s = State_Main::instance.get();
        const bool calm = !popup && (!s || s->UI_ACTIVE) && !lobby->IsBossBattle && !hero->IsDead &&
                          lobby->State_UI == 0 && lobby->State_UI_LOBBY == 0 && in_lobby_frames_ > 120;
        if (!calm) {
            if (!popup && lobby->State_UI != 0 && !lobby->IsBossBattle && (!s || s->UI_ACTIVE)) lobby->tox();
            return;
        }
        if (result_.policy == Policy::Spend && (spend_due_ || frame_ - last_spend_ >= kSpendEvery)) {
            spend_due_ = false;
            last_spend_ = frame_;
            Spend(*lobby);
        }
        if (dungeons_due_ && enter_next_dungeon(*lobby)) return;
        dungeons_due_ = false;
    }

    // The next dungeon run due: a mode just unlocked (stage 1), else the stage after the best
    // one won of every open mode, once per level gained.
    bool enter_next_dungeon(GameScript_UI_Lobby& lobby) {
        const DataBaseScript* rules = DataBaseScript::instance.get();
        if (!rules) return false;
        for (int mode = 1; mode <= kModes; ++mode) {
            if (level_ < Unlock_Level_Of_Mode(levels_, mode)) continue;
            if (tried_at_level_[mode] == level_) continue;
            Mode_Result& m = result_.modes[static_cast<size_t>(mode)];
            int stage = m.level == 0 ? 1 : m.deepest_won + 1;
            if (mode == game_mode::Treasure_Guardian) stage = 1;
            if (stage > rules->Max_Dungeon_Stage(mode)) continue;
            if (mode >= game_mode::Gold_Vault && mode <= game_mode::Relic_Tower && rules->Now_Dungeon_Ticket(mode) <= 0)
                continue;
            if (m.level != 0 && mode == game_mode::Treasure_Guardian) continue;  // one try: it has one stage
            tried_at_level_[mode] = level_;
            entering_ = {mode, stage};
            pending_mode_ = mode;
            pending_since_ = frame_;
            if (std::getenv("EH_PROGRESSION_DEBUG"))
                std::fprintf(stderr, "%.1f min: mode %d stage %d at level %d, tickets %d\n", minute(), mode, stage, level_,
                             rules->Now_Dungeon_Ticket(mode));
            switch (mode) {
                case 1: lobby.togo_dungeon_1(stage); break;
                case 2: lobby.togo_dungeon_2(stage); break;
                case 3: lobby.togo_dungeon_3(stage); break;
                case 4: lobby.togo_dungeon_4(stage); break;
                case 5: lobby.togo_dungeon_5(stage); break;
                case 6: lobby.togo_dungeon_6(stage); break;
                case 7: lobby.togo_dungeon_7(stage); break;
                default: lobby.togo_dungeon_8(stage); break;
            }
            return true;
        }
        return false;
    }

    void step_dungeon(GameScript_Battle& battle) {
        using O = GameScript_Battle::Outcome;
        const O o = battle.Run_Outcome();
        const bool over = (o == O::Clear && battle.Paid() && battle.GAME_STATE == GameScript_Battle::Result_Panel) ||
                          (o == O::Defeat && battle.GAME_STATE == GameScript_Battle::Defeat_Panel) || o == O::Refused;
        if (!over) return;
        // The exit is pressed again now and then while something modal keeps the panel.
        if (leaving_ == &battle) {
            if (++leave_wait_ % 60 == 0) {
                if (o == O::Defeat) battle.toexit_over();
                else battle.toexit();
            }
            return;
        }
        leaving_ = &battle;
        leave_wait_ = 0;
        const Battle_Enemey_Manager* run = Battle_Enemey_Manager::instance.get();
        const int mode = run ? run->Now_Mode : entering_.first;
        const int stage = run ? run->Now_Stage : entering_.second;
        const std::string outcome = o == O::Clear ? "clear" : o == O::Defeat ? "defeat" : "refused";
        if (mode >= 1 && mode <= kModes) {
            Mode_Result& m = result_.modes[static_cast<size_t>(mode)];
            if (m.level == 0) {
                m.level = level_;
                m.outcome = outcome;
                m.first_gold = battle.Paid() ? battle.GET_GOLD : 0;
                m.first_exp = battle.Paid() ? battle.GET_EXP : 0;
            }
            if (o == O::Clear) m.deepest_won = std::max(m.deepest_won, stage);
            m.deepest_by_level.emplace_back(level_, m.deepest_won);
            Event e = make("mode");
            e.mode = mode;
            e.mode_stage = stage;
            e.outcome = outcome;
            e.payout_gold = battle.Paid() ? battle.GET_GOLD : 0;
            e.payout_exp = battle.Paid() ? battle.GET_EXP : 0;
            result_.events.push_back(e);
        }
        if (o == O::Defeat) battle.toexit_over();
        else battle.toexit();
    }

    void note_end() {
        result_.level = level_;
        result_.events.push_back(make("end"));
    }

    const Options& opt_;
    Run_Result result_;
    Unlock_Level_Table levels_;
    long frame_ = 0;
    long last_spend_ = 0;
    long in_lobby_frames_ = 0;
    const GameScript_UI_Lobby* lobby_seen_ = nullptr;
    int pending_mode_ = 0;
    long pending_since_ = 0;
    int level_ = 1, noted_level_ = 1;
    bool hero_dead_ = false, spend_due_ = true, dungeons_due_ = true, popup_ = false;
    std::array<int, kModes + 1> tried_at_level_{};
    std::pair<int, int> entering_{0, 0};
    const GameScript_Battle* leaving_ = nullptr;
    long leave_wait_ = 0;
    std::map<const void*, int> popup_seen_;
};

// ------------------------------------------------------------------ reports

std::string Stage_Name(int chapter, int stage) { return std::to_string(chapter) + "-" + std::to_string(stage); }

void Print_Run(const Run_Result& r) {
    std::printf("seed %d %s: level %d, reached %s, deaths %d in the field and %d to bosses\n", r.seed,
                Policy_Name(r.policy), r.level, Stage_Name(r.chapter, r.stage).c_str(), r.field_deaths, r.boss_deaths);
    std::string line = "  stages:";
    for (const Event& e : r.events)
        if (e.kind == "stage") {
            char buf[64];
            std::snprintf(buf, sizeof buf, " %s@%.1f(L%d)", Stage_Name(e.chapter, e.stage).c_str(), e.minute, e.level);
            line += buf;
        }
    std::printf("%s\n", line.c_str());
    line = "  levels:";
    for (const Event& e : r.events)
        if (e.kind == "level") {
            char buf[32];
            std::snprintf(buf, sizeof buf, " %d@%.1f", e.level, e.minute);
            line += buf;
        }
    std::printf("%s\n", line.c_str());
    line = "  modes at unlock:";
    for (int m = 1; m <= kModes; ++m) {
        const Mode_Result& mr = r.modes[static_cast<size_t>(m)];
        char buf[96];
        if (mr.level == 0) std::snprintf(buf, sizeof buf, " %d:-", m);
        else std::snprintf(buf, sizeof buf, " %d:L%d %s (%lld gold) deepest %d", m, mr.level, mr.outcome.c_str(), mr.first_gold, mr.deepest_won);
        line += buf;
    }
    std::printf("%s\n", line.c_str());
}

void Write_Csv(const std::string& path, const std::vector<Run_Result>& runs) {
    std::ofstream out(path);
    out << "seed,policy,minute,event,chapter,stage,level,field_deaths,boss_deaths,mode,mode_stage,outcome,gold,payout_gold,payout_exp\n";
    for (const Run_Result& r : runs)
        for (const Event& e : r.events) {
            char minute[32];
            std::snprintf(minute, sizeof minute, "%.2f", e.minute);
            out << r.seed << ',' << Policy_Name(r.policy) << ',' << minute << ',' << e.kind << ',' << e.chapter << ','
                << e.stage << ',' << e.level << ',' << e.field_deaths << ',' << e.boss_deaths << ',' << e.mode << ','
                << e.mode_stage << ',' << e.outcome << ',' << e.gold << ',' << e.payout_gold << ',' << e.payout_exp << '\n';
        }
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--quiet") { o.quiet = true; continue; }
        const auto v = next();
        if (!v) return false;
        if (a == "--hours") o.hours = std::atof(v->c_str());
        else if (a == "--seeds") {
            const size_t dash = v->find('-');
            o.seed_from = std::atoi(v->substr(0, dash).c_str());
            o.seed_to = dash == std::string::npos ? o.seed_from : std::atoi(v->substr(dash + 1).c_str());
        } else if (a == "--policy") {
            if (*v == "spend") o.policies = {Policy::Spend};
            else if (*v == "save") o.policies = {Policy::Save};
            else if (*v == "both") o.policies = {Policy::Spend, Policy::Save};
            else return false;
        } else if (a == "--csv") o.csv = *v;
        else if (a == "--record-dir") o.record_dir = *v;
        else if (a == "--assets") o.assets = *v;
        else return false;
    }
    return o.hours > 0 && o.seed_from >= 1 && o.seed_to >= o.seed_from;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: progression_run [--hours H] [--seeds A-B] [--policy spend|save|both] [--csv FILE] "
                     "[--record-dir DIR] [--assets DIR] [--quiet]\n");
        return 2;
    }
    if (!o.record_dir.empty() && (o.seed_from != o.seed_to || o.policies.size() != 1)) {
        std::fprintf(stderr, "progression_run: --record-dir keeps one run: give one seed and one policy\n");
        return 2;
    }
    eh::Assets::set_root(o.assets.empty() ? std::string(EH_SOURCE_ASSETS) : o.assets);
    eh::log::set_min_level(eh::log::Level::Error);
    std::vector<Run_Result> runs;
    for (int seed = o.seed_from; seed <= o.seed_to; ++seed)
        for (Policy p : o.policies) {
            runs.push_back(Progression(o, seed, p).run());
            if (!o.quiet) Print_Run(runs.back());
            std::fflush(stdout);
        }
    if (!o.csv.empty()) Write_Csv(o.csv, runs);
    return 0;
}
