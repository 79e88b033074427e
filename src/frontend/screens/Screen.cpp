/*
 * Turns a screen's JSON into a tree of engine objects and then hands those objects to code by
 * name. `Build` walks the nodes through `build_node`, which handles repeats and depth, and
 * `build_one`, which expands parts and creates the object with its widget and button. Mistakes are
 * reported to the screen's settings, mostly without stopping, so one run can show several. The
 * build also records names and button messages; `object`, `list` and `tab_group` look up the
 * names, and `finish`, called after the receivers are attached and bound, checks that lists and
 * groups were bound and that buttons have a taker.
 */
#include "frontend/screens/Screen.h"

#include <algorithm>
#include <cmath>

#include "frontend/labels/label_components.h"
#include "platform/engine/message.h"
#include "platform/render/canvas.h"
#include "platform/theme/theme.h"
#include "frontend/buttons/message_buttons.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

// A screen element lies within a few canvases of the screen.
constexpr double kLimit = 4.0 * eh::kCanvasWidth;

// Makes the dotted path used in error reports: "objects.2" and "at" give "objects.2.at". An empty
// start adds no leading dot.
std::string join(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Replaces every "{i}" in the texts of a node (a text that is only "{i}" becomes the number)
// and picks each {"each": [...]} value's entry for copy k.
nlohmann::json for_copy(const nlohmann::json& v, int i, size_t k, bool& short_each) {
    // Works on the whole subtree and returns a new one, leaving the node as it is for the next
    // copy. `i` is the number written into texts, counted from "from"; `k` is the copy's place
    // from 0 and picks from the "each" lists. With "from" 5 the first copy has i = 5 and k = 0.
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // Returned as a number, not as text, so a field that must be a whole number, such as a
        // button's "int", can be given as "{i}".
        if (s == "{i}") return i;
        std::string out = s;
        // Searching on from the same place ends, because the digits put there hold no brace:
        // "Slot_{i}_{i}" with 2 becomes "Slot_2_2".
        for (size_t at = out.find("{i}"); at != std::string::npos; at = out.find("{i}", at))
            out.replace(at, 3, std::to_string(i));
        return out;
    }
    if (v.is_object()) {
        // An object counts as a choice per copy only when "each" is its single key and holds a
        // list. The chosen entry is expanded in turn, so it may hold "{i}" itself.
        if (v.size() == 1 && v.contains("each") && v["each"].is_array()) {
            if (k >= v["each"].size()) {
                // There is no path here to report against, so the flag tells the caller, which
                // gives up on the node.
                short_each = true;
                return nullptr;
            }
            return for_copy(v["each"][k], i, k, short_each);
        }
        nlohmann::json out = nlohmann::json::object();
        for (auto it = v.begin(); it != v.end(); ++it)
            out[it.key()] = for_copy(it.value(), i, k, short_each);
        return out;
    }
    if (v.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(for_copy(e, i, k, short_each));
        return out;
    }
    return v;
}

// A template's part for one use: every "{NAME}" of a parameter in its texts becomes the
// parameter (a text that is only "{NAME}" becomes its value, of any kind), and a child with
// "if": NAME is kept only where that parameter is true (not false, 0, null or empty).
bool param_true(const nlohmann::json& v) {
    // Decides whether an "if" keeps its child. Texts count as true unless empty, so the text "0"
    // is true while the number 0 is not; lists and objects count as true whatever they hold.
    return !(v.is_null() || (v.is_boolean() && !v.get<bool>()) || (v.is_number() && v.get<double>() == 0) ||
             (v.is_string() && v.get_ref<const std::string&>().empty()));
}
// A text is inserted without the quotes that `dump` would add. Other kinds appear in their JSON
// form, so true becomes the word "true".
std::string param_text(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return v.dump();
}
nlohmann::json with_params(const nlohmann::json& v, const nlohmann::json& params) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // Tests for a text that is one parameter and nothing else. The length rules out "{}", and
        // a second opening brace rules out "{A}{B}", which is filled in as text below. A name that
        // is not among the parameters also falls through and stays as written.
        if (s.size() > 2 && s.front() == '{' && s.back() == '}' && s.find('{', 1) == std::string::npos) {
            auto it = params.find(s.substr(1, s.size() - 2));
            // Handing back the value itself keeps its kind: "size": "{SIZE}" with [80, 40] becomes
            // a real pair of numbers.
            if (it != params.end()) return *it;
        }
        std::string out = s;
        // The parameters are applied one after another to the same text, so a placeholder brought
        // in by one value can still be filled by a parameter that comes later.
        for (auto it = params.begin(); it != params.end(); ++it) {
            const std::string key = "{" + it.key() + "}";
            const std::string text = param_text(it.value());
            // The search goes on behind the inserted text. A value that contains its own
            // placeholder would otherwise be replaced again without end.
            for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + text.size()))
                out.replace(at, key.size(), text);
        }
        return out;
    }
    if (v.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) {
            // "if" is handled here, for members of a list, because only there can an object be
            // left out without leaving a hole.
            if (e.is_object() && e.contains("if") && e["if"].is_string()) {
                auto it = params.find(e["if"].get<std::string>());
                // A parameter that was not given drops the child, the same as one that is false.
                if (it == params.end() || !param_true(*it)) continue;
                nlohmann::json kept = e;
                // The condition has done its work and is removed, so it does not reach the built
                // node.
                kept.erase("if");
                out.push_back(with_params(kept, params));
                continue;
            }
            out.push_back(with_params(e, params));
        }
        return out;
    }
    if (v.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = with_params(it.value(), params);
        return out;
    }
    return v;
}

