// Small components of the lobby scene (the back key and the scene buttons serve other scenes
// too): the drag-to-turn hero view, the skin switcher, a breakable box, the light quality, the
// first-level tutorial marks, a button that dims while the input gate is closed, the back key
// and two scene buttons. None stores anything in the save record; every road out of the lobby
// saves the lobby first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/pointer_handler.h"

namespace eh {
class GameObject;
class Sprite;
class Visual;
}  // namespace eh

// Turns the hero model while a press on its view drags left or right, in proportion to the
// drag's speed: PosDif (the pointer's move this frame, right to left) * MoveSpeed * frame
// time degrees about the vertical axis. A press that does not move turns nothing.
class TouchRotation : public SceneSingleton<TouchRotation>, public eh::PointerHandler {
public:
    bool Touching_ = false;
    eh::Ref<eh::GameObject> Playerob;
    eh::Ref<eh::Visual> Ani_Player;
    float MoveSpeed = 30.0f;
    float StartXPos = 0, PosDif = 0;

    void OnPress_Widget();
    void OnRealse_Widget();
    void Rotationing();
    void Reset_Rotation();
    // The hero's animation plays "at1" .. "at4", drawn at random.
    void ToAction();

    void start() override { Touching_ = false; }
    void update() override {
        if (Touching_) Rotationing();
    }
    void on_pointer_down(const eh::PointerInfo& p) override;
    void on_pointer_up(const eh::PointerInfo&) override { OnRealse_Widget(); }
    void on_pointer_cancel(const eh::PointerInfo&) override { OnRealse_Widget(); }
    const eh::MessageTable* messages() const override;

private:
    float Pointer_X() const;
    int finger_ = 0;
};

// Shows one skin object of its list and hides the others.
class Skin_Setting : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> Skin_Ob;
    void SetSkin(int n);
};

// A box of the field that breaks once: the open look at once, then after Des_This_Opened
// seconds the dust and both looks gone. A second break does nothing.
class Box_Lobby : public eh::Component {
public:
    float Des_This_Opened = 5;
    bool Opend = false;
    eh::Ref<eh::GameObject> OB_OPEN, OB_CLOSE;
    std::string FX_DUST = "fx_dust";
    eh::Vec3 FX_DUST_POS;
    int Dust_Made = 0;

    void start() override { SetOB(); }
    void SetOB();
    void Break_Box();
    const eh::MessageTable* messages() const override;

private:
    eh::Routine Dust_Later();
};

// The shadow and point-light quality: "ShadowOn" not 0 uses the light without shadows,
// "PointLightOn" not 0 switches every point light off.
class Light_InGame : public SceneSingleton<Light_InGame> {
public:
    eh::Ref<eh::GameObject> Light_Shadow, Light_No_Shadow;
    std::vector<eh::Ref<eh::GameObject>> PointLight;
    void start() override { Set_Quality(); }
    void Set_Quality();
};

// The first level's tutorial marks: shown exactly while the hero is level 1.
// Runs again whenever the record's level changes (a level-up saves it).
class Tuto_Lobby : public SceneSingleton<Tuto_Lobby> {
public:
    std::vector<eh::Ref<eh::GameObject>> OB_TUTO_LV0;
    bool Bool_LV_0_On = false;
    void start() override { Set_Ob_Tutorial(); }
    void update() override;
    void Set_Ob_Tutorial();

private:
    int32_t level_ = -1;
};

// A button drawn at alpha 1 while the input gate is open and 0.35 while it is closed.
class Btns_Alpha : public eh::Component {
public:
    static constexpr float kClosed = 0.35f;
    eh::Ref<eh::Sprite> Sprite_Btn;
    void update() override;
};

// The back key (Escape) loads `BackScene`.
class ToBackBtn : public eh::Component {
public:
    std::string BackScene;
    void update() override;
};

// Loads `NEXTSCENE` after the click.
class Button_ToScene : public eh::Component {
public:
    std::string NEXTSCENE;
    void OnClick();
    const eh::MessageTable* messages() const override;
};

// Opens the shop scene on one of its tabs ("SHOP" = the tab).
class Button_ToShop : public eh::Component {
public:
    enum State_Toshop : int32_t { GOLD = 0, GEM = 1, FREE = 2, SPEACIAL = 3, MATERIAL = 4 };
    static constexpr const char* kShopScene = "4_Shop";
    State_Toshop STATE_IGAWDA = GOLD;
    void OnClick();
    const eh::MessageTable* messages() const override;
};

// Leaves for a scene: the lobby saved first (when it runs), then the scene asked for.
void Leave_Lobby_For(eh::Engine& engine, const std::string& scene);
