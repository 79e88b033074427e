/*
 * Builds the lobby's box, lights, tutorial marks and hero stand in code and wires the references
 * their components need. The box and lights stand in the field, while the marks and the stand are
 * laid out as screens under existing interface objects. The hero stand works as a chain:
 * TouchRotation changes the model's yaw, and Hero_Preview_Look turns that yaw into the width and
 * tint of flat pictures. Its skins are created in start, since they depend on the loaded tables.
 */
#include "lobby/scene_objects/Lobby_Scene_Placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_messages.h"
#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "frontend/screens/Screen.h"
#include "lobby/panels/Lobby_Panel.h"
#include "lobby/panels/data/Lobby_Script.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/render/canvas.h"
#include "platform/render/visual.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace {

constexpr const char* kWho = "the lobby's scene objects";
constexpr float kDeg = 3.14159265358979f / 180.0f;
// The narrowest the hero stand's picture is drawn, edge on.
constexpr float kEdge = 0.12f;
constexpr eh::Color kBack{0.45f, 0.48f, 0.55f, 1};
constexpr float kSkinSize = 96;

// Searches depth first: a child, then everything below it, before the next sibling. The object
// passed in is not tested itself, and null means no descendant has the name.
eh::GameObject* Child_Named(eh::GameObject& o, const std::string& name) {
    for (eh::GameObject* c : o.transform().children()) {
        if (c->name() == name) return c;
        if (eh::GameObject* found = Child_Named(*c, name)) return found;
    }
    return nullptr;
}

// A null sprite leaves a plain coloured shape. The visual is returned so that callers can chain
// further settings, such as flatness or no shadow.
eh::Visual& Look(eh::GameObject& o, const char* sprite, eh::VisualShape shape, eh::Color colour, eh::Vec2 size) {
    auto* v = o.add_component<eh::Visual>();
    if (sprite) v->set_sprite(sprite);
    v->set_shape(shape);
    v->set_color(colour);
    v->set_size(size);
    return *v;
}

eh::GameObject& Flat_Light(eh::Engine& engine, eh::GameObject& parent, const char* name, eh::Vec3 at, eh::Vec2 size,
                           eh::Color colour) {
    eh::GameObject& o = engine.create(name, &parent);
    // Set with set_position and not set_local_position, so `at` is a place in the world even when
    // the parent stands elsewhere.
    o.transform().set_position(at);
    Look(o, nullptr, eh::VisualShape::Circle, colour, size).set_flat(true, 1);
    return o;
}

// ---------------------------------------------------------------- the field

void Place_Box(eh::Engine& engine) {
    using namespace lobby_scene;
    eh::GameObject& box = engine.create(kBox);
    box.transform().set_position({kBox_X, 0, kBox_Z});
    eh::GameObject& closed = engine.create("Box_Closed", &box);
    Look(closed, "box_1", eh::VisualShape::Box, eh::Color::rgba8(196, 150, 96), {1.1f, 1.1f});
    eh::GameObject& open = engine.create("Box_Open", &box);
    Look(open, "box_2", eh::VisualShape::Box, eh::Color::rgba8(230, 196, 120), {1.1f, 1.1f});
    // The sphere's centre is raised by 0.5, and the tag below limits contacts to the player, so
    // other bodies on the field do not open the box.
    auto* touch = box.add_component<eh::Collider>(eh::Shape::sphere(0.8f, {0, 0.5f, 0}), true);
    touch->set_contact_tags({std::string(battle_tag::Player)});
    auto* b = box.add_component<Box_Lobby>();
    // Both looks must be wired before Box_Lobby's start runs, because its SetOB is what hides the
    // open one; as created, neither has been switched off.
    b->OB_OPEN = &open;
    b->OB_CLOSE = &closed;
    b->FX_DUST_POS = {kBox_X, 0.4f, kBox_Z};
    // Goes on the same object as Box_Lobby, where its trigger handler looks for it.
    box.add_component<Box_Lobby_Touch>();
}

