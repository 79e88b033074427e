"""Writes the lobby shop panel's screen, assets/ui/screens/Lobby_Panel_Shop.json:

  tab 0  the daily shop: free rewards (the daily item, the day's free draws, the four
         free-shop slots), the stat and passive resets, potions, tickets, the magic shop and
         the video rewards
  tab 1  gold and goals: the level goals and the gem-to-gold packs
  tab 2  the draw machine (its own screen, Shop_Draw, is built into Page_Draw)
  tab 3  the token exchanges of stones, P-coins, S-coins and lenses

Run it from the repository's root after changing a layout; the file is committed.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens", "Lobby_Panel_Shop.json")

ROW = "#243042"
PAGE = "#1A222E"
TAB = "#2E3A4C"
MARK = "#3C6FB4"
BLUE = "#3A6EA5"
GREY = "#4A5160"
GREEN = "#3FA55A"
DIM = "#B8C4D4"
GOLD = "#FFD54A"


def N(name, at=(0, 0), size=(10, 10), **kw):
    n = {"name": name, "at": list(at), "size": list(size)}
    n.update(kw)
    return n


def L(name, at, size, text="", text_id=None, font=18, align="center", color=None, **kw):
    lab = {"font_size": font, "align": align}
    if text_id is not None:
        lab["text_id"] = text_id
    else:
        lab["text"] = text
    n = N(name, at, size, label=lab, **kw)
    if color:
        n["color"] = color
    return n


def S(name, at, size, sprite, color=None, **kw):
    n = N(name, at, size, sprite=sprite, **kw)
    if color:
        n["color"] = color
    return n


def B(name, at, size, send, value=None, color=BLUE, children=None, row=False, **kw):
    """A button; `row` makes it a message button whose int the code reads (a row's number)."""
    b = {"send": send}
    if value is not None:
        if row:
            b["variant"] = "BTN_MSG_INT"
        b["int"] = value
    n = S(name, at, size, "button", color, button=b, **kw)
    if children:
        n["children"] = children
    return n


def Caption(text_id, size, font=18, at=(0, 0)):
    return L("Caption", at, size, text_id=text_id, font=font)


def Mark(name, size, text_id, color=GREY, at=(0, 0), font=18, children=None, **kw):
    """A state in place of a button (claimed, sold out, full): a plain plate with its caption."""
    n = S(name, at, size, "button", color, **kw)
    n["children"] = [Caption(text_id, (size[0] - 8, size[1] - 6), font)] + (children or [])
    return n


def Price(icon, label_name, size, font=18):
    """An icon and a price label side by side, centred in a button of `size`."""
    w = size[0]
    return [S("Icon", (-w / 2 + 22, 0), (26, 26), icon),
            L(label_name, (14, 0), (w - 52, size[1] - 8), font=font)]


def tabs(prefix, count, send, text_ids, at0, step, size, font=18):
    out = []
    for i in range(count):
        out.append(N(f"Tab_{prefix}_{i}", (at0[0] + step[0] * i, at0[1] + step[1] * i), size, sprite="cell", color=TAB,
                     button={"send": send, "int": i},
                     children=[S(f"Mark_{prefix}_Tap_{i}", (0, 0), size, "cell", MARK, active=False),
                               L(f"Label_{prefix}_Tap_{i}", (0, 0), (size[0] - 10, size[1] - 6), text_id=text_ids[i],
                                 font=font)]))
    return out


def group(prefix, pages, start):
    return {"pages": pages, "marks": {"names": f"Mark_{prefix}_Tap_{{i}}", "from": 0, "count": len(pages)},
            "labels": {"names": f"Label_{prefix}_Tap_{{i}}", "from": 0, "count": len(pages)}}


SUB = (880, 460)       # a sub-page beside its left tab column
SUB_AT = (85, 0)


def left_tabs(prefix, send, text_ids):
    return tabs(prefix, len(text_ids), send, text_ids, (-445, 196), (0, -68), (150, 58), font=17)


# ---------------------------------------------------------------- tab 0: the daily shop

def page_free():
    kids = []
    # The daily item: free, then once more through its reward button.
    card = S("Daily_Item", (-305, 80), (270, 290), "panel", ROW)
    card["children"] = [
        L("Title", (0, 118), (250, 32), text_id=2731, font=22, color=GOLD),
        S("Gem", (-80, 60), (40, 40), "Icon_gem"), L("Gem_Count", (-80, 28), (80, 22), "50", font=16),
        S("Gold", (0, 60), (40, 40), "Icon_gold"), L("Gold_Count", (0, 28), (80, 22), "5,000", font=16),
        S("Box", (80, 60), (40, 40), "m91"), L("Box_Count", (80, 28), (80, 22), "x1", font=16),
        B("BTN_FREE_DAILY", (0, -60), (220, 56), "tofree_daily_item", color=GREEN, children=[Caption(2151, (210, 48), 22)]),
        B("BTN_FREE_DAILY_ADS", (0, -60), (220, 56), "tovideo_daily_item", active=False,
          children=[S("Icon", (-80, 0), (30, 30), "ticket"), L("Caption", (14, 0), (160, 48), text_id=2714, font=22)]),
        Mark("BTN_FREE_GETED_DAILY", (220, 56), 2715, active=False, at=(0, -60)),
    ]
    kids.append(card)
    # The day's free draws of the three machines: each leads to the draw tab until taken.
    draws = S("Daily_Draws", (-305, -150), (270, 140), "panel", ROW)
    draws["children"] = [L("Title", (0, 48), (250, 28), text_id=2725, font=18, color=GOLD)]
    for t, tid in enumerate((4, 80, 378)):
        x = -85 + 85 * t
        draws["children"].append(B(f"BTN_ADS_DRAW_DAILY_{t}", (x, -14), (80, 70), "totap_shop", 2, color=GREEN,
                                   children=[S("Icon", (0, 10), (34, 34), f"m{91 + t}"),
                                             L("Caption", (0, -22), (76, 22), text_id=tid, font=13)]))
        draws["children"].append(S(f"BTN_ADS_GETED_DRAW_DAILY_{t}", (x, -14), (80, 70), "button", GREY, active=False,
                                   children=[S("Icon", (0, 10), (34, 34), f"m{91 + t}", "#777777"),
                                             L("Caption", (0, -22), (76, 22), text_id=2715, font=13)]))
    kids.append(draws)
    # The four free-shop slots.
    rewards = {15: [], 16: [("Icon_ruby", "1~5")], 17: [("m91", "x1")], 18: [("m92", "x1")]}
    for k, s in enumerate(range(15, 19)):
        slot = S(f"FreeShop_{s}", (-82 + 148 * k, 0), (140, 440), "panel", ROW)
        ch = [L("Title", (0, 196), (130, 30), text_id=2730, font=15, color=GOLD),
              S("Gold", (0, 130), (64, 64), "Icon_gold"),
              L(f"Label_FREESHOP_GOLD_{s}", (0, 82), (130, 30), font=20)]
        for j, (icon, text) in enumerate(rewards[s]):
            ch.append(S(f"Extra_Icon", (-24, 30), (40, 40), icon))
            ch.append(L(f"Extra_Count", (26, 30), (60, 26), text, font=17))
        ch.append(B(f"BTN_FREESHOP_{s}_0", (0, -160), (126, 60), "tovideo_freeshop", s, row=True, color=GREEN,
                    children=[S("Icon", (-40, 0), (28, 28), "ticket"), L("Caption", (14, 0), (84, 50), text_id=2714, font=18)]))
        ch.append(S(f"BTN_FREESHOP_{s}_1", (0, -160), (126, 60), "button", GREY, active=False,
                    children=[L(f"Label_Timer_FreeShop_{s}", (0, 0), (118, 50), font=18)]))
        slot["children"] = ch
        kids.append(slot)
    return N("Sub_Free", SUB_AT, SUB, children=kids)


def reset_card(name, at, title_id, info_id, total, price_label, sprite, btn, send):
    card = S(name, at, (400, 360), "panel", ROW)
    card["children"] = [
        L("Title", (0, 150), (380, 34), text_id=title_id, font=24, color=GOLD),
        L("Info", (0, 104), (380, 28), text_id=info_id, font=16, color=DIM),
        L(total, (0, 40), (380, 60), font=34),
        B(f"{btn}_0", (0, -100), (240, 64), send, children=[]),
        Mark(f"{btn}_1", (240, 64), 2722, active=False, at=(0, -100), font=16),
    ]
    button = card["children"][3]
    button["children"] = [S(sprite, (0, 0), (240, 64), "button", BLUE)] + [
        S("Icon", (-60, 0), (32, 32), "Icon_gem"), L(price_label, (20, 0), (120, 50), font=24)]
    return card


def page_reset():
    return N("Sub_Reset", SUB_AT, SUB, active=False, children=[
        reset_card("Reset_Stat", (-215, 0), 2720, 2723, "Label_Total_Sp", "Label_Price_Stat_Reset",
                   "Sprite_Alpha_Stat_Reset", "BTN_RESET_STAT", "toreset_stat"),
        reset_card("Reset_Pskill", (215, 0), 2721, 2724, "Label_Total_Pskill", "Label_Price_Pskill_Reset",
                   "Sprite_Alpha_Pskill_Reset", "BTN_RESET_PSKILL", "toreset_pskill"),
    ])


def page_potion():
    kids = []
    names = {0: 955, 1: 958, 2: 956, 3: 957}
    for p in range(4):
        row = S(f"Potion_{p}", (0, 180 - 84 * p), (860, 76), "panel", ROW)
        row["children"] = [
            S("Icon", (-390, 0), (56, 56), f"Icon_p_{p}"),
            L("Name", (-230, 12), (220, 30), text_id=names[p], font=20, align="left"),
            L("Carried", (-270, -18), (140, 24), text_id=2729, font=15, align="left", color=DIM),
            L(f"Label_Potion_Have_{p}", (-120, -18), (140, 26), font=18, align="left"),
            B(f"BTN_BUY_POTION_{p}", (300, 0), (220, 60), "tobuy_potion", p, row=True,
              children=[S(f"Sprite_Potion_Buy_{p}", (0, 0), (220, 60), "button", BLUE)] + Price("Icon_gold", f"Label_Potion_Price_{p}", (220, 60), 22)),
            Mark(f"BTN_BUY_LOCK_{p}", (220, 60), 2718, active=False, at=(300, 0)),
        ]
        kids.append(row)
    refill = S("Potion_Refill", (0, -170), (860, 90), "panel", ROW)
    refill["children"] = [
        L("Title", (-200, 0), (400, 40), text_id=2153, font=20, align="left"),
        B("BTN_ADS_POTION", (300, 0), (220, 60), "tofree_potion_ads", color=GREEN,
          children=[S("Icon", (-80, 0), (30, 30), "ticket"), L("Caption", (14, 0), (160, 50), text_id=2726, font=20)]),
        S("BTN_ADS_POTION_LOCK", (300, 0), (220, 60), "button", GREY, active=False,
          children=[L("Label_Timer_Potion_Ads", (0, 0), (200, 50), font=20)]),
    ]
    kids.append(refill)
    return N("Sub_Potion", SUB_AT, SUB, active=False, children=kids)


def page_ticket():
    kids = []
    for k, (m, tid) in enumerate(((3, 974), (4, 534), (5, 922))):
        row = S(f"Ticket_{m}", (0, 150 - 140 * k), (860, 126), "panel", ROW)
        row["children"] = [
            S("Icon", (-380, 0), (64, 64), "ticket"),
            L("Name", (-190, 30), (300, 34), text_id=tid, font=22, align="left"),
            L(f"Label_Ticket_Have_{m}", (-240, -16), (200, 30), font=20, align="left"),
            L(f"Label_Ticket_Today_{m}", (-20, -16), (220, 28), font=17, align="left", color=DIM),
            B(f"BTN_BUY_Ticket_{m}", (300, 0), (220, 64), "tobuy_key", m, row=True,
              children=[S(f"Sprite_Ticket_Buy_{m}", (0, 0), (220, 64), "button", BLUE)] + Price("Icon_gem", f"Label_Ticket_Price_{m}", (220, 64), 22)),
            Mark(f"BTN_BUY_FULL_Ticket_{m}", (220, 64), 2718, active=False, at=(300, 0)),
            Mark(f"BTN_BUY_LOCK_Ticket_{m}", (220, 64), 2719, active=False, at=(300, 0), font=17,
                 children=[S("Lock", (-90, 0), (26, 26), "mark_lock")]),
        ]
        kids.append(row)
    return N("Sub_Ticket", SUB_AT, SUB, active=False, children=kids)


def page_magic():
    kids = []
    for n in range(1, 21):
        col, r = (n - 1) % 5, (n - 1) // 5
        cell = S(f"MS_{n}", (-352 + 176 * col, 168 - 112 * r), (168, 104), "panel", ROW)
        cell["children"] = [
            S("Sprite_Glow", (-54, 18), (54, 54), "white"),
            S("Sprite_Items", (-54, 18), (46, 46), "m1"),
            L("Label_Name", (28, 30), (104, 22), font=13, align="left"),
            L("Label_Get_Num", (28, 8), (104, 22), font=16, align="left", color=GOLD),
            B("Btn_Buy", (0, -30), (156, 36), "tobuy_magicshop", n, row=True,
              children=[S("Sprite_Btn_Buy", (0, 0), (156, 36), "button", BLUE),
                        S("Sprite_Buy_Type_Icon", (-56, 0), (24, 24), "Icon_gold"),
                        L("Label_Price", (14, 0), (110, 30), font=17)]),
            Mark("Btn_Soldout", (156, 36), 2716, active=False, at=(0, -30), font=16),
            S("Btn_LOCK", (-54, 18), (54, 54), "white", "#000000AA", active=False,
              children=[S("Lock", (0, 8), (26, 26), "mark_lock"), L("Label_Lock_Lv", (0, -16), (54, 20), font=13)]),
        ]
        kids.append(cell)
    return N("Sub_Magic", SUB_AT, SUB, active=False, children=kids)


def page_video():
    head = S("Video_Head", (0, 160), (860, 110), "panel", ROW)
    head["children"] = [
        L("Title", (-220, 20), (380, 30), text_id=2727, font=18, align="left", color=DIM),
        L("Label_Viewed_Numb", (-220, -18), (380, 40), font=30, align="left"),
        B("BTN_VIEW_VIDEO", (290, 0), (240, 64), "View_Video", color=GREEN,
          children=[S("Icon", (-90, 0), (30, 30), "ticket"), L("Caption", (-20, 0), (100, 50), text_id=2714, font=22),
                    S("Gem", (56, 0), (26, 26), "Icon_gem"), L("Gems", (90, 0), (44, 40), "+10", font=18)]),
    ]
    kids = [head]
    boxes = (2, 3, 1, 1)
    for k in range(4):
        card = S(f"Video_Tier_{k}", (-324 + 216 * k, -70), (200, 300), "panel", ROW)
        card["children"] = [
            L(f"Label_Need_Video_{k}", (-22, 110), (80, 40), font=30, align="right"),
            L("Views", (62, 106), (70, 30), text_id=2728, font=15, align="left", color=DIM),
            S("Box", (0, 30), (70, 70), "m91"),
            L("Count", (0, -20), (120, 28), f"x{boxes[k]}", font=20),
            B(f"BTN_GET_VIDEO_{k}", (0, -100), (170, 56), "Get_Bonus", k, row=True, color=GREEN,
              children=[Caption(2321, (160, 48), 20)]),
            Mark(f"BTN_GETED_VIDEO_{k}", (170, 56), 2715, active=False, at=(0, -100)),
            S(f"BTN_LOCK_VIDEO_{k}", (0, -100), (170, 56), "button", GREY, active=False,
              children=[S("Lock", (0, 0), (30, 30), "mark_lock")]),
        ]
        kids.append(card)
    return N("Sub_Video", SUB_AT, SUB, active=False, children=kids)


def page_shop():
    return N("Page_Shop", (0, -30), (1060, 470), children=left_tabs("Shop_0", "totap_shop_0", (2730, 2704, 2001, 2705, 2706, 2707)) + [
        page_free(), page_reset(), page_potion(), page_ticket(), page_magic(), page_video()])


# ---------------------------------------------------------------- tab 1: gold and goals

def page_goal():
    kids = []
    rewards = ((500, 1), (600, 2), (700, 3), (800, 5), (1000, 10))
    for i in range(5):
        row = S(f"Goal_{i}", (0, 180 - 88 * i), (860, 80), "panel", ROW)
        gems, boxes = rewards[i]
        row["children"] = [
            L(f"Label_GOALPACK_Name_{i}", (-290, 0), (260, 40), font=22, align="left"),
            S("Gem", (-100, 0), (36, 36), "Icon_gem"), L("Gems", (-40, 0), (80, 30), f"{gems}", font=18, align="left"),
            S("Box", (40, 0), (36, 36), "m91"), L("Boxes", (92, 0), (60, 30), f"x{boxes}", font=18, align="left"),
            S("Mat", (140, 0), (36, 36), "m65"), L("Mats", (184, 0), (40, 30), "x1", font=18, align="left"),
            B(f"BTN_GOALPACK_GET_{i}", (330, 0), (180, 56), "get_reward_goalpack", i, row=True, color=GREEN,
              children=[S(f"SPRITE_BTN_GOALPACK_GET_{i}", (0, 0), (180, 56), "button", GREEN), Caption(2321, (170, 48), 20)]),
            Mark(f"BTN_GOALPACK_GET_END_{i}", (180, 56), 2715, active=False, at=(330, 0)),
            S(f"BTN_GOALPACK_LOCKED_{i}", (330, 0), (180, 56), "button", GREY, active=False,
              children=[S("Lock", (0, 0), (30, 30), "mark_lock")]),
        ]
        kids.append(row)
    return N("Sub_Goal", SUB_AT, SUB, children=kids)


def page_gold_packs():
    kids = []
    packs = (("100", "20,000"), ("1,000", "220,000"), ("5,000", "1,200,000"), ("10,000", "2,600,000"))
    for k, (gems, gold) in enumerate(packs):
        card = S(f"Gold_Pack_{k}", (-324 + 216 * k, 0), (200, 360), "panel", ROW)
        card["children"] = [
            S("Gold", (0, 90), (90 + 12 * k, 90 + 12 * k), "Icon_gold"),
            L("Gold_Amount", (0, 0), (190, 36), gold, font=24, color=GOLD),
            B(f"BTN_BUY_GOLD_{k}", (0, -110), (176, 60), "purchase_gold", k, row=True,
              children=[S(f"Sprite_Buy_Gold_{k}", (0, 0), (176, 60), "button", BLUE)] + Price("Icon_gem", f"Label_Gold_Price_{k}", (176, 60), 22)),
        ]
        kids.append(card)
    return N("Sub_Gold", SUB_AT, SUB, active=False, children=kids)


def page_gold():
    return N("Page_Gold", (0, -30), (1060, 470), active=False,
             children=left_tabs("Shop_1", "totap_shop_1", (2708, 2709)) + [page_goal(), page_gold_packs()])


# ---------------------------------------------------------------- tab 3: token exchanges

EXCHANGES = (
    ("Stone", "buy_material", "buy_box", 20, [1, 2, 3, 4, 5, 6, 21, 26, 31, 12, 13, 14], [1, 3]),
    ("PCoin", "buy_material_pcoin", "buy_box_pcoin", 40, [1, 2, 3, 4, 5, 12, 13, 14, 15, 21, 26, 31], [1, 3]),
    ("SCoin", "buy_material_scoin", "buy_box_scoin", 39, [1, 2, 3, 4, 5, 12, 13, 14, 15, 21, 26, 31], [1, 3]),
    ("Lens", None, "buy_box_lens", 37, [], [1, 2, 3, 4]),
)


def exchange_page(k, name, material_send, box_send, token, materials, boxes):
    kids = [S("Held", (330, 212), (200, 34), "panel", ROW,
              children=[S("Icon", (-70, 0), (28, 28), f"m{token}"), L(f"Label_Held_{name}", (20, 0), (140, 30), font=18)])]
    entries = [(material_send, 0, i) for i in materials] + [(box_send, 1, i) for i in boxes]
    for n, (send, box, index) in enumerate(entries):
        col, r = n % 7, n // 7
        cell = S(f"Ex_{name}_{n}", (-378 + 126 * col, 92 - 190 * r), (118, 180), "panel", ROW)
        cell["children"] = [
            S("Icon", (0, 44), (56, 56), f"m{index}"),
            L("Kind", (0, 84), (110, 18), text_id=2732 if box else 2733, font=12, color=DIM),
            L("Label_Num", (0, 2), (110, 26), font=18, color=GOLD),
            B("Btn_Buy", (0, -56), (108, 50), send, index, row=True,
              children=[S("Sprite_Btn_Buy", (0, 0), (108, 50), "button", BLUE),
                        S("Token", (-36, 0), (24, 24), f"m{token}"),
                        L("Label_Buy_Price", (14, 0), (70, 40), font=16)]),
        ]
        cell["row"] = {"type": box, "index": index}
        kids.append(cell)
    return N(f"Sub_{name}", SUB_AT, SUB, active=k > 0 and False or k == 0, children=kids)


def page_exchange():
    pages = [exchange_page(k, *e) for k, e in enumerate(EXCHANGES)]
    for k, p in enumerate(pages):
        p["active"] = k == 0
        for c in p["children"]:
            c.pop("row", None)
    return N("Page_Exchange", (0, -30), (1060, 470), active=False,
             children=left_tabs("Shop_3", "totap_shop_3", (2710, 2711, 2712, 2713)) + pages)


RED_BADGE = "#FF3030"
GREEN_BADGE = "#3FD46A"

# The tab badges, in the order the panel binds them (Badge_Shop_0 ...): the tab they sit on
# and their colour. Red says a free reward waits, green that a free draw or a video reward does.
BADGES = (("Tab_Shop_0", RED_BADGE), ("Tab_Shop_0", GREEN_BADGE), ("Tab_Shop_1", RED_BADGE),
          ("Tab_Shop_2", GREEN_BADGE), ("Tab_Shop_0_0", RED_BADGE), ("Tab_Shop_0_0", GREEN_BADGE),
          ("Tab_Shop_1_0", RED_BADGE))


def add_badges(root):
    """Puts each badge in the top-right corner of its tab; a red one is drawn over a green one."""
    def walk(node):
        for k, (tab, color) in enumerate(BADGES):
            if node.get("name") == tab:
                node["children"].append(S(f"Badge_Shop_{k}", (-6, -6), (16, 16), "mark_new", color, anchor="top_right",
                                          active=False, depth=2 if color == RED_BADGE else 1))
        for child in node.get("children", []):
            walk(child)
    walk(root)


def screen():
    top = N("Shop_Panel", (0, 0), (1080, 540), anchor="bottom_left")
    top["children"] = tabs("Shop", 4, "totap_shop", (2700, 2701, 2702, 2703), (-455, 232), (155, 0), (150, 44)) + [
        page_shop(), page_gold(), N("Page_Draw", (0, 0), (1080, 540), active=False), page_exchange(),
        S("Key_Cursor", (0, 0), (10, 10), "cell", "#FFD54A55", active=False, depth=5),
    ]
    add_badges(top)
    return {
        "about": "The shop panel (bottom panel 5): the daily shop's free rewards, resets, potions, tickets, magic shop "
                 "and videos; the level goals and gold packs; the draw machine's page; the token exchanges. Its buttons "
                 "send to the panel and the shop's components on it.",
        "objects": [top],
        "tab_groups": {
            "State_Inven_5_Shop": {"pages": ["Page_Shop", "Page_Gold", "Page_Draw", "Page_Exchange"],
                                   "marks": {"names": "Mark_Shop_Tap_{i}", "from": 0, "count": 4},
                                   "labels": {"names": "Label_Shop_Tap_{i}", "from": 0, "count": 4}},
            "State_Inven_5_0_Shop": group("Shop_0", ["Sub_Free", "Sub_Reset", "Sub_Potion", "Sub_Ticket", "Sub_Magic", "Sub_Video"], 0),
            "State_Inven_5_1_Shop": group("Shop_1", ["Sub_Goal", "Sub_Gold"], 1),
            "State_Inven_5_3_Shop": group("Shop_3", ["Sub_Stone", "Sub_PCoin", "Sub_SCoin", "Sub_Lens"], 0),
        },
    }


if __name__ == "__main__":
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(screen(), f, ensure_ascii=False, indent=1)
        f.write("\n")
