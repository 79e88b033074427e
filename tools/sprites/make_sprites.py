#!/usr/bin/env python3
"""Writes the game's pictures into assets/sprites/ from the game-icons set.

    npm install --prefix /tmp/icons @iconify-json/game-icons
    python3 tools/sprites/make_sprites.py /tmp/icons/node_modules/@iconify-json/game-icons

The icon set (icons.json and info.json of the npm package) is read from the folder given;
tools/sprites/mapping.json says which icon each sprite name draws; the shipped tables in
assets/tables/ give the rows the table schemes walk and the English names whose words pick
the icons. Every sprite becomes NAME.svg, white on clear with a dark outline so the colour a
screen draws it in tints it; the interface's frames and the logo are drawn here. index.tsv
lists every name with its icon for review, CREDITS.md names the set and its licence. The
output is committed: neither the build nor the tests run this script or need npm.
"""

import csv
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABLES = os.path.join(ROOT, "assets", "tables")
OUT = os.path.join(ROOT, "assets", "sprites")
NAME_ID_COLUMNS = ["WP_NAME_INT", "E_NAME", "S_NAME", "ITEM_NAME_INT"]
SAFE_NAME = re.compile(r"^[A-Za-z0-9_-]+$")


def fail(message):
    sys.exit("make_sprites: " + message)


