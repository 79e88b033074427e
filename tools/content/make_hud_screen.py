# Writes the battle HUD screen, assets/ui/screens/Player_UI_Hud.json (run from the source root).
import json
def node(name, **kw):
    n={"name":name}; n.update(kw); return n
def label(name, text, size, fs, at=(0,0), align="center", anchor=None, pivot=None, color=None, active=None):
    n=node(name, at=list(at), size=list(size), label={"text":text,"font_size":fs,"align":align,"wrap":False})
    if anchor: n["anchor"]=anchor
    if pivot: n["pivot"]=pivot
    if color: n["color"]=color
    if active is not None: n["active"]=active
    return n
def sprite(name, spr, size, at=(0,0), color=None, fill=None, anchor=None, pivot=None, active=None, children=None, depth=None, button=None):
    n=node(name, at=list(at), size=list(size), sprite=spr)
    if anchor: n["anchor"]=anchor
    if pivot: n["pivot"]=pivot
    if color: n["color"]=color
    if fill: n["fill"]=fill
    if active is not None: n["active"]=active
    if depth is not None: n["depth"]=depth
    if button: n["button"]=button
    if children: n["children"]=children
    return n

def bar(prefix_back, fill_name, white_name, label_name, at, size, color, fs):
    kids=[]
    if white_name: kids.append(sprite(white_name,"white",size,color="#FFFFFFB0",fill="horizontal"))
    kids.append(sprite(fill_name,"white",size,color=color,fill="horizontal"))
    kids.append(label(label_name,"",(size[0]-8,size[1]),fs))
    return sprite(prefix_back,"white",size,at=at,anchor="top_left",pivot=[0,1],color="#101418C8",children=kids)

icons=[]
for i in range(4):
    icons.append(sprite("UI_OB_Buff_Potion_%d"%i,"Icon_p_%d"%i,(40,40),active=False,children=[
        sprite("Sprite_Alpha_Buff_Potion_%d"%i,"white",(40,40),color="#00000080",fill="radial")]))
for i in range(10):
    icons.append(sprite("UI_OB_BUFFS_%d"%i,"buff_%d"%i,(40,40),color="#9CFFB0",active=False,children=[
        sprite("Sprite_Alpha_Buffs_%d"%i,"white",(40,40),color="#00000080",fill="radial")]))
    icons.append(sprite("UI_OB_DEBUFFS_%d"%i,"condition_%d"%i,(40,40),color="#FF8A8A",active=False,children=[
        sprite("Sprite_Alpha_DeBuffs_%d"%i,"white",(40,40),color="#00000080",fill="radial")]))

top_left=node("Hud_Top_Left", anchor="top_left", pivot=[0,1], at=[20,-72], size=[360,220], children=[
    label("Label_Top_Left_ID","",(360,28),22,at=(0,0),align="left",anchor="top_left",pivot=[0,1]),
    label("Label_Top_Left_Power_Rank","",(360,24),18,at=(0,-28),align="left",anchor="top_left",pivot=[0,1],color="#FFD24A"),
    bar("Hp_Back","Sprite_Bar_Player_Hp","Sprite_Bar_Player_Hp_White","Label_Player_Hp",(0,-60),(340,28),"#E5484D",18),
    bar("Mp_Back","Sprite_Bar_Player_Mp",None,"Label_Player_Mp",(0,-94),(340,18),"#3D8BFF",14),
    node("Icon_Row", anchor="top_left", at=[20,-140], children=icons),
])

exp=node("Hud_Exp", anchor="bottom", pivot=[0.5,0], at=[0,0], size=[1280,40], children=[
    sprite("Bar_Exp_Back","white",(1280,8),at=(0,4),anchor="bottom",pivot=[0.5,0],color="#101418C8",children=[
        sprite("Bar_Exp","white",(1280,8),color="#FFD24A",fill="horizontal")]),
    label("Label_Player_Lv","",(60,20),15,at=(330,14),anchor="bottom_left",pivot=[0,0],align="left",color="#FFD24A"),
    label("Label_Player_Exp2","",(90,20),15,at=(390,14),anchor="bottom_left",pivot=[0,0],align="left"),
])

