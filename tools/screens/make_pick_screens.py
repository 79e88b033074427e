"""Writes the select-and-equip pages under assets/ui/screens/, each built on its page
(1040 x 380) of its panel:

  UI_Inven_Equipment_Advanturer.json  the hero panel's adventurer page
  UI_Inven_Equipment_Pet.json         the hero panel's pet page
  UI_Inven_Equipment_Skin.json        the hero panel's skin page (the grid the code lays out)
  UI_Inven_Equipment_Charm.json       the artifact panel's charm page

The adventurer, pet and charm pages have a paged grid of item cells on the left; the skin
page has one cell per skin number, placed by the code. The selected item's header, bonuses
and equip button stand on the right. Run it from the repository's root after changing a
layout; the files are committed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_build_screens import BLUE, DIM, GREY, PAGE, label, node, plain, button, tl, write  # noqa: E402

CELL_BACK = "#2E3A4C"
COLS, ROWS, STEP, CELL = 6, 5, 62, 58


def cell(name, size=CELL, **kw):
    """An item cell with the parts `BTN_Weapon` binds."""
    s = size
    return node(name, size=(s, s), sprite="cell", color=CELL_BACK, children=[
        node("Selected", size=(s + 6, s + 6), sprite="cell", color="#FFEB04", active=False),
        node("Frame", size=(s, s), sprite="cell"),
        node("Frame_2", size=(s - 6, s - 6), sprite="cell", color="#FFFFFF"),
        node("Back", size=(s - 10, s - 10), sprite="cell", color="#1B222D"),
        node("Icon", (0, 2), (s * 0.72, s * 0.72), sprite="e_1_1"),
        node("Grade", (0, -2), (s, 14), anchor="top", pivot=(0.5, 1), label={"font_size": 10, "text": "", "wrap": False}),
        node("Plus", (-3, 8), (24, 14), anchor="top_right", pivot=(1, 1), color="#99FF66",
             label={"font_size": 11, "text": "", "wrap": False}),
        node("Lv", (-7, 2), (40, 14), anchor="bottom", pivot=(0.5, 0), label={"font_size": 11, "text": "", "wrap": False}),
        node("Have", (-3, 2), (24, 14), anchor="bottom_right", pivot=(1, 0),
             label={"font_size": 11, "text": "", "align": "right", "wrap": False}),
        node("Equipped", (3, -3), (16, 16), anchor="top_left", pivot=(0, 1), sprite="tick", active=False),
        node("Lock", size=(22, 22), sprite="mark_lock", active=False),
    ], **kw)


def paged_grid():
    cells = []
    for r in range(ROWS):
        for c in range(COLS):
            i = r * COLS + c + 1
            n = cell(f"Cell_{i}", anchor="top_left", pivot=(0, 1))
            n["at"] = [c * STEP, -r * STEP]
            cells.append(n)
    grid = tl("Grid", (8, -4), (COLS * STEP, ROWS * STEP), children=cells)
    pager = tl("Pager", (8, -4 - ROWS * STEP - 8), (COLS * STEP, 40), children=[
        node("Btn_Page_Left", (24, 0), (48, 40), anchor="left", sprite="button", color=BLUE,
             button={"send": "toleft_page"}, children=[label("Arrow", (0, 0), (40, 32), text="<", font=22, align="center",
                                                             anchor="center", pivot=(0.5, 0.5))]),
        label("Label_Page", (0, 0), (160, 30), font=18, align="center", anchor="center", pivot=(0.5, 0.5)),
        node("Btn_Page_Right", (-24, 0), (48, 40), anchor="right", sprite="button", color=BLUE,
             button={"send": "toright_page"}, children=[label("Arrow", (0, 0), (40, 32), text=">", font=22,
                                                              align="center", anchor="center", pivot=(0.5, 0.5))]),
    ])
    return [grid, pager], {"Cells": [f"Cell_{i}" for i in range(1, COLS * ROWS + 1)]}


def header(x0, top):
    """The selected item: its frames, picture and lock; rarity, grade and name."""
    return [
        tl("Sprite_Frame_1", (x0, top), (112, 112), sprite="cell", children=[
            node("Sprite_Frame_2", size=(102, 102), sprite="cell"),
            node("Icon_Back", size=(94, 94), sprite="cell", color="#1B222D"),
            node("Sprite_Equipment", size=(80, 80), sprite="e_1_1"),
            node("OB_LOCK", size=(36, 36), sprite="mark_lock", active=False),
            label("Label_Level", (4, 4), (60, 16), font=12, anchor="bottom_left", pivot=(0, 0)),
            label("Label_Have", (-4, 4), (60, 16), font=12, align="right", anchor="bottom_right", pivot=(1, 0)),
        ]),
        label("Label_Rare", (x0 + 128, top - 2), (200, 24), font=18),
        label("Label_Grade", (x0 + 340, top - 2), (150, 24), font=16, color=DIM),
        label("Label_Eq_Name", (x0 + 128, top - 34), (480, 34), font=24),
    ]


def value_row(caption_id, widget, x0, y, width=600):
    return [label(f"Caption_{widget}", (x0, y), (300, 26), text_id=caption_id, font=18, color=DIM),
            label(widget, (x0 + 310, y), (width - 310, 26), font=18, color="#99FF66")]


def equip_buttons(x0, y):
    return [
        button("BTN_EQUIP", (x0, y), (200, 52), "toequip_eq", 2032, color="#3FA55A"),
        plain("BTN_EQUIPPED", (x0, y), (200, 52), 2033, color="#2C5A38"),
        plain("BTN_LOCKED", (x0, y), (200, 52), 3200),
    ]


def page(name, children, lists=None, about=""):
    top = node("Page", anchor="bottom_left", at=(0, 0), size=(1040, 380), children=children)
    top["at"] = [0, 0]
    write(name, about, [top], lists or {}, {})


def main():
    x0 = 410
    grid, lists = paged_grid()

    adv = grid + header(x0, -8) + [
        *value_row(161, "Label_Damup", x0, -150),
        *value_row(528, "Label_Hpup", x0, -186),
        *value_row(719, "Label_Potionup", x0, -222),
        *equip_buttons(x0, -300),
    ]
    page("UI_Inven_Equipment_Advanturer", adv, lists,
         "The hero panel's adventurer page: the adventurer grades by page, the chosen grade's damage, health and "
         "potion bonuses, and the equip button (grades are won in the adventurer trial).")

    pet = grid + header(x0, -8) + [
        label("Label_Color_Passive", (x0, -132), (600, 24), text_id=3201, font=16),
        *value_row(163, "Label_Passive_Dropup", x0, -160),
        *value_row(3203, "Label_Passive_Asup", x0, -194),
        label("Label_Total_Data", (x0, -232), (600, 28), font=18),
        *equip_buttons(x0, -300),
    ]
    page("UI_Inven_Equipment_Pet", pet, lists,
         "The hero panel's pet page: the pets by page, the gold gain every owned pet adds, the damage of the worn "
         "one, the pets' total and the equip button.")

    charm_rows = []
    for k in (1, 2):
        y = -160 - (k - 1) * 44
        charm_rows.append(tl(f"OB_SP{k}_Sprite", (x0, y), (600, 38), sprite="cell", color="#243042", children=[
            label(f"Label_Sp{k}_name", (12, 0), (330, 30), font=18, anchor="left", pivot=(0, 0.5)),
            label(f"Label_Sp{k}", (-12, 0), (240, 30), font=18, align="right", anchor="right", pivot=(1, 0.5)),
        ]))
    # The worn charms' summed options and how many charms are owned (a summary panel); its
    # place holds four options, the rest turn up page by page (the code's rows per page).
    def arrow(name, x, text, send):
        return node(name, (x, 0), (30, 22), anchor="left", pivot=(0, 0.5), sprite="button", color=BLUE,
                    button={"send": send}, children=[label("Arrow", (0, 0), (28, 20), text=text, font=14,
                                                           align="center", anchor="center", pivot=(0.5, 0.5))])
    summary = tl("SkinCL_Charm", (x0 + 220, -254), (400, 124), children=[
        label("Caption", (0, 0), (240, 22), text_id=3210, font=15, color=DIM),
        tl("Row_Pager", (270, 0), (130, 22), active=False, children=[
            arrow("Btn_Row_Left", 0, "<", "toleft_summary"),
            label("Label_Row_Page", (0, 0), (66, 20), font=13, align="center", anchor="center", pivot=(0.5, 0.5)),
            arrow("Btn_Row_Right", 100, ">", "toright_summary"),
        ]),
        tl("Bar_Back", (0, -26), (300, 14), sprite="cell", color="#101820"),
        tl("Bar_Skincl", (0, -26), (300, 14), sprite="white", fill="horizontal", color="#5FD16A"),
        label("Label_Skincl_Persent", (308, -22), (90, 20), font=14),
        node("Rows", (0, -44), (0, 0), anchor="top_left", children=[
            label(f"Row_{k}", (0, 0), (400, 20), font=14, anchor="center", pivot=(0, 1)) for k in range(30)]),
    ])
    charm = grid + header(x0, -8) + [
        label("Label_Color_Passive", (x0, -132), (600, 24), text_id=3205, font=16),
        *charm_rows,
        *equip_buttons(x0, -300),
        summary,
    ]
    page("UI_Inven_Equipment_Charm", charm, lists,
         "The artifact panel's charm page: the charms by page, the selected charm's two options and the equip "
         "button; any number of charms are worn at once and stay worn.")

    # The skin grid: one cell per skin number; the code places the shown ones six to a row
    # (x from -270 in steps of 110, rows down by 110) and draws the grid at 0.8 of its size.
    skins = [cell(f"Skin_Cell_{i}", size=100, active=(i != 0)) for i in range(25)]
    sx0 = 560
    skin = [
        tl("Grid_Area", (4, -4), (536, 372), sprite="cell", color=PAGE),
        node("Grid_Have", (8 + 256 + 4, -4 - 44), (0, 0), anchor="top_left", children=skins),
        *header(sx0, -52),
        label("Label_Color_Passive", (sx0, -172), (470, 24), text_id=3202, font=16),
        *value_row(109, "Label_Passive", sx0, -198, 470),
        *value_row(3204, "Label_Equiped", sx0, -228, 470),
        label("Label_Total_Data", (sx0, -262), (470, 28), font=18),
        *equip_buttons(sx0, -310),
        button("BTN_CRAFT", (sx0 + 220, -310), (180, 52), "tocraft_skin_inven", 2006, color=GREY),
    ]
    page("UI_Inven_Equipment_Skin", skin, {"Btns_Equipment_Have": [f"Skin_Cell_{i}" for i in range(25)]},
         "The hero panel's skin page: one cell per skin number (cell 0 stands for none), laid out by the code for "
         "the hero panel's skin tab (owned skins, or the skins of one star), the selected skin's bonuses, the "
         "equip button and the shortcut to its craft page.")


if __name__ == "__main__":
    main()
