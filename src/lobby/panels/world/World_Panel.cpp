/*
 * Drives the world map: pages of chapter cards, a chosen stage for each chapter, and the chapter
 * frame on top. The button handlers check the input gate and their range, change World_Page,
 * Chosen_Stage or the frame, and then call Redraw_Click; those that move the hunt hand a chapter
 * and stage to the lobby instead. SetUI_World is the one place that turns this state into cards,
 * arrows and page label. Bind must come first, as it numbers the cards and sets the open and
 * redraw callbacks.
 */
#include "lobby/panels/world/World_Panel.h"

#include <algorithm>
#include <string>

#include "battle/field/Lobby_Enemey_Manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"

namespace {
constexpr const char* kWho = "the world map";
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
}  // namespace

void World_Panel::Bind(Screen& screen) {
    for (int k = 0; k < kCards; ++k) {
        Btn_togo_World& card = Cards[static_cast<size_t>(k)];
        // Cards are named from 0 but chapters count from 1, so World_Card_0 gets Numb 1.
        card.Numb = k + 1;
        card.Bind(screen.object("World_Card_" + std::to_string(k), kWho), kWho);
    }
    Label_World_Page = screen.widget<eh::Label>("Label_World_Page", kWho);
    Btn_Page_Left = screen.object("Btn_Page_Left", kWho);
    Btn_Page_Right = screen.object("Btn_Page_Right", kWho);
    Frame_Chapter.Bind(screen.object("UI_Frame_Chapter", kWho), kWho);
    On_Redraw = [this] { SetUI_World(); };
    // Opening the map shows the page of the chapter the hunt is on.
    On_Opened = [this] {
        // Closed before the redraw, so SetUI_World does not draw a frame left open from the last
        // visit.
        Frame_Chapter.Show(false);
        // Chapters count from 1, hence the minus one: with four cards a page, chapter 4 gives 3 /
        // 4 = 0 and chapter 5 gives 4 / 4 = 1. Without a field the page stays as it was.
        if (const auto* field = engine().find_object_of_type<Lobby_Enemey_Manager>())
            World_Page = std::clamp((field->Now_Chapter - 1) / kCards, 0, Pages() - 1);
        SetUI_World();
    };
}

// Rounds up so that a part-filled last page counts: 10 chapters at four a page give 13 / 4 = 3.
// Without rules, or with no chapters, there is still one page, which keeps the upper bound of the
// clamps at 0 or more.
int World_Panel::Pages() const {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const int chapters = rules ? std::max(rules->Max_Dungeon_Stage(0), 1) : 1;
    return (chapters + kCards - 1) / kCards;
}

void World_Panel::SetUI_World() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    World_Page = std::clamp(World_Page, 0, Pages() - 1);
    // Without a field both stay 0, which is below the first chapter and stage.
    int now_chapter = 0, now_stage = 0;
    if (const auto* field = engine().find_object_of_type<Lobby_Enemey_Manager>()) {
        now_chapter = field->Now_Chapter;
        now_stage = field->Now_Stage;
    }
    const int last = rules->Max_Dungeon_Stage(0);
    for (Btn_togo_World& card : Cards) {
        card.plus_chpater = World_Page * kCards;
        // The chapter first, then the stage it opens on.
        const int chapter = card.Numb + card.plus_chpater;
        // try_emplace adds an entry only for a chapter not met before. The 1 is a placeholder that
        // the next line replaces with the opening stage; a later redraw finds the entry and keeps
        // the player's choice.
        auto [it, fresh] = Chosen_Stage.try_emplace(chapter, 1);
        if (fresh) it->second = World_Card_First_Stage(rules::Record(), chapter);
        card.stage_num = it->second;
        Show(card.Card, chapter <= last);
        // A card past the last chapter is hidden and not redrawn, so its chapter_num stays from
        // its last drawing.
        if (chapter <= last) card.SetUI(now_chapter, now_stage);
    }
    if (eh::Label* l = Label_World_Page.get()) l->set_text(std::to_string(World_Page + 1) + " / " + std::to_string(Pages()));
    Show(Btn_Page_Left, World_Page > 0);
    Show(Btn_Page_Right, World_Page < Pages() - 1);
    // The open frame is redrawn along with the cards, and a closed one costs nothing.
    if (Frame_Chapter.Open()) Frame_Chapter.SetUI();
}

