// Puts the unlock levels and the red-dot badges on the lobby screen. The lock pass turns a
// bottom button or tab below its level off: its touch area refuses, a lock mark with
// "Lv." and the level covers it, and a bottom button's icon greys; a tap on a locked bottom
// button tells the level (`ToPopup_Unlock_Lv`). The badge pass shows the badges of
// `Compute_Badges`. Nothing is kept between passes: each recomputes all from the hero's
// level, the record, the wallet and the countdowns.
//
// It runs when the lobby starts and after every save through the wallet (the first step of
// the lobby's refresh chain), and the badges again when a tab clears a new-item mark.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "data/scene_singleton.h"
#include "lobby/Lobby_Badges.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Lobby_Unlock_Redon_Script : public SceneSingleton<Lobby_Unlock_Redon_Script> {
public:
    static constexpr const char* kName = "Lobby_Unlock_Redon_Script";

    // A button or tab that can be locked: its touch area, lock mark, level label and icon
    // (the last two may be absent).
    struct Lockable {
        eh::Ref<eh::Button> collider;
        eh::Ref<eh::GameObject> lock;
        eh::Ref<eh::Label> label;
        eh::Ref<eh::Sprite> icon;
    };
    // Bottom buttons by panel number (entry 0 is none).
    std::array<Lockable, 16> Bottom_Buttons;
    std::array<int32_t, 30> INS_LV_INVENS{};
    std::vector<Lockable> Upgrade_Tabs, Artifact_Tabs;  // by tab number
    // The dungeon cards by mode (entry 0 is none): the enter button is the touch area.
    std::vector<Lockable> Dungeon_Tabs;
    std::vector<eh::Ref<eh::GameObject>> RedIcon_3_Dungeon_Tap;
    std::vector<eh::Ref<eh::Sprite>> Sprite_Dungeon_Enter_Btns;
    // Main badges by bottom button (entries with no badge are empty), the shop's green one.
    std::array<eh::Ref<eh::GameObject>, 16> Main_Badges;
    eh::Ref<eh::GameObject> RedIcon_Shop_Green;
    std::vector<eh::Ref<eh::GameObject>> RedIcon_Upgrade_Top_Tap;
    // The artifact tabs that open by level (their panel binds them from its screen).
    static constexpr int kArtifactLockedTabs = 7;
    void Bind_Artifact_Tabs(Screen& screen);
    std::array<eh::Ref<eh::GameObject>, 20> RedIcon_Equipment_Tap;  // by kind
    Lockable Sleep_Mode;  // the sleep button of the top-right set
    // The options panel's automatic boss switch: the row shows from its lock level, with its
    // locked look (element 1, the level it opens at) below its open level and its switch
    // (element 0) from there.
    eh::Ref<eh::GameObject> BTN_AUTOBOSS_ON;
    std::array<eh::Ref<eh::GameObject>, 2> BTN_AUTOBOSS_LOCK_UNLOCK{};
    eh::Ref<eh::Label> Label_Locklv_Autoboss;
    void Bind_Auto_Boss(Screen& screen);
    // The shop draw page's Tb machine, which opens with the artifact panel's Tb tab: a lock
    // over it takes its touches below that level.
    Lockable Side_Tap_Shop_Tb;
    void Bind_Shop_Tb(Screen& screen);
    Lobby_Badges Badges;       // as the last pass drew them
    bool Bool_Potion_Zero = false;

    // Takes the lock marks, labels and badges of the lobby screen.
    void Bind(Screen& screen);
    // The dungeon panel's mode tabs (its screen is mounted after the lobby's).
    void Bind_Dungeon_Tabs(Screen& screen);
    void start() override;
    const eh::MessageTable* messages() const override;

    void Check_ALL_Unlock();
    void Check_Red_Icon();
    void Check_Btn_Unlock();
    void Check_Potion_Empty_Button();
    // A tap on locked bottom button `index` (1-15): the toast of its level and the failure
    // sound; silent for a level of 0 and any other number.
    void ToPopup_Unlock_Lv(int index);
};

// Clears the new-item mark of kind `kind` and runs the badge pass again when it was set (a kind
// of 0 or below is none).
void Clear_New_Mark(int kind);
