// The draw tab of the lobby's shop and the one grant of equipment of the whole game.
//
// Three equipment machines, one for each `DrawType`, draw 1, 11 or 66 items for gems, 11
// or 66 for their draw boxes (materials 91-93), and 11 once a day for free; each has a
// level 0..10 that its drawn items raise and that shifts its odds to better grades. A
// fourth machine draws Tb items with a level of its own. The grants `GET_EQ_GET` and
// `GET_EQ_DROP` hand out one item for the level gifts, quests, field drops and crafts: a
// new item is unlocked and marked new, an owned one gains a copy.
//
// The tab is a screen of shipped data (assets/ui/screens/Shop_Draw.json) bound by name;
// its buttons send the handlers below with the machine (or the Tb price entry) they carry.
// Payments and the machines' working levels go through the purse (`Purse`: the lobby's wallet
// while the lobby runs, else the record).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "data/scene_singleton.h"
#include "data/services/reward_ads.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Shop_Draw_Manager : public SceneSingleton<Shop_Draw_Manager> {
public:
    static constexpr const char* kName = "Shop_Draw_Manager";
    static constexpr int kMachines = 3;

    // ---- prices (SetPrice)
    std::array<int32_t, 50> Price_Draw_1x{}, Price_Draw_11x{}, Price_Draw_66x{};
    int32_t Price_Draw_Box_11x = 1, Price_Draw_Box_66x = 6;
    std::array<int32_t, 2> Price_tb_gem{50, 500};
    std::array<int32_t, 2> Price_tb_mat{50, 550};  // B-coins
    float Float_Exp_Draw = 1;

    // ---- the tab's widgets, by machine (gem side, box side) and by Tb price entry
    std::array<eh::Ref<eh::Label>, kMachines> Label_Price_Draw_1x, Label_Price_Draw_11x, Label_Lv_Draw, Label_Lv_Exp,
        Label_Lv_Draw_Box, Label_Lv_Exp_Box, Label_Price_Draw_Box_11x, Label_Price_Draw_Box_66x;
    // The x66 button dims too (screen name "Btn_Draw_66x_d"), like the x1 and x11.
    std::array<eh::Ref<eh::Sprite>, kMachines> Sprite_Alpha_Draw_1x, Sprite_Alpha_Draw_11x, Sprite_Alpha_Draw_66x, Bar_Draw_Exp,
        Bar_Draw_Exp_Box, Sprite_Alpha_Draw_Box_11x, Sprite_Alpha_Draw_Box_66x;
    std::array<eh::Ref<eh::Label>, 2> Label_Price_TB_Gem, Label_Price_TB_Mat;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Alpha_TB_Gem, Sprite_Alpha_TB_Mat;
    // The day's free draw of each machine (shown until used today).
    std::array<eh::Ref<eh::GameObject>, kMachines> BTN_Free_Draw;
    eh::Ref<eh::Label> Label_Lv_TB, Label_Lv_Exp_TB;
    eh::Ref<eh::Sprite> Bar_Draw_Exp_TB;

    void Bind(Screen& screen);
    void on_awake() override;
    void start() override;
    const eh::MessageTable* messages() const override;

    void SetPrice();
    void SetUI();

    // ---- the tab's buttons (each returns at once while the input gate is closed)
    void buy_eq_1x(int draw_type);
    void buy_eq_11x(int draw_type);
    void buy_eq_66x(int draw_type);
    void buy_box_11x(int draw_type);
    void buy_box_66x(int draw_type);
    void ads_eq_11x(int draw_type);
    void tobuy_tb_gem(int entry);
    void tobuy_tb_mat(int entry);
    void toinfor_draw_persent(int draw_type);

    // ---- crafting (src/economy/craft/): each returns at once while the input gate is closed;
    // above rarity 1 the game-service sign-in is needed (a toast, nothing paid). A recipe
    // that cannot be paid in full pays nothing.
    void tocraft_eq(const std::array<int32_t, 2>& kind_rarity);
    void tocraft_eq_11x(const std::array<int32_t, 2>& kind_rarity);
    void tocraft_mat(int material);
    void tocraft_mat_11x(int material);
    void tocraft_skin(int skin);
    void tocraft_egosword(int sword_soul);
    // A skin: a new one is unlocked and marked new, an owned one gains a copy. No save.
    static void GET_SKIN(int skin, bool popup);
    // A sword soul, owned and worn at once (never shown as new). No save.
    static void GET_EgoSword(int sword_soul, bool popup);

    // ---- draws and grants that other features call
    // One item (or a crafted one: `craft` set, the kind in `draw_type`) with its card.
    void GET_EQ_1X(int draw_type, int rare_type, int premium, bool craft);
    // 11 or 66 items with the multi-card screen; `repeat` offers the same draw again.
    void GET_EQ_11X(int draw_type, int rare_type, int premium, bool craft, bool repeat);
    void GET_EQ_66X(int draw_type, int rare_type, int premium, bool craft, bool repeat);
    // The free reward of the day's 11-item draw (does not look at the day's flag).
    void ads_eq_11x_end(int draw_type);
    // One item without a screen, a save or draw experience; the drop adds the lobby's save.
    static void GET_EQ_GET(int kind, int index);
    static void GET_EQ_DROP(int kind, int index);
    void Get_eq_TB_1x();
    void Get_eq_TB_11x();
    // The Tb machine's experience for `n` items: at most one level a call, none at 10.
    static void Check_Lvup_Draw_Lv(int n);
    static int Get_Need_Index_Draw_Box_by_draw_type(int draw_type);

    // ++++ added by this project beside the named operations
    struct Drawn {
        int32_t kind = 0, index = 0;
        bool is_new = false;
    };
    // One item of a draw (steps 1 to 4 of every item): rolled or crafted, granted, and
    // counted as draw experience unless crafted.
    static Drawn Draw_One(int draw_type, int rare_type, int premium, bool craft);
    // One Tb item, granted.
    static Drawn Draw_One_Tb();

    // The kinds whose items craft by rarity (the worn kinds but the charm) and the rarities.
    static bool Craftable_Equipment(int kind, int rarity);

private:
    void Craft_Equipment(const std::array<int32_t, 2>& kind_rarity, int times);
    void Craft_Material(int material, int times);
    void Tb_Draw_Paid(int entry);
    void Draw_Many(int count, int draw_type, int rare_type, int premium, bool craft, bool repeat);
    void Tb_Many(int count);
    void Pay_Gems_And_Draw(int price, int draw_type, int count);
    void Pay_Boxes_And_Draw(int boxes, int draw_type, int count);
    void After_Draw(int count);
    // The day's free draw of each machine, as the reward dispatch pays it (types 2, 3, 4).
    std::array<Reward_Grants::Registration, kMachines> free_draw_grants_;
};