void Place_Lights(eh::Engine& engine) {
    eh::GameObject& holder = engine.create(lobby_scene::kLights);
    auto* lights = holder.add_component<Light_InGame>();
    // The sunlit pool over the middle of the ground, and the even light that stands in for it.
    lights->Light_Shadow = &Flat_Light(engine, holder, "Light_Shadow", {0, 0, 0}, {30, 20}, {1.0f, 0.9f, 0.6f, 0.06f});
    lights->Light_No_Shadow = &Flat_Light(engine, holder, "Light_No_Shadow", {0, 0, 0}, {30, 20}, {0.85f, 0.9f, 1.0f, 0.03f});
    // Each torch's glow is a point light.
    // Four torches about the start, where the interface leaves the ground in view.
    const eh::Vec3 corners[] = {{-9, 0, -3}, {9, 0, -3}, {-6, 0, 6}, {6, 0, 6}};
    int n = 0;
    for (eh::Vec3 at : corners) {
        const std::string i = std::to_string(n++);
        eh::GameObject& torch = engine.create("Torch_" + i, &holder);
        torch.transform().set_position(at);
        Look(torch, nullptr, eh::VisualShape::Box, eh::Color::rgba8(110, 78, 52), {0.25f, 1.4f});
        eh::GameObject& flame = engine.create("Torch_Flame_" + i, &torch);
        // Local to the torch, so the flame sits at the top of its 1.4 high post.
        flame.transform().set_local_position({0, 1.4f, 0});
        Look(flame, nullptr, eh::VisualShape::Diamond, eh::Color::rgba8(255, 170, 60), {0.4f, 0.5f}).set_shadow(false);
        // Takes the torch's world position again, although it is the torch's child. Only the glow
        // enters PointLight, so switching point lights off leaves the post and flame visible.
        lights->PointLight.emplace_back(&Flat_Light(engine, torch, ("PointLight_" + i).c_str(), at, {4, 4}, {1.0f, 0.6f, 0.2f, 0.18f}));
    }
}

// A screen laid over the field view, from the canvas's corner.
Screen Build_Over_Field(eh::Engine& engine, Screen& lobby_screen, const char* name, eh::GameObject*& holder) {
    holder = nullptr;
    eh::GameObject* field_view = lobby_screen.object("Inven_0", kWho);
    eh::GameObject& h = engine.create(name, field_view);
    // Moves the holder back by half the canvas on both axes, from the centre to the corner from
    // which the screen's positions count.
    h.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});
    // Handed back through the parameter because the caller adds its component to this object.
    holder = &h;
    return Screen::Build(engine, h, name, &h);
}

void Place_Marks(eh::Engine& engine, Screen& lobby_screen) {
    eh::GameObject* holder = nullptr;
    Screen screen = Build_Over_Field(engine, lobby_screen, lobby_scene::kMarks, holder);
    auto* marks = holder->add_component<Tuto_Lobby>();
    for (eh::GameObject* o : screen.list("OB_TUTO_LV0", kWho, 1)) marks->OB_TUTO_LV0.emplace_back(o);
    screen.finish();
}

// ---------------------------------------------------------------- the hero stand

Lobby_Script* Shell() { return Lobby_Script::Shell(); }

// The shell's own panel wakes only when first opened: what it shows outside the panel is
// applied when the lobby starts, from here.
class Lobby_Shell_Start : public eh::Component {
public:
    void start() override {
        if (Lobby_Script* shell = Lobby_Script::Shell()) shell->Start_Shell_Objects();
    }
};

void Place_Hero_Preview(eh::Engine& engine) {
    Lobby_Script* shell = Shell();
    eh::GameObject* account = shell ? Child_Named(shell->game_object(), "Account") : nullptr;
    // Without a shell or its account box there is nowhere to hang the preview, so none is made;
    // the other scene objects do not depend on it.
    if (!account) return;
    eh::GameObject& holder = engine.create(lobby_scene::kPreview, account);
    // The screen lays out from the account box's corner.
    if (const eh::Widget* box = account->get_component<eh::Widget>())
        holder.transform().set_local_position({-box->pivot().x * box->size().x, -box->pivot().y * box->size().y, 0});
    // The holder is at the box's corner by now: a pivot of 0.5, 0.5 on a box of 200 by 100 shifts
    // it by -100 and -50. Without a widget it stays at the account's origin.
    Screen screen = Screen::Build(engine, holder, lobby_scene::kPreview, &holder);
    eh::GameObject* view = screen.object("Hero_View", kWho);
    eh::GameObject* model = screen.object("Hero_Model", kWho);
    // The glow objects are handed to the shell, not kept here, and this happens even when the view
    // or model below is missing.
    for (eh::GameObject* o : screen.list("OB_GLOWS", kWho, 1)) shell->OB_GLOWS.emplace_back(o);
    for (eh::GameObject* o : screen.list("OB_NOT_GLOWS", kWho, 1)) shell->OB_NOT_GLOWS.emplace_back(o);
    screen.finish();
    if (!view || !model) return;
    // The skin switcher sits on the model, while the look and the drag handler sit on the view:
    // the view takes the press and the model turns.
    auto* skins = model->add_component<Skin_Setting>();
    auto* look = view->add_component<Hero_Preview_Look>();
    look->Model = model;
    look->Skins = skins;
    auto* turn = view->add_component<TouchRotation>();
    turn->Playerob = model;
}

}  // namespace