// Writes `out` only after both numbers pass, so on failure the caller's default stands. The finite
// test is needed beside the range: a NaN is neither below `lo` nor above `hi` and would pass the
// comparisons.
bool read_pair(const nlohmann::json& v, eh::Vec2& out, double lo, double hi) {
    if (!v.is_array() || v.size() != 2) return false;
    for (const auto& n : v)
        if (!n.is_number() || !std::isfinite(n.get<double>()) || n.get<double>() < lo || n.get<double>() > hi)
            return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

// Whether `key` of an object is a whole number within [lo, hi] (or absent, when optional).
bool whole_in(const nlohmann::json& o, const char* key, int64_t lo, int64_t hi, bool optional) {
    if (!o.contains(key)) return optional;
    const nlohmann::json& v = o[key];
    // The kind is tested first, so a text or a fraction is refused before it is read as a whole
    // number. 3.0 is refused too, as it is stored as a float.
    return v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
}

// The point of a box an anchor names.
bool anchor_point(const std::string& anchor, eh::Rect box, eh::Vec2& out) {
    // y grows upwards here: the box's y is its bottom edge and y + h its top.
    const float l = box.x, r = box.x + box.w, b = box.y, t = box.y + box.h;
    const float cx = box.x + box.w * 0.5f, cy = box.y + box.h * 0.5f;
    // The number beside each name is an index into `points` below, so the two lists must keep the
    // same order. In a box from (0, 0) of 100 by 40, "top_right" is entry 5 and gives (100, 40).
    // An unknown name leaves `out` untouched.
    static const std::pair<const char*, int> kAnchors[] = {
        {"center", 0}, {"bottom_left", 1}, {"left", 2}, {"top_left", 3}, {"top", 4},
        {"top_right", 5}, {"right", 6}, {"bottom_right", 7}, {"bottom", 8}};
    for (const auto& [name, n] : kAnchors) {
        if (anchor != name) continue;
        const eh::Vec2 points[] = {{cx, cy}, {l, b}, {l, cy}, {l, t}, {cx, t}, {r, t}, {r, cy}, {r, b}, {cx, b}};
        out = points[n];
        return true;
    }
    return false;
}

// The objects a node builds with everything under it, counted up to `cap` (past it, cap + 1);
// a node deeper than `max_depth` is reported and counts as past the cap.
int64_t count_objects(const eh::Settings& file, const nlohmann::json& given, const std::string& where, int level,
                      int64_t cap, int max_depth) {
    // Nothing is built from such a node, so it counts as none; `build_node` reports it.
    if (!given.is_object()) return 0;
    // A use of a part counts as the part with the using node's keys over it.
    nlohmann::json used;
    const nlohmann::json& templates = file.raw("templates");
    if (given.contains("use") && given["use"].is_string() && templates.is_object() &&
        templates.contains(given["use"].get<std::string>())) {
        // The merge follows `use_template`, but parameters are not filled in here. A child that
        // its "if" would later drop is therefore still counted.
        used = templates[given["use"].get<std::string>()];
        if (!used.is_object() || used.contains("use")) return 0;  // the build reports it
        for (auto it = given.begin(); it != given.end(); ++it)
            if (it.key() != "use" && it.key() != "with") used[it.key()] = it.value();
    }
    const nlohmann::json& node = used.is_object() ? used : given;
    // Also ends the walk for a part that uses itself among its children, since each round goes one
    // level deeper.
    if (level > max_depth) {
        file.fail(where, "stands more than " + std::to_string(max_depth) + " nodes deep");
        return cap + 1;
    }
    int64_t one = 1;
    if (node.contains("children") && node["children"].is_array()) {
        const nlohmann::json& children = node["children"];
        // Stops once the cap is passed. As each call returns at most cap + 1, the sum stays small
        // however large the tree would be.
        for (size_t i = 0; i < children.size() && one <= cap; ++i)
            one += count_objects(file, children[i], join(where, "children." + std::to_string(i)), level + 1, cap,
                                 max_depth);
    }
    // A missing or malformed repeat counts as one copy. A node with three plain children repeated
    // 10 times counts (1 + 3) x 10 = 40, and a count of 0 removes the whole subtree from the
    // total.
    int64_t copies = 1;
    if (node.contains("repeat") && node["repeat"].is_object() && whole_in(node["repeat"], "count", 0, 1000, false))
        copies = node["repeat"]["count"].get<int64_t>();
    // Cut back to cap + 1, which is enough to say "too many" and keeps the products of nested
    // repeats from growing.
    return std::min(one * copies, cap + 1);
}

}  // namespace

