"""Writes assets/ui/screens/Lobby_Panel_Dungeon.json, the dungeon panel's contents: the mode tabs,
the stage cards of modes 1-4 and the entry panels of modes 5-8. Run it from the repository's
root after changing the layout; the file is committed.
"""
import json
import os
def lab(name, at, size, fs, text="", tid=None, anchor="top_left", pivot=(0,1), align=None, color=None):
    n={"name":name,"anchor":anchor,"pivot":list(pivot),"at":list(at),"size":list(size),"label":{"font_size":fs}}
    if tid is not None: n["label"]["text_id"]=tid
    else: n["label"]["text"]=text
    if align: n["label"]["align"]=align
    if color: n["color"]=color
    return n
def spr(name, at, size, sprite, anchor="top_left", pivot=(0,1), color=None, active=None, children=None, button=None):
    n={"name":name,"anchor":anchor,"pivot":list(pivot),"at":list(at),"size":list(size),"sprite":sprite}
    if color: n["color"]=color
    if active is not None: n["active"]=active
    if button: n["button"]=button
    if children: n["children"]=children
    return n
def arrow(name, at, send, mark, anchor="top_left", pivot=(0,1)):
    return spr(name, at, [48,48], "cell", anchor=anchor, pivot=pivot, color="#808080", button={"send":send},
               children=[{"name":"Mark","size":[44,44],"label":{"font_size":26,"text":mark}}])
def go_btn(name, at, send, anchor="bottom_right", pivot=(1,0), size=(130,44), intv=None):
    b={"send":send}
    if intv is not None: b["int"]=intv
    return spr(name, at, size, "button", anchor=anchor, pivot=pivot, button=b,
               children=[{"name":"Caption","size":[size[0]-6,size[1]-6],"label":{"font_size":20,"text_id":2023}}])
def lock_btn(name, at, anchor="bottom_right", pivot=(1,0), size=(130,44), tid=2904):
    return spr(name, at, size, "cell", anchor=anchor, pivot=pivot, color="#3A3F4A", active=False, children=[
        {"name":"Lock_Icon","anchor":"left","at":[22,0],"size":[26,26],"sprite":"mark_lock"},
        {"name":"Caption","anchor":"left","pivot":[0,0.5],"at":[40,0],"size":[size[0]-46,size[1]-6],"label":{"font_size":16,"text_id":tid,"align":"left"}}])

modes = [(1,863),(2,862),(3,974),(4,534),(5,922),(6,924),(7,537),(8,1019)]
tabs=[]
for i,(m,tid) in enumerate(modes):
    ch=[spr(f"Sprite_Tap_3_Mode_{i}",[0,0],[216,50],"BTN_OFF",anchor="center",pivot=(0.5,0.5)),
        spr(f"TAP_OB_3_Mode_{i}",[0,0],[216,50],"BTN_ON",anchor="center",pivot=(0.5,0.5)),
        lab(f"Label_Tap_3_Mode_Color_{i}",[12,0],[130 if 3<=m<=6 else 190,40],18,tid=tid,anchor="left",pivot=(0,0.5),align="left")]
    if 3<=m<=6:
        ch.append({"name":f"Ticket_Icon_{m}","anchor":"right","at":[-62,0],"size":[24,24],"sprite":"ticket"})
        ch.append(lab(f"Label_Ticket_{m}",[-6,0],[48,30],16,anchor="right",pivot=(1,0.5)))
    if m<=6:
        ch.append({"name":f"RedIcon_Tap_3_{m}","anchor":"top_right","at":[-6,-6],"size":[14,14],"sprite":"mark_new","color":"#FF3030","active":False})
    ch.append({"name":f"Lock_Tap_3_{m}","size":[216,50],"sprite":"cell","color":"#000000B8","active":False,"children":[
        {"name":f"Lock_Icon_Tap_3_{m}","anchor":"right","at":[-70,0],"size":[24,24],"sprite":"mark_lock"},
        {"name":f"Label_Lock_Tap_3_{m}","anchor":"right","at":[-30,0],"size":[60,26],"label":{"font_size":16,"text":""}}]})
    tabs.append({"name":f"Mode_{m}","label":{"text":""},"button":{"send":"totap_inven_3_0","int":i},
                 "anchor":"top_left","pivot":[0,1],"at":[24,-72-56*i],"size":[216,50],"children":ch})

