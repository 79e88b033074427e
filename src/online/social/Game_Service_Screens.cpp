/*
 * Builds and runs two screens, leaderboards and achievements, under one root of their own.
 * Assemble() creates the objects and binds the widgets once; each Open() refills the texts, shows
 * one screen and hides the other. Names and order come from the shipped settings, results from
 * LocalGameServices, and the player's name from GPC_SaveLoad. A gate hold is taken with the first
 * screen opened and given back in toclose().
 */
#include "online/social/Game_Service_Screens.h"

#include <string>

#include "data/game_types.h"
#include "data/tables/DataTableManager.h"
#include "frontend/labels/FontManager.h"
#include "frontend/popups/popup_service.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "online/social/GPC_SaveLoad.h"
#include "online/social/game_services_settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/services/game_services.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_root.h"

namespace {

// Ten above the popup root, so these screens sort over an open popup.
constexpr int kRootOrder = kPopup_Root_Sort_Order + 10;

std::string Text(int id) {
    const DataTableManager* t = DataTableManager::Instance.get();
    // Without a table manager the labels become empty.
    return t ? t->GetLanguageData(id) : std::string();
}

// A whole number with thousands separators.
std::string Grouped(int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v), out;
    // A comma goes in where the number of digits left is a multiple of three: 1234567 gets one
    // with 6 left and one with 3 left, giving 1,234,567. The sign is added last so that it does
    // not count as a digit.
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

template <class W>
std::vector<eh::Ref<W>> Widgets(Screen& screen, const char* prefix, int count) {
    std::vector<eh::Ref<W>> out;
    // Names are numbered from 0, so "Board_Name_2" lands at index 2. Fill() depends on this to
    // match widgets with settings entries.
    for (int i = 0; i < count; ++i) out.emplace_back(screen.widget<W>(prefix + std::to_string(i), "Game_Service_Screens"));
    return out;
}

}  // namespace

Game_Service_Screens& Game_Service_Screens::Assemble(eh::Engine& engine) {
    eh::GameObject& root = engine.create("Game Services Root");
    root.add_component<eh::UiRoot>()->set_sort_order(kRootOrder);
    root.add_component<FontManager>();
    auto* screens = root.add_component<Game_Service_Screens>();
    // Widgets under a root are placed from the canvas centre; screens from its bottom-left.
    eh::GameObject& canvas = engine.create("Canvas", &root);
    canvas.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});
    // Both screens share the canvas and the root; each is bound between its Build() and its
    // finish().
    Screen boards = Screen::Build(engine, canvas, "Service_Leaderboards", &root);
    screens->Bind_Leaderboards(boards);
    boards.finish();
    Screen achievements = Screen::Build(engine, canvas, "Service_Achievements", &root);
    screens->Bind_Achievements(achievements);
    achievements.finish();
    return *screens;
}

void Game_Service_Screens::Bind_Leaderboards(Screen& screen) {
    Leaderboards = screen.object("Service_Leaderboards", "Game_Service_Screens");
    screen.list("Boards", "Game_Service_Screens", leaderboard_slot::kCount);
    Board_Names = Widgets<eh::Label>(screen, "Board_Name_", leaderboard_slot::kCount);
    Board_Bests = Widgets<eh::Label>(screen, "Board_Best_", leaderboard_slot::kCount);
    // Both screens have a widget called "Label_Player"; each is looked up through its own Screen
    // and kept in its own field.
    Leaderboard_Player = screen.widget<eh::Label>("Label_Player", "Game_Service_Screens");
}

void Game_Service_Screens::Bind_Achievements(Screen& screen) {
    Achievements = screen.object("Service_Achievements", "Game_Service_Screens");
    screen.list("Achievements", "Game_Service_Screens", achievement_slot::kCount);
    Achieve_Names = Widgets<eh::Label>(screen, "Achieve_Name_", achievement_slot::kCount);
    Achieve_States = Widgets<eh::Label>(screen, "Achieve_State_", achievement_slot::kCount);
    Achieve_Marks = Widgets<eh::Sprite>(screen, "Achieve_Mark_", achievement_slot::kCount);
    Achievement_Player = screen.widget<eh::Label>("Label_Player", "Game_Service_Screens");
}

void Game_Service_Screens::Fill(View view) {
    const Game_Services_Settings& s = Game_Services_Settings::Shipped();
    // With no GPC_SaveLoad object, or nobody signed in, the player label is empty, but scores and
    // achievements are still filled in.
    const std::string player = GPC_SaveLoad::instance ? GPC_SaveLoad::instance->Get_User_Name() : std::string();
    if (view == View::Leaderboards) {
        if (Leaderboard_Player) Leaderboard_Player->set_text(player);
        // Stops at the shorter of settings and widgets. Board_Bests is indexed under the same
        // limit because it was bound with the same count as Board_Names.
        for (size_t i = 0; i < s.boards.size() && i < Board_Names.size(); ++i) {
            if (Board_Names[i]) Board_Names[i]->set_text(Text(s.boards[i].text_id));
            const auto best = eh::LocalGameServices::best_score(s.boards[i].id);
            // The test is whether a best exists, not its value: a best of 0 shows as "0", and only
            // a missing one gets the text 2611.
            if (Board_Bests[i]) Board_Bests[i]->set_text(best ? Grouped(*best) : "[A0A0A0]" + Text(2611) + "[-]");
        }
        return;
    }
    if (Achievement_Player) Achievement_Player->set_text(player);
    for (size_t i = 0; i < s.achievements.size() && i < Achieve_Names.size(); ++i) {
        const bool got = eh::LocalGameServices::unlocked(s.achievements[i].id);
        if (Achieve_Names[i]) Achieve_Names[i]->set_text(Text(s.achievements[i].text_id));
        if (Achieve_States[i]) Achieve_States[i]->set_text(got ? "[99FF66]" + Text(2609) + "[-]" : "[A0A0A0]" + Text(2610) + "[-]");
        if (Achieve_Marks[i]) {
            // Sprite and colour are set in both cases, because the widget still shows the state of
            // the previous Open().
            Achieve_Marks[i]->set_sprite_name(got ? "mark_star" : "mark_lock");
            Achieve_Marks[i]->set_color(got ? eh::Color{1.0f, 0.85f, 0.3f, 1.0f} : eh::Color{0.6f, 0.6f, 0.6f, 1.0f});
        }
    }
}

void Game_Service_Screens::Open(View view) {
    // Filled before it is activated, so the screen does not appear with old texts.
    Fill(view);
    if (Leaderboards) Leaderboards->set_active(view == View::Leaderboards);
    if (Achievements) Achievements->set_active(view == View::Achievements);
    // Going straight from one screen to the other keeps the hold already taken, so the single
    // Release() in toclose() matches it.
    if (!hold_.Held()) hold_ = State_Main::Gate_Hold::Take();
}

void Game_Service_Screens::toclose() {
    // Both are switched off without asking which one is open, so one close handler serves both
    // screens.
    if (Leaderboards) Leaderboards->set_active(false);
    if (Achievements) Achievements->set_active(false);
    hold_.Release();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

bool Game_Service_Screens::Showing() const {
    // Looks at each screen's own active flag; a reference that is not set counts as hidden.
    return (Leaderboards && Leaderboards->active_self()) || (Achievements && Achievements->active_self());
}

const eh::MessageTable* Game_Service_Screens::messages() const {
    // The table is static: it is built on the first call, and the returned pointer stays valid
    // afterwards.
    static const eh::MessageTable table =
        eh::MessageTable::of<Game_Service_Screens>().on("toclose", &Game_Service_Screens::toclose);
    return &table;
}
