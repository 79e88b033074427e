#!/usr/bin/env python3
"""Writes the artifact panel's pages of the kinds that level in their own way:
assets/ui/screens/UI_Inven_Equipment_{11_Artipact,12_Tb,13_Soul,15_Wing,17_Egosword,18_Rune}.json.

Each page is built on its page of the artifact panel (1040 x 380): the grid of item cells
on the left, the selected item's details and its buttons on the right. The names are the
ones src/character/equipment/Eq_Kind_Pages.cpp binds; the buttons send to the one equipment
screen class. Run from the repository root: python3 tools/screens/make_kind_screens.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens")

# Text ids: the shared ones and this feature's own (tools/content/texts/build3a.py).
T_DAMAGE, T_DEFENSE, T_UPGRADE, T_MERGE, T_EQUIP, T_EQUIPPED = 161, 527, 347, 341, 2032, 2033
T_MAX, T_CRAFT, T_OPTIONS, T_PASSIVE = 2037, 2006, 169, 2039
T_ATTACK, T_HP, T_TAKE_OFF, T_BUY, T_NOT_OWNED, T_ACTIVE, T_TO_CRAFT, T_NOT_FOR_SALE = (
    3100, 3101, 3102, 3103, 3104, 3105, 3106, 3107)
T_PIECES, T_HELD, T_BUFFS = 3108, 3109, 3110
T_TB_TOTALS = 3220  # tools/content/texts/build3b.py


def tl(node):
    node.setdefault("anchor", "top_left")
    node.setdefault("pivot", [0, 1])
    return node


def label(name, at, size, font=16, text="", text_id=None, align="left", color=None, anchor="top_left"):
    lab = {"font_size": font, "align": align, "wrap": False}
    if text_id is not None:
        lab["text_id"] = text_id
    else:
        lab["text"] = text
    n = {"name": name, "at": at, "size": size, "label": lab}
    if anchor:
        n["anchor"] = anchor
        n["pivot"] = {"top_left": [0, 1], "top_right": [1, 1], "center": [0.5, 0.5], "left": [0, 0.5]}[anchor]
    if color:
        n["color"] = color
    return n


def cell(size):
    s = size
    k = s / 58.0
    def z(v):
        return round(v * k)
    return {
        "name": "Cell_{i}", "anchor": "left", "at": [s / 2, 0], "size": [s, s], "sprite": "cell", "color": "#2E3A4C",
        "children": [
            {"name": "Selected", "at": [0, 0], "size": [s + 6, s + 6], "sprite": "cell", "color": "#FFEB04", "active": False},
            {"name": "Frame", "at": [0, 0], "size": [s, s], "sprite": "cell"},
            {"name": "Frame_2", "at": [0, 0], "size": [s - 6, s - 6], "sprite": "cell", "color": "#FFFFFF"},
            {"name": "Back", "at": [0, 0], "size": [s - 10, s - 10], "sprite": "cell", "color": "#1B222D"},
            {"name": "Icon", "at": [0, 2], "size": [s - 16, s - 16], "sprite": "e_11_1"},
            {"name": "Grade", "at": [0, -2], "size": [s, 14], "label": {"font_size": max(8, z(10)), "text": "", "wrap": False},
             "anchor": "top", "pivot": [0.5, 1]},
            {"name": "Plus", "at": [-3, z(8)], "size": [24, 14], "label": {"font_size": max(9, z(11)), "text": "", "wrap": False},
             "anchor": "top_right", "pivot": [1, 1], "color": "#99FF66"},
            {"name": "Lv", "at": [z(-7), 2], "size": [s - 16, 14], "label": {"font_size": max(9, z(11)), "text": "", "wrap": False},
             "anchor": "bottom", "pivot": [0.5, 0]},
            {"name": "Have", "at": [-3, 2], "size": [24, 14],
             "label": {"font_size": max(9, z(11)), "text": "", "align": "right", "wrap": False},
             "anchor": "bottom_right", "pivot": [1, 0]},
            {"name": "Equipped", "at": [3, -3], "size": [z(16), z(16)], "sprite": "tick", "anchor": "top_left", "pivot": [0, 1],
             "active": False},
            {"name": "Lock", "at": [0, 0], "size": [z(22), z(22)], "sprite": "mark_lock", "active": False},
        ],
    }


def grid(columns, rows, size, step):
    width = columns * step - (step - size)
    return tl({
        "name": "Grid", "at": [8, -4], "size": [width, rows * step],
        "children": [
            tl({"name": "Grid_Row_%d" % r, "at": [0, -(r - 1) * step], "size": [width, size],
                "children": [dict(cell(size), repeat={"count": columns, "from": 1 + (r - 1) * columns, "step": [step, 0]})]})
            for r in range(1, rows + 1)
        ],
    })


def header():
    return [
        tl({"name": "Sprite_Frame_1", "at": [18, -16], "size": [116, 116], "sprite": "cell"}),
        tl({"name": "Sprite_Frame_2", "at": [22, -20], "size": [108, 108], "sprite": "cell"}),
        tl({"name": "Sprite_Frame_Back", "at": [26, -24], "size": [100, 100], "sprite": "cell", "color": "#1B222D"}),
        {"name": "Sprite_Equipment", "at": [76, -74], "size": [86, 86], "sprite": "e_11_1", "anchor": "top_left"},
        {"name": "OB_LOCK", "at": [76, -74], "size": [34, 34], "sprite": "mark_lock", "anchor": "top_left", "active": False},
        label("Label_Rare", [150, -18], [120, 22]),
        label("Label_Grade", [270, -18], [140, 22]),
        label("Label_Level", [-18, -18], [90, 22], font=18, align="right", color="#99FF66", anchor="top_right"),
        label("Label_Eq_Name", [150, -44], [360, 32], font=26),
    ]


def have_row(caption_id):
    return tl({"name": "Have_Row", "at": [150, -80], "size": [300, 22], "children": [
        label("Have_Caption", [0, 0], [90, 22], text_id=caption_id, color="#B8C4D0"),
        label("Label_Have", [96, 0], [180, 22]),
    ]})


def option_row(sprite_name, label_name, y):
    return tl({"name": sprite_name, "at": [18, y], "size": [604, 28], "sprite": "cell", "color": "#223041", "children": [
        {"name": sprite_name + "_Star", "anchor": "left", "at": [16, 0], "size": [20, 20], "sprite": "mark_star"},
        label(label_name, [34, 0], [560, 24], anchor="left"),
    ]})


def stat_row(name, caption_id, x, y, color=None):
    return tl({"name": name + "_Row", "at": [x, y], "size": [290, 24], "children": [
        label(name + "_Caption", [0, 0], [110, 24], text_id=caption_id, color="#B8C4D0"),
        label(name, [116, 0], [170, 24], font=18, color=color),
    ]})


def button(name, face, send, caption_id, at, icon=None, price=None, color="#3A6EA5", size=(150, 58)):
    """A button whose face sends; with a price row (icon and label) under its caption."""
    w, h = size
    children = [{"name": face, "at": [0, 0], "size": [w, h], "sprite": "button", "color": color, "button": {"send": send}}]
    if price:
        children.append({"name": name + "_Caption", "at": [0, 11], "size": [w - 10, 24],
                         "label": {"font_size": 18, "text_id": caption_id, "wrap": False}})
        if icon:
            children.append({"name": icon, "at": [-w / 2 + 22, -13], "size": [22, 22], "sprite": "cell"})
        children.append({"name": price, "at": [12 if icon else 0, -13], "size": [w - 40, 20],
                         "label": {"font_size": 14, "text": "", "wrap": False}, "color": "#D8E0EA"})
    else:
        children.append({"name": name + "_Caption", "at": [0, 0], "size": [w - 10, 24],
                         "label": {"font_size": 18, "text_id": caption_id, "wrap": False}})
    return {"name": name, "at": at, "size": [w, h], "children": children}


def marker(name, caption_id, at, color="#4A5668", send=None, size=(150, 58)):
    n = {"name": name, "at": at, "size": list(size), "sprite": "button", "color": color, "children": [
        {"name": name + "_Caption", "at": [0, 0], "size": [size[0] - 10, 24],
         "label": {"font_size": 16, "text_id": caption_id, "wrap": False}}]}
    if send:
        n["button"] = {"send": send}
    return n


def buttons(children, name="Buttons"):
    return {"name": name, "anchor": "bottom", "pivot": [0.5, 0], "at": [0, 12], "size": [620, 70], "children": children}


# Button places along the bottom row, from the left.
X = [-232, -77, 78, 233]
Y = 35


def spare_have(children):
    """The copies label for the pages that hold no copies (always cleared)."""
    if any(c["name"] == "Have_Row" for c in children):
        return []
    return [label("Label_Have", [-18, -44], [90, 22], align="right", anchor="top_right")]


def page(columns, rows, size, step, detail_children, about):
    return {
        "about": about,
        "objects": [{
            "name": "Page", "anchor": "bottom_left", "at": [0, 0], "size": [1040, 380],
            "children": [
                grid(columns, rows, size, step),
                {"name": "Detail", "anchor": "top_right", "pivot": [1, 1], "at": [-6, -2], "size": [640, 376],
                 "sprite": "panel", "color": "#16202B", "children": header() + detail_children + spare_have(detail_children)},
            ],
        }],
    }


def artifact():
    detail = [
        have_row(T_PIECES),
        label("Label_Color_Passive", [18, -140], [300, 24], font=18, text_id=T_OPTIONS),
        option_row("Sprite_Parent_Sp_1", "Label_Sp_1_Value", -168),
        option_row("Sprite_Parent_Sp_2", "Label_Sp_2_Value", -200),
        buttons([
            button("BTN_BUY", "Sprite_Buy", "tobuy_eq", T_CRAFT, [X[3], Y], icon="Sprite_Buy_Icon",
                   price="Label_Buy_Price", color="#3A8A4A"),
            button("BTN_UPGRADE", "Sprite_Upgrade", "toupgrade_eq", T_UPGRADE, [X[3], Y], icon="Sprite_Upgrade_Icon",
                   price="Label_Upgrade_Price"),
            marker("BTN_MAXLV", T_MAX, [X[3], Y]),
        ]),
    ]
    return page(8, 7, 44, 46, detail, "Built on the artifact page of the artifact panel. The artifacts: crafted "
                "once from their pieces, then plus levels to 5 with more pieces; every crafted one counts without "
                "being worn. Cells 8 a row.")


def tb_summary():
    """The totals of every owned Tb (the worn one's damage, everyone's attack, defence and hit
    points): four rows that the summary fills and turns green above 0."""
    rows = [label("Row_%d" % k, [k * 150, -23], [146, 22], font=16, color="#D8E0EA") for k in range(4)]
    return tl({"name": "SkinCL_Tb", "at": [18, -208], "size": [604, 48], "sprite": "cell", "color": "#223041",
               "children": [label("SkinCL_Tb_Caption", [10, -2], [300, 20], text_id=T_TB_TOTALS, color="#B8C4D0"),
                            tl({"name": "Rows", "at": [10, 0], "size": [600, 48], "children": rows})]})


def tb():
    detail = [
        have_row(T_HELD),
        stat_row("Label_Damup", T_DAMAGE, 18, -148, color="#FFB84D"),
        stat_row("Label_ATK", T_ATTACK, 318, -148),
        stat_row("Label_DEF", T_DEFENSE, 18, -180),
        stat_row("Label_HP", T_HP, 318, -180),
        tb_summary(),
        buttons([
            button("BTN_UPGRADE", "Sprite_Upgrade", "toupgrade_eq", T_UPGRADE, [X[0], Y],
                   icon="Sprite_Upgrade_Icon_Now", price="Label_Upgrade_Price"),
            marker("BTN_UPGRADE_MAX", T_MAX, [X[0], Y]),
            button("BTN_MERGE", "Sprite_Merge", "tomerge_eq", T_MERGE, [X[1], Y], icon="Sprite_Merge_Icon_Now",
                   price="Label_Merge_Price"),
            button("BTN_EQUIP", "Sprite_Equip", "toequip_eq", T_EQUIP, [X[3], Y], color="#3A8A4A"),
            marker("BTN_EQUIPPED", T_EQUIPPED, [X[3], Y]),
        ], name="BTNS_ALL"),
        dict(marker("BTN_LOCKED", T_NOT_OWNED, [0, 47]), anchor="bottom"),
    ]
    return page(6, 6, 58, 62, detail, "Built on the Tb page of the artifact panel. The Tb: levels with copies, "
                "five copies merge into the next, one is worn; every owned one adds its attack, defence and hit "
                "points.")


def soul():
    detail = [
        stat_row("Label_Damup", T_DAMAGE, 150, -80, color="#FFB84D"),
        label("Label_Color_Passive", [18, -140], [300, 24], font=18, text_id=T_OPTIONS),
        option_row("Sprite_Parent_Sp_1", "Label_Sp_1_Value", -168),
        label("Label_Total_Data", [18, -212], [600, 24], font=18),
        buttons([
            button("BTN_BUY", "Sprite_Buy", "tobuy_eq", T_BUY, [X[3], Y], icon="Sprite_Buy_Icon",
                   price="Label_Buy_Price", color="#3A8A4A"),
            marker("BTN_NOT_FOR_SALE", T_NOT_FOR_SALE, [X[3], Y]),
            button("BTN_EQUIP", "Sprite_Equip", "toequip_eq", T_EQUIP, [X[2], Y]),
            marker("BTN_EQUIPPED", T_ACTIVE, [X[3], Y], color="#2F6A3A"),
        ]),
    ]
    return page(6, 6, 58, 62, detail, "Built on the soul page of the artifact panel. The souls: bought once "
                "through the purse; every owned soul is active without being worn.")


def wing():
    detail = [
        stat_row("Label_Passive_Damup_Value", T_PASSIVE, 150, -80),
        label("Label_Color_Passive", [18, -140], [300, 24], font=18, text_id=T_OPTIONS),
        option_row("Sprite_Parent_Sp_1", "Label_Sp_1_Value", -168),
        option_row("Sprite_Parent_Sp_2", "Label_Sp_2_Value", -200),
        label("Label_Total_Data", [18, -240], [420, 24], font=18),
        tl({"name": "Now_Mat_Row", "at": [460, -240], "size": [160, 24], "children": [
            label("Now_Mat_Caption", [0, 0], [70, 24], text_id=T_HELD, color="#B8C4D0"),
            tl({"name": "Sprite_Now_Mat_0", "at": [74, 0], "size": [22, 22], "sprite": "cell"}),
            label("Label_Now_Mat_0", [100, 0], [60, 24]),
        ]}),
        buttons([
            button("BTN_BUY", "Sprite_Buy", "tobuy_eq", T_BUY, [X[3], Y], icon="Sprite_Buy_Icon",
                   price="Label_Buy_Price", color="#3A8A4A"),
            marker("BTN_NOT_FOR_SALE", T_NOT_FOR_SALE, [X[3], Y]),
            button("BTN_EQUIP", "Sprite_Equip", "toequip_eq", T_EQUIP, [X[3], Y], color="#3A8A4A"),
            marker("BTN_EQUIPPED", T_EQUIPPED, [X[3], Y]),
            button("BTN_UNEQUIP", "Sprite_Unequip", "tounequip_eq", T_TAKE_OFF, [X[2], Y], color="#8A4A3A"),
        ]),
    ]
    return page(6, 6, 58, 62, detail, "Built on the wing page of the artifact panel. The wings: bought once with "
                "a material; every owned wing adds its passive, the worn one its two options; worn and taken off.")


def sword_soul():
    detail = [
        stat_row("Label_Damup", T_DAMAGE, 150, -80, color="#FFB84D"),
        label("Buffs_Caption", [18, -140], [300, 24], font=18, text_id=T_BUFFS, color="#99FF66"),
        option_row("OB_SKILL_1", "Label_Skill_1", -168),
        option_row("OB_SKILL_2", "Label_Skill_2", -200),
        label("Label_Skill_Coldtime", [450, -80], [170, 24]),
        label("Label_Total_Data", [18, -238], [600, 24], font=18),
        buttons([
            button("BTN_CRAFT_INVEN", "Sprite_Craft_Inven", "tocraft_inven", T_TO_CRAFT, [X[0], Y], color="#6A5A2A"),
            button("BTN_UNEQUIP", "Sprite_Unequip", "tounequip_eq", T_TAKE_OFF, [X[2], Y], color="#8A4A3A"),
            button("BTN_EQUIP", "Sprite_Equip", "toequip_eq", T_EQUIP, [X[3], Y], color="#3A8A4A"),
            marker("BTN_EQUIPPED", T_EQUIPPED, [X[3], Y]),
            marker("BTN_LOCKED", T_NOT_OWNED, [X[3], Y]),
        ]),
    ]
    return page(6, 6, 58, 62, detail, "Built on the sword-soul page of the artifact panel. The sword souls: "
                "crafted on the craft panel (the shortcut opens its page), worn and taken off here; every owned "
                "one adds its damage, the worn one fights beside the hero with its two buffs.")


def rune():
    craft_block = {"name": "BTN_CRAFT", "at": [X[2] + 78, Y], "size": [300, 58], "children": [
        {"name": "Sprite_Craft", "at": [0, 0], "size": [300, 58], "sprite": "button", "color": "#3A8A4A",
         "button": {"send": "tocraft"}},
        {"name": "BTN_CRAFT_Caption", "at": [0, 13], "size": [280, 24],
         "label": {"font_size": 18, "text_id": T_CRAFT, "wrap": False}},
        {"name": "Sprite_CRAFT_Mat1_Icon", "at": [-132, -12], "size": [20, 20], "sprite": "cell"},
        {"name": "Label_CRAFT_Mat1_Price", "at": [-88, -12], "size": [64, 20], "label": {"font_size": 14, "text": "", "wrap": False}},
        {"name": "Sprite_CRAFT_Mat2_Icon", "at": [-40, -12], "size": [20, 20], "sprite": "cell"},
        {"name": "Label_CRAFT_Mat2_Price", "at": [4, -12], "size": [64, 20], "label": {"font_size": 14, "text": "", "wrap": False}},
        {"name": "Sprite_CRAFT_Gold_Icon", "at": [52, -12], "size": [20, 20], "sprite": "Icon_gold"},
        {"name": "Label_CRAFT_Gold_Price", "at": [104, -12], "size": [80, 20], "label": {"font_size": 14, "text": "", "wrap": False}},
    ]}
    detail = [
        label("Label_Color_Passive", [18, -140], [300, 24], font=18, text_id=T_OPTIONS),
        option_row("Sprite_Parent_Sp_1", "Label_Sp_1_Value", -168),
        buttons([
            craft_block,
            button("BTN_UPGRADE", "Sprite_Upgrade", "toupgrade_eq", T_UPGRADE, [X[3], Y], icon="Sprite_Upgrade_Icon",
                   price="Label_Upgrade_Price"),
            marker("BTN_MAXLV", T_MAX, [X[3], Y]),
        ]),
    ]
    return page(6, 6, 58, 62, detail, "Built on the rune page of the artifact panel. The runes: crafted from two "
                "materials and gold, levelled to 5 with one material; every owned rune adds its option times its "
                "level + 1.")


SCREENS = {
    "UI_Inven_Equipment_11_Artipact": artifact,
    "UI_Inven_Equipment_12_Tb": tb,
    "UI_Inven_Equipment_13_Soul": soul,
    "UI_Inven_Equipment_15_Wing": wing,
    "UI_Inven_Equipment_17_Egosword": sword_soul,
    "UI_Inven_Equipment_18_Rune": rune,
}

if __name__ == "__main__":
    for name, make in SCREENS.items():
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(make(), f, indent=1, ensure_ascii=False)
            f.write("\n")
    print("wrote", len(SCREENS), "screens")
