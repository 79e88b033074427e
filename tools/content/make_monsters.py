#!/usr/bin/env python3
"""Writes the monster roster of the fighting scenes: assets/battle/monsters.json.

Run from anywhere:  python3 tools/content/make_monsters.py
The output is committed; nothing at build or test time runs this script.

Kinds 1..100 follow the creature families of the tables' monster names: family
(kind - 1) % 10 (slime, wolf, bat, goblin, skeleton, spider, golem, imp, boar, ghost)
and tier (kind - 1) // 10, which sets the colour, a little size and the base numbers'
growth and later abilities. Every one of them has a boss drawn larger. Kinds 141..143
are the training set of the boss-score mode, and boss 141 its treasure chest.
The level scaling of the stage rules does the rest.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "battle", "monsters.json"))

# Colours by tier, each clear of the arenas' green floor: straw, dune, frost, dusk violet,
# ember, tide, rust, night, bone, fel.
TIER_COLOURS = ["#F4E27A", "#E8B46A", "#79C6F0", "#B27CF0", "#F06B5E",
                "#5EE8C8", "#E8823C", "#9C9CFF", "#EDEDE4", "#FF6FD0"]

# How much larger than its family's base size every monster is drawn (beside the hero's
# picture of 1.8 x 2).
SCALE = 1.5

# Conditions: 0 stun, 1 fire, 2 slow, 3 electric, 4 green poison, 5 weaken, 6 blood,
# 7 heal down, 8 defence down, 9 miss down.
FAMILIES = [
    # name, shape, size, numbers, attack. Base health and damage sit near one line (health
    # 70..150, damage 10..20) so that a chapter's stages rise by their levels rather than
    # jump by family; the field's monsters deal a fifth of it, the dungeons' all of it. None
    # waits idle: the automatic play seeks only monsters that are awake, so a field of
    # sleepers out of the hero's sight would never be cleared.
    dict(name="slime", shape="circle", size=(1.0, 0.9), hp=110, damage=12, speed=2.2,
         attack="bite", attack_distance=1.9, attack_interval=1.2, mass=1.5),
    dict(name="wolf", shape="triangle", size=(1.2, 1.0), hp=90, damage=15, speed=4.2, miss=5,
         attack="bite", attack_distance=1.9, attack_interval=0.9, mass=1.0),
    dict(name="bat", shape="diamond", size=(0.9, 0.8), hp=70, damage=10, speed=4.0, miss=10,
         attack="bite", attack_distance=1.8, attack_interval=1.0, mass=0.6),
    dict(name="goblin", shape="box", size=(1.1, 1.3), hp=100, damage=14, speed=3.0,
         attack="spear", attack_distance=6.0, attack_interval=1.6, mass=1.0),
    dict(name="skeleton", shape="box", size=(1.1, 1.5), hp=105, damage=16, speed=2.6, defence=2,
         block=8, attack="slash", attack_distance=2.0, attack_interval=1.3, mass=1.2),
    dict(name="spider", shape="diamond", size=(1.3, 0.9), hp=90, damage=12, speed=3.2,
         attack="web", attack_distance=5.5, attack_interval=1.5, mass=0.9,
         attack_condition=(2, 20)),
    dict(name="golem", shape="box", size=(1.6, 1.8), hp=150, damage=20, speed=1.6, defence=4,
         attack="smash", attack_distance=2.3, attack_interval=2.0, mass=4.0, no_push=True,
         immune=[0]),
    dict(name="imp", shape="triangle", size=(1.0, 1.1), hp=85, damage=17, speed=3.4, miss=8,
         attack="fireball", attack_distance=6.5, attack_interval=1.7, mass=0.8,
         attack_condition=(1, 15)),
    dict(name="boar", shape="circle", size=(1.4, 1.1), hp=125, damage=20, speed=3.6,
         attack="gore", attack_distance=2.0, attack_interval=1.6, mass=2.0),
    dict(name="ghost", shape="circle", size=(1.1, 1.4), hp=95, damage=14, speed=2.8, miss=12,
         resist=20, immune=[4], attack="wisp", attack_distance=6.0, attack_interval=1.8,
         mass=0.7, dissolve=True),
]

# How the tiers grow (tier t = (kind - 1) // 10, the chapter's tier in the hunting ground):
# the level scaling of the stage rules adds a tenth of the base health per level and a
# seventieth of the base damage, so the tiers add damage above all.
def tier_health(t):
    return 1 + 0.12 * t


def tier_damage(t):
    return 1 + 0.45 * t + 0.05 * t * t


# A boss is its kind's monster drawn larger, with this much more health and this share of
# its damage (a boss deals all of it, also in the field, where the others deal a fifth).
def boss_health(t):
    return 5 + 0.5 * t


def boss_damage(t):
    return 0.7 + 0.06 * t


ATTACKS = {
    "bite": dict(type="melee", radius=0.9, seconds=0.25,
                 look=dict(sprite="fx_hit", color="#FFE6C8", size=[0.8, 0.8])),
    "slash": dict(type="melee", radius=1.0, seconds=0.25,
                  look=dict(sprite="fx_slash_3", color="#F0F0FF", size=[1.1, 0.8])),
    "smash": dict(type="melee", radius=1.4, seconds=0.3, knockback=120,
                  look=dict(sprite="fx_burst", color="#C8B08C", size=[1.6, 0.9])),
    "gore": dict(type="melee", radius=1.1, seconds=0.25, knockback=90,
                 look=dict(sprite="fx_hit", color="#FF9A7A", size=[1.0, 0.9])),
    "spear": dict(type="range", radius=0.25, seconds=1.2, speed=9,
                  look=dict(sprite="shot_enemy", color="#D8B070", size=[0.8, 0.8])),
    "web": dict(type="range", radius=0.3, seconds=1.2, speed=7,
                look=dict(sprite="shot_enemy", color="#F4F4F4", size=[0.8, 0.8])),
    "fireball": dict(type="range", radius=0.3, seconds=1.3, speed=8, explode=True, burst="fire_burst",
                     look=dict(sprite="shot_enemy", color="#FF7A3D", size=[0.9, 0.9])),
    "wisp": dict(type="range", radius=0.3, seconds=1.6, speed=6.5, sure_hit=True, pierce=True,
                 hit="fx_shot_hit", look=dict(sprite="shot_enemy", color="#B8E6FF", size=[0.8, 0.8])),
    # A rock thrown high that breaks into a tremor where it lands, over whoever stands between.
    "rock_lob": dict(type="range", radius=0.35, seconds=3.0, speed=5, rise=6, split="quake",
                     hit="fx_dust", look=dict(sprite="shot_enemy", color="#A08060", size=[0.9, 0.9])),
    # An ember that skips along the floor and bursts when it burns out (or on the hero).
    "ember_hop": dict(type="range", radius=0.3, seconds=1.8, speed=6, rise=4, bounce=True, explode=True,
                      burst="fire_burst", look=dict(sprite="shot_enemy", color="#FFB040", size=[0.8, 0.8])),
    "fire_burst": dict(type="area", radius=1.5, seconds=0.6, open_for=0.3, hit="fx_hit_player",
                       look=dict(sprite="fx_burst", color="#FF8A3D", size=[3.0, 3.0])),
    "quake": dict(type="area", radius=1.8, seconds=1.0, open_for=0.7, repeats=2, repeat_every=0.3, ground=True,
                  look=dict(sprite="fx_burst", color="#C8B08C", size=[3.6, 3.6])),
    "shockwave": dict(type="area", radius=2.6, seconds=0.5, open_for=0.35, knockback=100,
                      look=dict(sprite="fx_burst", color="#FFE27A", size=[5.2, 5.2])),
    "flame_ring": dict(type="area", radius=2.4, seconds=1.2, open_for=1.0, repeats=3, repeat_every=0.3,
                       conditions=[1], look=dict(sprite="fx_burst", color="#FF6A3D", size=[4.8, 4.8])),
    "death_burst": dict(type="area", radius=1.8, seconds=0.5, open_for=0.3,
                        look=dict(sprite="fx_burst", color="#A0FF8C", size=[3.6, 3.6])),
}


# What a stage stands up, registered as "trap_" + name.
TRAPS = {
    "spikes": dict(type="trap", radius=0.9, hit="fx_hit_player",
                   look=dict(sprite="", color="#8A8A96", size=[1.8, 1.8])),
    "gust": dict(type="knock", radius=1.0, knockback=120, open_after=0.5, open_for=600, hit="fx_hit_knockback",
                 look=dict(sprite="", color="#B8E6FF80", size=[2.0, 2.0])),
    "cart": dict(type="car", box=[1.6, 1.2, 1.0], look=dict(sprite="box_2", shape="box", color="#B07A4A", size=[1.6, 1.3])),
    "rockfall": dict(type="obstacle", radius=0.8, hit="fx_dust", look=dict(sprite="", color="#7A6A5A", size=[1.6, 1.6])),
    "ember_vent": dict(type="obstacle", radius=0.7, fixed_damage=10, every=1, conditions=[1],
                       look=dict(sprite="", color="#FF6A3D90", size=[1.4, 1.4])),
}


def r1(x):
    return round(x, 2)


def monster(kind):
    f = FAMILIES[(kind - 1) % 10]
    t = (kind - 1) // 10
    m = {
        "hp": int(f["hp"] * tier_health(t)),
        "damage": max(1, int(f["damage"] * tier_damage(t))),
        "speed": r1(f["speed"] * (1 + 0.02 * t)),
        "attack": f["attack"],
        "attack_distance": f["attack_distance"],
        "attack_interval": f["attack_interval"],
        "active_distance": f.get("active_distance", 9),
        "hit": 5 * t,
        "look": {"sprite": f"z{kind}", "shape": f["shape"], "color": TIER_COLOURS[t],
                 "size": [r1(SCALE * f["size"][0] * (1 + 0.03 * t)), r1(SCALE * f["size"][1] * (1 + 0.03 * t))]},
        "body": {"radius": r1(0.3 * SCALE * f["size"][0] * (1 + 0.03 * t)),
                 "height": r1(SCALE * f["size"][1] * (1 + 0.03 * t)), "mass": f["mass"]},
    }
    if f.get("defence") or t:
        m["defence"] = f.get("defence", 0) + 2 * t
    if f.get("block"):
        m["block"] = f["block"] + t
    if f.get("miss"):
        m["miss"] = min(40, f["miss"] + t)
    resist = f.get("resist", 5) + (10 if t >= 6 else 0)
    if resist != 5:
        m["resist"] = resist
    if f.get("immune"):
        m["immune"] = list(f["immune"])
    if f.get("no_push"):
        m["no_push"] = True
    if f.get("start"):
        m["start"] = f["start"]
    if f.get("dissolve"):
        m["dissolve"] = True
    cond = f.get("attack_condition")
    if cond:
        m["attack_condition"] = {"condition": cond[0], "chance": cond[1] + 2 * t}
    elif t >= 3 and f["name"] in ("wolf", "boar"):
        m["attack_condition"] = {"condition": 6, "chance": 10 + 2 * t}  # bleeding bites
    # The deeper goblins throw rocks over their fellows, the deeper imps skip embers.
    if f["name"] == "goblin" and t >= 4:
        m["attack"] = "rock_lob"
    if f["name"] == "imp" and t >= 6:
        m["attack"] = "ember_hop"
    if f["name"] == "slime" and t >= 7:
        m["death_nova"] = "death_burst"
    if f["name"] == "slime" and t >= 5:
        # Slimes of the deep tiers split off bats of their tier (which call up nothing).
        m["summons"] = {"every": 14, "kinds": [t * 10 + 3], "points": [[-1.2, -0.6]]}
    if f["name"] == "imp" and t >= 4:
        m["novas"] = {"every": 9, "charge": 1.0, "damage_factor": 1.2, "attacks": ["flame_ring"], "at": [0, 0, 0]}
    if t >= 2:
        m["own_drop"] = {"material": 6 + t, "chance": 2}
    return m


def boss(kind):
    m = monster(kind)
    f = FAMILIES[(kind - 1) % 10]
    t = (kind - 1) // 10
    m["hp"] = int(m["hp"] * boss_health(t))
    m["damage"] = max(1, int(m["damage"] * boss_damage(t)))
    m["defence"] = m.get("defence", 0) + t
    m["block"] = m.get("block", 0) + 2 + t // 2
    m["active_distance"] = 14
    m.pop("start", None)
    m.pop("summons", None)
    m.pop("death_nova", None)
    w, h = m["look"]["size"]
    m["look"]["size"] = [r1(w * 1.9), r1(h * 1.9)]
    m["body"]["radius"] = r1(m["body"]["radius"] * 1.7)
    m["body"]["height"] = r1(m["body"]["height"] * 1.9)
    m["body"]["mass"] = m["body"]["mass"] * 3
    m["attack_distance"] = r1(m["attack_distance"] + 0.8)
    m["soul_chance"] = 5
    # From the second tier on a nova, stronger with the tier; from the fourth its own kind at
    # its side (a splitting slime calls up its tier's bats instead), two of them from the
    # sixth. A called monster draws the automatic play's blows away from the boss, so it
    # comes only once the hero has the damage to spare.
    if t >= 1:
        nova = "flame_ring" if f["name"] == "imp" else "shockwave"
        m["novas"] = {"every": 9, "charge": 1.4, "damage_factor": r1(1.0 + 0.1 * min(t, 5)), "attacks": [nova],
                      "at": [0, 0, 0]}
    if t >= 3:
        called = t * 10 + 3 if f["name"] == "slime" and t >= 5 else kind
        points = [[-1.8, 1.0], [1.8, 1.0]] if t >= 5 else [[1.8, 1.0]]
        m["summons"] = {"every": 20, "kinds": [called], "points": points}
    return m


def training():
    dummy = lambda sprite, colour, hp, speed, size: {  # noqa: E731
        "hp": hp, "damage": 20, "speed": speed, "attack": "bite", "attack_distance": 1.9,
        "attack_interval": 1.5, "active_distance": 100, "soul_chance": 0,
        "look": {"sprite": sprite, "shape": "box", "color": colour, "size": size},
        "body": {"radius": r1(size[0] * 0.35), "height": size[1], "mass": 2.0}}
    monsters = {
        # The post waits idle until the hero comes in its (wide) reach.
        141: dict(dummy("z141", "#E8C46A", 400, 0.0, [1.1, 1.6]), start="idle"),
        142: dummy("z142", "#C8A060", 250, 1.8, [1.1, 1.7]),
        143: dummy("z143", "#B05A48", 500, 0.0, [1.0, 1.6]),
    }
    chest = {
        "hp": 200000, "fixed_hp": True, "damage": 40, "speed": 1.2, "attack": "smash",
        "attack_distance": 2.6, "attack_interval": 2.5, "active_distance": 100, "chest": True,
        "no_push": True, "soul_chance": 0, "defence": 0,
        "novas": {"every": 10, "charge": 1.5, "damage_factor": 1.0, "attacks": ["shockwave"], "at": [0, 0, 0]},
        "look": {"sprite": "z141", "shape": "box", "color": "#FFD24A", "size": [2.4, 3.0]},
        "body": {"radius": 0.9, "height": 3.0, "mass": 8.0},
    }
    return monsters, {141: chest}


def main():
    monsters = {k: monster(k) for k in range(1, 101)}
    bosses = {k: boss(k) for k in range(1, 101)}
    t_monsters, t_bosses = training()
    monsters.update(t_monsters)
    bosses.update(t_bosses)
    out = {
        "about": "The monster roster, written by tools/content/make_monsters.py: the monsters' shots, "
                 "novas, bursts and the volumes they leave by name, the objects a stage stands up (traps), every monster kind and every boss by kind (see "
                 "src/battle/monsters/monster_roster.h for the keys).",
        "attacks": ATTACKS,
        "traps": TRAPS,
        "monsters": {str(k): v for k, v in sorted(monsters.items())},
        "bosses": {str(k): v for k, v in sorted(bosses.items())},
    }
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("{\n")
        keys = list(out.keys())
        for i, key in enumerate(keys):
            value = out[key]
            comma = "," if i + 1 < len(keys) else ""
            if isinstance(value, dict):
                f.write(f'  "{key}": {{\n')
                items = list(value.items())
                for j, (k, v) in enumerate(items):
                    c = "," if j + 1 < len(items) else ""
                    f.write(f'    "{k}": {json.dumps(v, separators=(", ", ": "))}{c}\n')
                f.write(f"  }}{comma}\n")
            else:
                f.write(f'  "{key}": {json.dumps(value)}{comma}\n')
        f.write("}\n")
    print(f"wrote {OUT}: {len(monsters)} monsters, {len(bosses)} bosses, {len(ATTACKS)} attacks, {len(TRAPS)} traps")


if __name__ == "__main__":
    main()
