"""Writes assets/ui/screens/UI_TOPFORM.json, the lobby's full top bar: one row of currencies,
coins, lenses and upgrade stones in the strip between an open panel and the bottom bar. Run it
after changing the layout; the file is committed.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "screens", "UI_TOPFORM.json")

# (icon, label, cell width)
CELLS = [("Icon_gold", "LABEL_GOLD", 150), ("Icon_gem", "LABEL_GEM", 112), ("Icon_ruby", "LABEL_RUBY", 100),
         ("m20", "LABEL_ESTONE", 100), ("m40", "LABEL_P_COIN", 92), ("m39", "LABEL_L_COIN", 92),
         ("m37", "LABEL_Blue_Lens", 92)] + [(f"m{11 + i}", f"Label_Now_Upgrade_Stone_{i}", 80) for i in range(6)]
GAP = 4
HEIGHT = 26

cells = []
x = 0
for icon, label, width in CELLS:
    cells.append({"name": f"Cell_{label}", "anchor": "left", "pivot": [0, 0.5], "at": [x, 0], "size": [width, HEIGHT],
                  "sprite": "panel", "color": "#18202BE0", "children": [
                      {"name": f"Icon_{label}", "anchor": "left", "pivot": [0, 0.5], "at": [3, 0], "size": [22, 22], "sprite": icon},
                      {"name": label, "anchor": "left", "pivot": [0, 0.5], "at": [28, 0], "size": [width - 32, HEIGHT],
                       "label": {"font_size": 16, "text": "", "align": "left"}}]})
    x += width + GAP
total = x - GAP

doc = {"about": "The full top bar of the lobby, shown with every open panel in the strip between the panel and the bottom bar: gold, gems, rubies, enchant stones, P-coins, S-coins, lenses and the six upgrade stones.",
       "objects": [{"name": "UI_TOPFORM", "anchor": "bottom", "pivot": [0.5, 0], "at": [0, 102], "size": [total, HEIGHT],
                    "children": cells}]}
with open(OUT, "w") as f:
    json.dump(doc, f, indent=1)
    f.write("\n")