// Judges the size and depth of a screen from its data alone, without creating an object. The
// running total is compared after each top node, so the failure names the node that passed the
// limit.
bool Screen::Check_Shape(const eh::Settings& file) {
    const nlohmann::json& objects = file.raw("objects");
    if (!objects.is_array()) {
        file.fail("objects", "must be a list of objects");
        return false;
    }
    int64_t total = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        const std::string where = "objects." + std::to_string(i);
        total += count_objects(file, objects[i], where, 1, kMaxObjects, kMaxDepth);
        if (total > kMaxObjects) {
            // A node that is too deep has already been reported by the count, which then returns
            // more than the cap. The test keeps a misleading second message about the number of
            // objects from following it.
            if (file.ok()) file.fail(where, "makes the screen build more than " + std::to_string(kMaxObjects) + " objects");
            return false;
        }
    }
    return file.ok();
}

Screen Screen::Build(eh::Engine& engine, eh::GameObject& parent, const std::string& name, eh::GameObject* target) {
    return Build_From(engine, parent, Screen(name, eh::Settings::file(File(name), true)), target);
}

Screen Screen::Build(eh::Engine& engine, eh::GameObject& parent, const std::string& name, const nlohmann::json& data,
                     eh::GameObject* target) {
    return Build_From(engine, parent, Screen(name, eh::Settings(data, File(name))), target);
}

// Common to both `Build` forms. The screen is returned even when parts failed, so the caller has
// to ask whether it is in order before relying on it.
Screen Screen::Build_From(eh::Engine& engine, eh::GameObject& parent, Screen screen, eh::GameObject* target) {
    // Set before the nodes are built, because each button takes a copy of the target when it is
    // created.
    screen.target_ = target;
    const nlohmann::json& objects = screen.settings_.raw("objects");
    if (!objects.is_array()) {
        screen.settings_.fail("objects", "must be a list of objects");
        return screen;
    }
    // Top nodes are placed against the whole canvas; without an anchor they start from its centre.
    const eh::Rect canvas{0, 0, eh::kCanvasWidth, eh::kCanvasHeight};
    for (size_t i = 0; i < objects.size(); ++i)
        screen.build_node(engine, parent, canvas, objects[i], "objects." + std::to_string(i), 1);
    return screen;
}

// Counts an object just before it is created and refuses it past the limit. `over_` makes the
// failure appear once and stops the rest of the build, as `build_node` returns at once when it is
// set. This holds during the build whatever an earlier count came to.
bool Screen::room_for_one(const std::string& where) {
    if (over_) return false;
    if (++built_ <= kMaxObjects) return true;
    over_ = true;
    settings_.fail(where, "makes the screen build more than " + std::to_string(kMaxObjects) + " objects");
    return false;
}

// Entry point for a node as written, and again for a part once it is filled in. It deals with
// depth and repetition, then passes each single copy on to `build_one`.
void Screen::build_node(eh::Engine& engine, eh::GameObject& parent, eh::Rect parent_box, const nlohmann::json& node,
                        const std::string& where, int level) {
    if (over_) return;
    if (!node.is_object()) {
        settings_.fail(where, "must be an object");
        return;
    }
    if (level > kMaxDepth) {
        settings_.fail(where, "stands more than " + std::to_string(kMaxDepth) + " nodes deep");
        return;
    }
    if (!node.contains("repeat")) {
        build_one(engine, parent, parent_box, node, where, level);
        return;
    }
    const nlohmann::json& r = node["repeat"];
    const std::string rw = join(where, "repeat");
    eh::Vec2 step{0, 0};
    // The order matters: the object test comes first, since the checks behind it look up keys.
    // `read_pair` also fills `step` here, which stays (0, 0) when none is given.
    if (!r.is_object() || !whole_in(r, "count", 0, 1000, false) || !whole_in(r, "from", -1000, 1000, true) ||
        (r.contains("step") && !read_pair(r["step"], step, -kLimit, kLimit))) {
        settings_.fail(rw, "must be {\"count\": 0 to 1000, \"from\": N, \"step\": [dx, dy]}");
        return;
    }
    const int count = r["count"].get<int>();
    const int from = r.contains("from") && r["from"].is_number_integer() ? r["from"].get<int>() : 0;
    for (int k = 0; k < count && !over_; ++k) {
        bool short_each = false;
        nlohmann::json own = node;
        // Without this, a copy that uses a part would lay its "repeat" over the part's keys, and
        // `build_node` would repeat it all over again.
        own.erase("repeat");
        nlohmann::json copy = for_copy(own, from + k, static_cast<size_t>(k), short_each);
        if (short_each) {
            settings_.fail(where, "has an \"each\" list shorter than its " + std::to_string(count) + " copies");
            return;
        }
        eh::Vec2 at{0, 0};
        // Read after the expansion, so "at" can differ per copy through an "each" list.
        if (copy.contains("at") && !read_pair(copy["at"], at, -kLimit, kLimit)) {
            settings_.fail(join(where, "at"), "must be [x, y] within " + std::to_string(static_cast<int>(kLimit)) + " pixels");
            return;
        }
        // The step is added to the copy's own place: "at" [10, 0] with step [80, 0] puts three
        // copies at x 10, 90 and 170, whatever number "from" starts at. The key is written even
        // where the node had none, and for a copy that uses a part it stands over the part's "at".
        copy["at"] = {at.x + step.x * static_cast<float>(k), at.y + step.y * static_cast<float>(k)};
        build_one(engine, parent, parent_box, copy, where, level);
    }
}

