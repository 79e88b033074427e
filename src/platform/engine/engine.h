// The engine: owns every scene object, runs the frame, loads scenes, keeps time.
//
// One Engine exists per run (a test makes its own); `Engine::current()` reaches it.
// A frame: pending starts, fixed steps (physics), update, routines, late update, destroy queue,
// scene load.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace eh {

class Engine;

// A subsystem that lives beside the objects of one engine (the physics world): made on first
// use by `Engine::service<T>()`, stepped at the fixed step, destroyed after every object.
class EngineService {
public:
    virtual ~EngineService() = default;
    // Runs zero or more times a frame, after the pending starts and before update, each time
    // with the fixed step (`Clock::fixed_step`, 1/60 s of scaled time).
    virtual void fixed_step(float /*step_seconds*/) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine* current();

    // ---- objects
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Destroys at the end of the frame (children with it); references read none afterwards.
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Destroys now; used outside the frame (tests, scene unload).
    void destroy_immediate(GameObject* object);
    // The object (a root, or its root) survives scene loads.
    void dont_destroy_on_load(GameObject* object);

    // Finds see active objects in creation order.
    GameObject* find(std::string_view name) const;
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_object_of_type() const {
        for (const auto& o : objects_)
            if (!o->destroyed_ && o->active_in_hierarchy())
                if (T* t = o->get_component<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> find_objects_of_type() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (!o->destroyed_ && o->active_in_hierarchy())
                for (T* t : o->get_components<T>()) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // ---- object templates
    using Builder = std::function<void(GameObject&)>;
    void register_template(std::string name, Builder build);
    bool has_template(std::string_view name) const;
    // Builds the template into a new object (woken at once). Returns null for an unknown name.
    GameObject* instantiate(std::string_view name, Vec3 position, Quat rotation = {}, GameObject* parent = nullptr);
    GameObject* instantiate(std::string_view name, GameObject* parent);

    // ---- scenes
    using SceneAssembler = std::function<void(Engine&)>;
    void register_scene(std::string name, SceneAssembler assemble);
    bool has_scene(std::string_view name) const;
    // Loads at the end of the frame. An unknown name is logged and the scene stays.
    void load_scene(std::string_view name);
    // Loads now (outside a frame: the runner's first scene, tests).
    bool load_scene_now(std::string_view name);
    const std::string& active_scene() const { return active_scene_; }
    bool scene_load_pending() const { return !pending_scene_.empty(); }
    // The shipped settings of the scene being assembled or running (assets/scenes/NAME.json).
    const nlohmann::json& scene_settings() const { return scene_settings_; }
    void set_scene_settings(nlohmann::json settings) { scene_settings_ = std::move(settings); }

    // ---- script order: lower runs first in wake, start and update; ties by creation.
    template <class T>
    void set_script_order(int order) { script_order_[std::type_index(typeid(T))] = order; }
    int script_order_of(const Component& c) const;

    // ---- services: one of each type, made on first use with this engine, kept in creation order.
    template <class T>
    T& service() {
        for (const auto& s : services_)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        services_.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*services_.back());
    }

    // ---- the frame
    void step(float delta_seconds);  // one frame: scaled by the time scale
    // The pause, the quit and a scene change wait for the store's background writes to land.
    void app_pause(bool paused);
    void app_quit();

    // ---- time
    struct Clock {
        double time = 0, unscaled_time = 0;
        float delta = 0, unscaled_delta = 0;
        float scale = 1;
        long frame = 0;
        int target_frame_rate = 60;
        // The physics step: each frame runs as many of these as the scaled time covers (at most
        // `max_fixed_steps`; a longer stall drops the rest). Headless at 1/60 s: one a frame.
        float fixed_step = 1.0f / 60.0f;
        int max_fixed_steps = 5;
        double fixed_accumulator = 0;
        long fixed_steps = 0;  // run since the engine was made
    };
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // ---- used by components
    void queue_start(Component& c);
    RoutineHandle start_routine(Component& owner, Routine routine, MsgId name);
    void stop_routines(Component& owner, MsgId name_or_all);  // 0: all of the owner
    void stop_routine(Component& owner, const RoutineHandle& handle);
    void resume_routine(RoutineState& s);
    size_t routine_count() const {
        size_t n = 0;
        for (const auto& r : routines_) n += r->done ? 0 : 1;
        return n;
    }
    void on_component_attached(Component& c);
    // Wakes a component now, even while a scene or template is being built (where it would
    // otherwise wake with the rest of it): for a component made on demand that its caller
    // uses at once. Nothing happens to one already awake, destroyed or inactive.
    void wake_now(Component& c);
    void on_activation_changed(GameObject& o, bool was_active);
    void on_enabled_changed(Component& c);
    uint64_t next_sequence() { return ++sequence_; }
    RoutineHandle last_started_routine() const { return last_started_; }
    void enter_dispatch() { ++dispatch_depth_; }
    void leave_dispatch() { --dispatch_depth_; }

    // Called at the start of every frame, before any component (web requests poll here).
    void add_frame_hook(std::function<void()> hook) { frame_hooks_.push_back(std::move(hook)); }

    // Told of every wake and start just before the component's own (phase "awake" or
    // "start"), so a test can see the order they really run in.
    using LifeObserver = std::function<void(const Component&, std::string_view phase)>;
    void set_life_observer(LifeObserver observer) { life_observer_ = std::move(observer); }

private:
    void run_starts();
    void run_fixed_steps();
    void run_routines();
    void flush_destroyed();
    void do_load_scene(std::string name);
    void tell_scene_unload(const std::vector<GameObject*>& roots);
    void settle_saves();
    void destroy_now(GameObject* o);
    void wake(Component& c);
    void set_live(Component& c, bool live);
    void sort_updatables();
    void reap_routines();
    static void end_routine(RoutineState& s);
    void stop_routines_of(GameObject& o);
    void collect_subtree(GameObject* o, std::vector<GameObject*>& out);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updatables_;
    bool updatables_dirty_ = false;  // needs sorting
    bool updatables_holes_ = false;  // holds null entries of destroyed components
    std::vector<Component*> start_queue_;
    std::vector<std::vector<Component*>> batches_;  // components added while a scene or template is built
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<GameObject*> destroy_queue_;
    std::vector<Component*> component_destroy_queue_;
    std::unordered_map<std::string, Builder> templates_;
    std::unordered_map<std::string, SceneAssembler> scenes_;
    std::unordered_map<std::type_index, int> script_order_;
    std::string active_scene_;
    std::string pending_scene_;
    nlohmann::json scene_settings_ = nlohmann::json::object();
    Clock clock_;
    uint64_t sequence_ = 0;
    uint64_t routine_ids_ = 0;
    int dispatch_depth_ = 0;
    RoutineHandle last_started_;
    std::vector<std::function<void()>> frame_hooks_;
    // The destructor drops every object first (without callbacks), so a service going away
    // never meets a component that still counts on it.
    std::vector<std::unique_ptr<EngineService>> services_;
    LifeObserver life_observer_;
};

// Time of the current engine, for game code.
struct Time {
    static float delta() { return Engine::current()->clock().delta; }
    static float unscaled_delta() { return Engine::current()->clock().unscaled_delta; }
    static float time() { return static_cast<float>(Engine::current()->clock().time); }
    static float unscaled_time() { return static_cast<float>(Engine::current()->clock().unscaled_time); }
    static float scale() { return Engine::current()->clock().scale; }
    static void set_scale(float s) { Engine::current()->clock().scale = s; }
    static long frame_count() { return Engine::current()->clock().frame; }
    static int target_frame_rate() { return Engine::current()->clock().target_frame_rate; }
    static void set_target_frame_rate(int fps) { Engine::current()->clock().target_frame_rate = fps; }
};

// Shipped data files under the asset root (assets/ of the source tree unless overridden).
class Assets {
public:
    static void set_root(std::string root);
    static const std::string& root();
    static std::string path(std::string_view relative);
    // Whether a name taken from data may become part of a file's path: letters, digits, "_"
    // and "-" only, so it can never climb out of its folder or name another kind of file.
    static bool plain_name(std::string_view name);
    // The whole file as text; false when it cannot be read.
    static bool read_text(std::string_view relative, std::string& out);
    // A JSON object file; an empty object when absent, a setting error (see
    // platform/settings/settings.h) when it is not a JSON object.
    static nlohmann::json read_json(std::string_view relative);
};

}  // namespace eh
