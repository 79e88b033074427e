/*
 * Turns a JSON object of effect templates into trees of plain nodes, and those trees into engine
 * objects. Reading and building are kept apart: a Reader checks values and remembers the first
 * error, and Register passes nothing to the engine until every template has been read. Register
 * also fills two maps that Build_Into, Rotation and Names look in, so these know only what was
 * registered before. Build and Build_Child call each other down the tree, and one unchanging tree
 * serves all the objects made from it.
 */
#include "battle/effects/effect_templates.h"

#include <map>
#include <memory>
#include <optional>

#include "battle/effects/small_effects.h"
#include "frontend/battle_view/Img_Text.h"
#include "platform/settings/settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/visual.h"
#include "platform/theme/theme.h"

namespace effect_templates {

namespace {

using nlohmann::json;

// The values of `color`, `size` and `state` here are also the file's defaults: the reader passes
// them back as fallbacks, so a change here reaches each template that leaves the key out.
struct VisualSpec {
    std::string sprite;
    eh::Color color = eh::Color::white();
    eh::Vec2 size{1, 1};
    eh::VisualShape shape = eh::VisualShape::Box;
    bool shadow = false;
    std::string state = "Idle";
};
struct BurstSpec {
    int count = 12;
    eh::Color color = eh::Color::white();
    // Empty means that the file did not give the key; Add_Parts then leaves the component's own
    // value alone.
    std::optional<float> seconds, speed, size;
    bool keep = false;
};
struct TextSpec {
    std::string text;
    eh::Color color = eh::Color::white();
    std::optional<float> seconds, rise;
    std::optional<int> size;
    bool keep = false;
};
struct DigitsSpec {
    int count = 7;
    float spacing = 0.32f;
    float anchor = 1.5f;
    eh::Vec2 size{0.45f, 0.6f};
    eh::Color color = eh::Color::white();
    std::string prefix = "digit_";
    std::string last = "digit_9";
};
// `fade` is a share of the time, not seconds: with 0.5 seconds and 0.4, the pictures begin to fade
// after 0.3 seconds.
struct RiseSpec {
    float height = 1.0f, seconds = 0.5f, fade = 0.4f;
};
// A node owns its variants and children by value, so keeping the root alive keeps the whole tree.
// Parts that the file leaves out are empty optionals, and a `remove_after` of 0 means no timed
// removal.
struct Node {
    std::string name;
    eh::Vec3 position{}, rotation{}, scale{1, 1, 1};
    std::optional<VisualSpec> visual;
    std::optional<BurstSpec> burst;
    std::optional<TextSpec> text;
    std::optional<DigitsSpec> digits;
    std::optional<RiseSpec> rise;
    float remove_after = 0;
    std::vector<Node> variants, children;
};

// ---------------------------------------------------------------- reading

class Reader {
public:
    Error error;

    bool ok() const { return error.key.empty(); }
    // The first failure is kept and later ones are dropped. Nothing is thrown, so reading goes on
    // with fallbacks and the callers ask ok() once at the end.
    void fail(const std::string& where, const std::string& why) {
        if (ok()) error = {where, why};
    }