void Screen::build_one(eh::Engine& engine, eh::GameObject& parent, eh::Rect parent_box, const nlohmann::json& node,
                       const std::string& where, int level) {
    // Reports against this node's path and returns, so the code below goes on with its default for
    // the faulty value.
    auto bad = [&](std::string_view key, const std::string& reason) { settings_.fail(join(where, key), reason); };
    if (node.contains("use")) {
        constexpr int kDeepest = 8;  // a part that uses itself stops here
        // Counts how deeply uses stand inside one another, not how many there are: the counter
        // goes back down once the part is built, so parts side by side do not add up.
        if (use_depth_ >= kDeepest) {
            bad("use", "nests parts more than " + std::to_string(kDeepest) + " deep");
            return;
        }
        const nlohmann::json part = use_template(node, where);
        ++use_depth_;
        // Goes back through `build_node` because the part may have a "repeat" of its own. The
        // level stays the same, as the part takes the using node's place and adds no depth.
        if (part.is_object()) build_node(engine, parent, parent_box, part, where, level);
        --use_depth_;
        return;
    }
    // Tested before anything is created. A node without a name is left out together with its
    // children, since code could not find it and reports could not refer to it.
    if (!node.contains("name") || !node["name"].is_string() || node["name"].get_ref<const std::string&>().empty()) {
        bad("name", "must be a non-empty text");
        return;
    }
    if (!room_for_one(where)) return;
    const std::string name = node["name"].get<std::string>();
    eh::GameObject& o = engine.create(name, &parent);
    // Keeps all objects of a name, not just the last. Duplicates are allowed as long as no code
    // binds the name; `object` reports them when one does.
    by_name_[name].push_back(&o);

    eh::Vec2 at{0, 0}, size{0, 0}, pivot{0.5f, 0.5f};
    if (node.contains("at") && !read_pair(node["at"], at, -kLimit, kLimit))
        bad("at", "must be [x, y] within " + std::to_string(static_cast<int>(kLimit)) + " pixels");
    const bool sized = node.contains("size");
    if (sized && !read_pair(node["size"], size, 0, kLimit))
        bad("size", "must be [width, height] with each from 0 to " + std::to_string(static_cast<int>(kLimit)));
    if (node.contains("pivot") && !read_pair(node["pivot"], pivot, 0, 1)) bad("pivot", "must be [px, py] from 0 to 1");
    // The default base is the middle of the parent's box; `anchor_point` replaces it only for a
    // known name.
    eh::Vec2 base = {parent_box.x + parent_box.w * 0.5f, parent_box.y + parent_box.h * 0.5f};
    if (node.contains("anchor")) {
        const nlohmann::json& a = node["anchor"];
        if (!a.is_string() || !anchor_point(a.get<std::string>(), parent_box, base))
            bad("anchor", "must be one of center, bottom_left, left, top_left, top, top_right, right, bottom_right, "
                          "bottom");
    }
    // "at" is an offset from the anchor. In a parent of 200 by 100 with a centred pivot the box
    // runs from (-100, -50) to (100, 50), so "top_right" with "at" [-10, -10] places the object at
    // (90, 40).
    const eh::Vec2 place = base + at;
    o.transform().set_local_position({place.x, place.y, 0});

    eh::Color color = eh::Color::white();
    if (node.contains("color")) {
        const nlohmann::json& c = node["color"];
        if (!c.is_string() || !eh::parse_hex_color(c.get<std::string>(), color)) bad("color", "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    int depth = 0;
    if (node.contains("depth")) {
        const nlohmann::json& d = node["depth"];
        if (!d.is_number_integer() || d.get<int64_t>() < -1000 || d.get<int64_t>() > 1000)
            bad("depth", "must be a whole number from -1000 to 1000");
        else
            depth = d.get<int>();
    }

    // An object gets at most one widget. Where the node asks for several the conflict is reported,
    // and the branches below take the image first, then the sprite, then the label.
    eh::Widget* widget = nullptr;
    const bool has_sprite = node.contains("sprite"), has_label = node.contains("label");
    const bool has_image = node.contains("image");
    if (has_sprite && has_label) bad("label", "cannot stand beside a sprite on one object: give it a child");
    if (has_image && (has_sprite || has_label)) bad("image", "cannot stand beside a sprite or a label: give it a child");
    if (has_image) {
        // A picture the code loads at run time (a downloaded one); empty until then.
        if (node["image"] != true) bad("image", "must be true");
        widget = o.add_component<eh::Image>();
    } else if (has_sprite) {
        const nlohmann::json& s = node["sprite"];
        if (!s.is_string()) bad("sprite", "must be a picture name");
        // A wrong kind still adds a sprite with an empty name, so the checks on fill, touches and
        // button can go on with a widget in hand.
        auto* sprite = o.add_component<eh::Sprite>(s.is_string() ? s.get<std::string>() : std::string());
        if (node.contains("fill")) {
            const std::string fill = node["fill"].is_string() ? node["fill"].get<std::string>() : "";
            if (fill == "horizontal") sprite->set_fill_method(eh::FillMethod::Horizontal);
            else if (fill == "vertical") sprite->set_fill_method(eh::FillMethod::Vertical);
            else if (fill == "radial") sprite->set_fill_method(eh::FillMethod::Radial360);
            else bad("fill", "must be one of horizontal, vertical, radial");
        }
        widget = sprite;
    } else if (has_label) {
        const nlohmann::json& l = node["label"];
        auto* label = o.add_component<eh::Label>();
        widget = label;
        if (!l.is_object()) {
            bad("label", "must be an object");
        } else {
            const std::string lw = join(where, "label");
            auto lbad = [&](std::string_view key, const std::string& reason) { settings_.fail(join(lw, key), reason); };
            if (l.contains("text")) {
                if (l["text"].is_string()) label->set_text(l["text"].get<std::string>());
                else lbad("text", "must be a text");
            }
            if (l.contains("text_id")) {
                const nlohmann::json& id = l["text_id"];
                if (!id.is_number_integer() || id.get<int64_t>() < 1 || id.get<int64_t>() > 99999)
                    lbad("text_id", "must be a text id from 1 to 99999");
                else
                    o.add_component<Language_Set_Csv>()->CSVNUM = id.get<int>();
            }
            // The choice yields a temporary copy in both cases, and binding it to a const
            // reference keeps it alive to the end of this block. 24 applies when no size is given.
            const nlohmann::json& fs = l.contains("font_size") ? l["font_size"] : nlohmann::json(24);
            if (!fs.is_number_integer() || fs.get<int64_t>() < 6 || fs.get<int64_t>() > 200)
                lbad("font_size", "must be a whole number from 6 to 200");
            else
                label->set_font_size(fs.get<int>());
            const std::string align =
                l.contains("align") && l["align"].is_string() ? l["align"].get<std::string>() : std::string("center");
            if (align == "left") label->set_align(eh::HAlign::Left);
            else if (align == "right") label->set_align(eh::HAlign::Right);
            else if (align == "center") label->set_align(eh::HAlign::Center);
            else lbad("align", "must be one of left, center, right");
            if (l.contains("wrap") && !l["wrap"].is_boolean()) lbad("wrap", "must be true or false");
            // Wrapping is on unless the data turns it off with false.
            label->set_wrap(!l.contains("wrap") || l["wrap"] != false);
        }
    }
    // Left out, the widget keeps its own default for touches.
    if (node.contains("blocks_touches")) {
        if (!node["blocks_touches"].is_boolean()) bad("blocks_touches", "must be true or false");
        else if (!widget) bad("blocks_touches", "needs a sprite or a label to be touched");
        else widget->set_raycast_target(node["blocks_touches"] == true);
    }
    // An object without a widget still uses size and pivot, but only to give its children a box;
    // colour and depth have nothing to act on.
    if (widget) {
        widget->set_size(size);
        widget->set_pivot(pivot);
        widget->set_color(color);
        widget->set_depth(depth);
    }

    if (node.contains("button")) {
        const nlohmann::json& b = node["button"];
        if (!widget) bad("button", "needs a sprite or a label to be touched");
        // The kind of "send" is tested before its text is read. The same check guards the variants
        // below, so `Add_Message_Button` can read "send" without testing it.
        if (!b.is_object() || !b.contains("send") || !b["send"].is_string() || b["send"].get<std::string>().empty() ||
            (b.contains("int") && !b["int"].is_number_integer())) {
            bad("button", "must be {\"send\": MESSAGE} or {\"send\": MESSAGE, \"int\": N}");
        } else if (b.contains("variant")) {
            Add_Message_Button(o, b, name, bad);
        } else {
            const std::string message = b["send"].get<std::string>();
            const bool has_int = b.contains("int");
            const int value = has_int ? b["int"].get<int>() : 0;
            auto* button = o.add_component<eh::Button>();
            // The click handler holds its own reference to the target and nothing of the `Screen`,
            // which is returned by value and need not live as long as the button. With no target
            // the click does nothing.
            eh::Ref<eh::GameObject> target = target_;
            const eh::MsgName id{message};
            button->on_click.push_back([target, id, has_int, value] {
                if (eh::GameObject* t = target.get()) {
                    if (has_int)
                        t->send(id, value, eh::SendOption::RequireReceiver);
                    else
                        t->send(id, eh::SendOption::RequireReceiver);
                }
            });
            // Noted with the type of value it sends, so `finish` can test it against the target's
            // tables once the receivers are there.
            buttons_.push_back({name, message, has_int ? eh::value_type<int>() : eh::no_value(),
                                has_int ? " with a number" : ""});
        }
    }

    // Only the kind is checked here; the value is applied at the very end, after the children.
    if (node.contains("active") && !node["active"].is_boolean()) bad("active", "must be true or false");

    if (node.contains("children")) {
        const nlohmann::json& children = node["children"];
        if (!children.is_array()) {
            bad("children", "must be a list of objects");
        } else {
            // Children are placed in the object's own space, where the pivot is the origin. A size
            // of 200 by 100 with pivot (0, 0) gives a box from (0, 0) to (200, 100), with pivot
            // (1, 1) one from (-200, -100) to (0, 0). Without a size the box is empty, so all
            // anchors meet at the object's origin.
            const eh::Rect box = sized ? eh::Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y} : eh::Rect{};
            for (size_t i = 0; i < children.size(); ++i)
                build_node(engine, o, box, children[i], join(where, "children." + std::to_string(i)), level + 1);
        }
    }
    // Deactivated last, so the children are built (and wake) with the object when it shows.
    if (node.contains("active") && node["active"] == false) o.set_active(false);
}

// Makes the node that stands in for a use: the part with its parameters filled in and the using
// node's keys laid over it. Returns null after reporting a mistake, and the caller then builds
// nothing.
nlohmann::json Screen::use_template(const nlohmann::json& node, const std::string& where) {
    const nlohmann::json& use = node["use"];
    const nlohmann::json& templates = settings_.raw("templates");
    if (!use.is_string() || !templates.is_object() || !templates.contains(use.get<std::string>()) ||
        !templates[use.get<std::string>()].is_object()) {
        settings_.fail(join(where, "use"), "must name a part of the screen's \"templates\"");
        return nullptr;
    }
    const nlohmann::json params = node.contains("with") ? node["with"] : nlohmann::json::object();
    if (!params.is_object()) {
        settings_.fail(join(where, "with"), "must be an object of parameters");
        return nullptr;
    }
    // Filling in comes before the overlay, so the parameters reach the part's texts but not the
    // using node's own keys.
    nlohmann::json part = with_params(templates[use.get<std::string>()], params);
    // Only the part's top level is tested. Its children may use other parts, within the depth that
    // `build_one` allows.
    if (part.contains("use")) {
        settings_.fail(join(where, "use"), "names a part that is itself a use of another");
        return nullptr;
    }
    // The using node's own keys stand over the part's.
    for (auto it = node.begin(); it != node.end(); ++it)
        if (it.key() != "use" && it.key() != "with") part[it.key()] = it.value();
    // Keys are replaced whole, not merged: a using node that gives "children" replaces the part's
    // list entirely.
    return part;
}

// Finds the one object of a name for code that binds it. A missing or ambiguous name is reported
// with the binder's name and gives null, so callers must cope with null.
eh::GameObject* Screen::object(std::string_view name, std::string_view who) {
    auto it = by_name_.find(name);
    if (it == by_name_.end()) {
        settings_.fail("objects", "has no object \"" + std::string(name) + "\", which " + std::string(who) + " binds");
        return nullptr;
    }
    if (it->second.size() > 1) {
        settings_.fail("objects", "has " + std::to_string(it->second.size()) + " objects \"" + std::string(name) +
                                      "\", which " + std::string(who) + " binds as one");
        return nullptr;
    }
    return it->second.front();
}

void Screen::fail_widget(std::string_view name, std::string_view who) {
    settings_.fail("objects", "object \"" + std::string(name) + "\" is not the kind of widget " + std::string(who) +
                                  " binds there");
}

// Reads either form of a name list, written out or as a numbered pattern. On a malformed value it
// reports and returns an empty list.
std::vector<eh::GameObject*> Screen::names(const nlohmann::json& value, const std::string& where,
                                           std::string_view who) {
    std::vector<std::string> list;
    if (value.is_array()) {
        for (const auto& n : value) {
            if (!n.is_string()) {
                settings_.fail(where, "must hold object names");
                return {};
            }
            list.push_back(n.get<std::string>());
        }
    } else if (value.is_object() && value.contains("names") && value["names"].is_string() &&
               whole_in(value, "count", 0, 1000, false) && whole_in(value, "from", -1000, 1000, true)) {
        const int from = value.contains("from") && value["from"].is_number_integer() ? value["from"].get<int>() : 0;
        const std::string pattern = value["names"].get<std::string>();
        // "Slot_{i}" with "from" 1 and "count" 3 gives Slot_1, Slot_2 and Slot_3. Without "from"
        // the numbers start at 0.
        for (int i = from; i < from + value["count"].get<int>(); ++i) {
            bool unused = false;
            list.push_back(for_copy(pattern, i, 0, unused).get<std::string>());
        }
    } else {
        settings_.fail(where, "must be a list of object names or {\"names\": \"NAME_{i}\", \"from\": N, \"count\": N}");
        return {};
    }
    std::vector<eh::GameObject*> out;
    // An empty name is a deliberate gap and gives null without a report; an unknown name gives
    // null with one. Either way the entry keeps its place, so the index in the result matches the
    // one in the data.
    for (const std::string& n : list) out.push_back(n.empty() ? nullptr : object(n, who));
    return out;
}

std::vector<eh::GameObject*> Screen::list(std::string_view name, std::string_view who, int count) {
    const std::string key = std::string(name);
    // Recorded before the lookup, so `finish` does not complain about a list that code asked for
    // but that turned out faulty.
    lists_bound_.push_back(key);
    const nlohmann::json& lists = settings_.raw("lists");
    if (!lists.is_object() || !lists.contains(key)) {
        settings_.fail("lists", "has no list \"" + key + "\", which " + std::string(who) + " binds");
        return {};
    }
    std::vector<eh::GameObject*> out = names(lists[key], "lists." + key, who);
    // A negative count accepts any length. A wrong length is reported but the list is still
    // returned, so callers have to check their bounds.
    if (count >= 0 && out.size() != static_cast<size_t>(count))
        settings_.fail("lists." + key, "must hold " + std::to_string(count) + " objects, not " + std::to_string(out.size()));
    return out;
}

Screen::TabGroupObjects Screen::tab_group(std::string_view state, std::string_view who) {
    const std::string key = std::string(state);
    groups_bound_.push_back(key);
    TabGroupObjects g;
    const nlohmann::json& groups = settings_.raw("tab_groups");
    if (!groups.is_object() || !groups.contains(key) || !groups[key].is_object()) {
        settings_.fail("tab_groups", "has no tab group \"" + key + "\", which " + std::string(who) + " binds");
        return g;
    }
    const nlohmann::json& data = groups[key];
    const std::string where = "tab_groups." + key;
    // Catches a misspelt part, which would otherwise pass unnoticed as an absent one.
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != "pages" && it.key() != "marks" && it.key() != "labels" && it.key() != "sprites")
            settings_.fail(join(where, it.key()), "is not a part of a tab group (pages, marks, labels, sprites)");
    auto part = [&](const char* name) {
        // A part may be left out and then gives an empty list, without a report.
        return data.contains(name) ? names(data[name], join(where, name), who) : std::vector<eh::GameObject*>{};
    };
    g.pages = part("pages");
    g.marks = part("marks");
    for (eh::GameObject* o : part("labels")) {
        // An object of the wrong kind is reported but still adds a null, so the labels stay in
        // step with the positions in the data.
        eh::Label* l = o ? o->get_component<eh::Label>() : nullptr;
        if (o && !l) settings_.fail(join(where, "labels"), "names \"" + o->name() + "\", which is no label");
        g.labels.push_back(l);
    }
    if (data.contains("sprites")) {
        const nlohmann::json& rows = data["sprites"];
        if (!rows.is_array()) settings_.fail(join(where, "sprites"), "must be a list of rows of sprite names");
        // The report above does not leave the function, so the loop itself must refuse data that
        // is not a list. Each row keeps its nulls, as with the labels.
        for (size_t r = 0; rows.is_array() && r < rows.size(); ++r) {
            std::vector<eh::Sprite*> row;
            for (eh::GameObject* o : names(rows[r], join(where, "sprites." + std::to_string(r)), who)) {
                eh::Sprite* s = o ? o->get_component<eh::Sprite>() : nullptr;
                if (o && !s) settings_.fail(join(where, "sprites"), "names \"" + o->name() + "\", which is no sprite");
                row.push_back(s);
            }
            g.sprites.push_back(std::move(row));
        }
    }
    return g;
}

