// The effect templates of the fighting scenes, read from shipped data
// (assets/battle/effects.json, "templates") and registered with the engine by name, so the
// effect spawner and the number pools instantiate them like any other template.
//
// A template is a tree of nodes. A node has an optional "name", "position", "rotation"
// (Euler degrees) and "scale", "children", and any of these parts:
//   "visual":  a world picture {"sprite", "color", "size": [w, h], "shape", "shadow", "state"}
//   "burst":   a particle burst {"count", "color", "seconds", "speed", "size", "keep"}
//   "text":    a floating text {"text", "color", "seconds", "rise", "size", "keep"}
//   "digits":  the sprite-digit number {"count", "spacing", "anchor", "size", "color",
//              "prefix", "last"}: `count` digit pictures, renderer i at x = spacing x
//              (anchor - i), digit d drawn with the picture prefix + d, the renderers past
//              the sixth with "last"
//   "rise":    the float of a number or word {"height", "seconds", "fade"}: the node's
//              pictures hang under a "Body" child that rises and fades each time it shows
//   "remove_after": seconds after which the object removes itself
//   "variants": the slash variants, nodes shown one at a time ("SetOB")
// A burst or text with "keep" stays (switched off) when done, for pooled copies.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eh {
class Engine;
class GameObject;
}  // namespace eh

namespace effect_templates {

// How deep nodes may stand inside one another (children and variants): deeper is an error.
inline constexpr int kMaxDepth = 16;
// The shipped file of the fighting scenes' effects.
inline constexpr const char* kFile = "battle/effects.json";

// A node that does not read: its dotted key from the template's name ("fx_hit.visual.color")
// and what is wrong with it ("must be a colour ...").
struct Error {
    std::string key, reason;
};
// Registers every template of `templates` (an object of name: node) with the engine. With
// a node that does not read, false and the first error; then no template is registered.
bool Register(eh::Engine& engine, const nlohmann::json& templates, Error& error);
// Reads every template of the shipped file without registering any: false, after a setting
// error of the file, when one does not read (start-up checks this before it writes anything).
bool Check_Shipped();
// Reads the shipped file and registers its templates; a template that does not read is a
// setting error of the file (which stops start-up).
bool Register_Shipped(eh::Engine& engine);

// Builds the registered template `name` into `o`, an object of a template being built (a
// shot's look): its parts and children join `o` and wake with the rest of it; its own
// position, rotation and scale become `o`'s local ones. False (and nothing built) for a name
// that is not one of these templates.
bool Build_Into(eh::GameObject& o, std::string_view name);

// The rotation the root of a registered template carries (identity for any other name).
eh::Quat Rotation(std::string_view name);
// The names registered so far, in name order.
std::vector<std::string> Names();

}  // namespace effect_templates
