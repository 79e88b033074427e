"""Writes the lobby's information popups under assets/ui/screens/:

  Popup_Draw_Odds.json   the draw machines' odds: thirty grade lines of an equipment
                         machine (rarest first), or the Tb machine's level and nine steps
  Popup_Skill_Info.json  a weapon option: icon, name, what it does, its value range

Run it from the repository's root after changing a layout; the files are committed.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens")

PANEL = "#202833"
ROW = "#2A3442"
DIM = "#B8C4D4"
GOLD = "#FFD54A"


def node(name, at=(0, 0), size=None, **kw):
    n = {"name": name, "at": list(at)}
    if size:
        n["size"] = list(size)
    n.update(kw)
    return n


def label(name, at, size, font=22, text="", text_id=None, align=None, **kw):
    l = {"font_size": font}
    if text_id is not None:
        l["text_id"] = text_id
    else:
        l["text"] = text
    if align:
        l["align"] = align
    return node(name, at, size, label=l, **kw)


def backdrop():
    return {"name": "Backdrop", "size": [1280, 720], "sprite": "white", "color": "#000000A0",
            "blocks_touches": True}


def close_button(y):
    return node("Btn_OK", (0, y), (220, 64), sprite="button", button={"send": "DesThis"},
                children=[label("Caption", (0, 0), (210, 56), 24, text_id=2105)])


def grade_column(first, x):
    # Grades first..first+9, the highest at the top.
    return node("Grade_Column_%d" % first, (x, 0), None,
                repeat={"count": 10, "from": first, "step": [0, 40]},
                children=[node("Grade_Row_{i}", (0, -180), (320, 36), sprite="white", color=ROW, children=[
                    label("Label_Grade_{i}", (-56, 0), (190, 32), 20, align="left"),
                    label("Label_Persent_{i}", (100, 0), (110, 32), 20, align="right"),
                ])])


def draw_odds():
    tb_steps = node("Tb_Steps", (0, -40), None, repeat={"count": 9, "from": 1, "step": [108, 0]}, children=[
        node("Tb_Step_{i}", (-432, 0), (100, 200), children=[
            node("Sprite_Bg_Item_{i}", (0, 30), (92, 92), sprite="white"),
            node("Sprite_Round_Item_{i}", (0, 30), (84, 84), sprite="cell"),
            node("Sprite_Icon_Item_{i}", (0, 30), (64, 64), sprite="white"),
            label("Label_No_Item_{i}", (0, -36), (100, 30), 20),
            label("Label_Persent_Item_{i}", (0, -70), (100, 30), 20, color=GOLD),
        ])])
    return {
        "about": "The draw odds of a machine: every grade's share at the machine's level, or the Tb "
                 "machine's level and its nine steps; modal until OK.",
        "objects": [backdrop(), node("Panel", (0, 0), (1060, 660), sprite="panel", color=PANEL, children=[
            label("Label_Title", (0, 290), (900, 48), 32, text_id=2107),
            label("Label_Draw_Level", (0, 246), (900, 36), 24, color=DIM),
            node("Page_Equipment", (0, 10), (1020, 420), children=[
                grade_column(21, -340), grade_column(11, 0), grade_column(1, 340)]),
            node("Page_Tb", (0, 10), (1020, 420), active=False, children=[
                label("Label_Draw_Lv", (0, 160), (900, 36), 26),
                label("Label_Draw_Exp", (0, 122), (400, 30), 22, color=DIM),
                node("Bar_Exp_Back", (0, 90), (400, 16), sprite="white", color="#0E141C", children=[
                    node("Bar_Exp", (0, 0), (400, 16), sprite="white", fill="horizontal", color="#5FD16A")]),
                tb_steps]),
            close_button(-270)])],
        "lists": {
            "Label_Grade_Names": {"names": "Label_Grade_{i}", "from": 1, "count": 30},
            "Label_Persents": {"names": "Label_Persent_{i}", "from": 1, "count": 30},
        },
    }


def skill_info():
    return {
        "about": "A weapon option: its icon in a frame of its rarity, its name, what it does and the "
                 "range of its value; modal until OK.",
        "objects": [backdrop(), node("Panel", (0, 0), (680, 420), sprite="panel", color=PANEL, children=[
            label("Label_Title", (0, 176), (600, 44), 30, text_id=2108),
            node("Sprite_Frame_Get_Sp", (-230, 60), (120, 120), sprite="cell"),
            node("Sprite_Get_Sp", (-230, 60), (92, 92), sprite="sk_1"),
            label("Label_Get_Sp_Name", (70, 100), (420, 40), 28, align="left"),
            label("Label_Get_Sp_Infor", (70, 40), (420, 70), 22, align="left", color=DIM),
            label("Label_Get_Sp_Range", (0, -60), (600, 40), 24),
            close_button(-156)])],
    }


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Popup_Draw_Odds", draw_odds())
    write("Popup_Skill_Info", skill_info())
