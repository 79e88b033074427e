"""Writes assets/ui/screens/Lobby_Panel_World.json, the world map's contents in the hunting
ground panel: six chapter cards a page, each with its monster, drops, stage selector and go
button, lock or "now" mark, and the page arrows. Run it from the repository's root after
changing the layout; the file is committed.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens", "Lobby_Panel_World.json")


def lab(name, at, size, fs, text="", tid=None, anchor="top_left", pivot=(0, 1), align=None, color=None):
    n = {"name": name, "anchor": anchor, "pivot": list(pivot), "at": list(at), "size": list(size), "label": {"font_size": fs}}
    if tid is not None:
        n["label"]["text_id"] = tid
    else:
        n["label"]["text"] = text
    if align:
        n["label"]["align"] = align
    if color:
        n["color"] = color
    return n


def spr(name, at, size, sprite, anchor="top_left", pivot=(0, 1), color=None, active=None, children=None, button=None):
    n = {"name": name, "anchor": anchor, "pivot": list(pivot), "at": list(at), "size": list(size), "sprite": sprite}
    if color:
        n["color"] = color
    if active is not None:
        n["active"] = active
    if button:
        n["button"] = button
    if children:
        n["children"] = children
    return n


def arrow(name, at, send, mark, anchor="top_left", pivot=(0, 1), intv=None):
    b = {"send": send}
    if intv is not None:
        b["int"] = intv
    return spr(name, at, [44, 40], "cell", anchor=anchor, pivot=pivot, color="#808080", button=b,
               children=[{"name": "Mark", "size": [40, 36], "label": {"font_size": 24, "text": mark}}])


def frames(prefix, x, y, k=None):
    s = "" if k is None else "_" + str(k)
    return [spr(prefix + "_Frame_bg" + s, [x, y], [60, 60], "cell"),
            spr(prefix + "_Frame_round" + s, [x + 4, y - 4], [52, 52], "panel")]


card = [lab("Label_Name", [12, -8], [230, 30], 18, align="left"),
        lab("Label_Lv", [-12, -8], [90, 30], 16, anchor="top_right", pivot=(1, 1), align="right"),
        spr("Sprite_Mon_Bg", [12, -44], [64, 64], "cell"),
        spr("Sprite_Mon", [14, -46], [60, 60], "cell"),
        lab("Label_Mon_No", [12, -110], [64, 20], 13)]
for k, x in enumerate([100, 170]):
    card += [spr("Sprite_Drop_Mat_Frame_bg_%d" % k, [x, -46], [60, 60], "cell"),
             spr("Sprite_Drop_Mat_Frame_round_%d" % k, [x + 4, -50], [52, 52], "panel"),
             spr("Sprite_Drop_Mat_%d" % k, [x + 8, -54], [44, 44], "cell")]
card += [spr("Sprite_Drop_Eq_Frames_0", [250, -46], [60, 60], "cell"),
         spr("Sprite_Drop_Eq_Frames_1", [254, -50], [52, 52], "panel"),
         spr("Sprite_Drop_Eq_Type", [258, -54], [44, 44], "cell")]
card += [{"name": "Btns_All", "anchor": "bottom", "pivot": [0.5, 0], "at": [0, 8], "size": [324, 44], "children": [
            arrow("Btn_Left", [0, 0], "toleft_stage_card", "<", anchor="left", pivot=(0, 0.5), intv="{k}"),
            arrow("Btn_Right", [52, 0], "toright_stage_card", ">", anchor="left", pivot=(0, 0.5), intv="{k}"),
            spr("Btn_Stages", [104, 0], [72, 40], "cell", anchor="left", pivot=(0, 0.5), color="#4A6FA5", button={"send": "toopen_chapter_frame", "int": "{k}"},
                children=[{"name": "Caption", "size": [68, 34], "label": {"font_size": 15, "text_id": 3412}}]),
            spr("Btn_Go", [0, 0], [140, 40], "button", anchor="right", pivot=(1, 0.5), button={"send": "togo_stage_card", "int": "{k}"},
                children=[{"name": "Caption", "size": [134, 34], "label": {"font_size": 18, "text_id": 2023}}]),
            spr("Btn_Lock", [0, 0], [140, 40], "cell", anchor="right", pivot=(1, 0.5), color="#3A3F4A", active=False, children=[
                {"name": "Lock_Icon", "anchor": "left", "at": [20, 0], "size": [24, 24], "sprite": "mark_lock"},
                {"name": "Caption", "anchor": "left", "pivot": [0, 0.5], "at": [38, 0], "size": [96, 34], "label": {"font_size": 16, "text_id": 2904, "align": "left"}}]),
            spr("Btn_Now", [0, 0], [140, 40], "cell", anchor="right", pivot=(1, 0.5), color="#3FA55A", active=False, children=[
                {"name": "Caption", "size": [134, 34], "label": {"font_size": 18, "text_id": 2906}}])]},
         spr("Ob_Lock_Chapter", [0, 8], [324, 44], "cell", anchor="bottom", pivot=(0.5, 0), color="#000000B8", active=False, children=[
             {"name": "Lock_Icon", "anchor": "left", "at": [120, 0], "size": [26, 26], "sprite": "mark_lock"},
             {"name": "Caption", "anchor": "left", "pivot": [0, 0.5], "at": [140, 0], "size": [150, 34], "label": {"font_size": 18, "text_id": 2904, "align": "left"}}])]

cards = []
for k in range(6):
    r, c = k // 3, k % 3
    cards.append({"use": "World_Card", "with": {"k": k}, "at": [24 + c * 348, -72 - r * 206]})
cards += [arrow("Btn_Page_Left", [24, -486], "toleft_world_page", "<"),
          lab("Label_World_Page", [0, -486], [300, 40], 20, anchor="top", pivot=(0.5, 1)),
          arrow("Btn_Page_Right", [-24, -486], "toright_world_page", ">", anchor="top_right", pivot=(1, 1))]

# The chapter frame over the cards: ten stage tiles (five a row), each a stage button with its
# four looks and touch area over its two drop previews.
def drop_cell(name, at):
    return {"name": name, "anchor": "top_left", "pivot": [0, 1], "at": at, "size": [86, 96], "children": [
        {"name": "OB_NULL", "anchor": "top", "pivot": [0.5, 1], "at": [0, 0], "size": [64, 64], "active": False, "children": [
            {"name": "Sprite_Color_0", "size": [64, 64], "sprite": "cell"},
            {"name": "Sprite_Color_1", "size": [56, 56], "sprite": "panel"},
            {"name": "Sprite_Item", "size": [48, 48], "sprite": "cell"},
            {"name": "OB_GETTED", "anchor": "top_right", "at": [-8, -8], "size": [20, 20], "sprite": "tick", "color": "#7CFF7C", "active": False}]},
        lab("Label_No", [0, -66], [86, 24], 14, anchor="top", pivot=(0.5, 1))]}


tiles = []
for k in range(10):
    r, c = k // 5, k % 5
    button = {"name": "Btn_Dg_0", "anchor": "top_left", "pivot": [0, 1], "at": [6, -6], "size": [184, 84], "children": [
        spr("Collider_EnterBtn", [0, 0], [184, 84], "cell", anchor="center", pivot=(0.5, 0.5), color="#00000000",
            button={"send": "totap_chapter_stage", "int": k}),
        spr("BTN_LOCKED", [0, 0], [184, 84], "cell", anchor="center", pivot=(0.5, 0.5), color="#1B1F27", children=[
            {"name": "Lock_Icon", "anchor": "right", "pivot": [1, 0.5], "at": [-12, 0], "size": [28, 28], "sprite": "mark_lock", "color": "#8A8F99"}]),
        spr("BTN_UNLOCKED", [0, 0], [184, 84], "cell", anchor="center", pivot=(0.5, 0.5), color="#3A4A63"),
        spr("BTN_CLEARED", [-10, -10], [26, 26], "tick", anchor="top_right", pivot=(1, 1), color="#7CFF7C"),
        spr("BTN_ON", [0, 0], [184, 84], "panel", anchor="center", pivot=(0.5, 0.5), color="#E0873080", children=[
            {"name": "Mark", "anchor": "top_right", "pivot": [1, 1], "at": [-8, -6], "size": [60, 22], "label": {"font_size": 14, "text_id": 3413}}]),
        lab("Label_Stage", [12, -8], [110, 40], 28, align="left"),
        lab("Label_Lv", [12, -50], [120, 26], 16, align="left", color="#D8DEE8")]}
    tiles.append({"name": "Stage_%d" % k, "anchor": "top_left", "pivot": [0, 1], "at": [18 + c * 206, -52 - r * 206],
                  "size": [196, 196], "sprite": "cell", "color": "#2B3546", "children": [
                      button, drop_cell("OB_DROP_EQ", [10, -96]), drop_cell("OB_DROP_BOOK", [100, -96])]})
frame = {"name": "UI_Frame_Chapter", "anchor": "top_left", "pivot": [0, 1], "at": [12, -62], "size": [1056, 470],
         "sprite": "panel", "color": "#1A212C", "active": False, "children": [
             lab("Label_Chapter_Name", [16, -10], [640, 36], 22, align="left"),
             spr("Btn_Frame_Back", [-12, -6], [120, 40], "button", anchor="top_right", pivot=(1, 1), button={"send": "toclose_chapter_frame"},
                 children=[{"name": "Caption", "size": [112, 34], "label": {"font_size": 18, "text_id": 2518}}])] + tiles}
cards.append(frame)

screen = {
    "about": "The world map's contents, built in the hunting ground panel's frame (Inven_8) of the lobby: six chapter cards a page, each with its monster and level, its two materials and equipment kind, its stage selector with the go button, the lock of a stage not reached or the mark of the stage the hunt is on, and the lock of a chapter not reached, the button of its chapter frame; the page arrows; the chapter frame with a chapter's ten stages, their looks and drop previews. Its buttons send to the world panel.",
    "objects": [{"name": "World_Panel", "anchor": "bottom_left", "at": [0, 0], "size": [1080, 540], "children": cards}],
    "templates": {"World_Card": {"name": "World_Card_{k}", "anchor": "top_left", "pivot": [0, 1], "size": [340, 200], "sprite": "cell", "color": "#2B3546", "children": card}},
}
with open(OUT, "w") as f:
    json.dump(screen, f, indent=1, ensure_ascii=False)