    // A null stands for a missing key in all these value readers, so writing null in the file has
    // the same effect as leaving the key out.
    float number(const json& j, const std::string& where, float fallback) {
        if (j.is_null()) return fallback;
        if (!j.is_number()) fail(where, "must be a number");
        // The type is tested again because fail() returns normally, and get() on a value of
        // another type would throw.
        return j.is_number() ? j.get<float>() : fallback;
    }
    std::optional<float> maybe_number(const json& j, const std::string& where) {
        if (j.is_null()) return std::nullopt;
        // The 0 is reached only by a value of the wrong type, when the error is already noted; a
        // missing key has returned empty above.
        return number(j, where, 0);
    }
    int integer(const json& j, const std::string& where, int fallback) {
        if (j.is_null()) return fallback;
        // The JSON library keeps 3.0 as a floating number, so it fails here while 3 passes.
        if (!j.is_number_integer()) fail(where, "must be a whole number");
        return j.is_number_integer() ? j.get<int>() : fallback;
    }
    bool flag(const json& j, const std::string& where, bool fallback) {
        if (j.is_null()) return fallback;
        if (!j.is_boolean()) fail(where, "must be true or false");
        return j.is_boolean() ? j.get<bool>() : fallback;
    }
    std::string text(const json& j, const std::string& where, std::string fallback) {
        if (j.is_null()) return fallback;
        if (!j.is_string()) fail(where, "must be a text");
        return j.is_string() ? j.get<std::string>() : fallback;
    }
    eh::Color color(const json& j, const std::string& where, eh::Color fallback) {
        if (j.is_null()) return fallback;
        eh::Color c;
        if (!j.is_string() || !eh::parse_hex_color(j.get<std::string>(), c)) {
            fail(where, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return fallback;
        }
        return c;
    }
    eh::Vec2 vec2(const json& j, const std::string& where, eh::Vec2 fallback) {
        if (j.is_null()) return fallback;
        // The size test must stand before the element tests: indexing a constant array past its
        // end is undefined, and the short circuit prevents it.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
            fail(where, "must be two numbers");
            return fallback;
        }
        return {j[0].get<float>(), j[1].get<float>()};
    }
    eh::Vec3 vec3(const json& j, const std::string& where, eh::Vec3 fallback) {
        if (j.is_null()) return fallback;
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) {
            fail(where, "must be three numbers");
            return fallback;
        }
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    }
    // The keys of an object part, each one the part knows.
    bool object(const json& j, const std::string& where, std::initializer_list<std::string_view> keys) {
        if (!j.is_object()) {
            fail(where, "must be an object");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (std::string_view k : keys) known = known || it.key() == k;
            // An unknown key, such as a misspelt one, is noted as an error, but the result stays
            // true so that the rest of the part is still read. False is kept for a value that is
            // no object, whose keys could not be looked up.
            if (!known) fail(where + "." + it.key(), "is no key of a template node");
        }
        return true;
    }

