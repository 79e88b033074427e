"""Writes the lobby shell's screens under assets/ui/screens/:

  Lobby_Shell_Options.json    the options panel's game tab: the boss and damage-number
                              switches, the blood row, the language row, the links, the roads
                              out of the lobby (mine, game modes, consent, quit), the version
                              and user id
  Lobby_Shell_Developer.json  the developer panel of a debug build: test grants and the wipe

Run it from the repository's root after changing a layout; the files are committed.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens")
GREY = "#8A8F99"
DIM = "#B8C4D4"

LANGUAGES = ["English", "한국어", "日本語", "简体中文", "繁體中文", "Français", "Español", "Deutsch",
             "Português", "Русский"]


def at(x, y):
    return {"anchor": "top_left", "pivot": [0, 0.5], "at": [x, y]}


def caption(name, x, y, text_id, w=220):
    return dict(name=name, **at(x, y), size=[w, 40], label={"font_size": 22, "text_id": text_id, "align": "left"})


def button(name, x, y, w, send, text_id=None, text=None, value=None, font=20, color=None, h=44):
    b = {"send": send}
    if value is not None:
        b["int"] = value
    lab = {"font_size": font}
    if text_id is not None:
        lab["text_id"] = text_id
    else:
        lab["text"] = text
    n = dict(name=name, **at(x, y), size=[w, h], sprite="button", button=b,
             children=[{"name": name + "_Caption", "size": [w - 6, h - 4], "label": lab}])
    if color:
        n["color"] = color
    return n


def options():
    rows = [
        caption("Label_Auto_Boss", 20, -20, 3001),
        dict(name="Sprite_Auto_Boss", **at(250, -20), size=[96, 44], sprite="BTN_ON", button={"send": "BTN_AUTOBOSS"}),
        caption("Caption_Damage_Text", 420, -20, 3002),
        dict(name="SPRITE_DAMAGE_TEXT", **at(650, -20), size=[96, 44], sprite="BTN_ON", button={"send": "Btn_DamageText"}),
        caption("Caption_Blood", 20, -80, 3003),
        button("SPRITE_BLOOD_0", 250, -80, 160, "Btn_BloodOn", text_id=3004, value=0, color=GREY),
        button("SPRITE_BLOOD_1", 420, -80, 160, "Btn_BloodOn", text_id=3005, value=1, color=GREY),
        caption("Caption_Language", 20, -132, 3006),
    ]
    for i, name in enumerate(LANGUAGES):
        rows.append(button("SPRITE_LANGUAGE_%d" % i, 20 + i * 102, -176, 98, "BTN_LANGUAGE", text=name, value=i,
                           font=16, color=GREY, h=40))
    rows += [
        button("Btn_Community", 20, -240, 160, "tofacebook", text_id=3007),
        button("Btn_Review", 190, -240, 160, "toreview", text_id=3008),
        button("Btn_Ask", 360, -240, 160, "toask", text_id=3009),
        button("Btn_Mine", 600, -240, 200, "tomine", text_id=3010),
        button("Btn_Select_Mode", 820, -240, 200, "toplay", text_id=3011),
        button("Btn_Withdraw_Consent", 20, -300, 250, "toquit_gdpr", text_id=3012),
        button("Btn_Quit", 290, -300, 160, "toexit", text_id=3013),
        dict(name="Label_Version", **at(600, -292), size=[420, 26],
             label={"font_size": 18, "text": "", "align": "left"}, color=DIM),
        dict(name="Label_UserId", **at(600, -320), size=[420, 26],
             label={"font_size": 16, "text": "", "align": "left"}, color=DIM),
    ]
    return {
        "about": "The options panel's game tab: switches, the blood and language rows, links, the roads out of "
                 "the lobby, the version and user id.",
        "objects": [{"name": "Shell_Options", "anchor": "bottom_left", "at": [0, 0], "size": [1040, 380], "children": rows}],
        "lists": {
            "SPRITE_BLOOD": {"names": "SPRITE_BLOOD_{i}", "from": 0, "count": 2},
            "SPRITE_LANGUAGE": {"names": "SPRITE_LANGUAGE_{i}", "from": 0, "count": 10},
        },
    }


def developer():
    grants = [("BTN_TEST_GOLD_GEM_SCROLL_HAVE", "Gold+gems"), ("BTN_TEST_GOLD", "Gold"), ("BTN_TEST_HONOR", "Black gems"),
              ("BTN_TEST_RUBY", "Rubies"), ("BTN_TEST_GEM", "Gems"), ("BTN_TEST_LVUP", "Level up"),
              ("BTN_TEST_MATERIAL", "Materials"), ("BTN_TEST_EQUIP_HAVE_1000", "Equipment"),
              ("BTN_TEST_UNLOCK_ITEM", "Unlock"), ("BTN_TEST_SKIN_HAVE_1000", "Necklaces"), ("BTN_TEST_DELETE", "Delete")]
    kids = [dict(name="Caption_Developer", anchor="top_left", pivot=[0, 0.5], at=[12, -18], size=[300, 28],
                 label={"font_size": 18, "text_id": 3015, "align": "left"}, color="#FF8A80")]
    for i, (send, text) in enumerate(grants):
        x, y = 12 + (i % 6) * 170, -52 - (i // 6) * 40
        kids.append(button(send, x, y, 160, send, text=text, font=16, h=34, color="#7A3A3A"))
    return {
        "about": "The developer panel of a debug build: test grants into the record and the wallet, and the wipe.",
        "objects": [{"name": "Developer_Panel", "anchor": "top_right", "pivot": [1, 1], "at": [-8, -8],
                     "size": [1040, 110], "sprite": "panel", "color": "#2A1A1AE0", "children": kids}],
    }


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Lobby_Shell_Options", options())
    write("Lobby_Shell_Developer", developer())
