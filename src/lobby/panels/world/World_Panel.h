// The world map (in the hunting ground panel, bottom panel 8): six chapter cards a page
// (`Btn_togo_World`), turned by the page arrows. A card opens on its own chapter's best
// stage the first time it shows that chapter and keeps the stage chosen while the lobby
// lives; its go button moves the hunt there through the controller's `togo_stage`.
#pragma once
#include <array>
#include <map>

#include "lobby/panels/Lobby_Panel.h"
#include "lobby/panels/world/Btn_togo_World.h"
#include "lobby/panels/world/UI_Frame_Chapter.h"

namespace eh {
class Label;
}

class World_Panel : public Lobby_Panel {
public:
    static constexpr int kCards = 6;
    int World_Page = 0;
    std::array<Btn_togo_World, kCards> Cards;
    std::map<int, int> Chosen_Stage;  // by chapter
    eh::Ref<eh::Label> Label_World_Page;
    eh::Ref<eh::GameObject> Btn_Page_Left, Btn_Page_Right;
    UI_Frame_Chapter Frame_Chapter;

    void Bind(Screen& screen) override;
    const eh::MessageTable* messages() const override;

    void SetUI_World();
    int Pages() const;
    void toright_stage_card(int k);
    void toleft_stage_card(int k);
    void togo_stage_card(int k);
    void toright_world_page();
    void toleft_world_page();
    // The chapter frame: opened on card k's chapter, closed, and stage button k's go.
    void toopen_chapter_frame(int k);
    void toclose_chapter_frame();
    void totap_chapter_stage(int k);
};
