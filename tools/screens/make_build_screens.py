"""Writes the character build's screens under assets/ui/screens/:

  Lobby_Abilities.json   the upgrade panel's ability page: six tabs of level rows
  Lobby_Skills.json      the upgrade panel's skill page: the skill level rows and the
                         selected skill's orbs and advance
  Lobby_Potions.json     the upgrade panel's potion page: the potion rows and the selected
                         potion's orbs and advance
  Lobby_Collection.json  the collection panel: monster, equipment and material entries by
                         page, and the summed bonuses

Run it from the repository's root after changing a layout; the files are committed.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens")

ROW = "#243042"
PAGE = "#1A222E"
BLUE = "#3A6EA5"
GREY = "#4A5160"
DIM = "#B8C0CC"
GREEN = "#3FA55A"
GOLD = "#FFD54A"


def node(name, at=(0, 0), size=(10, 10), anchor=None, pivot=None, **kw):
    n = {"name": name}
    if anchor:
        n["anchor"] = anchor
    if pivot:
        n["pivot"] = list(pivot)
    n["at"] = list(at)
    n["size"] = list(size)
    n.update(kw)
    return n


def tl(name, at, size, **kw):
    """A node placed by its top-left corner on its parent's top-left corner."""
    return node(name, at, size, anchor="top_left", pivot=(0, 1), **kw)


def label(name, at, size, text="", text_id=None, font=16, align="left", color=None, wrap=False, anchor="top_left",
          pivot=(0, 1)):
    lab = {"font_size": font, "align": align, "wrap": wrap}
    if text_id is not None:
        lab["text_id"] = text_id
    else:
        lab["text"] = text
    n = node(name, at, size, anchor=anchor, pivot=pivot, label=lab)
    if color:
        n["color"] = color
    return n


def button(name, at, size, send, caption_id, color=BLUE, value=None, anchor="top_left", pivot=(0, 1), price=None,
           int_button=False, caption_color=None):
    """A button sprite with its caption; `price` adds a price icon and label under the caption."""
    b = {"send": send}
    if int_button:
        b = {"send": send, "variant": "BTN_MSG_INT", "int": value if value is not None else 0}
    elif value is not None:
        b["int"] = value
    w, h = size
    children = []
    if price:
        children.append(label("Caption", (0, -4), (w - 8, h / 2 - 2), text_id=caption_id, font=15, align="center",
                              anchor="top", pivot=(0.5, 1)))
        children.append(node(price, (-w / 2 + 16, 4), (18, 18), anchor="bottom", pivot=(0.5, 0), sprite="Icon_gold"))
        children.append(label("Label_Price", (12, 3), (w - 34, 20), font=14, align="center", anchor="bottom",
                              pivot=(0.5, 0)))
    else:
        children.append(label("Caption", (0, 0), (w - 8, h - 8), text_id=caption_id, font=15, align="center",
                              anchor="center", pivot=(0.5, 0.5), color=caption_color))
    return node(name, at, size, anchor=anchor, pivot=pivot, sprite="button", color=color, button=b, children=children)


def plain(name, at, size, caption_id, color=GREY, anchor="top_left", pivot=(0, 1), sprite="button"):
    """A button-shaped mark that takes no touch (the max and locked states)."""
    w, h = size
    return node(name, at, size, anchor=anchor, pivot=pivot, sprite=sprite, color=color, children=[
        label("Caption", (0, 0), (w - 8, h - 8), text_id=caption_id, font=15, align="center", anchor="center",
              pivot=(0.5, 0.5), color=DIM)])


# Placed by the top-right corner on the parent's top-right corner (a row's buttons).
RIGHT = {"anchor": "top_right", "pivot": (1, 1)}


def held(at, width, caption_width, caption_id, sprite):
    """The line over a page that shows what the purse holds of the currency its rows spend."""
    return tl("Held", at, (width, 30), children=[
        label("Label_Held_Caption", (-190, 0), (caption_width, 28), text_id=caption_id, font=16, align="right",
              color=DIM, **RIGHT),
        node("Sprite_Held", (-158, -3), (24, 24), sprite=sprite, **RIGHT),
        label("Label_Held", (-8, 0), (146, 28), font=18, **RIGHT),
    ])