def slot(k, x):
    return [spr(f"Sprite_Drop_Mat_Frame_bg_{k}",[x,-46],[72,72],"cell"),
            spr(f"Sprite_Drop_Mat_Frame_round_{k}",[x+4,-50],[64,64],"panel",color="#FFFFFF"),
            spr(f"Sprite_Drop_Mat_{k}",[x+8,-54],[56,56],"cell"),
            spr(f"OB_HAVED_{k}",[x+50,-46],[22,22],"tick",active=False),
            lab(f"Label_Drop_Mat_No_{k}",[x-18,-120],[108,22],15),
            lab(f"Label_Drop_Mat_Grade_{k}",[x-18,-142],[108,22],14)]
card_children=[lab("Label_Name",[14,-8],[250,32],20,align="left"),
               lab("Label_Lv",[-14,-8],[110,32],18,anchor="top_right",pivot=(1,1),align="right")]
for k,x in enumerate([30,140,250]): card_children+=slot(k,x)
card_children+=[go_btn("Btn_Go",[-12,10],"togo_card_{m}",intv="{k}"), lock_btn("Btn_Lock",[-12,10])]

pages=[]
for m in range(1,5):
    cards=[]
    for k,(x,y) in enumerate([(0,0),(410,0),(0,-210),(410,-210)]):
        c={"use":"Stage_Card","with":{"m":m,"k":k},"at":[x,y]}
        cards.append(c)
    cards.append(arrow(f"Btn_Left_3_{m}",[0,-420],f"toleft_3_{m}","<"))
    cards.append(lab(f"Label_Page_3_{m}",[300,-420],[200,48],20))
    cards.append(arrow(f"Btn_Right_3_{m}",[752,-420],f"toright_3_{m}",">"))
    pages.append({"name":f"Dungeon_Mode_Page_{m-1}","anchor":"top_left","pivot":[0,1],"at":[256,-72],"size":[800,448],"children":cards})

def box(name, children, color="#2B3546"):
    return {"name":name,"anchor":"top_left","pivot":[0,1],"at":[0,0],"size":[800,448],"sprite":"cell","color":color,"children":children}
title=lambda tid: lab("Mode_Title",[0,-16],[600,40],26,tid=tid,anchor="top",pivot=(0.5,1))
m5=box("UI_Mode_5",[title(922),
    lab("Score_Caption",[0,-110],[500,34],20,tid=2900,anchor="top",pivot=(0.5,1)),
    lab("Label_Score",[0,-150],[600,60],40,anchor="top",pivot=(0.5,1)),
    go_btn("BTN_GO",[0,60],"togo_mode_5",anchor="bottom",pivot=(0.5,0),size=(200,56)),
    lock_btn("BTN_LOCK",[0,60],anchor="bottom",pivot=(0.5,0),size=(200,56),tid=2901)])
def floor_box(color_name=None):
    ch=[lab("Label_Floor",[0,0],[300,60],34,anchor="center",pivot=(0.5,0.5))]
    return ch
m6=box("UI_Mode_6",[title(924),
    spr("Floor_Box",[0,-70],[360,80],"panel",anchor="top",pivot=(0.5,1),color="#18202B",children=[
        lab("Label_Floor",[0,0],[260,60],34,anchor="center",pivot=(0.5,0.5))]),
    arrow("Btn_Left",[-230,-86],"toleft_6","<",anchor="top",pivot=(0.5,1)),
    arrow("Btn_Right",[230,-86],"toright_6",">",anchor="top",pivot=(0.5,1)),
    lab("Drop_Caption",[0,-170],[400,30],18,tid=2902,anchor="top",pivot=(0.5,1)),
    spr("Sprite_Frame_Drop_Item_0",[0,-206],[88,88],"cell",anchor="top",pivot=(0.5,1)),
    spr("Sprite_Frame_Drop_Item_1",[0,-210],[80,80],"panel",anchor="top",pivot=(0.5,1)),
    spr("Sprite_Icon_Drop_Item",[0,-214],[72,72],"cell",anchor="top",pivot=(0.5,1)),
    lab("Label_Drop_Item_No",[0,-298],[200,26],16,anchor="top",pivot=(0.5,1)),
    go_btn("BTN_GO",[0,40],"togo_dungeon_6",anchor="bottom",pivot=(0.5,0),size=(200,56)),
    lock_btn("BTN_LOCK",[0,40],anchor="bottom",pivot=(0.5,0),size=(200,56))])
