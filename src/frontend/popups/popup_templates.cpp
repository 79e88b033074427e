/*
 * Turns the "templates" section of the popups file into templates the engine can copy. Receivers
 * are registered by name first; registration then reads each entry, finds its receiver, loads its
 * screen layout and gives the engine a function that builds a copy. Every copy goes through
 * `Build`: the screen, the receiver, the template's own colours and texts, and last a lifetime if
 * it has one.
 */
#include "frontend/popups/popup_templates.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "frontend/labels/label_components.h"
#include "frontend/popups/Popup_Life.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/theme/theme.h"
#include "platform/ui/label.h"
#include "platform/ui/popup.h"
#include "platform/ui/widget.h"

namespace popups {

namespace {

// A static inside the function exists from the first call on, so a receiver can be registered at
// any moment, even during static initialisation. `std::less<>` lets a `string_view` be looked up
// without making a string.
std::map<std::string, Receiver_Attach, std::less<>>& receivers() {
    static std::map<std::string, Receiver_Attach, std::less<>> r;
    return r;
}

// What one template is made of, read once when the scene registers it.
struct Template {
    Template(std::string n, eh::Settings e) : name(std::move(n)), entry(std::move(e)) {}
    std::string name;
    std::string screen;
    // Shared by all templates that name the same screen.
    std::shared_ptr<const nlohmann::json> layout;  // the screen file's contents
    eh::Settings entry;
    Receiver_Attach attach;
    // 0 gives the copy no `Popup_Life`, so it stands until something else removes it.
    float seconds = 0;
    float rise = 0;
    int depth = 500;
};

// The widgets a template tints and the labels it gives other texts.
void Apply_Overrides(Screen& screen, const Template& t) {
    // A missing "colors" reads as null and is accepted; another kind of value is reported. A bad
    // entry is reported and skipped, and the entries after it are still applied.
    const nlohmann::json& colors = t.entry.raw("colors");
    if (colors.is_object()) {
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            eh::Color c;
            // The kind is tested first, because reading a non-string value as a string throws.
            if (!it.value().is_string() || !eh::parse_hex_color(it.value().get<std::string>(), c)) {
                t.entry.fail("colors." + it.key(), "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
                continue;
            }
            if (eh::Widget* w = screen.widget<eh::Widget>(it.key(), t.name)) w->set_color(c);
        }
    } else if (!colors.is_null()) {
        t.entry.fail("colors", "must be {\"OBJECT\": \"#RRGGBB\"}");
    }
    const nlohmann::json& texts = t.entry.raw("texts");
    if (texts.is_object()) {
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const nlohmann::json& id = it.value();
            // Read as 64 bits so the range is tested before the value is narrowed: 4294967297 is
            // refused here, where a 32-bit read would typically turn it into 1. A quoted "12" or
            // 12.0 is refused too, being no integer.
            if (!id.is_number_integer() || id.get<int64_t>() < 1 || id.get<int64_t>() > 99999) {
                t.entry.fail("texts." + it.key(), "must be a text id from 1 to 99999");
                continue;
            }
            if (eh::GameObject* o = screen.object(it.key(), t.name)) {
                if (!o->get_component<eh::Label>()) {
                    t.entry.fail("texts." + it.key(), "names an object that is no label");
                    continue;
                }
                auto* set = o->get_component<Language_Set_Csv>();
                // A label that already has this component keeps it and only gets another id, so
                // two of them never compete for one text.
                if (!set) set = o->add_component<Language_Set_Csv>();
                set->CSVNUM = id.get<int>();
            }
        }
    } else if (!texts.is_null()) {
        t.entry.fail("texts", "must be {\"OBJECT\": text id}");
    }
}

// Builds a copy into `top`, the object the engine made for it.
void Build(eh::GameObject& top, const Template& t) {
    // The screen is laid out from the canvas's bottom-left corner; the interface root the copy
    // hangs under is at the canvas centre. A copy made without a parent finds the scene's root.
    top.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});
    top.add_component<eh::UiPopup>();
    auto* layer = top.add_component<eh::Widget>();  // carries the popup's depth and fade
    layer->set_size({0, 0});
    layer->set_depth(t.depth);
    Screen screen = Screen::Build(top.engine(), top, t.screen, *t.layout, &top);
    // The receiver is attached before the overrides, so a colour it sets while attaching gives way
    // to the template's.
    t.attach(top, screen, t.entry);
    Apply_Overrides(screen, t);
    if (t.seconds > 0) {
        auto* life = top.add_component<Popup_Life>();
        life->seconds = t.seconds;
        life->rise = t.rise;
    }
    screen.finish();
}

}  // namespace

void Register_Popup_Receiver(const std::string& name, Receiver_Attach attach) { receivers()[name] = std::move(attach); }

bool Has_Popup_Receiver(std::string_view name) { return receivers().count(name) > 0; }

void Register_Popup_Templates(eh::Engine& engine, const eh::Settings& file) {
    const eh::Settings all = file.section("templates");
    std::map<std::string, std::shared_ptr<const nlohmann::json>> layouts;
    for (auto it = all.json().begin(); it != all.json().end(); ++it) {
        Template t(it.key(), all.section(it.key()));
        t.screen = t.entry.required_text("screen");
        const std::string receiver = t.entry.required_text("receiver");
        t.seconds = t.entry.number("seconds", 0, 0, 600);
        t.rise = t.entry.number("rise", 0, -720, 720);
        t.depth = t.entry.whole("depth", 500, 0, 1000);
        // Looked up once, here; a template whose receiver is unknown is reported and not
        // registered with the engine.
        auto found = receivers().find(receiver);
        if (found == receivers().end()) {
            t.entry.fail("receiver", "names \"" + receiver + "\", which no code registers");
            continue;
        }
        t.attach = found->second;
        if (t.screen.empty()) continue;
        // Checked before the name becomes part of a file name, so one with a slash or a dot never
        // gets that far.
        if (!eh::Assets::plain_name(t.screen)) {
            t.entry.fail("screen", "must be a screen's plain name (letters, digits, _ and -)");
            continue;
        }
        // The first use of a screen adds an empty pointer, which is then filled from the file; a
        // second template on that screen finds it filled and reads nothing. The map ends with this
        // function, but the templates keep their layouts alive.
        auto& layout = layouts[t.screen];
        if (!layout) {
            const eh::Settings screen_file = eh::Settings::file(Screen::File(t.screen), true);
            layout = std::make_shared<const nlohmann::json>(screen_file.json());
        }
        t.layout = layout;
        // `t` is moved from here on, so only `shared` is read. The function given to the engine
        // holds a share of it, which keeps the template alive as long as that function exists.
        auto shared = std::make_shared<const Template>(std::move(t));
        engine.register_template(shared->name, [shared](eh::GameObject& top) { Build(top, *shared); });
        // Built once now, so what does not fit stops start-up here; never woken.
        eh::GameObject& check = engine.create(shared->name);
        // Uses the same `Build` as real copies, so the trial meets the same screen, receiver and
        // overrides.
        Build(check, *shared);
        engine.destroy_immediate(&check);
    }
}

}  // namespace popups