// The new stage goes into Chosen_Stage and not into the card, because SetUI_World overwrites the
// card's stage_num from that map. Stage 9 can still step to 10, and 10 stops here.
void World_Panel::toright_stage_card(int k) {
    if (!Gate_Open() || k < 0 || k >= kCards) return;
    Btn_togo_World& card = Cards[static_cast<size_t>(k)];
    if (card.stage_num > 9) return;
    Chosen_Stage[card.chapter_num] = card.stage_num + 1;
    Redraw_Click();
}

void World_Panel::toleft_stage_card(int k) {
    if (!Gate_Open() || k < 0 || k >= kCards) return;
    Btn_togo_World& card = Cards[static_cast<size_t>(k)];
    // Stage 1 is the lowest, so the choice never drops to 0.
    if (card.stage_num <= 1) return;
    Chosen_Stage[card.chapter_num] = card.stage_num - 1;
    Redraw_Click();
}

void World_Panel::togo_stage_card(int k) {
    if (!Gate_Open() || k < 0 || k >= kCards) return;
    const Btn_togo_World& card = Cards[static_cast<size_t>(k)];
    // Sends the chapter and stage the card was last drawn with.
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) lobby->togo_stage(card.chapter_num, card.stage_num);
}

void World_Panel::toright_world_page() {
    // At the last page the tap does nothing; pages count from 0, so the last is Pages() - 1.
    if (!Gate_Open() || World_Page >= Pages() - 1) return;
    ++World_Page;
    Redraw_Click();
}

void World_Panel::toleft_world_page() {
    if (!Gate_Open() || World_Page <= 0) return;
    --World_Page;
    Redraw_Click();
}

void World_Panel::toopen_chapter_frame(int k) {
    if (!Gate_Open() || k < 0 || k >= kCards) return;
    // The chapter is set and the frame shown before the redraw, since SetUI_World fills the frame
    // only when it is open.
    Frame_Chapter.Chapter_Num = Cards[static_cast<size_t>(k)].chapter_num;
    Frame_Chapter.Show(true);
    Redraw_Click();
}

void World_Panel::toclose_chapter_frame() {
    if (!Gate_Open()) return;
    Frame_Chapter.Show(false);
    Redraw_Click();
}

void World_Panel::totap_chapter_stage(int k) {
    if (!Gate_Open() || k < 0 || k >= kChapterStages) return;
    // Reads the view kept at the last drawing. Its stage goes to the lobby together with its
    // chapter, not the running number that the button holds in its own stage field.
    const Chapter_Stage_View& v = Frame_Chapter.Btns_Stage[static_cast<size_t>(k)].View;
    if (!v.touch) return;
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) lobby->togo_stage(v.chapter, v.stage);
}

const eh::MessageTable* World_Panel::messages() const {
    // Messages with a card or tile number pass it as k, which the handlers check against their
    // range before indexing.
    static const eh::MessageTable table = eh::MessageTable::of<World_Panel>()
                                              .on("toright_stage_card", &World_Panel::toright_stage_card)
                                              .on("toleft_stage_card", &World_Panel::toleft_stage_card)
                                              .on("togo_stage_card", &World_Panel::togo_stage_card)
                                              .on("toright_world_page", &World_Panel::toright_world_page)
                                              .on("toleft_world_page", &World_Panel::toleft_world_page)
                                              .on("toopen_chapter_frame", &World_Panel::toopen_chapter_frame)
                                              .on("toclose_chapter_frame", &World_Panel::toclose_chapter_frame)
                                              .on("totap_chapter_stage", &World_Panel::totap_chapter_stage);
    return &table;
}