def skill(i, at, size):
    send={"send":"touse_skill_roll"} if i==0 else {"send":"touse_skill","int":i}
    return sprite("Collider_Skill_%d"%i,"button",(size,size),at=at,anchor="bottom_right",color="#2A3246",button=send,children=[
        sprite("OB_GLOW_SKILL_ON_%d"%i,"button",(size+14,size+14),color="#FFE27A",active=False,depth=-1),
        sprite("Icon_Skill_%d"%i,"skill_%d"%i,(size*0.72,size*0.72),color="#BFE6FF" if i else "#FFFFFF"),
        sprite("Sprite_Alpha_Skill_%d"%i,"white",(size-8,size-8),color="#000000A8",fill="radial",active=False,children=[
            label("Label_Skill_Coldtime_%d"%i,"",(size,36),28)]),
        label("OB_AUTO_SKILL_ON_%d"%i,"AUTO",(48,18),13,at=(0,size/2-10),color="#FFD24A",active=False),
        sprite("OB_LOCK_SKILL_%d"%i,"white",(size,size),color="#000000C0",active=False,children=[
            sprite("Mark_Lock_Skill_%d"%i,"mark_lock",(size*0.4,size*0.4),at=(0,8)),
            label("Label_Lock_Skill_%d"%i,"",(size,22),16,at=(0,-size*0.3))]),
    ])

colors=["#FF5050","#6FC8FF","#7CFF6B","#C46BFF"]
def potion(i, at):
    kids=[sprite("Icon_Potion_%d"%i,"Icon_p_%d"%i,(52,52),color=colors[i]),
          sprite("Sprite_Alpha_Potion_%d"%i,"white",(68,68),color="#000000A8",fill="radial",active=False,children=[
              label("Label_Potion_Coldtime_%d"%i,"",(76,30),22)]),
          label("Label_Potion_Number_%d"%i,"0",(40,20),16,at=(22,-26),align="right")]
    if i!=1: kids.append(label("OB_AUTO_POTION_ON_%d"%i,"AUTO",(48,16),12,at=(0,30),color="#FFD24A",active=False))
    kids.append(sprite("OB_LOCK_POTION_%d"%i,"white",(76,76),color="#000000C0",active=False,children=[
        sprite("Mark_Lock_Potion_%d"%i,"mark_lock",(30,30))]))
    return sprite("Collider_Potion_%d"%i,"button",(76,76),at=at,anchor="bottom_right",color="#2A3246",button={"send":"touse_potion","int":i},children=kids)

right=[
    sprite("Button_Attack","btn_attack",(150,150),at=(-110,110),anchor="bottom_right",color="#FFFFFF",button={"send":"touse_attack"},children=[
        label("OB_AUTO_ATTACK_ON","AUTO",(80,20),16,at=(0,62),color="#FFD24A",active=False)]),
    skill(0,(-250,60),84),
    skill(1,(-270,180),92),
    skill(2,(-190,285),92),
    skill(3,(-70,300),92),
    sprite("Sprite_AUTO","button",(130,54),at=(-80,420),anchor="bottom_right",color="#8C8C8C",button={"send":"BTN_AUTOBATTLE"},children=[
        sprite("BTN_AUTO_BATTLE_ON","button",(142,66),color="#FFE27A80",active=False,depth=-1),
        sprite("Icon_Auto","btn_auto",(30,30),at=(-44,0)),
        label("Label_AUTO","AUTO",(96,30),18,at=(14,0))]),
]
for k,i in enumerate([0,2,3]):
    right.append(potion(i,(-690+k*90,60)))
right.append(potion(1,(-420,60)))

immune=node("OB_IMMUNE_POTION", anchor="bottom_right", at=[-390,185], size=[96,96], children=[
    sprite("Sprite_Potion_Immune_Frame","button",(96,96),color="#2A3246",button={"send":"touse_potion","int":1},children=[
        sprite("Icon_Potion_Immune","Icon_p_1",(64,64),color="#6FC8FF"),
        sprite("Sprite_Alpha_Potion_Immune","white",(88,88),color="#000000A8",fill="radial",active=False),
        label("Label_Potion_Number_Immune","0",(40,20),16,at=(28,-32),align="right")])])

uuid=label("Label_Bot_Right_User_UUID","",(360,18),12,at=(-8,16),anchor="bottom_right",pivot=[1,0],align="right",color="#FFFFFF80")

d={"about":"The battle HUD of the fighting scenes: the hero's line, HP and SP bars and the icon row at the top left, the experience bar along the bottom, the attack button, the roll and the three skills at the bottom right with the auto-battle button above them, the four potions beside them and the immune potion on the left. Player_UI_Hud and Player_Infor_Top_Left bind the names.",
   "objects":[top_left,exp,immune]+right+[uuid]}
json.dump(d,open('assets/ui/screens/Player_UI_Hud.json','w'),indent=2); open('assets/ui/screens/Player_UI_Hud.json','a').write('\n')
