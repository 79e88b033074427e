/*
 * Times a hint's fade and removal in a routine, and picks the level's hint by using the hero level
 * as an index.
 */
#include "frontend/tutorials/tutorial_hints.h"

#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/tween.h"

void UI_Tuto_FadeOut::start() { start_routine(Fade()); }

eh::Routine UI_Tuto_FadeOut::Fade() {
    co_await eh::WaitSeconds{Fade_Start_Time};
    if (eh::TweenAlpha* t = Tween_Script.get()) {
        t->set_enabled(true);
        t->play_forward();
    }
    // Counted from the start of the tween, not its end, so a longer tween is cut short. With the
    // default times the hint goes about two seconds after it starts, with or without a tween.
    co_await eh::WaitSeconds{Fade_Des_Time};
    DesThis();
}

void UI_Tuto_FadeOut::DesThis() { engine().destroy(&game_object()); }

void InGame_Tutorial::SetOB() {
    // Hiding comes before the early returns, so a missing record or rules table leaves no hint
    // showing.
    for (const auto& hint : ON_TUTO_BY_LEVEL)
        if (eh::GameObject* h = hint.get()) h->set_active(false);
    DataManager* owner = DataManager::Instance();
    const DataBaseScript* db = DataBaseScript::instance.get();
    if (!owner || !db) return;
    const int level = owner->gameData.playerLevel;
    if (level < 0 || level >= db->MAX_HERO_LV || static_cast<size_t>(level) >= ON_TUTO_BY_LEVEL.size()) return;
    if (eh::GameObject* h = ON_TUTO_BY_LEVEL[static_cast<size_t>(level)].get()) h->set_active(true);
}
