"""Writes assets/ui/screens/Lobby_Panel_Information.json, the information panel's contents in its
frame: the short summary across the top, the full stat sheet in four columns and the currency
panel in two rows across the bottom. Run it after changing the layout; the file is committed.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens", "Lobby_Panel_Information.json")
CAP = "#AEB8C6"
def lab(name, at, size, text_id=None, text="", fs=16, align="left", color=None, anchor="top_left", pivot=(0,1)):
    n = {"name": name, "anchor": anchor, "pivot": list(pivot), "at": list(at), "size": list(size),
         "label": {"font_size": fs, "align": align}}
    if text_id is not None: n["label"]["text_id"] = text_id
    else: n["label"]["text"] = text
    if color: n["color"] = color
    return n

ROW = 25
WORD_VALUES = {"Label_infor_As"}
COLW = 252
def column(name, x, header_id, rows):
    kids = [lab(f"Header_{name}", (0, 0), (COLW, ROW), text_id=header_id, fs=17, color="#FFD36B")]
    y = -ROW
    for r in rows:
        if r[0] == "full":
            kids.append(lab(r[1], (0, y), (COLW, ROW), fs=15))
        else:
            cap, value = r
            # A value written as words (the speed class) takes more of the row.
            vw = 140 if value in WORD_VALUES else 100
            if isinstance(cap, str):
                kids.append(lab(cap, (0, y), (COLW - vw, ROW), fs=15, color=CAP))
            else:
                kids.append(lab(f"Caption_{value}", (0, y), (COLW - vw, ROW), text_id=cap, fs=15, color=CAP))
            kids.append(lab(value, (COLW - vw, y), (vw, ROW), fs=16, align="right"))
        y -= ROW
    return {"name": f"Column_{name}", "anchor": "top_left", "pivot": [0, 1], "at": [x, -126], "size": [COLW, ROW * 13],
            "children": kids}

cols = [
    column("Attack", 24, 3400, [("full", "Label_infor_Power"), ("full", "Label_infor_Grade_Advanturer"),
        (161, "Label_infor_Dam"), (829, "Label_infor_Dam_Up"), (16, "Label_infor_As"), (828, "Label_infor_As_Up"),
        (266, "Label_infor_Cri_Per"), (274, "Label_infor_Cri_Dam"), (3402, "Label_infor_M_Cri_Per"),
        (3403, "Label_infor_M_Cri_Dam"), (711, "Label_infor_HitSuccess"), (717, "Label_infor_Magic_HitSuccess")]),
    column("Defence", 284, 527, [(528, "Label_infor_Hp"), (3404, "Label_infor_Hp_Up"), (527, "Label_infor_Def"),
        (718, "Label_infor_Def_Dam_Down"), (919, "Label_infor_Reduction"), (3405, "Label_infor_Block"),
        (301, "Label_infor_Miss"), (988, "Label_infor_Heal_Natural"), (719, "Label_infor_Potion_Ability"),
        (12, "Label_infor_Move_Speed"), (715, "Label_infor_Weight"), (299, "Label_infor_Double_Per")]),
    column("Resistance", 544, 508, [(3407, "Label_infor_Regist")] +
        [(f"Label_Condition_Name_{i}", f"Label_infor_Regist_Div_{i}") for i in range(10)] +
        [(883, "Label_infor_Skill_Charge")]),
]
# The stats and the gains share the last column under two headers.
stats = column("Stats", 804, 2500, [(870, "Label_infor_STR"), (2505, "Label_infor_STR_2"), (871, "Label_infor_DEX"),
        (872, "Label_infor_INT"), (873, "Label_infor_VIT")])
gains_y = -ROW * 6
stats["children"].append(lab("Header_Gains", (0, gains_y), (COLW, ROW), text_id=3411, fs=17, color="#FFD36B"))
for k, (cap, value) in enumerate([(163, "Label_infor_GetGold"), (109, "Label_infor_GetItem"), (3406, "Label_infor_GetExp")]):
    y = gains_y - ROW * (k + 1)
    stats["children"].append(lab(f"Caption_{value}", (0, y), (150, ROW), text_id=cap, fs=15, color=CAP))
    stats["children"].append(lab(value, (COLW - 100, y), (100, ROW), fs=16, align="right"))
cols.append(stats)

# The short summary: seven cells across the top.
summary = []
caps = [None, 161, 16, 528, 527, 109, 163]
names = ["Label_P_infor_Power", "Label_P_infor_Dam", "Label_P_infor_As", "Label_P_infor_Hp", "Label_P_infor_Def",
         "Label_P_infor_Itemdrop", "Label_P_infor_getgold"]
W = 1032 / 7
for k in range(7):
    kids = []
    if caps[k] is None:
        kids.append({"name": names[k], "size": [W - 16, 48], "label": {"font_size": 18, "text": ""}, "color": "#FFD36B"})
    else:
        kids.append({"name": f"Caption_{names[k]}", "anchor": "top", "pivot": [0.5, 1], "at": [0, -3], "size": [W - 12, 20],
                     "label": {"font_size": 14, "text_id": caps[k]}, "color": CAP})
        kids.append({"name": names[k], "anchor": "bottom", "pivot": [0.5, 0], "at": [0, 3], "size": [W - 12, 28],
                     "label": {"font_size": 17, "text": ""}})
    summary.append({"name": f"Summary_{k}", "anchor": "top_left", "pivot": [0, 1], "at": [24 + round(k * W), -64],
                    "size": [round(W) - 6, 54], "sprite": "panel", "color": "#18202B", "children": kids})

# The currency panel: two rows across the bottom.
wallet = []
entries = [("Icon_gold", 2501, "Label_Now_Gold"), ("Icon_gem", 2506, "Label_Now_Gem"), ("Icon_ruby", 2502, "Label_Now_Ruby"),
           ("Icon_bcoin", 2503, "Label_Now_BCoin"), ("Icon_blackgem", 2507, "Label_Now_Blackgem"),
           ("mark_star", 2504, "Label_Now_Sp"),
           ("m91", 3408, "Label_Now_Box_1"), ("m92", 3409, "Label_Now_Box_2"), ("m93", 3410, "Label_Now_Box_3"),
           ("m62", 2515, "Label_Now_m62"), ("m63", 2521, "Label_Now_m63")]
for k, (icon, cap, name) in enumerate(entries):
    row = 0 if k < 5 else 1
    idx = k if k < 5 else k - 5
    per = 5 if row == 0 else 6
    vw = 84 if row == 0 else 50
    cw = 1032 / per
    x = 24 + round(idx * cw)
    y = -462 - row * 34
    wallet.append({"name": f"Wallet_{k}", "anchor": "top_left", "pivot": [0, 1], "at": [x, y], "size": [round(cw) - 6, 32],
                   "sprite": "panel", "color": "#18202B", "children": [
                       {"name": f"Icon_{name}", "anchor": "left", "pivot": [0, 0.5], "at": [4, 0], "size": [26, 26], "sprite": icon},
                       {"name": f"Caption_{name}", "anchor": "left", "pivot": [0, 0.5], "at": [34, 0], "size": [round(cw) - 6 - 34 - vw - 4, 28],
                        "label": {"font_size": 15, "text_id": cap, "align": "left"}, "color": CAP},
                       {"name": name, "anchor": "right", "pivot": [1, 0.5], "at": [-4, 0], "size": [vw, 28],
                        "label": {"font_size": 17, "text": "", "align": "right"}}]})

doc = {"about": "The information panel's contents, built in its frame (Inven_11) of the lobby: the short summary across the top, the full stat sheet in four columns (attack, defence, the resistance of every condition, the stats and gains) and the currency panel in two rows across the bottom. Figures are written by the information panel; captions are language texts.",
       "objects": [{"name": "UI_Lobby_Information", "anchor": "bottom_left", "at": [0, 0], "size": [1080, 540],
                    "children": summary + cols + wallet}]}
with open(OUT, "w") as f:
    json.dump(doc, f, indent=1, ensure_ascii=False)
    f.write("\n")
