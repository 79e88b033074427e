/*
 * Takes scene objects through their lives and moves time on. A component enters updatables_ when
 * attached, is woken at once or with its batch, waits in start_queue_ and then gets updates from
 * step. Destruction has two halves: destroy marks and queues, then flush_destroyed calls the hooks
 * and frees. Routines hang on an owner, whose routines_ count they keep. Hooks may create, stop or
 * destroy things while a list is walked, which is why loops go by index, swap a queue out first or
 * hold Refs.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <unordered_set>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"

namespace eh {

namespace {
// The newest engine takes this pointer. With A made before B it reads B; destroying A leaves it
// alone, destroying B makes it null, not A.
Engine* g_current = nullptr;

bool by_order(const Component* a, const Component* b) {
    if (a->order() != b->order()) return a->order() < b->order();
    return a->sequence() < b->sequence();
}
}  // namespace

Engine::Engine() { g_current = this; }

Engine::~Engine() {
    // Tear down without callbacks into half-destroyed state: stop routines, then objects.
    for (auto& s : routines_) {
        // Marked by hand, not through end_routine, so no owner's count is touched; reap_routines
        // then frees the frames while the objects still exist.
        s->done = true;
        s->owner = nullptr;
    }
    reap_routines();
    for (auto& o : objects_)
        for (auto& c : o->components_) c->expire();
    for (auto& o : objects_) o->expire();
    objects_.clear();
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject& Engine::create(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), next_sequence()));
    GameObject& o = *objects_.back();
    if (parent) o.transform().set_parent(parent, false);
    return o;
}

void Engine::collect_subtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (GameObject* c : o->transform().children()) collect_subtree(c, out);
}

void Engine::destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    std::vector<GameObject*> tree;
    collect_subtree(object, tree);
    // Marking the subtree at once hides it from the finds and makes a later destroy of a child do
    // nothing. Only the top is queued, since destroy_now gathers the subtree again.
    for (GameObject* o : tree) o->destroyed_ = true;
    destroy_queue_.push_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    component_destroy_queue_.push_back(component);
}

void Engine::destroy_immediate(GameObject* object) {
    if (!object) return;
    if (dispatch_depth_ > 0) {  // never pull an object out from under a running message
        destroy(object);
        return;
    }
    destroy_now(object);
}

// Calls the hooks of the whole subtree, unlinks it from its parent, clears the raw pointers held
// in the engine's lists and only then frees the objects. Each component gets on_disable if live
// and on_destroy if it ever woke, both before it expires.
void Engine::destroy_now(GameObject* object) {
    std::vector<GameObject*> tree;
    collect_subtree(object, tree);
    for (GameObject* o : tree) {
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            Component& comp = *c;
            stop_routines(comp, 0);
            if (comp.live_) set_live(comp, false);
            if (comp.awoken_ && comp.alive()) comp.on_destroy();
            comp.destroying_ = true;
            comp.expire();
        }
    }
    if (GameObject* p = object->transform().parent()) {
        auto& siblings = p->transform().children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
        object->transform().parent_ = nullptr;
    }
    for (GameObject* o : tree) o->expire();
    // Nulled, not erased: an update may call destroy_immediate while step walks this list by
    // index, and an erase would shift later components past that index.
    for (auto& c : updatables_)
        if (c && !c->alive()) {
            c = nullptr;
            updatables_holes_ = true;
        }
    start_queue_.erase(std::remove_if(start_queue_.begin(), start_queue_.end(), [](Component* c) { return !c->alive(); }),
                       start_queue_.end());
    for (auto& b : batches_)
        b.erase(std::remove_if(b.begin(), b.end(), [](Component* c) { return !c->alive(); }), b.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->alive(); }),
                   objects_.end());
}

void Engine::dont_destroy_on_load(GameObject* object) {
    if (!object) return;
    // Only roots are tested for persistent_ when a scene is replaced, so the flag goes to the
    // topmost ancestor and keeps its whole tree.
    GameObject* root = object;
    while (root->transform().parent()) root = root->transform().parent();
    root->persistent_ = true;
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name() == name && o->active_in_hierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::find_with_tag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag() == tag && o->active_in_hierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag() == tag && o->active_in_hierarchy()) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- templates

void Engine::register_template(std::string name, Builder build) { templates_[std::move(name)] = std::move(build); }

bool Engine::has_template(std::string_view name) const { return templates_.count(std::string(name)) > 0; }

// Nested calls work as a stack: a builder that instantiates another template opens a second batch,
// whose components wake before the outer builder goes on.
GameObject* Engine::instantiate(std::string_view name, Vec3 position, Quat rotation, GameObject* parent) {
    auto it = templates_.find(std::string(name));
    if (it == templates_.end()) {
        log::error("no object template named '" + std::string(name) + "'");
        return nullptr;
    }
    GameObject& o = create(std::string(name), parent);
    o.transform().set_position(position);
    o.transform().set_rotation(rotation);
    // The whole template is built before any of its components wakes.
    batches_.emplace_back();
    it->second(o);
    // The batch leaves the stack before the first wake, so a component added by an awake hook
    // wakes at once, or joins the enclosing batch if one is open.
    std::vector<Component*> batch = std::move(batches_.back());
    batches_.pop_back();
    std::stable_sort(batch.begin(), batch.end(), by_order);
    for (Component* c : batch)
        if (c->alive() && !c->destroying_ && c->object_->active_in_hierarchy()) wake(*c);
    return &o;
}

GameObject* Engine::instantiate(std::string_view name, GameObject* parent) {
    Vec3 pos = parent ? parent->transform().position() : Vec3{};
    Quat rot = parent ? parent->transform().rotation() : Quat{};
    return instantiate(name, pos, rot, parent);
}

// ---------------------------------------------------------------- scenes

void Engine::register_scene(std::string name, SceneAssembler assemble) { scenes_[std::move(name)] = std::move(assemble); }

bool Engine::has_scene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }

void Engine::load_scene(std::string_view name) {
    if (!has_scene(name)) {
        log::error("scene '" + std::string(name) + "' could not be loaded: no such scene");
        return;
    }
    pending_scene_ = std::string(name);
}

bool Engine::load_scene_now(std::string_view name) {
    if (!has_scene(name)) {
        log::error("scene '" + std::string(name) + "' could not be loaded: no such scene");
        return false;
    }
    do_load_scene(std::string(name));
    return true;
}

// The name is taken by value because step passes pending_scene_ itself, which is cleared at once.
// Clearing it first also means a load_scene called by a hook during the change is kept for the
// next step.
void Engine::do_load_scene(std::string name) {
    pending_scene_.clear();
    flush_destroyed();
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent() && !o->persistent_) roots.push_back(o.get());
    tell_scene_unload(roots);
    Prefs::WaitForBackgroundWrites();  // told at the next step, in the new scene
    for (GameObject* r : roots) destroy_now(r);

    active_scene_ = name;
    scene_settings_ = Assets::read_json("scenes/" + name + ".json");
    batches_.emplace_back();
    // The callers have checked the name; for an unknown one, operator[] would insert an empty
    // function, and calling that throws.
    scenes_[name](*this);
    std::vector<Component*> batch = std::move(batches_.back());
    batches_.pop_back();
    std::stable_sort(batch.begin(), batch.end(), by_order);
    for (Component* c : batch)
        if (c->alive() && !c->destroying_ && c->object_->active_in_hierarchy()) wake(*c);
}

// ---------------------------------------------------------------- component life

int Engine::script_order_of(const Component& c) const {
    // typeid gives the most derived type and the match is exact: an order set for a base class
    // does not reach its subclasses.
    auto it = script_order_.find(std::type_index(typeid(c)));
    return it == script_order_.end() ? 0 : it->second;
}

void Engine::on_component_attached(Component& c) {
    // Appending keeps the list sorted unless the newcomer runs earlier than the last live
    // one; the holes of destroyed components say nothing of the order, so skip them.
    for (auto it = updatables_.rbegin(); it != updatables_.rend(); ++it)
        if (*it) {
            // After a last live entry of order 0, a newcomer of order -5 calls for a sort, while
            // one of order 3 simply goes to the end.
            if (by_order(&c, *it)) updatables_dirty_ = true;
            break;
        }
    updatables_.push_back(&c);
    if (!c.object_->active_in_hierarchy()) return;  // wakes when first activated
    if (!batches_.empty()) {
        batches_.back().push_back(&c);
        return;
    }
    wake(c);
}

void Engine::wake_now(Component& c) {
    if (c.awoken_ || !c.alive() || c.destroying_ || !c.object_->active_in_hierarchy()) return;
    for (auto& b : batches_) b.erase(std::remove(b.begin(), b.end(), &c), b.end());
    wake(c);
}

void Engine::wake(Component& c) {
    if (c.awoken_) return;
    // Set before the hook, so nothing awake does can wake it twice. If awake disables and enables
    // its own component, on_enable has already run by the end and the set_live below does nothing.
    c.awoken_ = true;
    Ref<Component> alive(&c);
    if (life_observer_) life_observer_(c, "awake");
    c.awake();
    if (!alive || c.destroying_) return;
    if (c.enabled_ && c.object_->active_in_hierarchy()) {
        set_live(c, true);
        if (alive) queue_start(c);
    }
}

void Engine::set_live(Component& c, bool live) {
    if (c.live_ == live) return;
    // The flag changes before the hook, so a set_enabled(false) inside on_enable finds the
    // component live and is answered with on_disable.
    c.live_ = live;
    if (live)
        c.on_enable();
    else
        c.on_disable();
}

void Engine::queue_start(Component& c) {
    if (c.started_ || c.start_queued_) return;
    c.start_queued_ = true;
    start_queue_.push_back(&c);
}

void Engine::on_enabled_changed(Component& c) {
    if (c.enabled_) {
        set_live(c, true);
        queue_start(c);
    } else {
        // Disabling leaves its routines running, unlike deactivating the object, which stops them.
        // A waiting start stays queued and is dropped by run_starts if still disabled.
        set_live(c, false);
    }
}

void Engine::on_activation_changed(GameObject& root, bool was_active) {
    bool now = root.active_in_hierarchy();
    if (now == was_active) return;
    // Walk the subtree that follows the root; children switched off themselves stay as they are.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o != &root && !o->active_self_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroying_) continue;
            if (now) {
                if (!c.awoken_) {
                    wake(c);
                } else if (c.enabled_) {
                    set_live(c, true);
                    queue_start(c);
                }
            } else {
                stop_routines(c, 0);
                set_live(c, false);
            }
        }
        for (auto it = o->transform().children().rbegin(); it != o->transform().children().rend(); ++it)
            stack.push_back(*it);
    }
}

void Engine::run_starts() {
    // Repeats until the queue stays empty: a component created by a start hook starts in the same
    // frame, in a round after the sorted one that made it.
    while (!start_queue_.empty()) {
        std::vector<Component*> batch;
        batch.swap(start_queue_);
        std::stable_sort(batch.begin(), batch.end(), by_order);
        for (Component* c : batch) {
            if (!c->alive()) continue;
            // Cleared before the test below, or a component skipped there could never be queued
            // again.
            c->start_queued_ = false;
            if (c->started_ || !c->is_active_and_enabled()) continue;  // queued again when enabled
            c->started_ = true;
            if (life_observer_) life_observer_(*c, "start");
            c->start();
        }
    }
}

void Engine::sort_updatables() {
    // Holes go first because by_order would read through a null pointer. Removing them keeps the
    // order, so no sort follows unless the list is dirty.
    if (updatables_holes_) {
        updatables_.erase(std::remove(updatables_.begin(), updatables_.end(), nullptr), updatables_.end());
        updatables_holes_ = false;
    }
    if (!updatables_dirty_) return;
    std::stable_sort(updatables_.begin(), updatables_.end(), by_order);
    updatables_dirty_ = false;
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::start_routine(Component& owner, Routine routine, MsgId name) {
    // The engine owns the coroutine frame from here, so a refusal has to destroy it. The state is
    // shared and outlives the frame, which lets a routine waiting on this one see done.
    Routine::Handle h = routine.release();
    if (!h) return {};
    std::shared_ptr<RoutineState> s = h.promise().state;
    if (!owner.object_->active_in_hierarchy() || owner.destroying_) {
        log::warn("routine not started: '" + owner.object_->name() + "' is inactive");
        h.destroy();
        s->handle = nullptr;
        s->done = true;
        last_started_ = {};
        return {};
    }
    s->owner = &owner;
    owner.routines_++;
    s->name = name;
    s->id = ++routine_ids_;
    s->started_frame = clock_.frame;
    routines_.push_back(s);
    RoutineHandle handle{s};
    last_started_ = handle;
    resume_routine(*s);  // runs at once up to its first wait
    // Set again because the first stretch may have started other routines, and start_named reads
    // this handle after the call.
    last_started_ = handle;
    return handle;
}

// Marks a routine over and lets go of its owner; its frame goes now unless it is running.
void Engine::end_routine(RoutineState& s) {
    s.done = true;
    if (s.owner) {
        // Clearing the owner keeps the count right when end_routine comes twice, as it does for a
        // routine stopped from inside itself.
        s.owner->routines_--;
        s.owner = nullptr;
    }
    if (s.handle && !s.running) {
        s.handle.destroy();
        s.handle = nullptr;
    }
}

void Engine::resume_routine(RoutineState& s) {
    if (!s.handle || s.done || s.running) return;
    // A frame must not be destroyed while its code runs. While this is set, end_routine only marks
    // the routine, and the call after resume frees the frame.
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.done) end_routine(s);
}

void Engine::stop_routines(Component& owner, MsgId name) {
    if (owner.routines_ == 0) return;
    for (auto& s : routines_) {
        if (s->owner != &owner || s->done) continue;
        if (name != 0 && s->name != name) continue;
        end_routine(*s);
    }
}

void Engine::stop_routine(Component& owner, const RoutineHandle& handle) {
    auto s = handle.state.lock();
    if (!s || s->owner != &owner || s->done) return;
    end_routine(*s);
}

void Engine::reap_routines() {
    bool any_done = false;
    for (const auto& s : routines_) any_done |= s->done && !s->running;
    if (!any_done) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& s) {
                                       if (!s->done || s->running) return false;
                                       // This frees the frames of routines the destructor marked
                                       // done without ending them.
                                       if (s->handle) {
                                           s->handle.destroy();
                                           s->handle = nullptr;
                                       }
                                       return true;
                                   }),
                    routines_.end());
}

void Engine::run_routines() {
    // Routines started during the pass lie beyond n and have already run to their first wait.
    // Nothing is erased until reap_routines, so the indices hold.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // A raw pointer: resuming may start routines and grow the list; the state stays put.
        RoutineState* s = routines_[i].get();
        if (s->done || s->running || !s->owner || s->started_frame == clock_.frame) continue;
        bool ready = false;
        switch (s->wait.kind) {
            case RoutineWait::Kind::None: ready = true; break;
            // Time is a sum of rounded deltas: with until at 1.0 and time at 0.9999999995, the
            // 1e-9 resumes the routine now instead of a frame late.
            case RoutineWait::Kind::Scaled: ready = clock_.time + 1e-9 >= s->wait.until; break;
            case RoutineWait::Kind::Unscaled: ready = clock_.unscaled_time + 1e-9 >= s->wait.until; break;
            case RoutineWait::Kind::Frame: ready = clock_.frame > s->wait.frame; break;
            case RoutineWait::Kind::Until: ready = !s->wait.condition || s->wait.condition(); break;
            // A parent listed ahead of its child sees the child's end only in the next frame, as
            // its own turn has passed.
            case RoutineWait::Kind::Child: ready = !s->wait.child || s->wait.child->done; break;
        }
        // The condition is a callback and may have stopped this very routine.
        if (ready && !s->done) resume_routine(*s);
    }
    reap_routines();
}

// ---------------------------------------------------------------- the frame

void Engine::step(float delta_seconds) {
    Prefs::DeliverBackgroundWrites();  // what the store's writer finished is told on this thread
    clock_.frame++;
    clock_.unscaled_delta = delta_seconds;
    clock_.delta = delta_seconds * clock_.scale;
    clock_.time += clock_.delta;
    clock_.unscaled_time += delta_seconds;

    for (auto& hook : frame_hooks_) hook();
    run_starts();
    run_fixed_steps();
    sort_updatables();
    // Counted once: a component added by an update lies past n. It has not started either, so its
    // start, update and late_update come in the next frame.
    size_t n = updatables_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updatables_[i];
        if (c && c->live_ && c->started_) c->update();
    }
    run_routines();
    n = updatables_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updatables_[i];
        if (c && c->live_ && c->started_) c->late_update();
    }
    flush_destroyed();
    if (!pending_scene_.empty()) do_load_scene(pending_scene_);
}

void Engine::run_fixed_steps() {
    // With steps of 1/60 s, a delta of 0.04 s runs two and leaves about 0.0067 s for the next
    // frame. A stall of 0.5 s runs five, the default limit, and drops the rest, so one long frame
    // does not burden those after it.
    clock_.fixed_accumulator += clock_.delta;
    const double h = clock_.fixed_step;
    if (h <= 0) return;
    int n = 0;
    // The tolerance keeps a frame of exactly one step from rounding down to none.
    while (clock_.fixed_accumulator + 1e-7 >= h) {
        if (n == clock_.max_fixed_steps) {
            clock_.fixed_accumulator = 0;
            break;
        }
        clock_.fixed_accumulator -= h;
        ++n;
        ++clock_.fixed_steps;
        for (size_t i = 0; i < services_.size(); ++i) services_[i]->fixed_step(clock_.fixed_step);
    }
}

void Engine::flush_destroyed() {
    // Hooks may destroy more, so each round swaps the queues out and the loop ends when both stay
    // empty. Components go ahead of objects in a round.
    while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(component_destroy_queue_);
        for (Component* c : comps) {
            if (!c->alive()) continue;
            stop_routines(*c, 0);
            if (c->live_) set_live(*c, false);
            if (c->awoken_) c->on_destroy();
            c->expire();
            for (auto& u : updatables_)
                if (u == c) {
                    u = nullptr;
                    updatables_holes_ = true;
                }
            start_queue_.erase(std::remove(start_queue_.begin(), start_queue_.end(), c), start_queue_.end());
            auto& list = c->object_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
        }
        std::vector<GameObject*> objs;
        objs.swap(destroy_queue_);
        for (GameObject* o : objs) {
            // A queued object may already be gone with an ancestor queued before it.
            bool present = std::any_of(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
            if (present) destroy_now(o);
        }
    }
}

void Engine::tell_scene_unload(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> subtree;
    for (GameObject* r : roots) collect_subtree(r, subtree);
    const std::unordered_set<GameObject*> going(subtree.begin(), subtree.end());
    // Refs are gathered before the first hook runs, so a component destroyed by another's hook is
    // passed over. Walking objects_ against the set gives creation order, where the subtree list
    // would give tree order.
    std::vector<Ref<Component>> told;
    for (const auto& o : objects_)
        if (going.count(o.get()))
            for (Component* c : o->get_components<Component>())
                if (c->awoken_) told.emplace_back(c);
    for (auto& r : told)
        if (Component* c = r.get()) c->on_scene_unload();
}

void Engine::app_pause(bool paused) {
    std::vector<Ref<Component>> live;
    // updatables_ holds attached components whether or not they override update. A pause reaches
    // only the live ones; app_quit also tells those that woke but are disabled.
    for (Component* c : updatables_)
        if (c && c->live_) live.emplace_back(c);
    for (auto& r : live)
        if (Component* c = r.get()) c->on_application_pause(paused);
    settle_saves();
}

void Engine::app_quit() {
    std::vector<Ref<Component>> all;
    for (Component* c : updatables_)
        if (c && c->awoken_) all.emplace_back(c);
    for (auto& r : all)
        if (Component* c = r.get()) c->on_application_quit();
    settle_saves();
}

// What the scene, the pause or the quit saved is stored before the game goes on (or away).
void Engine::settle_saves() {
    // Waiting finishes the writes and delivering reports them here, as no further step may come
    // after a pause or quit. A scene change only waits and leaves the report to step.
    Prefs::WaitForBackgroundWrites();
    Prefs::DeliverBackgroundWrites();
}

// ---------------------------------------------------------------- assets

namespace {
std::string& asset_root() {
    // Built on first use, so code that runs before main can already set or read it.
    static std::string root =
#ifdef EH_SOURCE_ASSET_DIR
        EH_SOURCE_ASSET_DIR;
#else
        "assets";
#endif
    return root;
}
}  // namespace

void Assets::set_root(std::string root) { asset_root() = std::move(root); }
const std::string& Assets::root() { return asset_root(); }
std::string Assets::path(std::string_view relative) { return asset_root() + "/" + std::string(relative); }

bool Assets::plain_name(std::string_view name) {
    // "level_2" passes; "../a" and "a.json" fail on the dot, an empty name and one of 129
    // characters on length. Explicit ranges keep the C locale out of it.
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool Assets::read_text(std::string_view relative, std::string& out) {
    // Binary mode keeps line endings as stored. A file that cannot be opened leaves out untouched;
    // an empty one succeeds with "".
    std::ifstream in(path(relative), std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

nlohmann::json Assets::read_json(std::string_view relative) {
    // Through the settings reader, so a file that is not a JSON object is a setting error.
    return Settings::file(std::string(relative)).json();
}

}  // namespace eh