    // Reads one node and, through its lists, everything below it. `where` grows into the dotted
    // key of an error, such as "fx_hit.children.0.visual.color". The root counts as level 1, so
    // sixteen levels read and the seventeenth fails, which also bounds the recursion.
    Node node(const json& j, const std::string& where, int level = 1) {
        Node n;
        if (level > kMaxDepth) {
            fail(where, "stands more than " + std::to_string(kMaxDepth) + " nodes deep");
            return n;
        }
        if (!object(j, where, {"name", "position", "rotation", "scale", "visual", "burst", "text", "digits", "rise",
                               "remove_after", "variants", "children"}))
            return n;
        // Returns a reference into `j` or to one lasting null, so the references bound in the
        // conditions below stay valid. The test with contains() is needed because at() throws for
        // a missing key.
        auto at = [&](const char* key) -> const json& {
            static const json none;
            return j.contains(key) ? j.at(key) : none;
        };
        auto path = [&](const char* key) { return where + "." + key; };
        n.name = text(at("name"), path("name"), "");
        n.position = vec3(at("position"), path("position"), {});
        n.rotation = vec3(at("rotation"), path("rotation"), {});
        n.scale = vec3(at("scale"), path("scale"), {1, 1, 1});
        // The same pattern serves the five parts: null skips the part without an error, a value
        // that is no object notes one and leaves the optional empty, and an object is read field
        // by field, with missing fields arriving as null.
        if (const json& v = at("visual"); !v.is_null() && object(v, path("visual"), {"sprite", "color", "size", "shape", "shadow", "state"})) {
            VisualSpec s;
            const std::string w = path("visual");
            s.sprite = text(v.value("sprite", json()), w + ".sprite", "");
            s.color = color(v.value("color", json()), w + ".color", s.color);
            s.size = vec2(v.value("size", json()), w + ".size", s.size);
            // The shape is read as a word first, so that both a missing key and a value of the
            // wrong type become "box" and only an unknown word reaches the last branch.
            const std::string shape = text(v.value("shape", json()), w + ".shape", "box");
            if (shape == "box") s.shape = eh::VisualShape::Box;
            else if (shape == "circle") s.shape = eh::VisualShape::Circle;
            else if (shape == "diamond") s.shape = eh::VisualShape::Diamond;
            else if (shape == "triangle") s.shape = eh::VisualShape::Triangle;
            else fail(w + ".shape", "must be box, circle, diamond or triangle");
            s.shadow = flag(v.value("shadow", json()), w + ".shadow", false);
            s.state = text(v.value("state", json()), w + ".state", s.state);
            n.visual = s;
        }
        if (const json& b = at("burst"); !b.is_null() && object(b, path("burst"), {"count", "color", "seconds", "speed", "size", "keep"})) {
            BurstSpec s;
            const std::string w = path("burst");
            s.count = integer(b.value("count", json()), w + ".count", s.count);
            s.color = color(b.value("color", json()), w + ".color", s.color);
            s.seconds = maybe_number(b.value("seconds", json()), w + ".seconds");
            s.speed = maybe_number(b.value("speed", json()), w + ".speed");
            s.size = maybe_number(b.value("size", json()), w + ".size");
            s.keep = flag(b.value("keep", json()), w + ".keep", false);
            n.burst = s;
        }
        if (const json& t = at("text"); !t.is_null() && object(t, path("text"), {"text", "color", "seconds", "rise", "size", "keep"})) {
            TextSpec s;
            const std::string w = path("text");
            s.text = text(t.value("text", json()), w + ".text", "");
            s.color = color(t.value("color", json()), w + ".color", s.color);
            s.seconds = maybe_number(t.value("seconds", json()), w + ".seconds");
            s.rise = maybe_number(t.value("rise", json()), w + ".rise");
            // The test keeps `size` empty when the key is missing, so the text component's own
            // font size stands. The 28 serves a key that is present but null.
            if (t.contains("size")) s.size = integer(t["size"], w + ".size", 28);
            s.keep = flag(t.value("keep", json()), w + ".keep", false);
            n.text = s;
        }
        if (const json& d = at("digits");
            !d.is_null() && object(d, path("digits"), {"count", "spacing", "anchor", "size", "color", "prefix", "last"})) {
            DigitsSpec s;
            const std::string w = path("digits");
            s.count = integer(d.value("count", json()), w + ".count", s.count);
            // The count sets how many objects Add_Parts creates for each instance; 0 and 13 are
            // both refused.
            if (s.count < 1 || s.count > 12) fail(w + ".count", "must be from 1 to 12");
            s.spacing = number(d.value("spacing", json()), w + ".spacing", s.spacing);
            s.anchor = number(d.value("anchor", json()), w + ".anchor", s.anchor);
            s.size = vec2(d.value("size", json()), w + ".size", s.size);
            s.color = color(d.value("color", json()), w + ".color", s.color);
            s.prefix = text(d.value("prefix", json()), w + ".prefix", s.prefix);
            s.last = text(d.value("last", json()), w + ".last", s.last);
            n.digits = s;
        }
        if (const json& r = at("rise"); !r.is_null() && object(r, path("rise"), {"height", "seconds", "fade"})) {
            RiseSpec s;
            const std::string w = path("rise");
            s.height = number(r.value("height", json()), w + ".height", s.height);
            s.seconds = number(r.value("seconds", json()), w + ".seconds", s.seconds);
            s.fade = number(r.value("fade", json()), w + ".fade", s.fade);
            n.rise = s;
        }
        n.remove_after = number(at("remove_after"), path("remove_after"), 0);
        if (n.remove_after < 0) fail(path("remove_after"), "must be 0 or more");
        for (const char* list : {"variants", "children"}) {
            const json& l = at(list);
            if (l.is_null()) continue;
            if (!l.is_array()) {
                fail(path(list), "must be a list of nodes");
                continue;
            }
            // The view compares the characters; comparing the bare pointers with == would compare
            // addresses instead.
            auto& out = std::string_view(list) == "variants" ? n.variants : n.children;
            // Variants and children both count one level deeper, and the index in the list becomes
            // part of the error key.
            for (size_t i = 0; i < l.size(); ++i) out.push_back(node(l[i], path(list) + "." + std::to_string(i), level + 1));
        }
        return n;
    }
};

// ---------------------------------------------------------------- building

// The node's parts on `o`; the number's receiver goes on `receiver`, where "SetDamageText"
// arrives (the root), its digits under `o`.
void Add_Parts(eh::GameObject& o, eh::GameObject& receiver, const Node& n) {
    if (n.visual) {
        auto* v = o.add_component<eh::Visual>();
        v->set_sprite(n.visual->sprite);
        v->set_color(n.visual->color);
        v->set_size(n.visual->size);
        v->set_shape(n.visual->shape);
        v->set_shadow(n.visual->shadow);
        v->set_state(n.visual->state);
    }
    if (n.burst) {
        auto* b = o.add_component<eh::ParticleBurst>();
        b->count = n.burst->count;
        b->color = n.burst->color;
        if (n.burst->seconds) b->seconds = *n.burst->seconds;
        if (n.burst->speed) b->speed = *n.burst->speed;
        if (n.burst->size) b->size = *n.burst->size;
        // Turned round from `keep`: without it, the component removes its object when the burst is
        // done.
        b->destroy_when_done = !n.burst->keep;
    }
    if (n.text) {
        auto* t = o.add_component<eh::FloatingText>();
        t->text = n.text->text;
        t->color = n.text->color;
        if (n.text->seconds) t->seconds = *n.text->seconds;
        if (n.text->rise) t->rise = *n.text->rise;
        if (n.text->size) t->font_size = *n.text->size;
        t->destroy_when_done = !n.text->keep;
    }
    if (n.digits) {
        const DigitsSpec& d = *n.digits;
        auto* number = receiver.add_component<Img_Text>();
        // Index k holds the picture of digit k: the prefix "digit_" gives "digit_0" up to
        // "digit_9".
        for (int k = 0; k < 10; ++k) number->Sprite[static_cast<size_t>(k)] = d.prefix + std::to_string(k);
        for (int i = 0; i < d.count; ++i) {
            eh::GameObject& digit = o.engine().create("Digit_" + std::to_string(i), &o);
            // With the default spacing 0.32 and anchor 1.5, picture 0 stands at x 0.48, picture 1
            // at 0.16 and picture 6 at -1.44. A higher index therefore lies further towards
            // negative x while the spacing is positive.
            digit.transform().set_local_position({d.spacing * (d.anchor - static_cast<float>(i)), 0, 0});
            auto* v = digit.add_component<eh::Visual>();
            v->set_sprite(i < 6 ? d.prefix + "0" : d.last);
            v->set_color(d.color);
            v->set_size(d.size);
            v->set_shadow(false);
            // Appended in the order of i, so the index in `NumberRender` matches the number in the
            // object's name and its place in the row.
            number->NumberRender.emplace_back(v);
        }
    }
}

// Declared ahead because Build_Child needs it and Build calls Build_Child in turn.
void Build(eh::GameObject& o, const Node& n, bool root);

void Build_Child(eh::GameObject& parent, const Node& n, bool active) {
    eh::GameObject& c = parent.engine().create(n.name.empty() ? "Part" : n.name, &parent);
    // Switched off before any part is added, so a variant's parts join an object that is already
    // inactive.
    if (!active) c.set_active(false);
    c.transform().set_local_position(n.position);
    c.transform().set_local_euler(n.rotation);
    c.transform().set_local_scale(n.scale);
    Build(c, n, false);
}

// A child's place is its own; the root's position and rotation come from instantiate.
void Build(eh::GameObject& o, const Node& n, bool root) {
    if (root) o.transform().set_local_scale(n.scale);
    eh::GameObject* holder = &o;
    if (n.rise) {
        // The pictures hang under a body that rises; the root keeps the spawned place.
        eh::GameObject& body = o.engine().create("Body", &o);
        auto* rise = o.add_component<Rise_And_Fade>();
        rise->Body = &body;
        rise->Height = n.rise->height;
        rise->Seconds = n.rise->seconds;
        rise->Fade = n.rise->fade;
        holder = &body;
    }
    // With a rise, the pictures go on the body while the number's receiver stays on `o`; without
    // one, both are the same object.
    Add_Parts(*holder, o, n);
    // Variants hang under `o` itself, so a rise on the same node does not carry or fade them. The
    // children below hang under `holder` and do rise with it.
    if (!n.variants.empty()) {
        auto* slash = o.add_component<Ef_Slash_All>();
        for (const Node& v : n.variants) {
            Build_Child(o, v, false);
            // Build_Child has just added its object as the last child, so back() is that variant,
            // and its index here equals its index in the file, which SetOB receives.
            slash->OB_SLASHS.emplace_back(o.transform().children().back());
        }
    }
    for (const Node& c : n.children) Build_Child(*holder, c, true);
    // Goes on the node's own object, so a child with its own time can leave before the rest of the
    // tree.
    if (n.remove_after > 0) o.add_component<Des_Second>()->DesTime = n.remove_after;
}

// The transparent comparison lets find() take a string_view without making a string, and the
// static inside the function exists from the first call on.
std::map<std::string, eh::Quat, std::less<>>& Rotations() {
    static std::map<std::string, eh::Quat, std::less<>> rotations;
    return rotations;
}

// The map and the builder function registered with the engine share each tree. Registering a name
// again replaces the entry here, while a builder that still exists keeps the tree it was made
// with.
std::map<std::string, std::shared_ptr<const Node>, std::less<>>& Nodes() {
    static std::map<std::string, std::shared_ptr<const Node>, std::less<>> nodes;
    return nodes;
}

}  // namespace

