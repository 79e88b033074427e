// A screen laid out as shipped data (assets/ui/screens/NAME.json), built into objects and
// widgets by the scene's assembler, whose fields the screen's code then binds by name. A
// layout changes without a rebuild; a name the code binds that the data lacks is a setting
// error (start-up stops), and so is a list or tab group of the data that no code binds, or
// a button whose message nothing on the screen's target takes.
//
// The file:
//
//     {"objects": [NODE, ...],                 built under the screen's parent in order
//      "lists": {"UI_LOBBY": NAMES, ...},      named rows of objects the code indexes
//      "tab_groups": {"State_Inven_0": {"pages": NAMES, "marks": NAMES, "labels": NAMES,
//                                       "sprites": [NAMES, ...]}, ...}}
//
// NODE is {"name", "at": [x, y], "anchor", "pivot": [px, py], "size": [w, h], "active",
// "depth", "color": "#RRGGBB[AA]", "blocks_touches" (the widget takes the touches on it, so
// nothing behind hears them: a modal popup's backdrop), one widget: "sprite": NAME (with
// "fill": "horizontal", "vertical" or "radial" for a bar), "label": {"text", "text_id", "font_size", "align",
// "wrap"}, "image": true (a picture the code loads at run time), or none; "button": {"send": MESSAGE, "int": N} (needs a sprite or label), or a
// message button of a row (frontend/buttons/message_buttons.h): {"send", "variant":
// "BTN_MSG_INT" (or another int variant) with "int", or "BTN_MSG_ARRAY" with "pair": [t, n],
// "trigger": "OnClick" .. "OnDoubleClick", "children": true};
// "children": [NODE, ...]; and "repeat": {"count", "from", "step": [dx, dy]}, which builds
// the node count times, i running from "from": every "{i}" in a text of the copy becomes i
// (a text that is only "{i}" becomes the number), and a value {"each": [v0, v1, ...]}
// becomes the copy's own entry.
//
// Positions are canvas pixels, y up. A node's "at" counts from its anchor ("center" by
// default; "bottom_left", "left", "top_left", "top", "top_right", "right", "bottom_right",
// "bottom") on its parent's box: the canvas (1280 x 720) for the top nodes, else the parent
// node's size about its pivot (a parent without a size is a point). The widget's pivot
// (0..1, the centre by default) sits at that place.
//
// Templates: "templates": {"Mode_Card": NODE, ...} names parts that a node builds with
// {"use": "Mode_Card", "with": {"m": 3, "text_id": 974, "ticket": true}, ...}: every "{m}" in
// a text of the part becomes the parameter (a text that is only "{m}" becomes its value of
// any kind), a child with "if": "ticket" is kept only where that parameter is true, and the
// using node's other keys ("at", "active", even "repeat") stand over the part's. A use inside
// a repeat takes its copy's "{i}" and "each" values first.
//
// NAMES is an array of object names ("" for an index with no object), or
// {"names": "TAP_OB_4_Quest_{i}", "from": 0, "count": 3}. Names are unique in a screen
// where the code binds them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"

namespace eh {
class Label;
class Sprite;
}  // namespace eh

class Screen {
public:
    // How deep nodes may stand inside one another, and how many objects one screen may build
    // in all (repeats inside repeats multiply): a file past either is a setting error, and
    // the build stops there.
    static constexpr int kMaxDepth = 24;
    static constexpr int kMaxObjects = 20000;

    // Reads ui/screens/NAME.json and builds it under `parent` (an object whose origin is the
    // canvas's bottom-left corner). Buttons send their messages to `target`.
    static Screen Build(eh::Engine& engine, eh::GameObject& parent, const std::string& name,
                        eh::GameObject* target);
    // The same from the file's contents read before (a popup built at every copy).
    static Screen Build(eh::Engine& engine, eh::GameObject& parent, const std::string& name,
                        const nlohmann::json& data, eh::GameObject* target);
    // Checks the shape of a screen file without building it: nodes no deeper than kMaxDepth
    // and no more than kMaxObjects objects in all. A file past either is a setting error of
    // the file (start-up checks every shipped screen this way before it writes anything).
    static bool Check_Shape(const eh::Settings& file);
    // The file of a screen under the asset root.
    static std::string File(const std::string& name) { return "ui/screens/" + name + ".json"; }

    const std::string& name() const { return name_; }
    const eh::Settings& settings() const { return settings_; }
    bool ok() const { return settings_.ok(); }

    // The one object of that name; `who` names the binder in the error of a missing name.
    eh::GameObject* object(std::string_view name, std::string_view who);
    // A widget of the named object (an error when it has none of that kind).
    template <class W>
    W* widget(std::string_view name, std::string_view who) {
        eh::GameObject* o = object(name, who);
        if (!o) return nullptr;
        W* w = o->get_component<W>();
        if (!w) fail_widget(name, who);
        return w;
    }
    // A named list of objects; with `count` at 0 or more it must hold exactly that many.
    std::vector<eh::GameObject*> list(std::string_view name, std::string_view who, int count = -1);

    struct TabGroupObjects {
        std::vector<eh::GameObject*> pages, marks;
        std::vector<eh::Label*> labels;
        std::vector<std::vector<eh::Sprite*>> sprites;
    };
    // The objects of the tab group kept by the state field `state` (each array may be empty).
    TabGroupObjects tab_group(std::string_view state, std::string_view who);

    // Ends the binding: what the data holds that no code asked for, and buttons whose
    // message the target does not take, are errors. False when any error was found.
    bool finish();

private:
    Screen(std::string name, eh::Settings settings) : name_(std::move(name)), settings_(std::move(settings)) {}
    static Screen Build_From(eh::Engine& engine, eh::GameObject& parent, Screen screen, eh::GameObject* target);
    struct ButtonSend {
        std::string node, message;
        eh::ValueType type;    // of the value it sends
        const char* with;      // how an error names that value
    };
    template <class Bad>
    void Add_Message_Button(eh::GameObject& o, const nlohmann::json& b, const std::string& name, const Bad& bad);
    void build_node(eh::Engine& engine, eh::GameObject& parent, eh::Rect parent_box, const nlohmann::json& node,
                    const std::string& where, int level);
    void build_one(eh::Engine& engine, eh::GameObject& parent, eh::Rect parent_box, const nlohmann::json& node,
                   const std::string& where, int level);
    // The part a node {"use", "with"} names, for its parameters (null after an error).
    nlohmann::json use_template(const nlohmann::json& node, const std::string& where);
    // Counts one more object; false (and an error, once) past kMaxObjects.
    bool room_for_one(const std::string& where);
    std::vector<eh::GameObject*> names(const nlohmann::json& value, const std::string& where, std::string_view who);
    void fail_widget(std::string_view name, std::string_view who);

    std::string name_;
    eh::Settings settings_;
    eh::Ref<eh::GameObject> target_;
    std::map<std::string, std::vector<eh::GameObject*>, std::less<>> by_name_;
    std::vector<ButtonSend> buttons_;
    std::vector<std::string> lists_bound_, groups_bound_;
    int use_depth_ = 0;
    int built_ = 0;
    bool over_ = false;
};
