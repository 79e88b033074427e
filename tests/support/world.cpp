/*
 * Implements the world a game test runs in: it points the global store, device and input at its
 * own members, then drives the engine by whole frames. Tests queue draws and step frames or tap
 * widgets by path, and game code reaches the same members through those globals. Destruction order
 * matters: the engine goes first, while everything its objects may use is still installed, and
 * then leftover draws are checked and the globals are reset.
 */
#include "support/world.h"

#include <charconv>

#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace test_support {

// ---- scripted random

float ScriptedRandom::range_float(float lo, float hi) {
    ++float_draws;
    if (floats.empty()) {
        ADD_FAILURE() << "unscripted float draw in [" << lo << ", " << hi << "]";
        // The failure above does not stop the test, so the caller still gets a value in range.
        return lo;
    }
    const float v = floats.front();
    floats.pop_front();
    EXPECT_TRUE(v >= lo && v <= hi) << v << " outside [" << lo << ", " << hi << "]";
    return v;
}

// Both bounds are inclusive here: range_int(0, 5) arrives as [0, 4]. The wide type keeps hi - 1
// from overflowing at the lowest int.
int ScriptedRandom::next_int(long long lo, long long hi_inclusive) {
    ++int_draws;
    if (ints.empty()) {
        ADD_FAILURE() << "unscripted int draw in [" << lo << ", " << hi_inclusive << "]";
        return static_cast<int>(lo);
    }
    const int v = ints.front();
    ints.pop_front();
    EXPECT_TRUE(v >= lo && v <= hi_inclusive) << v << " outside [" << lo << ", " << hi_inclusive << "]";
    return v;
}

// ---- log capture

LogCapture::LogCapture()
    : old_(eh::log::set_sink([this](eh::log::Level level, std::string_view text) {
          lines.push_back({level, std::string(text)});
      })) {}

// Captures must end in reverse order of creation, since each puts back the sink it found.
LogCapture::~LogCapture() { eh::log::set_sink(std::move(old_)); }

bool LogCapture::has(std::string_view start) const {
    for (const Line& l : lines)
        if (std::string_view(l.text).substr(0, start.size()) == start) return true;
    return false;
}

int LogCapture::count(eh::log::Level level) const {
    int n = 0;
    for (const Line& l : lines) n += l.level == level;
    return n;
}

// ---- the world

World::World() {
    eh::Prefs::install(store.get());
    eh::Device::install(&device);
    eh::Input::install(&input);
}

World::~World() {
    engine.reset();
    if (scripted_) {
        EXPECT_TRUE(random.floats.empty()) << random.floats.size() << " scripted floats left over";
        EXPECT_TRUE(random.ints.empty()) << random.ints.size() << " scripted ints left over";
        eh::Random::install(old_random_);
    }
    log_.reset();
    eh::Input::install(nullptr);
    eh::Device::install(nullptr);
    eh::Prefs::install(nullptr);
    if (old_root_) eh::Assets::set_root(*old_root_);
}

void World::use_store(std::unique_ptr<eh::PrefStore> s) {
    store = std::move(s);
    eh::Prefs::install(store.get());
}

eh::Engine& World::restart_engine() {
    // Destroys the old engine before the new one is built, so the two never coexist. Pointers to
    // its objects dangle afterwards, and scenes must be registered again.
    engine.reset();
    engine = std::make_unique<eh::Engine>();
    return *engine;
}

void World::set_asset_root(const std::string& root) {
    // Only the first call saves the root, so setting A and then B still restores the original.
    if (!old_root_) old_root_ = eh::Assets::root();
    eh::Assets::set_root(root);
}

void World::script_random() {
    // A second install would return our own source as the old one, and the destructor would then
    // leave a pointer to a dead member.
    if (scripted_) return;
    scripted_ = true;
    old_random_ = eh::Random::install(&random);
}

LogCapture& World::capture_log() {
    if (!log_) log_.emplace();
    return *log_;
}

void World::stub_scenes(std::initializer_list<const char*> names, std::function<void(eh::Engine&)> each) {
    for (const char* name : names) {
        std::string n = name;
        // The name and callback are captured by value because the scene runs long after this call
        // returns.
        engine->register_scene(n, [this, n, each](eh::Engine& e) {
            loads[n]++;
            if (each) each(e);
        });
    }
}

void World::frames(int n, float dt) {
    if (n == 0) {
        engine->step(0.0f);
        return;
    }
    for (int i = 0; i < n; ++i) {
        input.begin_frame();
        engine->step(dt);
        // A frame of the game outlasts a save: the saves a frame gave land before the next
        // one, as the time between real frames lets them.
        eh::Prefs::WaitForBackgroundWrites();
    }
}

eh::GameObject* World::find(std::string_view path) const {
    std::vector<eh::GameObject*> candidates;
    for (const auto& o : engine->objects())
        if (!o->transform().parent() && !o->destroyed()) candidates.push_back(o.get());
    eh::GameObject* at = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        int nth = 0;
        if (const size_t open = part.find('['); open != std::string_view::npos && part.back() == ']') {
            // For "Row[2]" this reads 2 into nth, and the name is then cut to "Row".
            std::from_chars(part.data() + open + 1, part.data() + part.size() - 1, nth);
            part = part.substr(0, open);
        }
        at = nullptr;
        // The countdown runs only for active objects whose name matches, so hidden siblings take
        // no index. With "Row[1]" the first match lowers nth to 0 and the second is taken.
        for (eh::GameObject* o : candidates)
            if (o->active_in_hierarchy() && o->name() == part && nth-- == 0) {
                at = o;
                break;
            }
        if (!at) return nullptr;
        candidates.clear();
        candidates = at->transform().children();
    }
    return at;
}

void World::click(std::string_view path) {
    eh::GameObject* o = find(path);
    if (!o) {
        ADD_FAILURE() << "nothing active at " << path;
        return;
    }
    const eh::Widget* w = o->get_component<eh::Widget>();
    if (!w) {
        ADD_FAILURE() << "no widget at " << path;
        return;
    }
    const eh::Rect r = w->drawn_bounds();
    // Fixed before the first step, so the release lands on the same point even if the press moves
    // or destroys the widget.
    const eh::Vec2 middle{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    input.begin_frame();
    input.touch_down(0, middle);
    engine->step(1.0f / 60.0f);
    input.begin_frame();
    input.touch_up(0, middle);
    engine->step(1.0f / 60.0f);
}

}  // namespace test_support