bool Register(eh::Engine& engine, const nlohmann::json& templates, Error& error) {
    if (!templates.is_object()) {
        error = {"", "must be an object of name: template"};
        return false;
    }
    // One reader serves all templates, so the error handed back is the first one met across the
    // whole object.
    Reader reader;
    std::vector<std::pair<std::string, std::shared_ptr<const Node>>> read;
    for (auto it = templates.begin(); it != templates.end(); ++it)
        read.emplace_back(it.key(), std::make_shared<const Node>(reader.node(it.value(), it.key())));
    if (!reader.ok()) {
        error = reader.error;
        return false;
    }
    for (auto& [name, node] : read) {
        // Build leaves the root's rotation alone, so it is kept here for callers to ask through
        // Rotation.
        Rotations()[name] = eh::Quat::from_euler(node->rotation);
        Nodes()[name] = node;
        // The shared pointer is captured by value, which keeps the tree alive after `read` is
        // gone; a captured reference would dangle.
        engine.register_template(name, [node](eh::GameObject& o) { Build(o, *node, true); });
    }
    return true;
}

bool Register_Shipped(eh::Engine& engine) {
    const eh::Settings templates = eh::Settings::file(kFile, true).section("templates");
    Error error;
    if (Register(engine, templates.json(), error)) return true;
    templates.fail(error.key, error.reason);
    return false;
}

bool Check_Shipped() {
    const eh::Settings templates = eh::Settings::file(kFile, true).section("templates");
    if (!templates.ok()) return false;
    Reader reader;
    // The nodes read are thrown away and the loop stops at the first error. It uses the same
    // Reader as Register, so both apply the same rules to a node.
    for (auto it = templates.json().begin(); it != templates.json().end() && reader.ok(); ++it)
        reader.node(it.value(), it.key());
    if (reader.ok()) return true;
    templates.fail(reader.error.key, reader.error.reason);
    return false;
}

bool Build_Into(eh::GameObject& o, std::string_view name) {
    auto it = Nodes().find(name);
    if (it == Nodes().end()) return false;
    const Node& n = *it->second;
    // Instantiate places the root of an ordinary copy, but here `o` already exists, so its place
    // is set by hand. Build adds the scale because it is told that this is a root.
    o.transform().set_local_position(n.position);
    o.transform().set_local_euler(n.rotation);
    Build(o, n, true);
    return true;
}

eh::Quat Rotation(std::string_view name) {
    auto it = Rotations().find(name);
    return it == Rotations().end() ? eh::Quat{} : it->second;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, rotation] : Rotations()) names.push_back(name);
    return names;
}

}  // namespace effect_templates
