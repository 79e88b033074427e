// Puts the data singletons into the scene being assembled. The flag holder, the record
// owner, the clock and countdowns, the pre-rolled table, the event flags, the app globals
// and the country code are made once, in the first scene that asks, and kept across scene
// loads: the countdowns must keep running between scenes, the event flags must reach the
// battle, and the app-start resets ("REPEAT_NUM") must run once per run. The record upgrade
// is made in every scene that asks and follows that scene's settings.
// Settings come from the scene's file ("DataManager": {"ThisScene", "TestMode"},
// "GetCountryCode": {"TestMode"}, "Data_Chanage": {"Bool_Change", "Wait_Change_Time"}); the
// two test modes are read in developer builds only.
#pragma once
#include "platform/engine/engine.h"

void AssembleDataSingletons(eh::Engine& engine);