// Entering again is harmless, since Break_Box ignores a box that is already open.
void Box_Lobby_Touch::on_trigger_enter(eh::Collider& other) {
    if (other.game_object().tag() != battle_tag::Player) return;
    if (auto* box = game_object().get_component<Box_Lobby>()) box->Break_Box();
}

void Hero_Preview_Look::start() {
    eh::GameObject* model = Model.get();
    Skin_Setting* skins = Skins.get();
    // A filled list means the skins were made already; going on would append a second set and
    // break the match between index and skin number.
    if (!model || !skins || !skins->Skin_Ob.empty()) return;
    // Skin 0 is the plain hero, then one picture a skin of the table (read once the tables
    // have woken).
    const DataBaseScript* rules = DataBaseScript::instance.get();
    int32_t last = 0;
    // Takes the highest key, not the number of keys, because SetSkin picks by list index. Keys 1,
    // 2 and 5 give objects 0 to 5, gaps included, so skin 5 is still at index 5. Without tables
    // only the plain hero is made.
    if (const DataTableManager* tables = DataTableManager::Instance.get())
        for (int32_t k : tables->refSkin.keys()) last = std::max(last, k);
    for (int32_t k = 0; k <= last; ++k) {
        eh::GameObject& o = engine().create("Skin_" + std::to_string(k), model);
        const std::string picture = k == 0 || !rules ? std::string("hero") : rules->Get_Sprite_Name_Eq(10, k);
        auto* s = o.add_component<eh::Sprite>(picture);
        s->set_size({kSkinSize, kSkinSize});
        // Each picture starts hidden; the SetSkin call in update shows the worn one.
        o.set_active(false);
        skins->Skin_Ob.emplace_back(&o);
        Pictures.emplace_back(s);
    }
}

// A flat picture appears to turn by narrowing: yaw 0 gives 1, 60 gives 0.5, and 90 would give
// almost nothing, so the floor of 0.12 keeps it visible. The absolute value keeps the back view
// from being mirrored.
float Hero_Preview_Look::Width_For(float yaw) { return std::max(kEdge, std::fabs(std::cos(yaw * kDeg))); }
// True once the hero has turned past edge on, between 90 and 270 degrees: 180 gives a cosine of
// -1.
bool Hero_Preview_Look::Back_For(float yaw) { return std::cos(yaw * kDeg) < 0; }

void Hero_Preview_Look::update() {
    const DataManager* owner = DataManager::Instance();
    Skin_Setting* skins = Skins.get();
    if (owner && skins) {
        int worn = owner->gameData.Equiped_Skin;
        // A skin number with no object falls back to the plain hero; SetSkin would otherwise hide
        // them all.
        if (worn < 0 || worn >= static_cast<int>(skins->Skin_Ob.size())) worn = 0;
        // Switches objects only when the worn skin changes, so a new choice in the record shows on
        // the next frame without any call.
        if (worn != Worn) {
            Worn = worn;
            skins->SetSkin(worn);
        }
    }
    eh::GameObject* model = Model.get();
    if (!model) return;
    // This is the angle TouchRotation writes, read afresh each frame, so a drag or a reset needs
    // no notice to this component.
    const float yaw = model->transform().local_euler().y;
    model->transform().set_local_scale({Width_For(yaw), 1, 1});
    const eh::Color tint = Back_For(yaw) ? kBack : eh::Color::white();
    // Tints the hidden pictures too, so a skin put on while the hero faces away already has the
    // back colour.
    for (const auto& p : Pictures)
        if (eh::Sprite* s = p.get()) s->set_color(tint);
}

// The hero preview comes before the shell's start component, so the shell's glow lists are filled
// before Start_Shell_Objects can run. The marks need the lobby screen to be built already, since
// they hang under one of its objects.
void Place_Lobby_Scene_Objects(eh::Engine& engine, Screen& lobby_screen) {
    Place_Box(engine);
    Place_Lights(engine);
    Place_Marks(engine, lobby_screen);
    Place_Hero_Preview(engine);
    engine.create("Lobby_Shell_Start").add_component<Lobby_Shell_Start>();
}
