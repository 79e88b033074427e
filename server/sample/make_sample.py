"""Writes the sample data of emberhunt-server: the event sheet, the notice documents, their
pictures and the coupon table. Python 3, standard library only.

    python3 server/sample/make_sample.py
"""
import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
APP = "emberhunt"


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x / (width - 1), y / (height - 1)))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def scene(top, bottom, sun, ridge, aspect):
    """A sky from top to bottom, a glowing sun and two ridges of hills."""
    def pixel(u, v):
        c = mix(top, bottom, v)
        dx, dy = (u - 0.68) * aspect, v - 0.42
        d = math.hypot(dx, dy)
        if d < 0.12:
            c = sun
        elif d < 0.3:
            c = mix(sun, c, (d - 0.12) / 0.18)
        far = 0.62 + 0.06 * math.sin(u * 9.0 * aspect) + 0.03 * math.sin(u * 23.0)
        near = 0.76 + 0.05 * math.sin(u * 5.0 * aspect + 1.3) + 0.02 * math.sin(u * 31.0)
        if v > near:
            c = mix(ridge, (8, 6, 10), (v - near) * 3)
        elif v > far:
            c = mix(ridge, c, 0.45)
        return bytes(c)
    return pixel


def main():
    files = os.path.join(HERE, "files")
    sheets = os.path.join(HERE, "sheets")
    os.makedirs(files, exist_ok=True)
    os.makedirs(sheets, exist_ok=True)

    looks = {
        "notice-ember-dawn": ((40, 22, 60), (236, 120, 60), (255, 228, 150), (60, 24, 30)),
        "notice-lantern-night": ((10, 14, 40), (70, 50, 120), (255, 200, 90), (20, 16, 36)),
        "notice-ash-valley": ((90, 120, 150), (230, 170, 120), (255, 245, 210), (70, 60, 70)),
    }
    for name, (top, bottom, sun, ridge) in looks.items():
        png(os.path.join(files, name + ".png"), 640, 400, scene(top, bottom, sun, ridge, 1.6))

    promos = ["lanternfall", "tidewright", "stonebell", "cinderloom"]
    tints = [((20, 30, 70), (120, 90, 200)), ((10, 60, 80), (90, 200, 190)),
             ((50, 50, 50), (190, 170, 130)), ((70, 20, 10), (240, 110, 50))]
    for name, (top, bottom) in zip(promos, tints):
        png(os.path.join(files, "promo-" + name + "-l.png"), 480, 270, scene(top, bottom, (255, 240, 200), (20, 20, 30), 1.78))
        png(os.path.join(files, "promo-" + name + "-p.png"), 270, 480, scene(top, bottom, (255, 240, 200), (20, 20, 30), 0.56))

    # The notice documents: six pictures each, with the page each opens.
    pictures = list(looks)
    for doc in ("notice-android", "notice-ios"):
        entity = {}
        for i in range(6):
            entity["UUID_IMG_%d" % (i + 1)] = pictures[i % len(pictures)]
            entity["URL_%d" % (i + 1)] = "https://emberhunt.example/news/%d" % (i + 1)
        with open(os.path.join(files, doc + ".json"), "w") as f:
            json.dump({"entities": [entity]}, f, indent=2)
            f.write("\n")

    # The event sheet: two header rows, five promotion slots, a header and 100 event rows.
    lines = ["Published sheet\tof the studio's games", "slot\tapp\tportrait\tlandscape\tstore\tnote"]
    slots = [APP] + promos
    for i, app in enumerate(slots):
        if app == APP:
            lines.append("%d\t%s\t\t\t\tthis game" % (i, app))
        else:
            lines.append("%d\t%s\t{server}/file/promo-%s-p/data\t{server}/file/promo-%s-l/data\t"
                         "https://emberhunt.example/games/%s\t" % (i, app, app, app, app))
    lines.append("row\tapp\tEVENT1\tnote\tEVENT3\tACTIVE")
    events = {0: ("lanternfall", "E1", "E0", "Lantern week"),
              3: (APP, "E1", "E0", "An older row for this game"),
              7: (APP, "E2", "E0", "Double gold all weekend! Ends Monday 09:00 UTC"),
              9: ("stonebell", "E3", "E1", "Stonebell anniversary")}
    for r in range(100):
        app, e1, e3, active = events.get(r, ("", "", "", ""))
        lines.append("%d\t%s\t%s\t\t%s\t%s" % (r, app, e1, e3, active))
    with open(os.path.join(sheets, "emberhunt-events.tsv"), "w") as f:
        f.write("\n".join(lines) + "\n")

    with open(os.path.join(HERE, "coupons.tsv"), "w") as f:
        f.write("# code\titem code\titem count\tlimit (player, once, unlimited)\texpires (YYYY-MM-DD or -)\n")
        f.write("EMBER-START\tgift\t2\tplayer\t-\n")
        f.write("GEMS30\tgem\t30\tplayer\t-\n")
        f.write("FIRST-FLAME\tgift\t3\tonce\t-\n")
        f.write("EVERYONE\tgift\t1\tunlimited\t-\n")
        f.write("OLD-LANTERN\tgift\t2\tplayer\t2001-01-31\n")


if __name__ == "__main__":
    main()
