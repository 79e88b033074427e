/*
 * Turns the object tree under each interface root into a flat list of widgets with their screen
 * transform, alpha, depth and clip, sorted in the order they are painted. Drawing walks that list,
 * and hit testing walks it too, so the widget painted last is the one a pointer finds. Input
 * dispatch takes the frame's pointer events, finds the object under each and tells its handlers
 * about hover, press, drag and click. Its memory between frames is one state shared by all the
 * roots.
 */
#include "platform/ui/ui_root.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/ui/pointer_handler.h"
#include "platform/theme/theme.h"
#include "platform/ui/widget.h"

namespace eh {

namespace {

// One finger held down. Both objects are chosen at the press and stay the same while the finger
// moves, except that pressed is emptied when a drag takes the press over.
struct Press {
    int finger;
    Ref<GameObject> pressed;
    Ref<GameObject> drag_target;
    Vec2 press_position, last;
    bool dragging = false;
};

// What dispatch_input remembers from frame to frame. The engine and the input's serial tell which
// run it belongs to; when either changes, everything here is dropped.
struct Dispatch {
    Engine* engine = nullptr;
    uint64_t input = 0;  // the input's serial
    long frame = -1;     // the input's frame last dispatched
    std::vector<Press> presses;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    Ref<GameObject> last_click;
    double last_click_time = -1e9;
};

Dispatch& state() {
    static Dispatch d;
    return d;
}

// Calls f on each enabled pointer handler of the object. A null or dead object is accepted and
// hears nothing, so callers pass their references without a check.
template <class F>
void each_handler(GameObject* o, F&& f) {
    if (!o || !o->alive()) return;
    // A copy: a handler may add or remove components.
    std::vector<Component*> comps;
    for (const auto& c : o->components()) comps.push_back(c.get());
    for (Component* c : comps)
        if (c->alive() && c->enabled())
            if (auto* h = dynamic_cast<PointerHandler*>(c)) f(*h);
}

bool has_handler(const GameObject* o, bool drag) {
    for (const auto& c : o->components())
        if (c->enabled())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()))
                if (!drag || h->handles_drag()) return true;
    return false;
}

// The object under the point whose handlers hear it: the hit widget's object, or the
// nearest parent with a handler.
GameObject* target_under(Vec2 p) {
    Widget* w = UiRoot::hit_test(p);
    for (GameObject* o = w ? &w->game_object() : nullptr; o; o = o->transform().parent()) {
        if (has_handler(o, false)) return o;
        // The search ends at the interface root, so handlers on objects above it do not hear the
        // pointer.
        if (o->get_component<UiRoot>()) break;
    }
    return nullptr;
}

// Starts at the object itself, so a slider takes its own drag, while a button inside a scroll view
// passes it up to the view.
GameObject* drag_target_of(GameObject* o) {
    for (; o; o = o->transform().parent()) {
        if (has_handler(o, true)) return o;
        if (o->get_component<UiRoot>()) break;
    }
    return nullptr;
}

std::vector<UiRoot*> roots() {
    Engine* e = Engine::current();
    std::vector<UiRoot*> r;
    if (!e) return r;
    for (UiRoot* root : e->find_objects_of_type<UiRoot>())
        if (root->enabled()) r.push_back(root);
    // Lowest sort order first. The stable sort leaves roots of equal order as the engine listed
    // them.
    std::stable_sort(r.begin(), r.end(), [](UiRoot* a, UiRoot* b) { return a->sort_order() < b->sort_order(); });
    return r;
}

}  // namespace

// Walks the tree parents first, passing down the transform, the multiplied alpha, the summed depth
// and the clip. An object without an enabled widget still passes on its transform, but adds no
// alpha, depth or clip of its own.
void UiRoot::collect_from(const GameObject& o, const Affine2& parent, float alpha, int depth, std::optional<Rect> clip,
                          uint32_t& order, std::vector<WidgetItem>& out) const {
    for (GameObject* child : o.transform().children()) {
        if (!child->active_self() || child->destroyed()) continue;
        Affine2 m = parent * Widget::local_map(*child);
        float a = alpha;
        int dep = depth;
        std::optional<Rect> cl = clip;
        Widget* w = child->get_component<Widget>();
        if (w && w->enabled()) {
            a *= w->alpha();
            dep += w->depth();
            // Takes the clip from above and not its own: a scroll view is cut by the views around
            // it, and only its children by its rectangle.
            out.push_back({w, m, a, dep, order++, clip});
            if (w->clips_children()) {
                // The clip is an upright rectangle, so a rotated view cuts its children at its
                // bounding box. Nested views keep only the part they share.
                Rect r = m.bounds(w->local_rect());
                cl = clip ? intersect(*clip, r) : r;
            }
        }
        collect_from(*child, m, a, dep, cl, order, out);
    }
}

