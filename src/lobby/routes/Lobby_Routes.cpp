/*
 * Parses the named routes out of a settings file and finds them by name. Read reports each
 * malformed entry through the settings' own fail and skips it, so the list holds only entries that
 * were objects. Shipped keeps one parsed table for the whole run, and Find hands out pointers into
 * such a table.
 */
#include "lobby/routes/Lobby_Routes.h"

#include "platform/settings/settings.h"

namespace {

constexpr int32_t kPanels = 16, kOverlays = 6;

}  // namespace

Lobby_Routes Lobby_Routes::Read(const eh::Settings& file) {
    Lobby_Routes out;
    const eh::Settings all = file.section("routes");
    if (!all.json().is_object()) {
        all.fail("", "must be an object of routes by name");
        return out;
    }
    for (const auto& [name, value] : all.json().items()) {
        if (!value.is_object()) {
            all.fail(name, "must be an object");
            continue;
        }
        const eh::Settings r = all.section(name);
        Lobby_Route route;
        route.name = name;
        // The lowest value allowed is also the default, so -1 and an absent key both mean
        // unchanged; real panels run from 0 to 15 and overlays from 0 to 5.
        route.panel = r.whole("panel", -1, -1, kPanels - 1);
        route.overlay = r.whole("overlay", -1, -1, kOverlays - 1);
        route.gated = r.flag("gated", false);
        route.not_in_boss_fight = r.flag("not_in_boss_fight", false);
        route.click = r.flag("click", true);
        route.refresh = r.text("refresh");
        route.scene = r.text("scene");
        if (r.has("tabs")) {
            const eh::Settings tabs = r.section("tabs");
            if (!tabs.json().is_object()) tabs.fail("", "must be an object of tab states and values");
            else
                for (const auto& [state, v] : tabs.json().items()) {
                    Lobby_Route::Tab t;
                    t.state = state;
                    if (v.is_number_integer()) {
                        t.value = tabs.whole(state, 0);
                    } else if (v.is_object() && v.contains("plus_value")) {
                        t.value = tabs.section(state).whole("plus_value", 0);
                        t.plus_value = true;
                    } else {
                        tabs.fail(state, "must be a whole number or {\"plus_value\": N}");
                        // Drops this tab alone; the route is still added with its other tabs.
                        continue;
                    }
                    route.tabs.push_back(std::move(t));
                }
        }
        out.routes.push_back(std::move(route));
    }
    return out;
}

const Lobby_Routes& Lobby_Routes::Shipped() {
    // Parsed on the first call, so later edits to the file have no effect until a restart.
    static const Lobby_Routes routes = Read(eh::Settings::file(kFile, true));
    return routes;
}

// Exact match, first hit wins, null for an unknown name. The pointer is good only while `routes`
// is neither changed nor destroyed.
const Lobby_Route* Lobby_Routes::Find(std::string_view name) const {
    for (const Lobby_Route& r : routes)
        if (r.name == name) return &r;
    return nullptr;
}
