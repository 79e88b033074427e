// The codex page of the collection panel: every item of every kind, one book at a time
// (weapons, skins, armours, gloves, bombs, then each other equipment kind), a page of codex
// cells at a time. The arrows (and the keys Left / Right for pages, Up / Down for books,
// while the page shows) turn books and pages; a tapped cell shows the item's number and name.
// Its buttons are in the collection panel's screen (tab 6): "toleft_book", "toright_book",
// "toleft_codex_page", "toright_codex_page"; the cells send "toselect_book".
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "character/codex/Book_Cell.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;

class Lobby_Codex : public eh::Component {
public:
    struct Book {
        Book_Kind kind;
        int type;  // the equipment kind the book counts and names its items by
        int text_id;
    };
    static std::span<const Book> Books();

    int32_t Book_Index = 0, Page = 0, Selected = 0;
    std::vector<eh::Ref<Book_Cell>> Cells;
    eh::Ref<eh::GameObject> Codex_Page;
    eh::Ref<eh::Label> Label_Book, Label_Page, Label_Obtained, Label_Selected;

    void Bind(Screen& screen);
    void update() override;
    const eh::MessageTable* messages() const override;

    void SetUI();
    void toleft_book() { Turn_Book(-1); }
    void toright_book() { Turn_Book(1); }
    void toleft_codex_page() { Turn_Page(-1); }
    void toright_codex_page() { Turn_Page(1); }
    void toselect_book(int number);
    // How many items the shown book holds.
    int Count() const;

private:
    void Turn_Book(int step);
    void Turn_Page(int step);
};
