// The saved table of 100 pre-rolled numbers 0..100 for rolls whose outcome must survive a
// reload: the next roll after a restart is the same number unless a save came between.
#pragma once
#include "data/record/game_data.h"
#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Random_Manager : public SceneSingleton<Random_Manager> {
public:
    // The live one (SceneSingleton::instance) under the name callers use.
    static inline eh::Ref<Random_Manager>& intance = instance;

    // The number under the cursor; the table is refilled first when it was never filled
    // or is used up, and again after the read when that used it up.
    static float Get_Random_Number();
    // Refills when entry 0 is 0 (never filled) or the cursor is at 100 or beyond.
    static void Check_Reset();
    // 100 new numbers (entry 0 at least 0.01), cursor 0, and the record is saved.
    static void Reset_Random();
    // The same refill of a record's table without the save (the owner stores the record
    // itself: a stored table shorter than 100 is refilled when the record is loaded, since
    // the zeros it was extended with would pass every roll).
    static void Refill(GameData& record);
};