def read_table(file_name):
    with open(os.path.join(TABLES, file_name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def english_names():
    return {int(row["KEY"]): row["EN"] for row in read_table("Name.csv")}


class IconSet:
    def __init__(self, folder):
        try:
            with open(os.path.join(folder, "icons.json"), encoding="utf-8") as f:
                data = json.load(f)
            with open(os.path.join(folder, "info.json"), encoding="utf-8") as f:
                self.info = json.load(f)
        except OSError as e:
            fail(f"cannot read the icon set in {folder}: {e}")
        self.width = data.get("width", 512)
        self.height = data.get("height", 512)
        self.icons = data["icons"]
        self.aliases = data.get("aliases", {})

    def path_data(self, name):
        """The icon's drawing with its colour attribute taken out (the caller colours it)."""
        seen = set()
        while name not in self.icons and name in self.aliases and name not in seen:
            seen.add(name)
            name = self.aliases[name]["parent"]
        if name not in self.icons:
            return None
        return self.icons[name]["body"].replace(' fill="currentColor"', "")


def icon_svg(icons, icon, outline):
    body = icons.path_data(icon)
    w, h = icons.width, icons.height
    under = (f'<g fill="#000" stroke="#000" stroke-width="{outline}" stroke-linejoin="round" '
             f'opacity="0.85">{body}</g>') if outline > 0 else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{under}<g fill="#fff">{body}</g></svg>\n')


def frame_svg(f):
    """A rounded frame of `size` pixels: a vertical gradient, an edge and a light top line."""
    s = f["size"]
    e = f["edge_width"]
    r = f["radius"]
    top, bottom = f["fill"]
    light = ""
    if f.get("light"):
        light = (f'<path d="M{r + e} {e * 1.5:g}H{s - r - e}" stroke="{f["light"]}" stroke-width="{e * 0.75:g}" '
                 f'stroke-linecap="round" fill="none"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="{e / 2:g}" y="{e / 2:g}" width="{s - e:g}" height="{s - e:g}" rx="{r}" ry="{r}" '
            f'fill="url(#g)" stroke="{f["edge"]}" stroke-width="{e}"/>{light}</svg>\n')


def logo_svg(icons, logo):
    w, h = logo["width"], logo["height"]
    top, bottom = logo["fill"]
    e = 12
    parts = []
    for place in logo["icons"]:
        side = place["size"] * h
        k = side / icons.width
        x = place["x"] * w - side / 2
        parts.append(f'<g transform="translate({x:g} {place["y"] * h:g}) scale({k:g})" '
                     f'fill="{logo["icon_color"]}">{icons.path_data(place["icon"])}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="{e / 2}" y="{e / 2}" width="{w - e}" height="{h - e}" rx="48" ry="48" fill="url(#g)" '
            f'stroke="{logo["edge"]}" stroke-width="{e}"/>{"".join(parts)}</svg>\n')


def name_id_column(rows, scheme):
    if "name_id" in scheme:
        return scheme["name_id"]
    for c in NAME_ID_COLUMNS:
        if rows and c in rows[0]:
            return c
    return None


def walk_table(scheme, names):
    """(sprite name, key, English name) for every row of the scheme's table."""
    rows = read_table(scheme["table"])
    column = name_id_column(rows, scheme)
    out = []
    for row in rows:
        key = int(row["KEY"])
        text = names.get(int(row[column]), "") if column and row[column].lstrip("-").isdigit() else ""
        out.append((scheme["scheme"].format(key=key), key, text))
    return out


def choose(scheme, entries):
    """The icon of each entry: the first word of the scheme found in its name picks a list,
    and entries sharing a word take that list's icons in turn."""
    words = scheme.get("words", {})
    fallback = scheme.get("icons", [])
    turns = {}
    chosen = []
    for i, (sprite, key, text) in enumerate(entries):
        word = next((w for w in words if w in text), None)
        if word is not None:
            n = turns.get(word, 0)
            turns[word] = n + 1
            icon = words[word][n % len(words[word])]
        elif fallback:
            icon = fallback[i % len(fallback)]
        else:
            fail(f"{sprite}: no word of its scheme in '{text}' and no fallback icons")
        chosen.append((sprite, icon, scheme["scheme"]))
    return chosen


def credits_text(info, count):
    author = info.get("author", {})
    licence = info.get("license", {})
    return f"""# Picture credits

The pictures in this folder are icons of the **{info.get("name", "Game Icons")}** set
(game-icons.net), by {author.get("name", "GameIcons")}: the game-icons.net contributors
({author.get("url", "")}). They are used under the **{licence.get("title", "CC BY 3.0")}** licence
({licence.get("url", "")}); the licence's text: https://creativecommons.org/licenses/by/3.0/.

Changes made for this game: each icon is written as its own SVG file named by the sprite name
the game draws, coloured white with a dark outline so the game can tint it. The frames
(`button`, `panel`, `BTN_ON`, `BTN_OFF`, `cell`) are the game's own drawings, and the logo
places icons of the set on the game's own frame.

`index.tsv` lists every one of the {count} pictures with the icon it shows. They are made by
`tools/sprites/make_sprites.py` from the npm package `@iconify-json/game-icons`, with the
choices in `tools/sprites/mapping.json`.
"""


def main():
    if len(sys.argv) != 2:
        fail("usage: make_sprites.py PATH/TO/@iconify-json/game-icons")
    icons = IconSet(sys.argv[1])
    with open(os.path.join(HERE, "mapping.json"), encoding="utf-8") as f:
        mapping = json.load(f)
    names = english_names()
    outline = mapping.get("outline", 0)

    chosen = []  # (sprite name, icon, scheme)
    by_name = {}
    for scheme in mapping["schemes"] + [mapping["materials"]]:
        chosen += choose(scheme, walk_table(scheme, names))
    by_name = {sprite: icon for sprite, icon, _ in chosen}
    for d in mapping.get("derived", []):
        for sprite, key, _ in walk_table(d, names):
            source = d["same_as"].format(key=key)
            if source not in by_name:
                fail(f"{sprite}: {source} has no picture to share")
            chosen.append((sprite, by_name[source], d["scheme"]))
    for pattern, s in mapping.get("sets", {}).items():
        for n in range(1, s["count"] + 1):
            chosen.append((pattern.format(n=n), s["icons"][(n - 1) % len(s["icons"])], pattern))
    for sprite, icon in mapping["fixed"].items():
        chosen.append((sprite, icon, "fixed"))

    files = {}
    for sprite, icon, scheme in chosen:
        if not SAFE_NAME.match(sprite):
            fail(f"'{sprite}' is no safe file name")
        if sprite in files:
            fail(f"{sprite} is given twice (the second time by {scheme})")
        if icons.path_data(icon) is None:
            fail(f"{sprite}: the set has no icon '{icon}'")
        files[sprite] = (icon_svg(icons, icon, outline), icon, scheme)
    for sprite, f in mapping.get("frames", {}).items():
        if sprite in files:
            fail(f"{sprite} is both an icon and a frame")
        files[sprite] = (frame_svg(f), "(frame)", "frames")
    logo = mapping["logo"]
    for place in logo["icons"]:
        if icons.path_data(place["icon"]) is None:
            fail(f"logo: the set has no icon '{place['icon']}'")
    files[logo["name"]] = (logo_svg(icons, logo), "+".join(p["icon"] for p in logo["icons"]) + " on a frame", "logo")

    os.makedirs(OUT, exist_ok=True)
    # Pictures of names the mapping no longer gives go; other files in the folder stay.
    for old in os.listdir(OUT):
        stem, ext = os.path.splitext(old)
        if ext == ".svg" and stem not in files:
            os.remove(os.path.join(OUT, old))
        if ext == ".json" and stem in mapping.get("frames", {}) and stem not in files:
            os.remove(os.path.join(OUT, old))
    for sprite, (svg, _, _) in files.items():
        with open(os.path.join(OUT, sprite + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)
    for sprite, fr in mapping.get("frames", {}).items():
        with open(os.path.join(OUT, sprite + ".json"), "w", encoding="utf-8", newline="\n") as f:
            json.dump({"border": fr["border"], "size": fr["size"]}, f)
            f.write("\n")
    with open(os.path.join(OUT, "index.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("sprite\ticon\tscheme\n")
        for sprite in sorted(files, key=lambda s: [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", s)]):
            _, icon, scheme = files[sprite]
            f.write(f"{sprite}\t{icon}\t{scheme}\n")
    with open(os.path.join(OUT, "CREDITS.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(credits_text(icons.info, len(files)))
    print(f"make_sprites: {len(files)} pictures in {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