m7=box("UI_Mode_7",[title(537),
    lab("Floor_Caption",[0,-90],[400,30],20,tid=2903,anchor="top",pivot=(0.5,1)),
    spr("Floor_Box",[0,-130],[360,80],"panel",anchor="top",pivot=(0.5,1),color="#18202B",children=[
        lab("Label_Floor",[0,0],[260,60],34,anchor="center",pivot=(0.5,0.5))]),
    go_btn("BTN_GO",[0,60],"togo_dungeon_7",anchor="bottom",pivot=(0.5,0),size=(200,56)),
    lock_btn("BTN_LOCK",[0,60],anchor="bottom",pivot=(0.5,0),size=(200,56))])
grades=[]
for g in range(1,12):
    r,c=(g-1)//4,(g-1)%4
    grades.append(spr(f"Sprite_Grade_Clear_{g}",[20+c*192,-220-r*48],[184,42],"cell",color="#2B3A50",children=[
        lab(f"Label_Grades_Name_{g}",[10,0],[140,34],15,anchor="left",pivot=(0,0.5),align="left"),
        {"name":f"Ob_Grade_Clear_{g}","anchor":"right","at":[-16,0],"size":[22,22],"sprite":"tick","active":False}]))
m8=box("UI_Mode_8",[title(1019),
    spr("Sprite_Bg",[-90,-64],[380,86],"panel",anchor="top",pivot=(0.5,1),color="#3B4A63",children=[
        lab("Label_Floor",[0,8],[340,44],26,anchor="center",pivot=(0.5,0.5)),
        lab("Label_Clear",[0,-26],[300,26],18,anchor="center",pivot=(0.5,0.5),color="#FFD700")]),
    arrow("Btn_Left",[-320,-82],"toleft_8","<",anchor="top",pivot=(0.5,1)),
    arrow("Btn_Right",[140,-82],"toright_8",">",anchor="top",pivot=(0.5,1)),
    go_btn("BTN_GO",[-40,-84],"togo_dungeon_8",anchor="top_right",pivot=(1,1),size=(180,50)),
    lock_btn("BTN_LOCK",[-40,-84],anchor="top_right",pivot=(1,1),size=(180,50)),
    lab("Grades_Caption",[20,-178],[400,30],18,tid=2905,anchor="top_left",pivot=(0,1),align="left")]+grades)
for i,p in enumerate([m5,m6,m7,m8]):
    pages.append({"name":f"Dungeon_Mode_Page_{4+i}","anchor":"top_left","pivot":[0,1],"at":[256,-72],"size":[800,448],"children":[p]})

card_t={"name":"Card_{m}_{k}","anchor":"top_left","pivot":[0,1],"size":[390,200],"sprite":"cell","color":"#2B3546","children":card_children}
screen={"about":"The dungeon panel's contents, built in its frame (Inven_3) of the lobby: the eight mode tabs down the left with their tickets, badges and locks, and the selected mode's page: four stage cards of modes 1-4 with their drops, go button or lock and the page arrows; the best score of the boss-damage run; the floor selector and certain artifact of the artifact floors; the next endless floor; the adventurer grade trial with its grade list. Its buttons send to the dungeon panel.",
 "objects":[{"name":"Dungeon_Panel","anchor":"bottom_left","at":[0,0],"size":[1080,540],"children":[
    {"name":"Dungeon_Modes","anchor":"top_left","pivot":[0,1],"at":[0,0],"size":[1080,540],"children":tabs+pages}]}],
 "tab_groups":{
   "State_Inven_3_Dungeon":{"pages":["Dungeon_Modes"]},
   "State_Inven_3_0":{"pages":{"names":"Dungeon_Mode_Page_{i}","count":8},"marks":{"names":"TAP_OB_3_Mode_{i}","count":8},
                      "labels":{"names":"Label_Tap_3_Mode_Color_{i}","count":8},"sprites":[{"names":"Sprite_Tap_3_Mode_{i}","count":8}]},
   "State_Inven_3_1":{},"State_Inven_3_2":{},"State_Inven_3_3":{},"State_Inven_3_4":{}},
 "templates":{"Stage_Card":card_t}}
json.dump(screen, open(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens", "Lobby_Panel_Dungeon.json"), "w"), indent=1, ensure_ascii=False)
