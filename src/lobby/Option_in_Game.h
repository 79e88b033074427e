// The battle options panel (the lobby's panel 14): how the hero fights on its own and how
// the field is seen. Every setting is a preference the battle reads where it acts; the panel
// keeps only the tab shown and the camera size.
//
//   "AutoPotion", "AutoPotion_green", "AutoPotion_pupple"  1: drink that potion by itself
//   "potion_uses" 0-5                  red potions one drink uses: 1, 2, 3, 4, 5, 10
//   "Potion_float" 0-1                 the red potion is drunk at or below this health
//   "AutoSkill_0" .. "AutoSkill_3"     1: the slot is used by itself in full auto
//   "ShakeCam" (0: shakes), "SkillEffect", "CAM_TYPE" 0-2 (camera size 10, 12, 14)
//
// Its second tab holds the music and sound switches, the graphics quality and the frame
// rate that the lobby's own options will carry ("bgmoff", "effectoff", "Performance",
// "fps"), so that a player hears and sees the switches work; the links open the
// leaderboard and the maker's pages.
//
// It sits on the lobby controller's object, which the panel's buttons send to; the link to
// the maker's other games is the controller's own "tomoregames".
#pragma once
#include <array>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Slider;
class Sprite;
class WorldCamera;
}  // namespace eh

class Option_in_Game : public SceneSingleton<Option_in_Game> {
public:
    static constexpr int kUses[6] = {1, 2, 3, 4, 5, 10};

    eh::Ref<eh::Sprite> Sprite_ONOFF_AUTOPOTION;
    eh::Ref<eh::Slider> Bar_Red_Potion;
    eh::Ref<eh::Label> Label_Redpotion_Now_Uses;
    std::vector<eh::Ref<eh::Label>> Label_Redpotion_Uses;
    std::vector<eh::Ref<eh::Sprite>> Sprite_Redpotion_Uses;
    eh::Ref<eh::Sprite> Sprite_ONOFF_AUTOPOTION_GREEN, Sprite_ONOFF_AUTOPOTION_PUPPLE;
    std::vector<eh::Ref<eh::Sprite>> Sprite_ONOFF_AUTO_SKILL;
    int State_Option_Tap = 0;
    std::vector<eh::Ref<eh::GameObject>> UI_Option_Invens;
    std::vector<eh::Ref<eh::Label>> Label_Inven_tap;
    std::vector<eh::Ref<eh::GameObject>> Glow_Inven_tap;
    std::vector<eh::Ref<eh::WorldCamera>> Cams;
    eh::Ref<eh::Sprite> Sprite_Cam_Type;
    eh::Ref<eh::Label> Label_Cam_Type;
    float Cam_Size = 10;
    int Cam_Type = 0;

    void totap_14(int numb);
    void tobtn_cam();
    void SetCam();
    void toauto_potion();
    void toauto_potion_green();
    void toauto_potion_pupple();
    void toauto_skill(int index);
    void toredpotion_uses(int numb);
    void SetUI_Pause_Potion_Bar();
    void Potion_Bar_Start();
    void BTN_CAMSHAKE();
    void BTN_SKILLEFFECT();
    void torank();
    void torestore_infor();
    void togdpr_site();
    void tomoregames();
    void SetUI_ONOFF();
    void SetUI_Option();

    // ++++ added by this project beside the named fields and operations
    eh::Ref<eh::Sprite> Sprite_ONOFF_BGM, Sprite_ONOFF_EFFECT;
    // The shake and skill-effect buttons show their state too (shake on while "ShakeCam" is 0).
    eh::Ref<eh::Sprite> Sprite_CAMSHAKE, Sprite_SKILLEFFECT;
    std::vector<eh::Ref<eh::Sprite>> Sprite_Quality, Sprite_Fps;
    // Flip "bgmoff" and apply it to the lobby music; flip "effectoff".
    void tobgm();
    void toeffect();
    // "Performance" 0-2 and its preset; "fps" 0-2 and the frame rate.
    void toquality(int quality);
    void tofps(int fps);
    // The camera size of a "CAM_TYPE": 10, 12, 14 (10 for any other value); the battle takes
    // it for its own camera when it starts.
    static float Cam_Size_Of(int cam_type) { return cam_type == 1 ? 12.0f : cam_type == 2 ? 14.0f : 10.0f; }

    void Bind(Screen& screen);
    void start() override;
    const eh::MessageTable* messages() const override;

private:
    void Switch(const char* key);
};
