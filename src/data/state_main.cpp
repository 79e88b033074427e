/*
 * Sets the flags at wake and at a scene's start, and counts the holds that close the input gate.
 * Take raises the count and stamps the hold with the gate's generation; Release lowers it only
 * while that stamp still matches, so holds from before a Clear_Gate_Holds can no longer touch the
 * count.
 */
#include "data/state_main.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"

void State_Main::on_awake() {
    ON_DataManager = false;
    ON_DataBase = false;
    ON_DataStreamManager = false;
    State_Scene = State_GameScene::Main;
    game_state = Scene_Start_Game_State(engine());
}

int32_t State_Main::Scene_Start_Game_State(const eh::Engine& engine) {
    // Any 32-bit value is a valid start value: 0 plays, anything else freezes.
    return eh::Settings::of_scene(engine).section("State_Main").whole("game_state", 0);
}

void State_Main::Apply_Scene_Start(const eh::Engine& engine) {
    if (State_Main* flags = instance.get()) {
        flags->game_state = Scene_Start_Game_State(engine);
        flags->Clear_Gate_Holds();
    }
}

bool State_Main::Gate_Open() {
    const State_Main* s = instance.get();
    return !s || s->UI_ACTIVE;
}

void State_Main::Clear_Gate_Holds() {
    if (UI_ACTIVE.holds_ > 0)
        eh::log::info("input gate: the scene load ends " + std::to_string(UI_ACTIVE.holds_) + " hold(s)");
    UI_ACTIVE.holds_ = 0;
    // Without this step an old hold would still match: taken in generation 4 and released after
    // the clear, it would bring the count from 0 to -1, and the gate, open only at 0, would close.
    ++UI_ACTIVE.generation_;
}

// ---------------------------------------------------------------- holds

State_Main::Gate_Hold State_Main::Gate_Hold::Take() {
    Gate_Hold hold;
    if (State_Main* flags = instance.get()) {
        ++flags->UI_ACTIVE.holds_;
        hold.owner_ = flags;
        hold.generation_ = flags->UI_ACTIVE.generation_;
        hold.held_ = true;
    }
    return hold;
}

bool State_Main::Gate_Hold::Held() const {
    const State_Main* flags = owner_.get();
    return held_ && flags && flags->UI_ACTIVE.generation_ == generation_;
}

void State_Main::Gate_Hold::Release() {
    if (Held()) --owner_.get()->UI_ACTIVE.holds_;
    held_ = false;
    owner_ = nullptr;
}

State_Main::Gate_Hold::Gate_Hold(Gate_Hold&& other) noexcept
    : owner_(std::move(other.owner_)), generation_(other.generation_), held_(other.held_) {
    other.held_ = false;
    other.owner_ = nullptr;
}

State_Main::Gate_Hold& State_Main::Gate_Hold::operator=(Gate_Hold&& other) noexcept {
    if (this != &other) {
        // In `gate_ = Take()` on a hold already out, Take has raised the count to 2 by now and
        // this brings it to 1, so the gate does not open in between.
        Release();
        owner_ = std::move(other.owner_);
        generation_ = other.generation_;
        held_ = other.held_;
        other.held_ = false;
        other.owner_ = nullptr;
    }
    return *this;
}
