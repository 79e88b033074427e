// The gem mine, on the second tab of the mine scene: while it works it piles up one gem every
// `GetInterval` seconds up to `MaxGetGem` (each paid as 100 gems), a tap on the rock brings
// the next one 0.3 s closer, and the pile is kept in the preference store ("MineGem"). Its
// upgrade shop's levels (the record's `Upgrade_Lv` 9 and 10) act on the mine: 58 - 4 x the
// speed level seconds a gem, 11 + 2 x the capacity level gems at most.
//
// `MineManager` is one object kept for the whole run of the game (the data core makes it in
// the first scene): the pile grows while the game runs, in whichever scene, so the lobby's
// badge and the mine's tab read the same figure. Time with the game closed earns nothing,
// and the working state lasts the run: a new run starts working again only with a pile.
// `Mine_Script` is the tab's screen, `Mine_Shop` the upgrades, `Mine_Lobby` the lobby's badge
// and `Mine_Axe` the miner's axe; all pay through the purse.
#pragma once
#include <cstdint>

#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class Screen;
class Miner_Ani;
class Mine_Axe;
namespace eh {
class GameObject;
class Label;
}  // namespace eh

namespace gem_mine {
inline constexpr int kSpeedEntry = 9;     // `Upgrade_Lv` entry of the speed level
inline constexpr int kCapacityEntry = 10;  // and of the capacity level
inline constexpr int kMaxLevel = 10;
inline constexpr int kGemsEach = 100;
inline constexpr const char* kPileKey = "MineGem";
// Seconds a gem at a speed level and the cap at a capacity level (levels read within 0..10).
float Interval(int speed_level);
int32_t Cap(int capacity_level);
// The price of the next level: level^2 x 150 + 100 gold.
int32_t Price(int level);
// The record's level of an entry, within 0..10.
int Level(int entry);
// The pile as the store keeps it, within 0..cap.
int32_t Stored_Pile(int32_t cap);
}  // namespace gem_mine

class MineManager : public SceneSingleton<MineManager> {
public:
#if EH_DEV_TOOLS
    // Scene setting of the mine scene ("MineManager": {"TestMode": true}): the tab shows the
    // pile and the seconds gathered in a developer overlay.
    bool TestMode = false;
#endif
    bool Mine_Active = false;
    float GetInterval = 58;
    int32_t GetGem = 0;
    float StreamInterval = 0;
    int32_t MaxGetGem = 11;

    void on_awake() override;
    void update() override;

    // Reads the pile and the figures the levels give.
    void SetMine();
    // The seconds a gem and the cap from the record's levels (every frame: a record loaded
    // or replaced since counts at once).
    void Set_Figures();
    // The frame's accrual while active.
    void Mine_Mining(float dt);
    void TouchMine();

private:
    bool loaded_ = false;
};

class Mine_Script : public eh::Component {
public:
    static constexpr const char* kName = "Mine_Script";
    eh::Ref<eh::GameObject> BTN_START, BTN_GETGEM;
    eh::Ref<eh::Label> LABEL_GETGEM, LABEL_REGENGEM, LABEL_MAXGEM, LABEL_TEST;
    eh::Ref<Miner_Ani> MinerAni;
    // The miner's axe: every tap on the rock swings it (the scene places it).
    eh::Ref<Mine_Axe> Axe;

    void Bind(Screen& screen);
    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    void tostart();
    void GetGem();
    // A tap on the rock (or the space key on the gem tab): the axe swings, and a working mine
    // brings its next gem 0.3 s closer.
    void totouch_mine();
    // The back button of the tab: the lobby "GAME_Lobby" (the scene's one back button sends
    // `Mine_Script_Log::tolobby`, which does the same).
    void tolobby();
    void SetUI();
};

class Mine_Shop : public eh::Component {
public:
    static constexpr const char* kName = "Mine_Shop";
    int32_t Price_Speed = 0, Price_Max = 0;
    eh::Ref<eh::Label> Label_SpeedLv, Label_MaxLv, Label_Price_Speed, Label_Price_Max, Label_NowSpeed, Label_NowMax;
    eh::Ref<eh::GameObject> UI_UPGRADEBTN_SPEED, UI_UPGRADELABEL_SPEED, UI_UPGRADEBTN_MAX, UI_UPGRADELABEL_MAX;

    void Bind(Screen& screen);
    void update() override { SetUI(); }
    const eh::MessageTable* messages() const override;

    void SetUI();
    void upgrade_speed();
    void upgrade_max();

private:
    void Upgrade(int entry, const char* done_line, const char* first_key);
};

// The lobby's badge of the gem mine: shown while a pile waits, with its count.
class Mine_Lobby : public eh::Component {
public:
    static constexpr const char* kName = "Mine_Lobby";
    eh::Ref<eh::GameObject> BTN_MINE_WORKING;
    eh::Ref<eh::Label> Label_Mine_Gem;

    void Bind(Screen& screen);
    void start() override { MineCheck(); }
    void update() override;
    const eh::MessageTable* messages() const override;

    void MineCheck();
    // The lobby's button to the mine scene.
    void tomine();
};