void UiRoot::collect(std::vector<WidgetItem>& out) const {
    out.clear();
    Vec2 c = ui_to_screen({0, 0});
    Affine2 base = Affine2{1, 0, 0, 1, c.x, c.y} * Widget::local_map(game_object());
    uint32_t order = 0;
    collect_from(game_object(), base, 1, 0, std::nullopt, order, out);
    // Depth decides first; at equal depth the stable sort keeps tree order, so children are
    // painted over their parent and later siblings over earlier ones.
    std::stable_sort(out.begin(), out.end(), [](const WidgetItem& a, const WidgetItem& b) { return a.depth < b.depth; });
}

void UiRoot::draw(RenderDevice& device) {
    if (!device.draws()) return;
    collect(items_);
    std::optional<Rect> current;
    bool clipped = false;
    for (const WidgetItem& it : items_) {
        if (it.alpha <= 0.001f) continue;
        // The device's clip is set only when it differs from the last item's, as neighbours in the
        // list often share one.
        if (it.clip != current || (!it.clip && clipped)) {
            current = it.clip;
            clipped = it.clip.has_value();
            device.set_clip(it.clip ? std::optional<Rect>(screen_rect_to_device(*it.clip)) : std::nullopt);
        }
        Color c = it.widget->color();
        // The alpha is the product down the tree, so fading a parent fades what is under it.
        it.widget->draw(device, {it.to_screen, {c.r, c.g, c.b, it.alpha}});
    }
    // Whatever is drawn next must not inherit the last widget's clip.
    if (clipped) device.set_clip(std::nullopt);
}

GameObject* UiRoot::open_popup(std::string_view template_name) {
    return engine().instantiate(template_name, &game_object());
}

void UiRoot::attach(GameObject& object) { object.transform().set_parent(&game_object(), false); }

// The enabled root with the lowest sort order, or null when there is none.
UiRoot* UiRoot::main() {
    auto r = roots();
    return r.empty() ? nullptr : r.front();
}

Widget* UiRoot::hit_test(Vec2 p) {
    Widget* best = nullptr;
    std::vector<WidgetItem> items;
    for (UiRoot* root : roots()) {
        root->collect(items);
        for (const WidgetItem& it : items) {
            // Like a collider, a hit area takes touches however faint it is drawn.
            if (!it.widget->raycast_target()) continue;
            if (it.clip && !it.clip->contains(p)) continue;
            // Tested in the widget's own space, which follows rotation and scale exactly. A later
            // hit replaces an earlier one, as it is painted above it.
            Vec2 local = it.to_screen.inverse().apply(p);
            Rect r = it.widget->local_rect();
            if (local.x >= r.x && local.y >= r.y && local.x <= r.x + r.w && local.y <= r.y + r.h) best = it.widget;
        }
    }
    return best;
}

