// The item-acquired feed over the fight (the lobby's field, the battle scene's run): the last
// three pickups as lines, newest on top, each with the item's picture and "+" and the count
// in its rarity's colour. Every entry restarts the 5 s after which all lines vanish
// together; in sleep mode entries are ignored. It installs itself as the scene's item feed
// (`Item_Feed`) while it lives.
#pragma once
#include <array>

#include "data/scene_singleton.h"
#include "data/services/item_feed.h"
#include "frontend/item_feed/item_feed_model.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Engine;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class UI_Manager_Get_Item : public SceneSingleton<UI_Manager_Get_Item> {
public:
    static constexpr const char* kName = "UI_Manager_Get_Item";
    static constexpr int kSlots = 3;

    // The slots, element 0 the newest: item index, count, reward kind, rarity.
    std::array<int, kSlots> Index_Get_Item{}, Num_Get_Item{}, Type_Get_Item{}, Star_Get_Item{1, 1, 1};
    std::array<eh::Ref<eh::GameObject>, kSlots> OB_GET_ITEMS_UI{};
    std::array<eh::Ref<eh::Sprite>, kSlots> Sprite_Get_Item{}, Sprite_Glow{};
    std::array<eh::Ref<eh::Label>, kSlots> Label_Get_Item{};
    float Time_Stream = 5, Time_Stream_Down = 5;
    bool Bool_Streaming = false;

    void Bind(Screen& screen);
    // Puts the feed on `holder` (an object whose origin is the canvas's bottom-left corner)
    // with its lines from the screen file `screen`: "UI_Manager_Get_Item" over the lobby's
    // field, "UI_Manager_Get_Item_Battle" in the battle scene.
    static UI_Manager_Get_Item& Assemble(eh::Engine& engine, eh::GameObject& holder, const char* screen);
    void on_awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // Pushes one entry (kinds 9 a material, 8 monster souls, 100 a potion, or any reward code).
    void Get_Item(int index, int count, int kind);
    // The lines and their countdown; the fields above mirror it after every change.
    Item_Feed_Model Model;
    // Empties the three slots and hides their lines.
    void Reset_Data();

private:
    void Draw();
    void Mirror();
    struct Feed final : Item_Feed {
        UI_Manager_Get_Item* owner = nullptr;
        void Get_Item(int index, int count, int kind) override { owner->Get_Item(index, count, kind); }
    } feed_;
};