// Closes the binding stage. It has to run after the receivers are on the target and have bound
// their lists and groups; run earlier, it would report those lists as unbound and the buttons as
// having no taker.
bool Screen::finish() {
    auto unbound = [&](const char* section, const std::vector<std::string>& bound, const char* what) {
        const nlohmann::json& all = settings_.raw(section);
        // A section that is absent has nothing left unbound.
        if (!all.is_object()) return;
        for (auto it = all.begin(); it != all.end(); ++it)
            if (std::find(bound.begin(), bound.end(), it.key()) == bound.end())
                settings_.fail(std::string(section) + "." + it.key(), std::string("is a ") + what + " that no code binds");
    };
    unbound("lists", lists_bound_, "list");
    unbound("tab_groups", groups_bound_, "tab group");
    eh::GameObject* target = target_.get();
    for (const ButtonSend& b : buttons_) {
        const eh::MsgId id = eh::intern_message(b.message);
        bool taken = false;
        // A message is taken when some component's table has it with the same kind of value. A
        // handler of that name for another type does not count, so a button that sends a number
        // fails where only a plain handler exists.
        if (target)
            for (eh::Component* c : target->get_components<eh::Component>())
                if (const eh::MessageTable* t = c->messages()) taken |= t->find(id, b.type) != nullptr;
        // Without a target no button can have a taker, so each one recorded is reported.
        if (!taken)
            settings_.fail("objects", "button \"" + b.node + "\" sends \"" + b.message + "\"" + b.with +
                                          ", which nothing on " +
                                          (target ? "\"" + target->name() + "\"" : std::string("the screen")) + " takes");
    }
    return ok();
}