void UiRoot::dispatch_input() {
    Engine* e = Engine::current();
    if (!e) return;
    Dispatch& s = state();
    Input& input = Input::get();
    if (s.engine != e || s.input != input.serial()) {
        s = Dispatch();
        s.engine = e;
        s.input = input.serial();
    }
    // Further calls in the same frame do nothing, so an event is not delivered twice.
    if (s.frame == input.frame()) return;
    s.frame = input.frame();
    const Theme& theme = Theme::get();
    const float threshold = theme.number("ui/drag_threshold", 8);
    const double double_click = theme.number("ui/double_click_seconds", 0.35f);
    // Works on a copy, so the loop does not depend on the input's own list while handlers run.
    for (const PointerEvent& ev : std::vector<PointerEvent>(input.events())) {
        auto press = std::find_if(s.presses.begin(), s.presses.end(), [&](const Press& p) { return p.finger == ev.finger_id; });
        switch (ev.kind) {
            case PointerEvent::Kind::Hover: {
                GameObject* o = target_under(ev.position);
                if (o != s.hovered.get()) {
                    PointerInfo info{ev.finger_id, ev.position, {}, ev.position, false};
                    each_handler(s.hovered.get(), [&](PointerHandler& h) { h.on_pointer_exit(info); });
                    // Stored between the two calls: the old object hears the exit before the new
                    // one hears the enter.
                    s.hovered = o;
                    each_handler(o, [&](PointerHandler& h) { h.on_pointer_enter(info); });
                }
                break;
            }
            case PointerEvent::Kind::Down: {
                // A second Down of the same finger replaces a press whose end never came.
                if (press != s.presses.end()) s.presses.erase(press);
                GameObject* o = target_under(ev.position);
                GameObject* d = o ? drag_target_of(o) : nullptr;
                if (!o) break;
                s.presses.push_back({ev.finger_id, o, d, ev.position, ev.position});
                // A press on empty space leaves before this, so the selection stays with the last
                // object pressed.
                if (o != s.selected.get()) {
                    GameObject* old = s.selected.get();
                    s.selected = o;
                    each_handler(old, [&](PointerHandler& h) { h.on_pointer_select(false); });
                    each_handler(o, [&](PointerHandler& h) { h.on_pointer_select(true); });
                }
                PointerInfo info{ev.finger_id, ev.position, {}, ev.position, true};
                each_handler(o, [&](PointerHandler& h) { h.on_pointer_down(info); });
                break;
            }
            case PointerEvent::Kind::Move: {
                if (press == s.presses.end()) break;
                Press& p = *press;
                PointerInfo info{ev.finger_id, ev.position, ev.position - p.last, p.press_position, true};
                p.last = ev.position;
                // With a threshold of 8, a move of (5, 5) from the press is 7.07 long and starts
                // nothing; (6, 6) is 8.49 and starts the drag.
                if (!p.dragging && p.drag_target && (ev.position - p.press_position).length() > threshold) {
                    p.dragging = true;
                    // A slider that is both pressed and dragged keeps its press, and can still be
                    // clicked at the release.
                    if (p.drag_target.get() != p.pressed.get()) {
                        // The drag belongs to the scroll view now: the press ends unclicked.
                        each_handler(p.pressed.get(), [&](PointerHandler& h) { h.on_pointer_cancel(info); });
                        p.pressed = nullptr;
                    }
                    // The first drag step covers the whole way since the press, so the content
                    // catches up with the finger.
                    info.delta = ev.position - p.press_position;
                    each_handler(p.drag_target.get(), [&](PointerHandler& h) { h.on_drag_begin(info); });
                }
                if (p.dragging) each_handler(p.drag_target.get(), [&](PointerHandler& h) { h.on_drag(info); });
                break;
            }
            case PointerEvent::Kind::Up: {
                if (press == s.presses.end()) break;
                // Copied out and removed before the handlers run, so the press is already over for
                // whatever they do.
                Press p = *press;
                s.presses.erase(press);
                PointerInfo info{ev.finger_id, ev.position, ev.position - p.last, p.press_position, false};
                if (p.dragging) each_handler(p.drag_target.get(), [&](PointerHandler& h) { h.on_drag_end(info); });
                GameObject* o = p.pressed.get();
                if (!o) break;
                info.inside = target_under(ev.position) == o;
                each_handler(o, [&](PointerHandler& h) { h.on_pointer_up(info); });
                // The handlers of on_pointer_up may have destroyed the object, which then gets no
                // click.
                if (!info.inside || !o->alive()) break;
                each_handler(o, [&](PointerHandler& h) { h.on_pointer_click(info); });
                double now = e->clock().unscaled_time;
                if (s.last_click.get() == o && now - s.last_click_time <= double_click) {
                    // Forgotten after a pair, so a third quick click begins a new one. With 0.35
                    // seconds, clicks at 1.0, 1.3 and 1.6 give one double click, at 1.3; the plain
                    // click is sent all three times.
                    s.last_click = nullptr;
                    each_handler(o, [&](PointerHandler& h) { h.on_pointer_double_click(info); });
                } else {
                    s.last_click = o;
                    s.last_click_time = now;
                }
                break;
            }
            case PointerEvent::Kind::Cancel: {
                if (press == s.presses.end()) break;
                Press p = *press;
                s.presses.erase(press);
                PointerInfo info{ev.finger_id, ev.position, {}, p.press_position, false};
                // The drag ends before the press is cancelled. When a scroll view had taken the
                // press, pressed is null and only the view hears of it.
                if (p.dragging) each_handler(p.drag_target.get(), [&](PointerHandler& h) { h.on_drag_end(info); });
                each_handler(p.pressed.get(), [&](PointerHandler& h) { h.on_pointer_cancel(info); });
                break;
            }
        }
    }
}

}  // namespace eh
