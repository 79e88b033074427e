/*
 * Gives the lobby's scene objects their behaviour, either from per-frame updates or from handlers
 * that message tables expose by name. Most components only switch objects on and off through Show.
 * The back key and the scene buttons share Leave_Lobby_For, which saves a running lobby before the
 * next scene is loaded. The shop button takes that road only when no lobby exists.
 */
#include "lobby/scene_objects/Lobby_Scene_Objects.h"

#include "data/data_manager.h"
#include "data/state_main.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "data/game_types.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/routes/Open_Lobby_Panel.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"
#include "platform/ui/sprite.h"

namespace {

void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    // An empty reference is skipped and an object already in the wanted state is left alone, so
    // repeated calls cost no activation.
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
void Click() {
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

}  // namespace

// An empty name returns before the save, so a button with no scene set does nothing here. The save
// must precede the load request, while the lobby instance is still there to write its data.
void Leave_Lobby_For(eh::Engine& engine, const std::string& scene) {
    if (scene.empty()) return;
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) lobby->SaveData_Lobby();
    engine.load_scene(scene);
}

// ---------------------------------------------------------------- the hero view

float TouchRotation::Pointer_X() const {
    const eh::Input& in = eh::Input::get();
    // Follows the finger that began the press, so a second finger does not disturb the drag; with
    // no such touch the mouse position is used.
    if (const eh::Touch* t = in.touch(finger_)) return t->position.x;
    return in.mouse_position().x;
}

void TouchRotation::on_pointer_down(const eh::PointerInfo& p) {
    finger_ = p.finger;
    OnPress_Widget();
}

void TouchRotation::OnPress_Widget() {
    Touching_ = true;
    // The drag is measured from the press point. Without this, the first frame would turn the hero
    // by the distance from the previous drag's end.
    StartXPos = Pointer_X();
}

void TouchRotation::OnRealse_Widget() { Touching_ = false; }

void TouchRotation::Rotationing() {
    const float x = Pointer_X();
    // A pointer going from 400 to 390 in a frame of 0.02 seconds gives PosDif 10, hence 10 * 30 *
    // 0.02 = 6 degrees at the default speed.
    PosDif = StartXPos - x;
    if (eh::GameObject* hero = Playerob.get()) {
        eh::Vec3 e = hero->transform().local_euler();
        e.y += PosDif * MoveSpeed * engine().clock().delta;
        hero->transform().set_local_euler(e);
    }
    // Moves the base to this frame's position, so PosDif is a step per frame and not the distance
    // from the press.
    StartXPos = x;
}

void TouchRotation::Reset_Rotation() {
    // The hero takes the local rotation of the object that holds this component, which serves as
    // the rest pose.
    if (eh::GameObject* hero = Playerob.get()) hero->transform().set_local_rotation(game_object().transform().local_rotation());
}

void TouchRotation::ToAction() {
    if (eh::Visual* v = Ani_Player.get()) v->set_state("at" + std::to_string(eh::Random::RangeInclusive(1, 4)));
}

const eh::MessageTable* TouchRotation::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<TouchRotation>()
                                              .on("OnPress_Widget", &TouchRotation::OnPress_Widget)
                                              .on("OnRealse_Widget", &TouchRotation::OnRealse_Widget)
                                              .on("Reset_Rotation", &TouchRotation::Reset_Rotation)
                                              .on("ToAction", &TouchRotation::ToAction);
    return &table;
}

// ---------------------------------------------------------------- skins, box, lights, marks

void Skin_Setting::SetSkin(int n) {
    // An index outside the list, such as -1, hides every skin.
    for (size_t i = 0; i < Skin_Ob.size(); ++i) Show(Skin_Ob[i], static_cast<int>(i) == n);
}

void Box_Lobby::SetOB() {
    Show(OB_OPEN, Opend);
    Show(OB_CLOSE, !Opend);
}

void Box_Lobby::Break_Box() {
    if (Opend) return;
    // Set before the routine starts, so another call during the wait stops at the check above and
    // cannot start a second cloud of dust.
    Opend = true;
    SetOB();
    start_routine(Dust_Later());
}

eh::Routine Box_Lobby::Dust_Later() {
    co_await eh::WaitSeconds{Des_This_Opened};
    eh::Quat turn = game_object().transform().rotation();
    // The dust is optional: without the template the box still disappears, and the counter below
    // still goes up.
    if (engine().has_template(FX_DUST)) engine().instantiate(FX_DUST, FX_DUST_POS, turn);
    ++Dust_Made;
    Show(OB_OPEN, false);
    Show(OB_CLOSE, false);
}

const eh::MessageTable* Box_Lobby::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Box_Lobby>().on("Break_Box", &Box_Lobby::Break_Box);
    return &table;
}

void Light_InGame::Set_Quality() {
    // Both settings are stored inverted: a value other than 0 means off.
    const bool shadows_off = eh::Prefs::GetInt("ShadowOn") != 0;
    Show(Light_Shadow, !shadows_off);
    Show(Light_No_Shadow, shadows_off);
    const bool points_off = eh::Prefs::GetInt("PointLightOn") != 0;
    for (const auto& p : PointLight) Show(p, !points_off);
}

void Tuto_Lobby::update() {
    const DataManager* owner = DataManager::Instance();
    // Compares with the level last applied, so the marks are touched only on a change. With no
    // data manager they stay as they are.
    if (owner && owner->gameData.playerLevel != level_) Set_Ob_Tutorial();
}

void Tuto_Lobby::Set_Ob_Tutorial() {
    const DataManager* owner = DataManager::Instance();
    // The -1 stands for no data manager, so the first update that finds one with a real level
    // applies the marks again.
    level_ = owner ? owner->gameData.playerLevel : -1;
    Bool_LV_0_On = owner && owner->gameData.playerLevel == 1;
    for (const auto& o : OB_TUTO_LV0) Show(o, Bool_LV_0_On);
}

// ---------------------------------------------------------------- buttons and keys

void Btns_Alpha::update() {
    const State_Main* s = State_Main::instance.get();
    // A scene without State_Main has no gate, so its buttons are drawn as open.
    const bool open = !s || s->UI_ACTIVE;
    if (eh::Sprite* sprite = Sprite_Btn.get()) sprite->set_alpha(open ? 1.0f : kClosed);
}

void ToBackBtn::update() {
    if (eh::Input::get().back_pressed()) Leave_Lobby_For(engine(), BackScene);
}

void Button_ToScene::OnClick() {
    Click();
    Leave_Lobby_For(engine(), NEXTSCENE);
}

const eh::MessageTable* Button_ToScene::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Button_ToScene>().on("OnClick", &Button_ToScene::OnClick);
    return &table;
}

void Button_ToShop::OnClick() {
    // Stored before the branch, so the chosen tab is kept on both paths.
    eh::Prefs::SetInt("SHOP", STATE_IGAWDA);
    // The shop is the lobby's own panel (the shop scene is not made yet): in the lobby the
    // button opens the panel on its tab ("toshop_tab_N"), or tells the level that opens it.
    if (GameScript_UI_Lobby::instance) {
        // GEM, for example, follows "toshop_tab_1". The result is ignored: a locked or refused
        // panel still ends here and never falls through to the scene load.
        Open_Lobby_Panel(state_ui::Shop, "toshop_tab_" + std::to_string(static_cast<int>(STATE_IGAWDA)));
        return;
    }
    Click();
    Leave_Lobby_For(engine(), kShopScene);
}

const eh::MessageTable* Button_ToShop::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Button_ToShop>().on("OnClick", &Button_ToShop::OnClick);
    return &table;
}
