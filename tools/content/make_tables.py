#!/usr/bin/env python3
"""Writes every data table of the game into assets/tables/.

Run from anywhere:  python3 tools/content/make_tables.py
It rewrites the CSV tables, caps.json and text_ids.txt, and the long texts of the
consent screens in assets/texts/consent.json. The output is committed; nothing
at build or test time runs this script.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from lexicon import (CREATURE_THEMES, N, REGION_THEMES, THEMES, compose,  # noqa: E402
                     pet_name)
from names import (ADVENTURER_TIERS, BOSSES, BUFFS, ELEMENT_ORDER,  # noqa: E402
                   ELEMENTS, EQSP, MAT_NOUNS, MAT_SPECIAL, QUICK_QUEST, SKILLS,
                   TIERS, UNKNOWN, WSP_FAMILY)
from consent_texts import consent_document  # noqa: E402
from ui_texts import UI  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "tables"))
TEXTS_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "texts"))

LANG_COLUMNS = ["EN", "KO", "JP", "CN", "LANG5", "LANG6", "LANG7", "LANG8", "LANG9", "LANG10"]

# ---------------------------------------------------------------- caps

N_SWORD = 36
N_WORN = 36
N_CHARM = 200
N_SKIN = 24
N_ARTIFACT = 50
N_TOTEM = 19
N_SOUL = 19
N_PET = 100
N_WING = 10
N_ADVENTURER = 33
N_SWORDSOUL = 10
N_RUNE = 36
N_WEAPON_SP = 28
N_EQUIP_SP = 28
N_MON_COLLECT = 100
N_EQ_COLLECT = 25
N_EQ2_COLLECT = 25
N_MAT_COLLECT = 32
N_MATERIAL = 95
N_FASTQUEST = 99
N_CHAPTER = 100
N_MAGICSHOP = 20

MODE_DEPTH = {1: 100, 2: 100, 3: 50, 4: 50, 6: 50, 7: 100, 8: 33}

# ---------------------------------------------------------------- names

NAME = {}


def add_name(nid, texts):
    assert nid not in NAME, nid
    assert len(texts) == 10, (nid, texts)
    for t in texts:
        assert t and "," not in t and "\n" not in t and "\r" not in t, (nid, t)
    NAME[nid] = tuple(texts)
    return nid


# Fixed name ids that the rules read.
NAME_UNKNOWN = 1
NAME_CHAPTER_BASE = 200     # chapter c -> 200 + c
NAME_BOSS_BASE = 419        # chapter 1..6 boss -> 420..425
NAME_SKILL_BASE = 450       # skill 1..3 -> 451..453
BUFF_NAME_IDS = [463, 464, 465, 466, 467, 468, 469, 470, 533, 462]  # buff index 1..10

FIXED_NAME_IDS = ([NAME_UNKNOWN]
                  + [NAME_CHAPTER_BASE + c for c in range(1, 7)]
                  + [NAME_BOSS_BASE + c for c in range(1, 7)]
                  + [NAME_SKILL_BASE + k for k in range(1, 4)]
                  + BUFF_NAME_IDS)

# Name ids of the table rows: a block of 1000 per table.
BLOCK = {
    1: 1000, 2: 2000, 3: 3000, 4: 4000, 5: 5000, 6: 6000, 7: 7000, 8: 8000, 9: 9000,
    10: 10000, 11: 11000, 12: 12000, 13: 13000, 14: 14000, 15: 15000, 16: 16000,
    17: 17000, 18: 18000,
    "wsp_name": 20000, "wsp_back": 20100, "wsp_info": 20200, "esp": 21000,
    "moncl": 22000, "eqcl": 23000, "eq2cl": 24000, "matcl": 25000,
    "material": 26000, "fastquest": 27000, "skinset": 28000,
}

WORN_NOUN = {2: "shield", 3: "helmet", 4: "armor", 5: "ring", 6: "belt", 7: "shoes", 9: "necklace"}
WORN_FILE = {2: "2_shield", 3: "3_helmet", 4: "4_armor", 5: "5_ring", 6: "6_belt", 7: "7_shoes", 9: "9_Necklace"}
WORN_TAG = {2: "shield", 3: "helmet", 4: "armor", 5: "ring", 6: "belt", 7: "shoes", 9: "necklace"}

GRADE_LETTERS = ["D", "C", "B", "A", "S", "SS"]


def rarity_of_row(k):
    """Rows 6r-5..6r of a 36-row item table have rarity r."""
    return (k - 1) // 6 + 1


def two_handed(weapon_class):
    return weapon_class not in (2, 4, 5, 8)


# ---------------------------------------------------------------- writer

TABLES = {}


def table(file_name, columns, rows):
    header = ["KEY"] + columns
    keys = set()
    for row in rows:
        assert len(row) == len(header), (file_name, row)
        assert row[0] not in keys, (file_name, row[0])
        keys.add(row[0])
        for field in row:
            text = str(field)
            assert "," not in text and "\n" not in text and "\r" not in text, (file_name, text)
    TABLES[file_name] = (header, rows)


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.4f}".rstrip("0").rstrip(".")
        return s if s else "0"
    return str(v)


def write_all():
    os.makedirs(OUT, exist_ok=True)
    for file_name, (header, rows) in TABLES.items():
        lines = [",".join(header)] + [",".join(fmt(f) for f in row) for row in rows]
        with open(os.path.join(OUT, file_name + ".csv"), "w", encoding="utf-8", newline="") as f:
            f.write("\n".join(lines))


# ---------------------------------------------------------------- bonus values

FLAT_BONUS = {1: 3, 3: 2, 5: 30, 9: 1, 12: 4, 13: 5, 21: 2, 22: 2, 23: 2, 24: 2, 26: 2}


def bonus_value(sp_index, rarity, scale=1):
    """A bonus of a SpIndex at a rarity: flat indices grow faster than percents."""
    per = FLAT_BONUS.get(sp_index, 1)
    return per * rarity * scale


CHARM_BONUSES = [1, 5, 3, 18, 19, 17, 10, 11, 2, 6, 4, 8, 7, 14, 20, 25, 21, 22, 23, 24, 26, 12, 13, 16, 15, 9]
ARTIFACT_BONUSES = [1, 5, 3, 2, 6, 4, 18, 19, 17, 10]
SOUL_BONUSES = [21, 22, 23, 24, 1, 5, 18, 19]
RUNE_BONUSES = [1, 3, 5, 17, 18, 19]
PET_BONUSES = [10, 11, 25, 1, 5]
WING_BONUSES = [17, 20, 2, 6, 19]
COLLECTION_BONUSES = [1, 5, 3, 8, 7, 15, 14, 10, 11, 25, 2, 6, 4, 18, 19, 17, 20, 26, 12, 13]

# ---------------------------------------------------------------- swords and worn kinds


def build_swords():
    rows = []
    for k in range(1, N_SWORD + 1):
        r = rarity_of_row(k)
        pos = (k - 1) % 6
        wclass = (k - 1) % 10 + 1
        nid = add_name(BLOCK[1] + k, compose(THEMES[k - 1], N[f"w{wclass}"]))
        rows.append([
            k, f"sword_{k:02d}", nid, r, wclass,
            2 if two_handed(wclass) else 1,   # attack animation set
            r,                                # shot template
            r,                                # slash effect
            200 + 40 * (k - 1) + 60 * (r - 1),
            2 * r + pos // 2,
            f"{GRADE_LETTERS[r - 1]}{pos + 1}",
        ])
    table("Weapon", ["WP_NAME", "WP_NAME_INT", "WP_RARE", "WP_W_TYPE", "WP_ANI_INDEX",
                     "WP_BULLECT_INDEX", "WP_SLASH_INDEX", "WP_DAMAGE", "WP_DAMAGE_by_Lv", "WP_ETC"], rows)


def build_worn():
    for kind, noun in WORN_NOUN.items():
        rows = []
        for k in range(1, N_WORN + 1):
            r = rarity_of_row(k)
            pos = (k - 1) % 6
            nid = add_name(BLOCK[kind] + k, compose(THEMES[k - 1], N[noun]))
            head = [k, f"{WORN_TAG[kind]}_{k:02d}", nid, r]
            note = f"grade {GRADE_LETTERS[r - 1]}{pos + 1}"
            if kind == 2:
                rows.append(head + [4 + k, 5 * r + pos, r + pos // 3, note])
            elif kind == 5:
                rows.append(head + [2 * r + pos // 2, 10 * r + 2 * pos, note])
            elif kind == 9:
                rows.append(head + [3 * r + pos, 10 * r + 2 * pos, note])
            elif kind == 4:
                rows.append(head + [3 * r + pos // 2, 12 * r + 2 * pos, note])
            else:
                rows.append(head + [2 * r + pos // 2, 10 * r + 2 * pos, note])
        if kind == 2:
            cols = ["E_NAME_STRING", "E_NAME", "E_RARE", "E_BLOCK", "E_DEF", "E_DEF_by_Lv", "EQ_ETC"]
        elif kind == 5:
            cols = ["E_NAME_STRING", "E_NAME", "E_RARE", "E_ATTACK_SPEED", "E_HP_by_Lv", "EQ_ETC"]
        elif kind == 9:
            cols = ["E_NAME_STRING", "E_NAME", "E_RARE", "E_ATTACKSPEED", "E_HP_by_Lv", "EQ_ETC"]
        else:
            cols = ["E_NAME_STRING", "E_NAME", "E_RARE", "E_HP", "E_HP_by_Lv", "EQ_ETC"]
        table(WORN_FILE[kind], cols, rows)


# ---------------------------------------------------------------- charms and other kinds


def charm_rarity(k):
    j = (k - 1) % 100
    for limit, r in ((30, 1), (55, 2), (75, 3), (88, 4), (96, 5)):
        if j < limit:
            return r
    return 6


def build_charms():
    rows = []
    nouns = [f"c{i}" for i in range(1, 9)]
    for k in range(1, N_CHARM + 1):
        r = charm_rarity(k)
        th = THEMES[(k - 1) // 8]
        nid = add_name(BLOCK[8] + k, compose(th, N[nouns[(k - 1) % 8]]))
        sp1 = CHARM_BONUSES[(k - 1) % len(CHARM_BONUSES)]
        sp2 = CHARM_BONUSES[(k + 6) % len(CHARM_BONUSES)] if r >= 3 else 0
        rows.append([k, f"charm_{k:03d}", nid, r, r, sp1, bonus_value(sp1, r),
                     sp2, bonus_value(sp2, r - 2) if sp2 else 0])
    table("8_book", ["E_NAME_STRING", "E_NAME", "E_RARE", "E_DEF", "E_SP1_INDEX", "E_SP1_VALUE",
                     "E_SP2_INDEX", "E_SP2_VALUE"], rows)


def build_skins():
    rows = []
    for k in range(1, N_SKIN + 1):
        r = min(5, (k - 1) // 5 + 1)
        nid = add_name(BLOCK[10] + k, compose(THEMES[k - 1], N["skin"]))
        rows.append([k, f"skin_{k:02d}", nid, r, (k - 1) % 4 + 1,
                     65 + r, 5 * r * r, 70 + r, r, 1000 * r ** 3, r, r, f"class {(k - 1) % 4 + 1}"])
    table("10_Skin", ["S_NAME_STRING", "S_NAME", "S_STAR", "S_TYPE", "S_CRAFT_MAT1_INDEX",
                      "S_CRAFT_MAT1_NUMB", "S_CRAFT_MAT2_INDEX", "S_CRAFT_MAT2_NUMB",
                      "S_CRAFT_GOLD_PRICE", "S_P_Drop_UP", "S_A_Damage_UP", "S_ETC"], rows)


def build_artifacts():
    rows = []
    for k in range(1, N_ARTIFACT + 1):
        r = 1 + (k - 1) * 6 // N_ARTIFACT
        th = THEMES[12 + (k - 1) // 10]
        nid = add_name(BLOCK[11] + k, compose(th, N[f"a{(k - 1) % 10 + 1}"]))
        sp1 = ARTIFACT_BONUSES[(k - 1) % len(ARTIFACT_BONUSES)]
        sp2 = ARTIFACT_BONUSES[(k + 3) % len(ARTIFACT_BONUSES)]
        rows.append([k, f"artifact_{k:02d}", nid, r, sp1, bonus_value(sp1, r, 2),
                     sp2, bonus_value(sp2, r), 2, 100 * r * r])
    table("11_artipact", ["ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARE", "ITME_SP_1_INDEX", "ITME_SP_1_VAL",
                          "ITME_SP_2_INDEX", "ITME_SP_2_VAL", "BUY_TYPE", "BUY_PRICE"], rows)


def build_totems():
    rows = []
    for k in range(1, N_TOTEM + 1):
        r = min(6, (k - 1) // 3 + 1)
        nid = add_name(BLOCK[12] + k, compose(THEMES[k - 1], N["totem"]))
        rows.append([k, f"totem_{k:02d}", nid, r, k, 5 * k, 2 * k, 50 * k, 10 * k])
    table("12_tb", ["ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARE", "ITME_DAM_UP", "ITME_ATK", "ITME_DEF",
                    "ITME_HP", "ITME_HP_UP"], rows)


def soul_rarity(k):
    if k <= 8:
        return (k + 1) // 2
    if k <= 18:
        return (k - 7) // 2
    return 6


def build_souls():
    rows = []
    for k in range(1, N_SOUL + 1):
        r = soul_rarity(k)
        nid = add_name(BLOCK[13] + k, compose(THEMES[17 + k - 1], N["soul"]))
        sp1 = SOUL_BONUSES[(k - 1) % len(SOUL_BONUSES)]
        sp2 = SOUL_BONUSES[(k + 2) % len(SOUL_BONUSES)]
        rows.append([k, f"soul_{k:02d}", nid, r, 2 * r, sp1, bonus_value(sp1, r), sp2,
                     bonus_value(sp2, max(1, r - 1)), 2, 200 * r])
    table("13_soul", ["ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARE", "ITME_DAM_UP", "ITME_SP_1_INDEX",
                      "ITME_SP_1_VAL", "ITME_SP_2_INDEX", "ITME_SP_2_VAL", "BUY_TYPE", "BUY_PRICE"], rows)


def monster_name(kind):
    creature = N[f"m{(kind - 1) % 10 + 1}"]
    return compose(CREATURE_THEMES[(kind - 1) // 10], creature)


def moncl_rarity(k):
    return 1 + (k - 1) // 20


def build_pets():
    rows = []
    for k in range(1, N_PET + 1):
        r = moncl_rarity(k)
        nid = add_name(BLOCK[14] + k, pet_name(monster_name(k)))
        sp = PET_BONUSES[(k - 1) % len(PET_BONUSES)]
        rows.append([k, f"pet_{k:03d}", nid, r, r, 2 * r, sp, bonus_value(sp, r), f"monster {k}"])
    table("14_pet", ["S_NAME_STRING", "S_NAME", "S_STAR", "S_DROPUP", "S_ASUP", "S_SP1_INDEX",
                     "S_SP1_VALUE", "S_ETC"], rows)


def build_wings():
    rows = []
    for k in range(1, N_WING + 1):
        r = 1 + (k - 1) * 6 // N_WING
        nid = add_name(BLOCK[15] + k, compose(THEMES[18 + k], N["wing"]))
        sp1 = WING_BONUSES[(k - 1) % len(WING_BONUSES)]
        sp2 = WING_BONUSES[k % len(WING_BONUSES)]
        rows.append([k, f"wing_{k:02d}", nid, r, 3 * r, sp1, bonus_value(sp1, r), sp2,
                     bonus_value(sp2, r), 2, 500 * r * r])
    table("15_wing", ["E_NAME_STRING", "E_NAME", "E_RARE", "E_PASSIVE_DAM_UP", "E_SP1_INDEX",
                      "E_SP1_VALUE", "E_SP2_INDEX", "E_SP2_VALUE", "E_PRICE_TYPE", "E_PRICE"], rows)


GRADE_TEXT_IDS = [1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 424, 710, 709]


def adventurer_grade(i):
    return i if i < 12 else (i % 11 or 11)


def build_adventurers():
    rows = []
    for i in range(1, N_ADVENTURER + 1):
        g = adventurer_grade(i)
        tier = (i - 1) // 11
        base = UI[GRADE_TEXT_IDS[g - 1]]
        suffix = ADVENTURER_TIERS[tier]
        if suffix is None:
            texts = base
        else:
            texts = tuple(f"{b} ({s})" if lang not in (2, 3, 4) else f"{b}（{s}）"
                          for lang, (b, s) in enumerate(zip(base, suffix)))
        nid = add_name(BLOCK[16] + i, texts)
        star = min(6, (g + 1) // 2)
        rows.append([i, f"adventurer_{i:02d}", nid, star, 2 * g + 10 * tier, 2 * g + 10 * tier,
                     g + 5 * tier, f"grade {g} tier {tier + 1}"])
    table("16_advanturer", ["S_NAME_STRING", "S_NAME", "S_STAR", "S_DAMUP", "S_HPUP", "S_POTIONUP",
                            "S_ETC"], rows)


def build_swordsouls():
    rows = []
    for k in range(1, N_SWORDSOUL + 1):
        r = 1 + (k - 1) * 6 // N_SWORDSOUL
        nid = add_name(BLOCK[17] + k, compose(THEMES[24 + k - 1], N["spirit"]))
        buff1 = (k - 1) % 8 + 1
        buff2 = (k + 2) % 8 + 1
        buff3 = 9 if k % 2 else 11
        rows.append([k, f"swordsoul_{k:02d}", nid, r, 3 * r, buff1, buff2, buff3,
                     32 - 2 * r, 5 + r, 4 + r, 81 + r, 10 * r * r, 70 + r, r, 5000 * r ** 3,
                     f"rarity {r}"])
    table("17_swordsoul", ["S_NAME_STRING", "S_NAME", "S_STAR", "S_DAMUP", "S_BUFF_1", "S_BUFF_2",
                           "S_BUFF_3", "S_COLDTIME", "S_DURTAION", "S_DURTAION2", "MAT1_INDEX",
                           "MAT1_NUMB", "MAT2_INDEX", "MAT2_NUMB", "NEED_GOLD", "S_ETC"], rows)


def build_runes():
    rows = []
    for k in range(1, N_RUNE + 1):
        r = rarity_of_row(k)
        nid = add_name(BLOCK[18] + k, compose(THEMES[k - 1], N["rune"]))
        sp = RUNE_BONUSES[(k - 1) % 6]
        rows.append([k, f"rune_{k:02d}", nid, r, sp, bonus_value(sp, r), 76 + min(r, 4), 5 * r,
                     70 + r, 1, 2000 * r * r, f"rarity {r}"])
    table("18_rune", ["S_NAME_STRING", "S_NAME", "S_STAR", "S_SP_1_INDEX", "S_SP_1_VALUE",
                      "MAT1_INDEX", "MAT1_NUMB", "MAT2_INDEX", "MAT2_NUMB", "NEED_GOLD", "S_ETC"], rows)


# ---------------------------------------------------------------- special options

# key -> (family, element or None, rarity, type, max held)
WEAPON_SP = {
    1: ("trace", "fire", 1, 1, 2), 2: ("trace", "frost", 2, 1, 2), 3: ("trace", "lightning", 3, 0, 2),
    4: ("trace", "poison", 3, 3, 2), 5: ("trace", "blood", 4, 0, 2), 6: ("trace", "shadow", 5, 0, 1),
    7: ("circle", "fire", 3, 1, 1), 8: ("circle", "frost", 4, 0, 1), 9: ("circle", "lightning", 4, 1, 1),
    10: ("circle", "poison", 5, 0, 1), 11: ("sprite", "fire", 3, 2, 1), 12: ("sprite", "frost", 4, 2, 1),
    13: ("sprite", "lightning", 5, 2, 1), 14: ("undying", None, 5, 1, 1), 15: ("harvest", None, 3, 0, 2),
    16: ("burst", "fire", 1, 2, 2), 17: ("burst", "frost", 2, 2, 2), 18: ("burst", "lightning", 3, 0, 2),
    19: ("burst", "poison", 4, 0, 2), 20: ("burst", "blood", 4, 3, 2), 21: ("burst", "shadow", 5, 0, 1),
    22: ("double", None, 1, 0, 3), 23: ("might", None, 2, 0, 3), 24: ("swift", None, 1, 0, 3),
    25: ("keen", None, 2, 0, 3), 26: ("bulwark", None, 2, 3, 3), 27: ("phantom", None, 1, 0, 3),
    28: ("fury", None, 2, 0, 3),
}


def build_weapon_sp():
    for i, el in enumerate(ELEMENT_ORDER, start=1):
        add_name(BLOCK["wsp_back"] + i, ELEMENTS[el])
    rows = []
    for k in range(1, N_WEAPON_SP + 1):
        family, el, rare, typ, smax = WEAPON_SP[k]
        name, info = WSP_FAMILY[family]
        nid = add_name(BLOCK["wsp_name"] + k, name)
        iid = add_name(BLOCK["wsp_info"] + k, info)
        back = BLOCK["wsp_back"] + ELEMENT_ORDER.index(el) + 1 if el else 0
        working = family if el is None else f"{family}_{el}"
        rows.append([k, working, f"{working}_info", nid, back, iid, rare, typ, smax])
    table("Weapon_sp", ["S_NAME_STRING", "S_INFOR_STRING", "S_TEXT_NAME", "S_TEXT_NAME_Back",
                        "S_TEXT_INFOR", "S_RARE", "S_TYPE", "S_MAX"], rows)


# bonus index -> (rarity, base value, value per star)
EQUIP_SP = {
    1: (1, 5.0, 3.0), 3: (1, 3.0, 2.0), 5: (1, 50.0, 25.0), 12: (1, 5.0, 3.0), 13: (1, 5.0, 3.0),
    8: (2, 2.0, 1.0), 10: (2, 3.0, 2.0), 11: (2, 2.0, 1.0), 15: (2, 2.0, 1.0), 25: (2, 2.0, 1.0), 26: (2, 2.0, 1.0),
    14: (3, 2.0, 1.0), 21: (3, 2.0, 1.0), 22: (3, 2.0, 1.0), 23: (3, 2.0, 1.0), 24: (3, 2.0, 1.0),
    2: (4, 2.0, 1.0), 4: (4, 2.0, 1.0), 6: (4, 2.0, 1.0), 7: (4, 1.0, 0.5), 9: (4, 2.0, 1.0), 16: (4, 1.0, 1.0),
    17: (5, 2.0, 1.0), 18: (5, 1.0, 0.5), 19: (5, 3.0, 2.0), 20: (5, 1.0, 0.5),
    27: (5, 1.0, 1.0), 28: (5, 1.0, 1.0),
}
UNDRAWN_SP_TYPE = 9


def build_equip_sp():
    rows = []
    for k in range(1, N_EQUIP_SP + 1):
        rare, base, per = EQUIP_SP[k]
        nid = add_name(BLOCK["esp"] + k, EQSP[k - 1])
        typ = 0 if k <= 26 else UNDRAWN_SP_TYPE
        rows.append([k, f"bonus_{k:02d}", nid, rare, typ, base, per, 2 if rare <= 3 else 1])
    table("Eq_sp", ["S_NAME_STRING", "S_TEXT_NAME", "S_RARE", "S_TYPE", "S_VALUE", "S_VALUE_LVUP", "S_MAX"], rows)


# ---------------------------------------------------------------- materials

def tier_name(tier, noun_key):
    t = TIERS[tier - 1]
    n = MAT_NOUNS[noun_key]
    fr_noun, fr_g = n["fr"]
    es_noun, es_g = n["es"]
    pt_noun, pt_g = n["pt"]
    ru_noun, ru_g = n["ru"]
    ru_forms = dict(zip(("m", "f", "n", "pl"), t["ru"]))
    return (
        f"{t['en']} {n['en']}",
        f"{t['ko']} {n['ko']}",
        f"{t['ja']}{n['ja']}",
        t["zh"] + n["zh"],
        t["tw"] + n["tw"],
        f"{fr_noun} {t['fr'][0 if fr_g == 'm' else 1]}",
        f"{es_noun} {t['es'][0 if es_g == 'm' else 1]}",
        t["de"] + n["de"],
        f"{pt_noun} {t['pt'][0 if pt_g == 'm' else 1]}",
        f"{ru_forms[ru_g]} {ru_noun}",
    )


BASE_FAMILY = ["ore", "hide", "thread", "fang", "scale"]


def material_plan():
    """index -> (name texts, rarity, recipe source or None)."""
    plan = {}
    for tier in (1, 2, 3):
        for j, noun in enumerate(BASE_FAMILY):
            idx = (tier - 1) * 5 + j + 1
            plan[idx] = (tier_name(tier, noun), tier, idx - 5 if tier > 1 else None)
    plan[16] = (tier_name(4, "ore"), 4, 11)
    for idx in (17, 18, 19):
        plan[idx] = (MAT_SPECIAL[idx], 3, None)
    plan[20] = (MAT_SPECIAL[20], 2, None)
    families = [(21, "fragment"), (26, "gem"), (31, "dust"), (36, "link"), (41, "essence")]
    for start, noun in families:
        for t in range(1, 6):
            plan[start + t - 1] = (tier_name(t, noun), t, start + t - 2 if t > 1 else None)
    cores = [(46, 5), (47, 6), (48, 2), (49, 3), (50, 4)]
    for idx, t in cores:
        plan[idx] = (tier_name(t, "core"), t, None)
    for t in range(1, 6):
        plan[50 + t] = (tier_name(t, "crest"), t, 50 + t - 1 if t > 1 else None)
    for t in range(2, 7):
        plan[54 + t] = (tier_name(t, "heart"), t, None)
    for idx in (61, 62, 63, 64, 65):
        plan[idx] = (MAT_SPECIAL[idx], 2 if idx != 63 else 3, None)
    for t in range(1, 6):
        plan[65 + t] = (tier_name(t, "dye"), t, 65 + t - 1 if t > 1 else None)
    for t in range(1, 7):
        plan[70 + t] = (tier_name(t, "prism"), t, 70 + t - 1 if t > 1 else None)
    for t in range(1, 5):
        plan[76 + t] = (tier_name(t, "glyph"), t, 76 + t - 1 if t > 1 else None)
    plan[81] = (MAT_SPECIAL[81], 3, None)
    for t in range(1, 7):
        plan[81 + t] = (tier_name(t, "spirit"), t, 81 + t - 1 if t > 1 else None)
    for idx in range(88, 96):
        plan[idx] = (MAT_SPECIAL[idx], 4 if idx >= 91 else 3, None)
    assert sorted(plan) == list(range(1, N_MATERIAL + 1)), sorted(set(range(1, 96)) - set(plan))
    return plan


def build_materials():
    rows = []
    plan = material_plan()
    for idx in range(1, N_MATERIAL + 1):
        texts, rare, source = plan[idx]
        nid = add_name(BLOCK["material"] + idx, texts)
        if source is None:
            recipe = [idx, 1, 0, 1]          # no real recipe: one of itself makes one
        else:
            recipe = [source, 5, 100 * rare * rare, 1]
        can_draw = 0 if idx >= 88 else 1
        places = [0, 1, 2, 0] if idx <= 15 else [1, 2, 3, 4]
        rows.append([idx, f"mat_{idx:02d}", nid, rare, can_draw, 999999] + places + recipe +
                    [f"tier {rare}", "craftable" if source else "found"])
    table("Material", ["ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARE", "ITEM_CAN_DRAW", "ITEM_MAX_GET_NUMB",
                       "ITEM_DROP_PLACE_1", "ITEM_DROP_PLACE_2", "ITEM_DROP_PLACE_3", "ITEM_DROP_PLACE_4",
                       "ITEM_CRAFT_INDEX", "ITEM_CRAFT_NUMB", "ITEM_CRAFT_GOLD", "ITEM_CRAFT_NEXT_NUMB",
                       "ITEM_ETC", "ITEM_ETC2"], rows)


# ---------------------------------------------------------------- collections

def build_collections():
    rows = []
    for k in range(1, N_MON_COLLECT + 1):
        r = moncl_rarity(k)
        nid = add_name(BLOCK["moncl"] + k, monster_name(k))
        sp = COLLECTION_BONUSES[(k - 1) % len(COLLECTION_BONUSES)]
        rows.append([k, f"monster_{k:03d}", nid, r, k, 20 * r + 2 * ((k - 1) % 20), 50 + r, r,
                     sp, bonus_value(sp, 1), f"pet {k}"])
    table("Mon_Collect", ["S_SCO_NAME_STRING", "S_SCO_NAME_INT", "S_SCO_RARE", "S_SCO_MON_INDEX",
                          "S_SCO_MON_NUM", "S_SCO_MAT_INDEX", "S_SCO_MAT_NUM", "S_SCO_SP_INDEX",
                          "S_SCO_SP_VALUE", "S_SCO_ETC"], rows)

    eq_cols = ["S_SCO_NAME_STRING", "S_SCO_NAME_INT", "S_SCO_RARE",
               "S_SCO_EQ1_INDEX", "S_SCO_EQ1_NUM", "S_SCO_EQ2_INDEX", "S_SCO_EQ2_NUM",
               "S_SCO_EQ3_INDEX", "S_SCO_EQ3_NUM", "S_SCO_EQ4_INDEX", "S_SCO_EQ4_NUM",
               "S_SCO_SP_INDEX", "S_SCO_SP_VALUE", "S_SCO_ETC"]
    for file_name, block, noun, count, shift in (("Eq_Collect", "eqcl", "arsenal", N_EQ_COLLECT, 0),
                                                 ("Eq2_Collect", "eq2cl", "regalia", N_EQ2_COLLECT, 7)):
        rows = []
        for k in range(1, count + 1):
            r = 1 + (k - 1) // 5
            nid = add_name(BLOCK[block] + k, compose(THEMES[k - 1], N[noun]))
            need = 1 + (k - 1) // 5
            sp = COLLECTION_BONUSES[(k - 1 + shift) % len(COLLECTION_BONUSES)]
            rows.append([k, f"{block}_{k:02d}", nid, r, k, need, k, need, k, need, k, need,
                         sp, bonus_value(sp, r), "four items"])
        table(file_name, eq_cols, rows)

    rows = []
    families = [21, 26, 31, 36, 41]   # five-tier material families; tier t is start + t - 1
    for k in range(1, N_MAT_COLLECT + 1):
        r = min(5, 1 + (k - 1) // 7)
        nid = add_name(BLOCK["matcl"] + k, compose(THEMES[k - 1], N["hoard"]))
        slots = 3 if k % 4 == 1 else 5
        mats, nums = [], []
        for s in range(5):
            if s < slots:
                mats.append(families[(k + s) % len(families)] + r - 1)
                nums.append(5 * r + 5 * s)
            else:
                mats.append(0)
                nums.append(0)
        sp = COLLECTION_BONUSES[(k + 3) % len(COLLECTION_BONUSES)]
        rows.append([k, f"hoard_{k:02d}", nid, r] + mats + nums + [sp, bonus_value(sp, 1), 5 + r, f"{slots} slots"])
    table("Mat_Collect", ["S_SCO_NAME_STRING", "S_SCO_NAME_INT", "S_SCO_RARE",
                          "S_SCO_M1_INDEX", "S_SCO_M2_INDEX", "S_SCO_M3_INDEX", "S_SCO_M4_INDEX", "S_SCO_M5_INDEX",
                          "S_SCO_M1_NUM", "S_SCO_M2_NUM", "S_SCO_M3_NUM", "S_SCO_M4_NUM", "S_SCO_M5_NUM",
                          "S_SCO_SP_INDEX", "S_SCO_SP_VALUE", "S_SCO_MAX_LV", "S_SCO_ETC"], rows)


# ---------------------------------------------------------------- quick quests and the magic shop

# The skin sets of the collection panel: each names up to six skins (0 = an empty slot) and
# a bonus it shows once they are all owned (shown only: no stat rule reads it).
SKIN_SET_NOUN = ("Wardrobe", "옷장", "衣装棚", "衣橱", "衣櫥", "Garde-robe", "Vestuario", "garderobe", "Guarda-roupa", "Гардероб")
SKIN_SETS = [  # (skins, bonus index)
    ([1, 2, 3, 4], 1),
    ([5, 6, 7, 8], 5),
    ([9, 10, 11, 0, 12, 0], 3),
    ([13, 14, 15, 16, 17, 18], 10),
    ([19, 20, 21], 11),
    ([22, 23, 24, 1, 6, 11], 25),
    ([2, 7, 12, 17, 22], 2),
    ([4, 9, 14, 19, 24], 6),
]


def build_skin_sets():
    rows = []
    for k, (skins, sp) in enumerate(SKIN_SETS, start=1):
        slots = (skins + [0] * 6)[:6]
        assert all(0 <= s <= N_SKIN for s in slots), (k, slots)
        r = min(5, 1 + sum(1 for s in slots if s) // 2)
        nid = add_name(BLOCK["skinset"] + k, compose(THEMES[(k * 5 + 7) % len(THEMES)], SKIN_SET_NOUN))
        rows.append([k, f"skinset_{k:02d}", nid, *slots, 0, sp, bonus_value(sp, r), f"{sum(1 for s in slots if s)} skins"])
    table("SkinCollect", ["S_SCO_NAME_STRING", "S_SCO_NAME_INT", "S_SCO_S1", "S_SCO_S2", "S_SCO_S3", "S_SCO_S4",
                          "S_SCO_S5", "S_SCO_S6", "S_SCO_SUPPOT_BOX_INDEX", "S_SCO_SP_INDEX", "S_SCO_SP_VALUE",
                          "S_SCO_ETC"], rows)


def build_fastquests():
    rows = []
    cycle = [(1, 0), (6, 0), (3, 0), (5, 0), (7, None), (2, 0), (5, 1), (4, 0)]
    for n in range(1, N_FASTQUEST + 1):
        c = (n - 1) // len(cycle) + 1
        t1, t2 = cycle[(n - 1) % len(cycle)]
        if t1 == 1:
            goal = 20 * c + 10
        elif t1 == 6:
            goal = 2 + 3 * (c - 1)
        elif t1 == 3:
            goal = 5 * c
        elif t1 == 5 and t2 == 0:
            goal = 1 + c
        elif t1 == 7:
            t2 = (c - 1) % 4 + 1
            goal = 2 * c
        elif t1 == 2:
            goal = c
        elif t1 == 5:
            goal = 2 * c + 1
        else:
            goal = c
        reward_type = 2 if n % 3 == 0 else 1
        reward = 20 + 10 * c if reward_type == 2 else 500 * c * c
        nid = add_name(BLOCK["fastquest"] + n, tuple(p.format(n=n) for p in QUICK_QUEST))
        rows.append([n, f"quick_{n:02d}", nid, t1, t2, goal, reward_type, 0, reward, f"goal type {t1}"])
    table("Fastquest", ["Q_NAME_STRING", "Q_NAME", "Q_QUEST_TYPE_1", "Q_QUEST_TYPE_2", "Q_QUEST_VALUE",
                        "Q_REWARD_TYPE_1", "Q_REWARD_TYPE_2", "Q_REWARD_VALUE", "Q_ETC"], rows)


MAGIC_SHOP = [
    # buy type, price, material, count, level lock
    (1, 5000, 1, 20, 1), (1, 5000, 2, 20, 1), (1, 5000, 3, 20, 1), (1, 8000, 11, 5, 5),
    (2, 50, 62, 10, 5), (2, 80, 63, 5, 10), (1, 20000, 61, 3, 10), (2, 100, 71, 3, 10),
    (3, 20, 72, 2, 15), (3, 40, 73, 1, 20), (4, 30, 74, 1, 30), (4, 80, 75, 1, 40),
    (81, 10, 91, 1, 5), (81, 10, 92, 1, 5), (81, 10, 93, 1, 5), (2, 300, 95, 1, 20),
    (1, 50000, 26, 10, 15), (1, 50000, 36, 10, 15), (3, 30, 82, 5, 25), (4, 50, 77, 5, 30),
]


def build_magicshop():
    rows = []
    for n, (buy, price, mat, count, lock) in enumerate(MAGIC_SHOP, start=1):
        rows.append([n, f"offer_{n:02d}", buy, price, 9, mat, count, lock, 1, f"material {mat}"])
    table("Magicshop", ["ITEM_NAME", "ITEM_BUY_TYPE", "ITEM_PRICE", "ITEM_TYPE", "ITEM_INDEX",
                        "ITEM_GET_NUMB", "ITEM_LOCK_LV", "ITEM_ONEDAY_BUY", "ITEM_ETC"], rows)


# ---------------------------------------------------------------- stages

WORN_CYCLE = [1, 2, 3, 4, 5, 6, 7, 9]


HELL_CHAPTERS = {7: 1, 8: 2, 9: 3}   # chapters 7..9 revisit chapters 1..3 in hell mode


def chapter_name(c):
    if c in HELL_CHAPTERS:
        hell = UI[116]
        return tuple(f"{base}({h})" for base, h in zip(chapter_name(HELL_CHAPTERS[c]), hell))
    t = (c - 1) % 10
    p = ((c - 1) // 10 + (c - 1)) % 10
    return compose(REGION_THEMES[t], N[f"p{p + 1}"])


def chapter_normal_level(c):
    """The field's monster level at stage 0 of chapter c. A chapter spans five levels more
    than the one before it (chapter 1 ten, chapter 2 eleven...), and starts a few levels
    below where the last one ended, since its monsters are of the next tier."""
    k = c - 1
    return 5 * k + k * (k - 1) // 2


# The families of a chapter's ten stages, lightest first (the roster's base health: bat,
# imp, wolf, spider, ghost, goblin, skeleton, slime, boar, golem), so each chapter opens
# below where the last one ended and rises to its heaviest boss.
STAGE_FAMILIES = [3, 8, 2, 6, 10, 4, 5, 1, 9, 7]


def build_hunting_ground():
    for i, boss in enumerate(BOSSES, start=1):
        add_name(NAME_BOSS_BASE + i, boss)
    rows = []
    for c in range(1, N_CHAPTER + 1):
        nid = add_name(NAME_CHAPTER_BASE + c, chapter_name(c))
        normal = chapter_normal_level(c)
        # A level a stage at first, more once the chapters span more.
        lv_up = max(1, (chapter_normal_level(c + 1) - normal) // 10)
        monsters = [((c - 1) * 10) % 100 + f for f in STAGE_FAMILIES]
        tier = min(3, 1 + (c - 1) // 30)
        mat1 = (tier - 1) * 5 + 1 + (c - 1) % 5
        mat2 = [17, 18, 19, 51, 21][(c - 1) % 5]
        anti = 0 if c <= 30 else min(20, (c - 30) // 5)
        rows.append([c, f"chapter_{c:03d}", nid, normal + 2, normal, lv_up] + monsters +
                     [mat1, 5.0, mat2, 1.0, WORN_CYCLE[(c - 1) % 8], 10 + 2 * ((c - 1) // 10), anti])
    table("Stage", ["STRING_NAME", "INT_NAME", "BOSS_LV", "NORMAL_LV", "LV_UP"] +
          [f"STAGE_M{i}" for i in range(1, 11)] +
          ["MATERIAL_INDEX", "MATERIAL_PERSENT", "MATERIAL_2_INDEX", "MATERIAL_2_PERSENT",
           "Drop_Eq_Type", "KILL_ENEMY", "AntiMagic"], rows)


MODE_COLUMNS = ["STRING_NAME", "STAGE_LV", "BOSS_INDEX", "STAGE_M1", "STAGE_M2", "STAGE_M3", "STAGE_M4",
                "STAGE_M5", "STAGE_BG_INDEX", "GET_EXP", "GET_GOLD", "GET_RUBY", "GET_BCOIN",
                "GET_BLACKGEM", "MATERIAL_INDEX", "MATERIAL_PERSENT", "DROP_EQ_1_TYPE", "DROP_EQ_1_INDEX",
                "DROP_EQ_1_PERSENT", "DROP_EQ_2_TYPE", "DROP_EQ_2_INDEX", "DROP_EQ_2_PERSENT", "ETC"]


# Each dungeon mode by curves from its first stage, which the hero who has just opened the
# mode wins with its stat points spent and nothing else bought: the level of its monsters
# (first stage, per stage, and a square term), the monster tier of its first stage (a tier
# deeper every ten stages), and its rewards (first stage, per stage), which rise with the
# level that opens the mode.
MODE_CURVES = {
    #     lv1  per  sq    tier  exp   +exp   gold   +gold
    1: dict(lv=1, step=3, sq=10, tier=0, exp=500, exp_up=120, gold=400, gold_up=150),
    2: dict(lv=3, step=4, sq=8, tier=0, exp=900, exp_up=200, gold=800, gold_up=250),
    3: dict(lv=5, step=5, sq=6, tier=1, exp=800, exp_up=150, gold=2500, gold_up=1500),
    4: dict(lv=7, step=5, sq=6, tier=1, exp=1500, exp_up=300, gold=3000, gold_up=600),
    6: dict(lv=12, step=6, sq=4, tier=1, exp=2500, exp_up=400, gold=4500, gold_up=800),
    7: dict(lv=10, step=5, sq=5, tier=2, exp=3500, exp_up=500, gold=6000, gold_up=900),
    8: dict(lv=18, step=12, sq=1, tier=3, exp=5000, exp_up=800, gold=9000, gold_up=2500),
}

# The companions' families, lightest first: a first stage brings the light ones, deeper
# stages the heavier.
COMPANION_FAMILIES = [3, 1, 6, 2, 10, 8, 4, 5, 9, 7]


def mode_row(mode, s):
    q = s - 1
    cv = MODE_CURVES[mode]
    tier = min(9, cv["tier"] + q // 10)
    families = [COMPANION_FAMILIES[min(9, (q % 10) // 2 + i)] for i in range(5)]
    monsters = [tier * 10 + f for f in families]
    boss = tier * 10 + q % 10 + 1
    bg = q // 20 + 1
    lv = cv["lv"] + cv["step"] * q + q * q // cv["sq"]
    exp = cv["exp"] + cv["exp_up"] * q
    gold = cv["gold"] + cv["gold_up"] * q
    if mode == 1:
        ruby, bcoin, black = q // 10, 0, 0
        mat, mat_p = 11 + min(5, q // 20), 30.0
        d1 = (WORN_CYCLE[q % 8], min(30, 1 + q // 4), 20.0)
        d2 = (8, s, 10.0)
    elif mode == 2:
        ruby, bcoin, black = 1 + q // 8, 0, 0
        mat, mat_p = 21 + min(4, q // 25), 25.0
        d1 = (WORN_CYCLE[(q + 4) % 8], min(30, 2 + q // 4), 15.0)
        d2 = (8, 100 + s, 8.0)
    elif mode == 3:
        ruby, bcoin, black = 0, 1 + q // 5, 0
        mat, mat_p = 64, 50.0
        d1 = (12, min(N_TOTEM, 1 + q // 3), 10.0)
        d2 = (10, min(N_SKIN, 1 + q // 2), 2.0)
    elif mode == 4:
        ruby, bcoin, black = 2 + q // 3, 0, q // 10
        mat, mat_p = 71 + min(5, q // 10), 20.0
        d1 = (13, min(N_SOUL, 1 + q // 3), 10.0)
        d2 = (10, min(N_SKIN, 2 + q // 2), 3.0)
    elif mode == 6:
        ruby, bcoin, black = 1 + q // 5, 1 + q // 10, 0
        mat, mat_p = 41 + min(4, q // 12), 30.0
        d1 = (11, s, 1000.0)
        d2 = (1, 1, 0.0)
    elif mode == 7:
        ruby, bcoin, black = 1 + q // 10, 0, 1 + q // 5
        mat, mat_p = 82 + min(5, q // 20), 15.0
        d1 = (1, 1, 0.0)
        d2 = (1, 1, 0.0)
    elif mode == 8:
        ruby, bcoin, black = 5 + q, 2 + q // 3, 1 + q // 4
        mat, mat_p = 51 + min(4, q // 7), 50.0
        d1 = (1, 1, 0.0)
        d2 = (16, s, 100.0)
    else:
        raise ValueError(mode)
    return [s, f"mode{mode}_{s:03d}", lv, boss] + monsters + [bg, exp, gold, ruby, bcoin, black, mat, mat_p,
                                                               d1[0], d1[1], d1[2], d2[0], d2[1], d2[2],
                                                               f"stage {s}"]


def build_modes():
    for mode, depth in MODE_DEPTH.items():
        table(f"Stage_Mode_{mode}", MODE_COLUMNS, [mode_row(mode, s) for s in range(1, depth + 1)])


# ---------------------------------------------------------------- fixed names and texts

def build_fixed_names():
    add_name(NAME_UNKNOWN, UNKNOWN)
    for k, skill in enumerate(SKILLS, start=1):
        add_name(NAME_SKILL_BASE + k, skill)
    for nid, buff in zip(BUFF_NAME_IDS, BUFFS):
        add_name(nid, buff)


def build_text_tables():
    rows = [[i] + list(UI[i]) for i in sorted(UI)]
    for row in rows:
        for t in row[1:]:
            assert t and "," not in t and "\n" not in t, row
    table("Language", LANG_COLUMNS, rows)
    table("Name", LANG_COLUMNS, [[i] + list(NAME[i]) for i in sorted(NAME)])


def write_caps():
    eq = [0] * 20
    counts = {1: N_SWORD, 2: N_WORN, 3: N_WORN, 4: N_WORN, 5: N_WORN, 6: N_WORN, 7: N_WORN,
              8: N_CHARM, 9: N_WORN, 10: N_SKIN, 11: N_ARTIFACT, 12: N_TOTEM, 13: N_SOUL,
              14: N_PET, 15: N_WING, 16: N_ADVENTURER, 17: N_SWORDSOUL, 18: N_RUNE}
    for k, v in counts.items():
        eq[k] = v
    stages = [0] * 20
    stages[0] = N_CHAPTER
    stages[5] = 1
    for mode, depth in MODE_DEPTH.items():
        stages[mode] = depth
    caps = {
        "MAX_INDEX_EQ": eq,
        "MAX_DUNGEON_STAGE": stages,
        "MAX_INDEX_WEAPON_SP": N_WEAPON_SP,
        "MAX_INDEX_EQUIPMENT_SP": N_EQUIP_SP,
        "MAX_MONCL_INDEX": N_MON_COLLECT,
        "MAX_EQCL_INDEX": N_EQ_COLLECT,
        "MAX_EQCL2_INDEX": N_EQ2_COLLECT,
        "MAX_MATCL_INDEX": N_MAT_COLLECT,
        "MAX_INDEX_QUEST": N_FASTQUEST,
        "EN": True, "KR": True, "JP": True, "CN": True, "LANG_5": True,
        "LANG_6": True, "LANG_7": True, "LANG_8": True, "LANG_9": True, "LANG_10": True,
    }
    with open(os.path.join(OUT, "caps.json"), "w", encoding="utf-8", newline="") as f:
        lines = [f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in caps.items()]
        f.write("{\n" + ",\n".join(lines) + "\n}\n")


def write_text_ids():
    lines = [f"language {i}" for i in sorted(UI)] + [f"name {i}" for i in sorted(FIXED_NAME_IDS)]
    with open(os.path.join(OUT, "text_ids.txt"), "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines) + "\n")


def write_consent_texts():
    os.makedirs(TEXTS_OUT, exist_ok=True)
    with open(os.path.join(TEXTS_OUT, "consent.json"), "w", encoding="utf-8", newline="") as f:
        json.dump(consent_document(), f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    build_fixed_names()
    build_swords()
    build_worn()
    build_charms()
    build_skins()
    build_artifacts()
    build_totems()
    build_souls()
    build_pets()
    build_wings()
    build_adventurers()
    build_swordsouls()
    build_runes()
    build_weapon_sp()
    build_equip_sp()
    build_materials()
    build_collections()
    build_skin_sets()
    build_fastquests()
    build_magicshop()
    build_hunting_ground()
    build_modes()
    build_text_tables()
    for nid in FIXED_NAME_IDS:
        assert nid in NAME, nid
    write_all()
    write_caps()
    write_text_ids()
    write_consent_texts()
    strings = 10 * (len(UI) + len(NAME))
    print(f"{len(TABLES)} tables, {len(UI)} interface texts, {len(NAME)} names, {strings} strings")


if __name__ == "__main__":
    main()