def rarity_icon(frame_name, icon_name, at, size, icon_size, sprite):
    """A square rarity frame placed by its top-left corner and an icon centred on it."""
    x, y = at
    return [tl(frame_name, at, (size, size), sprite="cell"),
            node(icon_name, (x + size // 2, y - size // 2), (icon_size, icon_size), anchor="top_left", sprite=sprite)]


def tabs(prefix, state, count, texts, send, at0, step, size):
    out = []
    for i in range(count):
        w, h = size
        out.append(tl(f"{prefix}_Tab_{i}", (at0[0] + step[0] * i, at0[1] + step[1] * i), size,
                      label={"text": ""}, button={"send": send, "int": i}, children=[
                          node(f"{prefix}_Tab_Off_{i}", (0, 0), size, sprite="BTN_OFF"),
                          node(f"TAP_OB_{state}_{i}", (0, 0), size, sprite="BTN_ON"),
                          label(f"TAP_Label_{state}_{i}", (0, 0), (w - 4, h - 4), text_id=texts[i], font=18,
                                align="center", anchor="center", pivot=(0.5, 0.5))]))
    return out


def repeated(make, first, count):
    """`count` copies of the node `make(i)` for i = first.., written once with "repeat": the copies differ
    only in their name and place (and any text that carries the number as "{i}")."""
    copies = [make(i) for i in range(first, first + count)]
    n = make("{i}")
    n["at"] = {"each": [c["at"] for c in copies]}
    n["repeat"] = {"count": count, "from": first}
    return n


def write(name, about, objects, lists, groups):
    doc = {"about": about, "objects": objects, "lists": lists, "tab_groups": groups}
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8", newline="") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1, separators=(",", ":"))
        f.write("\n")


# ---------------------------------------------------------------- abilities

def level_row(name, at, text_id, name_width, lv_style, middle, upgrade, marks):
    """A row of the ability page: the name and the level on the left, `middle`, then the upgrade
    button and the marks that stand in its place (`marks`: (name, text id) in drawing order)."""
    return tl(name, at, (820, 58), sprite="cell", color=ROW, children=[
        label("Label_Name", (14, -6), (name_width, 24), text_id=text_id, font=18),
        label("Label_Lv", (14, -32), (120, 20), **lv_style),
        *middle,
        upgrade,
        *[plain(mark, (-8, -5), (200, 48), mark_id, **RIGHT) for mark, mark_id in marks],
    ])


def ability_row(name, numb, text_id, send, at):
    return level_row(name, at, text_id, 300, {"font": 15, "color": GOLD},
                     [label("Label_Value", (340, -16), (240, 26), font=18)],
                     button("Btn_Upgrade", (-8, -5), (200, 48), send, 347, value=numb, **RIGHT, price="Sprite_Price",
                            int_button=True),
                     [("Btn_Max", 2037)])


def stat_row(name, numb, text_id, at):
    return level_row(name, at, text_id, 220, {"font": 16},
                     [label("Label_Effect_1", (250, -18), (160, 24), font=17),
                      label("Label_Effect_2", (420, -18), (160, 24), font=17)],
                     button("Btn_Upgrade", (-8, -5), (200, 48), "upgrade_ability", 347, value=numb, **RIGHT,
                            int_button=True),
                     [("Btn_Upgrade_Lock", 2504), ("Btn_Max", 2037)])


def abilities():
    # (page, send, [(row, text id)]) in tab order; the stat page is page 0.
    pages = [
        ("upgrade_ability_Gold", [(10, 266), (11, 161), (12, 528), (13, 274), (14, 527)]),
        ("upgrade_ability_Ruby", [(21, 161), (22, 299), (23, 266), (24, 274)]),
        ("upgrade_ability_BCoin", [(31, 161), (32, 711), (33, 717), (34, 508)]),
        ("upgrade_ability_get_sp", [(15, 2501), (16, 2506), (17, 2502), (18, 2507)]),
        ("upgrade_ability_m63", [(26, 715), (27, 988), (28, 883), (29, 528)]),
    ]
    stat_texts = {1: 870, 2: 871, 3: 872, 4: 873, 5: 2505}
    top = -40
    step = -62
    page_nodes = []
    stat_rows = []
    for numb in range(1, 6):
        slot = 0 if numb == 5 else numb - 1  # STR II takes STR's place once STR is at its cap
        stat_rows.append(stat_row(f"Stat_Row_{numb}", numb, stat_texts[numb], (0, top + step * slot)))
    page_nodes.append(tl("UI_INVEN_0_Upgrade_0", (196, 0), (844, 380), children=stat_rows))
    lists = {"Inven_0_Stat": {"names": "Stat_Row_{i}", "from": 1, "count": 5}}
    list_names = ["Inven_1_Upgrade", "Inven_2_Upgrade", "Inven_3_Upgrade", "Inven_4_SP", "Inven_5_passive_skill"]
    for p, (send, rows) in enumerate(pages, start=1):
        nodes = [ability_row(f"Ability_Row_{numb}", numb, tid, send, (0, top + step * k))
                 for k, (numb, tid) in enumerate(rows)]
        page_nodes.append(tl(f"UI_INVEN_0_Upgrade_{p}", (196, 0), (844, 380), children=nodes))
        lists[list_names[p - 1]] = [f"Ability_Row_{numb}" for numb, _ in rows]
    root = node("Abilities", (0, 0), (1040, 380), anchor="bottom_left", children=[
        *tabs("Upgrade", "INVEN_0_Upgrade", 6, [2500, 2501, 2502, 2503, 2504, 2039], "totap_0", (8, -6), (0, -62),
              (176, 54)),
        held((196, -4), 820, 120, 2522, "Icon_gold"),
        *page_nodes,
    ])
    groups = {"State_Inven_0_Upgrade": {
        "pages": {"names": "UI_INVEN_0_Upgrade_{i}", "count": 6},
        "marks": {"names": "TAP_OB_INVEN_0_Upgrade_{i}", "count": 6},
        "labels": {"names": "TAP_Label_INVEN_0_Upgrade_{i}", "count": 6}}}
    write("Lobby_Abilities",
          "Built on the ability page of the upgrade panel, about the page's centre (the Abilities node fills the page). The hero's level "
          "rows: tab 0 the five stats bought with stat points (STR II in STR's place once STR is at its cap), "
          "tabs 1-3 the gold, ruby and B-coin upgrades, tab 4 stat points for gold, gems, rubies and black gems, "
          "tab 5 the passive upgrades for passive points. Each row's button carries its ability row.",
          [root], lists, groups)


# ---------------------------------------------------------------- orbs (skills and potions)

def orb_row(name, k, send):
    w, h = 600, 68
    mats = []
    for j in range(1, 4):
        x = 70 + (j - 1) * 118
        mats.append(tl(f"Mat_{j}", (x, -6), (112, 56), children=[
            tl("Frame", (0, 0), (56, 56), sprite="cell"),
            tl("Frame_Back", (3, -3), (50, 50), sprite="cell", color="#1B222D"),
            node("Icon", (28, -28), (40, 40), anchor="top_left", sprite="m1"),
            label("Label_Count", (58, -16), (56, 24), font=14),
        ]))
    return tl(name, (0, -(k - 1) * 74 if k != "{i}" else 0), (w, h), sprite="cell", color=ROW, children=[
        node("FX_GLOW_ORBS", (34, -34), (60, 60), anchor="top_left", sprite="fx_charge", color="#FFE680", active=False),
        node("Sprite_Orb", (34, -34), (44, 44), anchor="top_left", sprite="mark_star"),
        *mats,
        node("Sprite_Gold", (430, -34), (22, 22), anchor="top_left", sprite="Icon_gold"),
        label("Label_Gold", (444, -22), (70, 24), font=15),
        button("Btn_Upgrade", (-6, -10), (76, 48), send, 347, value=1, **RIGHT, int_button=True),
        plain("Btn_Gedtted", (-6, -10), (76, 48), 2512, color="#2C5A38", **RIGHT),
    ])


def detail(kind, title_icon, back_send, back_int, advance_send, page_name):
    """The selected skill's or potion's figures, its orbs, rarity effects and advance."""
    K = kind  # "Skill" or "Potion"
    left = [
        *rarity_icon(f"Sprite_{K}_Rare", f"Sprite_{K}_Icon", (14, -14), 84, 68, title_icon),
        label(f"Label_{K}_Name", (110, -12), (300, 28), font=22),
        label(f"Label_{K}_Rare", (110, -42), (150, 22), font=16),
        label(f"Label_{K}_Value", (14, -104), (400, 24), font=16),
        label(f"Label_{K}_Coldtime", (14, -130), (400, 22), font=15, color=DIM),
    ]
    if kind == "Skill":
        left.append(label("Label_Skill_Lv", (260, -42), (150, 22), font=16, color=GOLD))
    for i in range(1, 6):
        left.append(node(f"Sprite_{K}_Orbs_{i}", (30 + (i - 1) * 40, -172), (32, 32), anchor="top_left",
                         sprite="mark_star"))
    for i in range(2, 6):
        left.append(label(f"Label_{K}_Unlcoked_{i}", (14, -196 - (i - 2) * 22), (400, 22), font=14))
    up = K.upper()
    left += [
        button(f"BTN_{up}_ADVANCE", (14, -290), (200, 52), advance_send, 2513, price=f"Sprite_{K}_Advance_Price",
               color=GREEN),
        plain(f"BTN_{up}_ADVANCE_LOCKED", (14, -290), (200, 52), 2519),
        plain(f"Label_{K}_Max_Rare", (14, -290), (200, 52), 2520, sprite="cell"),
        button("Btn_Back", (224, -290), (130, 52), back_send, 2518, value=back_int, color=GREY),
    ]
    # The advance price label sits inside its button (named there "Label_Price").
    rows = [repeated(lambda k: orb_row(f"{K}_Orb_{k}", k, f"upgrade_{kind.lower()}_orbs_{k}"), 1, 5)]
    return tl(page_name, (0, 0), (1040, 380), sprite="panel", color=PAGE, children=[
        tl(f"{K}_Detail_Left", (0, 0), (430, 380), children=left),
        tl(f"{K}_Orb_Rows", (436, -6), (600, 370), children=rows),
    ])


def orb_page_lists(kind, first, count, state):
    """The lists and the tab group of a page of rows (`count` from `first`) with its orb page: the
    rows, the orb rows, the detail's orb marks and its rarity lines, and the two pages' switch."""
    return ({f"{kind}_Rows": {"names": f"{kind}_Row_{{i}}", "from": first, "count": count},
             f"INVENS_{kind.upper()}_ORBS": {"names": f"{kind}_Orb_{{i}}", "from": 1, "count": 5},
             f"Sprite_{kind}_Orbs": {"names": f"Sprite_{kind}_Orbs_{{i}}", "from": 1, "count": 5},
             f"Label_{kind}_Unlcoked": {"names": f"Label_{kind}_Unlcoked_{{i}}", "from": 2, "count": 4}},
            {f"State_Inven_{state}": {"pages": {"names": f"UI_INVEN_{state}_{{i}}", "count": 2}}})


def skills():
    rows = []
    for s in range(1, 4):
        w, h = 1030, 104
        rows.append(tl(f"Skill_Row_{s}", (5, -34 - (s - 1) * 114), (w, h), sprite="cell", color=ROW, children=[
            *rarity_icon("Sprite_Rare", "Sprite_Icon", (10, -10), 84, 68, f"sk_{s}"),
            label("Label_Name", (110, -10), (260, 28), font=22),
            label("Label_Rare", (110, -42), (130, 22), font=16),
            label("Label_Lv", (250, -42), (120, 22), font=16, color=GOLD),
            label("Label_Damage", (110, -68), (300, 24), font=16),
            label("Label_Coldtime", (420, -20), (180, 24), font=15, color=DIM),
            label("Label_Cost", (420, -50), (180, 24), font=15, color=DIM),
            button("Btn_Orbs", (-230, -24), (150, 56), "totap_0_1_0_skill", 2514, value=s, **RIGHT, color=GREEN),
            button("Btn_Upgrade", (-10, -24), (200, 56), "upgrade_skill", 347, value=s, **RIGHT, price="Sprite_Price", int_button=True),
            plain("Btn_Max", (-10, -24), (200, 56), 2037, **RIGHT),
        ]))
    root = node("Skills", (0, 0), (1040, 380), anchor="bottom_left", children=[
        held((0, -2), 1040, 200, 2515, "m62"), *rows,
        tl("UI_INVEN_0_1_0_0", (0, 0), (1, 1)),
        detail("Skill", "sk_1", "totap_0_1_0_skill", 0, "toadvance_skill", "UI_INVEN_0_1_0_1"),
    ])
    write("Lobby_Skills",
          "Built on the skill page of the upgrade panel, about the page's centre. The three skills' level rows (bought with skill stones) "
          "with the way to their orbs; the orb page shows the selected skill, its five orbs with their costs, "
          "its rarity effects and its advance.",
          [root], *orb_page_lists("Skill", 1, 3, "0_1_0"))


def potions():
    rows = []
    for p in range(0, 4):
        w, h = 1030, 84
        rows.append(tl(f"Potion_Row_{p}", (5, -8 - p * 92), (w, h), sprite="cell", color=ROW, children=[
            *rarity_icon("Sprite_Rare", "Sprite_Icon", (10, -6), 72, 58, f"Icon_p_{p}"),
            label("Label_Name", (96, -8), (260, 28), font=20),
            label("Label_Rare", (96, -42), (150, 22), font=16),
            label("Label_Value", (370, -14), (420, 24), font=16),
            label("Label_Coldtime", (370, -44), (300, 22), font=15, color=DIM),
            button("Btn_Orbs", (-10, -14), (160, 56), "totap_0_2_0_potion", 2514, value=p, **RIGHT, color=GREEN),
        ]))
    root = node("Potions", (0, 0), (1040, 380), anchor="bottom_left", children=[
        *rows,
        tl("UI_INVEN_0_2_0_0", (0, 0), (1, 1)),
        detail("Potion", "Icon_p_0", "totap_0_2_0_close", None, "toadvance_potion", "UI_INVEN_0_2_0_1"),
    ])
    write("Lobby_Potions",
          "Built on the potion page of the upgrade panel, about the page's centre. The four potions with their rarity, effect and "
          "cool-down, and the way to their orbs; the orb page shows the selected potion, its five orbs with "
          "their costs, its rarity gains and its advance.",
          [root], *orb_page_lists("Potion", 0, 4, "0_2_0"))


# ---------------------------------------------------------------- collections

ROWS_PER_PAGE = 10


def row_place(k):
    return ((k % 2) * 528, -(k // 2) * 72)


def frames(at, size):
    w, h = size
    return [tl("Frame_1", at, (w, h), sprite="cell"),
            tl("Frame_2", (at[0] + 3, at[1] - 3), (w - 6, h - 6), sprite="cell"),
            tl("Frame_Back", (at[0] + 6, at[1] - 6), (w - 12, h - 12), sprite="cell", color="#1B222D")]


def collection_row(prefix, k, children):
    """Entry `k` of a collection page (k is "{i}" in the written pattern, placed as entry 0)."""
    return tl(f"{prefix}_Row_{k}", row_place(k if k != "{i}" else 0), (508, 70), sprite="cell", color=ROW,
              children=children)


def slots(count, x0, step):
    """The entry's items or materials, side by side `step` apart."""
    return [slot(f"Slot_{i}", x0 + (i - 1) * step, 40, step) for i in range(1, count + 1)]


def mon_row(k):
    return collection_row("Mon", k, [
        *frames((8, -2), (52, 52)),
        node("Sprite_Mon", (34, -28), (40, 40), anchor="top_left", sprite="z1"),
        label("Label_Mon_No", (4, -55), (60, 13), font=10, align="center", color=DIM),
        label("Label_Name", (72, -3), (190, 20), font=15),
        label("Label_Lv", (262, -3), (80, 20), font=15, color=GOLD),
        label("Label_Bonus", (72, -24), (280, 20), font=14),
        tl("Bar_Back", (72, -48), (170, 16), sprite="cell", color="#0E141C"),
        tl("BAR_MONCL", (72, -48), (170, 16), sprite="white", fill="horizontal", color="#2E7D3C"),
        label("Label_Kill", (72, -47), (170, 16), font=12, align="center"),
        node("Sprite_Mat", (262, -56), (22, 22), anchor="top_left", sprite="m1"),
        label("Label_Mat", (276, -47), (84, 18), font=13),
        button("BTN_BUY", (-6, -10), (130, 50), "toenable_mon_collection", 2511, **RIGHT,
               int_button=True, color=GREEN),
        button("BTN_UPGRADE", (-6, -10), (130, 50), "toupgrade_mon_collection", 347, **RIGHT, int_button=True),
        plain("BTN_MAX", (-6, -10), (130, 50), 2037, **RIGHT),
    ])


def slot(name, x, size, step):
    """An item or material slot: its frames and icon, and under them the number and the count."""
    s = size
    kids = [*frames((0, 0), (s, s)),
            node("Icon", (s / 2, -s / 2), (s - 14, s - 14), anchor="top_left", sprite="m1"),
            label("Label_No", ((s - step) / 2, -s), (step, 11), font=9, align="center", color=DIM),
            label("Label_Count", ((s - step) / 2, -s - 11), (step, 14), font=11, align="center")]
    return tl(name, (x, -3), (s, s), children=kids)


def eq_row(prefix, k, send):
    return collection_row(prefix, k, [
        *slots(4, 8, 50),
        label("Label_Name", (214, -6), (160, 20), font=15),
        label("Label_Bonus", (214, -30), (160, 34), font=14, wrap=True),
        button("BTN_BUY", (-6, -10), (124, 50), send, 2511, **RIGHT, int_button=True,
               color=GREEN),
        plain("BTN_ON", (-6, -10), (124, 50), 2512, color="#2C5A38", **RIGHT),
    ])


def mat_row(k):
    return collection_row("Mat", k, [
        *slots(5, 7, 46),
        label("Label_Name", (238, -6), (150, 20), font=14),
        label("Label_Bonus", (238, -28), (150, 38), font=13, wrap=True),
        button("BTN_BUY", (-6, -10), (112, 50), "toenable_mat_collection", 2511, **RIGHT,
               int_button=True, color=GREEN),
        button("BTN_UPGRADE", (-6, -10), (112, 50), "toupgrade_mat_collection", 347, **RIGHT, int_button=True),
        plain("BTN_ON", (-6, -10), (112, 50), 2037, color="#2C5A38", **RIGHT),
    ])


# ---------------------------------------------------------------- skin sets, summaries, codex

SKIN_SETS = 8
CODEX_COLS, CODEX_ROWS = 12, 3


def star_row(name, at, count, size, anchor="bottom", pivot=(0.5, 0)):
    """A star row the code tells "SetStar" (Star_1 .. Star_count)."""
    w = size * count
    return node(name, at, (w, size), anchor=anchor, pivot=pivot, children=[
        node(f"Star_{i}", (-w / 2 + size * (i - 0.5), 0), (size, size), sprite="mark_star", color="#FFD54A")
        for i in range(1, count + 1)])


def skin_icon(i):
    return node(f"Skin_{i}", (0, 0), (56, 56), anchor="left", pivot=(0, 0.5), children=[
        node("Ob_Active", (0, 0), (56, 56), children=[
            node("Sprite_Flame_1", size=(56, 56), sprite="cell"),
            node("Sprite_Flame_2", size=(50, 50), sprite="cell"),
            node("Back", size=(46, 46), sprite="cell", color="#1B222D"),
            node("Sprite_Icon", (0, 3), (38, 38), sprite="s1"),
            label("Label_No", (0, -1), (56, 12), font=9, align="center", anchor="top", pivot=(0.5, 1)),
            star_row("Ob_STAR", (0, 2), 5, 9),
        ])])


def skin_set_row(k):
    col, row = (k - 1) % 2, (k - 1) // 2
    icons = []
    for i in range(1, 7):
        n = skin_icon(i)
        n["at"] = [6 + (i - 1) * 58, 0]
        icons.append(n)
    return tl(f"Skin_Set_{k}", (4 + col * 516, -26 - row * 82), (508, 76), sprite="cell", color=ROW, children=[
        *icons,
        label("Label_Name", (-6, -6), (142, 44), font=13, wrap=True, anchor="top_right", pivot=(1, 1)),
        label("Label_SP_INDEX_VALUE", (-6, 6), (142, 22), font=15, align="right", anchor="bottom_right",
              pivot=(1, 0)),
    ])


def summary_all():
    """Every collection's completion, and a bar per group (the summary's rows are the text beside it)."""
    groups = [("Moncl", 3212), ("Eq1cl", 2509), ("Eq2cl", 2510), ("Matcl", 3213)]
    children = [
        label("Caption", (10, -6), (360, 24), text_id=3211, font=17, color=GOLD),
        tl("Bar_Back", (10, -36), (280, 18), sprite="cell", color="#101820"),
        tl("Bar_Skincl", (10, -36), (280, 18), sprite="white", fill="horizontal", color="#5FD16A"),
        label("Label_Skincl_Persent", (298, -34), (80, 22), font=15),
        node("Rows", (10, -60), (0, 0), anchor="top_left", children=[
            label("Row_0", (0, 0), (360, 20), font=14, anchor="center", pivot=(0, 1))]),
    ]
    for g, (name, text_id) in enumerate(groups):
        y = -78 - g * 52
        children += [
            label(f"Caption_{name}", (10, y), (360, 20), text_id=text_id, font=14, color=DIM),
            tl(f"Bar_Back_{name}", (10, y - 24), (280, 14), sprite="cell", color="#101820"),
            tl(f"Sprite_Bar_{name}", (10, y - 24), (280, 14), sprite="white", fill="horizontal", color="#3A6EA5"),
            label(f"Label_Bar_{name}", (298, y - 22), (80, 20), font=14),
        ]
    return tl("SkinCL_All", (630, -40), (390, 300), sprite="cell", color=ROW, children=children)


def codex_cell(i):
    col, row = (i - 1) % CODEX_COLS, (i - 1) // CODEX_COLS
    return tl(f"Codex_Cell_{i}", (10 + col * 84, -58 - row * 96), (78, 90), sprite="cell", color="#2E3A4C", children=[
        node("Frame", (0, 6), (70, 70), sprite="cell"),
        node("Frame_2", (0, 6), (64, 64), sprite="cell"),
        node("Back", (0, 6), (60, 60), sprite="cell", color="#1B222D"),
        node("Sprite_Weapon", (0, 8), (50, 50), sprite="G1"),
        node("OB_LOCK", (0, 6), (26, 26), sprite="mark_lock"),
        label("Label_Index", (0, 2), (76, 14), font=11, align="center", anchor="bottom", pivot=(0.5, 0)),
        star_row("OB_STAR", (0, -6), 7, 9, anchor="top", pivot=(0.5, 1)),
    ])


def codex():
    arrow = lambda name, at, send, mark: node(name, at, (48, 40), anchor="top_left", pivot=(0, 1), sprite="cell",
                                               color="#808080", button={"send": send}, children=[
        label("Mark", (0, 0), (44, 36), text=mark, font=24, align="center", anchor="center", pivot=(0.5, 0.5))])
    return tl("Codex", (0, 0), (1040, 400), children=[
        arrow("Btn_Book_Left", (10, -4), "toleft_book", "<"),
        label("Label_Book", (64, -8), (240, 32), font=22, align="center"),
        arrow("Btn_Book_Right", (310, -4), "toright_book", ">"),
        label("Label_Obtained", (372, -10), (120, 28), font=18, color=GOLD),
        label("Label_Codex_Selected", (500, -10), (520, 28), font=17),
        *[codex_cell(i) for i in range(1, CODEX_COLS * CODEX_ROWS + 1)],
        arrow("Btn_Codex_Page_Left", (380, -352), "toleft_codex_page", "<"),
        label("Label_Codex_Page", (436, -358), (170, 30), font=18, align="center"),
        arrow("Btn_Codex_Page_Right", (612, -352), "toright_codex_page", ">"),
    ])


def collection():
    pages = [
        tl("UI_INVEN_7_Collection_0", (20, -128), (1040, 360), children=[repeated(mon_row, 0, ROWS_PER_PAGE)]),
        tl("UI_INVEN_7_Collection_1", (20, -128), (1040, 360),
           children=[repeated(lambda k: eq_row("Eq1", k, "toenable_eq_collection"), 0, ROWS_PER_PAGE)]),
        tl("UI_INVEN_7_Collection_2", (20, -128), (1040, 360),
           children=[repeated(lambda k: eq_row("Eq2", k, "toenable_eq2_collection"), 0, ROWS_PER_PAGE)]),
        tl("UI_INVEN_7_Collection_3", (20, -128), (1040, 360), children=[repeated(mat_row, 0, ROWS_PER_PAGE)]),
        tl("UI_INVEN_7_Collection_4", (20, -128), (1040, 400), children=[
            label("Label_Bonus_Summary", (10, -4), (300, 390), font=16, wrap=True),
            label("Label_Bonus_Summary_2", (314, -4), (300, 390), font=16, wrap=True),
            summary_all(),
        ]),
        tl("UI_INVEN_7_Collection_5", (20, -128), (1040, 360), children=[
            label("Label_Skin_Set_Note", (10, 0), (1020, 22), text_id=3209, font=14, color=DIM),
            *[skin_set_row(k) for k in range(1, SKIN_SETS + 1)]]),
        tl("UI_INVEN_7_Collection_6", (20, -128), (1040, 400), children=[codex()]),
    ]
    pager = node("Pager", (0, 8), (400, 44), anchor="bottom", pivot=(0.5, 0), children=[
        node("Btn_Page_Left", (-150, 0), (56, 44), sprite="cell", color="#808080", button={"send": "toleft_page"},
             children=[label("Mark", (0, 0), (50, 40), text="<", font=26, align="center", anchor="center",
                             pivot=(0.5, 0.5))]),
        label("Label_Page", (0, 0), (200, 30), font=18, align="center", anchor="center", pivot=(0.5, 0.5)),
        node("Btn_Page_Right", (150, 0), (56, 44), sprite="cell", color="#808080", button={"send": "toright_page"},
             children=[label("Mark", (0, 0), (50, 40), text=">", font=26, align="center", anchor="center",
                             pivot=(0.5, 0.5))]),
    ])
    root = node("Collection", (0, 0), (1080, 540), anchor="bottom_left", children=[
        *tabs("Collection", "7_Collection", 7, [2508, 2509, 2510, 2005, 2517, 3208, 3207], "totap_7", (24, -72),
              (146, 0), (140, 48)),
        *pages,
        pager,
    ])
    lists = {
        "UIOB_1_MONCL": {"names": "Mon_Row_{i}", "from": 0, "count": ROWS_PER_PAGE},
        "UIOB_2_EQCL": {"names": "Eq1_Row_{i}", "from": 0, "count": ROWS_PER_PAGE},
        "UIOB_3_EQCL2": {"names": "Eq2_Row_{i}", "from": 0, "count": ROWS_PER_PAGE},
        "UIOB_4_MATCL": {"names": "Mat_Row_{i}", "from": 0, "count": ROWS_PER_PAGE},
        "UIOB_5_SKINCL": {"names": "Skin_Set_{i}", "from": 1, "count": SKIN_SETS},
        "Codex_Cells": {"names": "Codex_Cell_{i}", "from": 1, "count": CODEX_COLS * CODEX_ROWS},
    }
    groups = {"State_Inven_7_Collection": {
        "pages": {"names": "UI_INVEN_7_Collection_{i}", "count": 7},
        "marks": {"names": "TAP_OB_7_Collection_{i}", "count": 7},
        "labels": {"names": "TAP_Label_7_Collection_{i}", "count": 7}}}
    write("Lobby_Collection",
          "Built over the collection panel, about its centre (the Collection node fills the panel). Tabs 0-3: the monster, first "
          "and second equipment and material collections, ten entries a page with the page arrows below; each "
          "row's buttons carry the entry it shows. Tab 4: the bonuses of every collected entry, summed, with each "
          "group's completion. Tab 5: the skin sets (set k on row k). Tab 6: the codex, a book of every kind a "
          "page of cells at a time.",
          [root], lists, groups)


if __name__ == "__main__":
    abilities()
    skills()
    potions()
    collection()
