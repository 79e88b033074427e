// The global flags: the input gate, the battle freeze switch, the readiness flags of the data
// singletons and the kind of scene that runs; beside them the sleep mode's flag.
#pragma once
#include "data/scene_singleton.h"
#include <cstdint>

#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

// The live flag holder is State_Main::instance.
class State_Main : public SceneSingleton<State_Main> {
public:
    enum class State_GameScene : int32_t { Main = 0, Lobby = 1, Battle = 2, Loading = 3 };
    class Gate_Hold;

    // The input gate, read as a bool: true (open) while no hold is taken. Whatever makes the
    // game modal (a popup, a tutorial, a routine, a cloud operation) takes a Gate_Hold and
    // lets it go when it ends; the gate is closed while any hold is out, so closing one popup
    // never opens input under another, and a popup destroyed without closing still lets go.
    // It cannot be assigned: only holds move it.
    class Input_Gate {
    public:
        operator bool() const { return holds_ == 0; }
        int32_t Holds() const { return holds_; }

    private:
        friend class State_Main;
        int32_t holds_ = 0;
        uint64_t generation_ = 0;  // raised by each scene load, which ends every hold
    };

    Input_Gate UI_ACTIVE;
    bool ON_DataManager = false;
    bool ON_DataBase = false;
    bool ON_DataStreamManager = false;
    int32_t game_state = 0;
    State_GameScene State_Scene = State_GameScene::Main;

    // At wake (after the instance is stored): clears the readiness flags, sets the scene kind
    // to Main; leaves the input gate as it is; takes the scene's start value of game_state.
    void on_awake() override;
    // What every scene's assembly hands the live holder: the scene's start value of
    // game_state ("State_Main": {"game_state": n}, 0 when the scene gives none), and a gate
    // with no hold (a hold taken before the load lets go of nothing when it ends).
    static void Apply_Scene_Start(const eh::Engine& engine);
    static int32_t Scene_Start_Game_State(const eh::Engine& engine);

    // ++++ added by this project beside the named flags
    // Whether input may act: the live holder's gate is open, or no holder lives (a scene
    // without the data core).
    static bool Gate_Open();
    // Ends every hold of the gate at once (a scene load).
    void Clear_Gate_Holds();
};

// One hold of the input gate of the live flag holder. Taken by `Take()`, let go exactly once:
// by `Release()` (a popup's close) or when the hold is destroyed (with the component or the
// routine frame that keeps it), whichever comes first. A hold taken while no flag holder
// lives, or before the scene load that cleared the gate, lets go of nothing.
//
//     State_Main::Gate_Hold gate_ = State_Main::Gate_Hold::Take();   // the gate closes
//     gate_.Release();                                             // and opens again
class State_Main::Gate_Hold {
public:
    Gate_Hold() = default;  // holds nothing
    [[nodiscard]] static Gate_Hold Take();
    ~Gate_Hold() { Release(); }
    Gate_Hold(Gate_Hold&& other) noexcept;
    Gate_Hold& operator=(Gate_Hold&& other) noexcept;
    Gate_Hold(const Gate_Hold&) = delete;
    Gate_Hold& operator=(const Gate_Hold&) = delete;

    void Release();
    // Whether this hold still keeps the gate closed.
    bool Held() const;

private:
    eh::Ref<State_Main> owner_;
    uint64_t generation_ = 0;
    bool held_ = false;
};

// Sleep mode's flag, the one process-wide place of it: false before any sleep manager
// exists; a lobby's manager sets it (`SleepMode_Manager::ON_SleepMode` is this flag), and
// between scenes it keeps the value the last manager left.
struct Sleep_Mode {
    static inline bool ON_SleepMode = false;
};