// A message button of the shipped variants: {"send", "variant", "int" | "pair": [type, n],
// "trigger": "OnClick" .. "OnDoubleClick", "children": true}. It sends to the screen's target.
template <class Bad>
void Screen::Add_Message_Button(eh::GameObject& o, const nlohmann::json& b, const std::string& name, const Bad& bad) {
    // The position in this list is cast to `Message_Button::Trigger` below, so the names must
    // stand in the order of that enum.
    static const char* const kTriggers[] = {"OnClick", "OnMouseOver", "OnMouseOut", "OnPress", "OnRelease", "OnDoubleClick"};
    const std::string variant = b["variant"].is_string() ? b["variant"].get<std::string>() : "";
    Message_Button* m = nullptr;
    // This variant alone carries two numbers; the others share `Int_Message_Button` and carry one.
    const bool pair = variant == "BTN_MSG_ARRAY";
    if (pair) {
        const nlohmann::json& v = b.contains("pair") ? b["pair"] : nlohmann::json();
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) {
            bad("button", "of variant BTN_MSG_ARRAY needs \"pair\": [type, number]");
            return;
        }
        auto* a = o.add_component<BTN_MSG_ARRAY>();
        a->SetArray({v[0].get<int32_t>(), v[1].get<int32_t>()});
        m = a;
    } else {
        Int_Message_Button* i = nullptr;
        if (variant == "BTN_Msg") i = o.add_component<BTN_Msg>();
        else if (variant == "BTN_SMG") i = o.add_component<BTN_SMG>();
        else if (variant == "BtnMsg") i = o.add_component<BtnMsg>();
        else if (variant == "BTN_MSG_INT") i = o.add_component<BTN_MSG_INT>();
        else if (variant == "UIButtonMessageInt") i = o.add_component<UIButtonMessageInt>();
        // An unknown variant, or one that is not a text, adds no component. Returning here also
        // keeps it out of `buttons_`, so `finish` does not report it a second time.
        if (!i) {
            bad("button", "has variant \"" + variant + "\", which is none of BTN_Msg, BTN_SMG, BtnMsg, BTN_MSG_INT, "
                          "BTN_MSG_ARRAY, UIButtonMessageInt");
            return;
        }
        // These variants send a number in any case; 0 stands in when the data gives none.
        i->SetNum(b.contains("int") ? b["int"].get<int>() : 0);
        m = i;
    }
    m->target = target_.get();
    m->functionName = b["send"].get<std::string>();
    if (b.contains("trigger")) {
        // A value that is no text is looked up as an empty one, which matches none of the names.
        // It is then reported and the component's own trigger stays.
        const auto* t = std::find(std::begin(kTriggers), std::end(kTriggers),
                                  b["trigger"].is_string() ? b["trigger"].get<std::string>() : "");
        if (t == std::end(kTriggers)) bad("button", "has a trigger that is none of OnClick .. OnDoubleClick");
        else m->trigger = static_cast<Message_Button::Trigger>(t - std::begin(kTriggers));
    }
    if (b.contains("children")) m->includeChildren = b["children"] == true;
    // The type is a number even where "int" was left out, unlike a plain button, which then sends
    // no value. The target therefore needs a handler that takes a number, or a pair for
    // BTN_MSG_ARRAY.
    buttons_.push_back({name, m->functionName, pair ? eh::value_type<BTN_MSG_ARRAY::Pair>() : eh::value_type<int>(),
                        pair ? " with a pair" : " with a number"});
}
