#!/usr/bin/env python3
"""Writes the game's placeholder music and interface sounds into assets/audio/.

There is no sound art yet: each track is a short loop synthesised here from a few notes, one
per game mode and one for the lobby, each in its own key, tempo and timbre so that a player
hears which one plays and when the music switches off. The interface sounds are short blips,
chirps and chords. Run it again after changing a track; the output is committed.

    python3 tools/audio/make_tracks.py
"""
import math
import os
import struct
import wave

RATE = 16000
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "audio")

# name: (root MIDI note, beats a minute, scale steps of the tune, waveform, bars)
TRACKS = {
    "bgm_lobby": (60, 84, [0, 4, 7, 9, 7, 4, 2, 4], "soft", 2),
    "bgm_mode_1": (57, 120, [0, 3, 7, 10, 7, 3, 5, 7], "square", 2),
    "bgm_mode_2": (62, 132, [0, 2, 3, 7, 8, 7, 3, 2], "saw", 2),
    "bgm_mode_3": (55, 108, [0, 7, 5, 3, 0, 3, 5, 7], "square", 2),
    "bgm_mode_4": (64, 140, [0, 4, 7, 12, 11, 7, 4, 2], "soft", 2),
    "bgm_mode_5": (53, 96, [0, 1, 5, 7, 8, 7, 5, 1], "saw", 2),
    "bgm_mode_6": (59, 126, [0, 5, 7, 12, 7, 5, 3, 5], "square", 2),
    "bgm_mode_7": (50, 150, [0, 3, 5, 6, 7, 10, 7, 5], "saw", 2),
    "bgm_mode_8": (66, 112, [0, 2, 4, 7, 9, 12, 9, 7], "soft", 2),
}

# name: list of (start s, length s, MIDI note, waveform), a short sound each
SOUNDS = {
    "ui_click": [(0.0, 0.05, 84, "square")],
    "ui_upgrade": [(0.0, 0.08, 72, "soft"), (0.07, 0.08, 76, "soft"), (0.14, 0.14, 79, "soft")],
    "ui_equip": [(0.0, 0.06, 67, "saw"), (0.05, 0.1, 74, "saw")],
    "ui_buy": [(0.0, 0.07, 79, "square"), (0.08, 0.12, 86, "square")],
    "ui_sell": [(0.0, 0.07, 86, "square"), (0.08, 0.12, 79, "square")],
    "ui_success": [(0.0, 0.1, 72, "soft"), (0.1, 0.1, 76, "soft"), (0.2, 0.1, 79, "soft"), (0.3, 0.25, 84, "soft")],
    "ui_fail": [(0.0, 0.12, 58, "saw"), (0.12, 0.22, 53, "saw")],
    "battle_slash": [(0.0, 0.09, 96, "noise")],
    "mine_hit": [(0.0, 0.04, 60, "noise"), (0.0, 0.07, 43, "square"), (0.02, 0.1, 93, "soft")],
}


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def wave_at(kind, phase, seed):
    x = phase % 1.0
    if kind == "square":
        return 0.6 if x < 0.5 else -0.6
    if kind == "saw":
        return 2 * x - 1
    if kind == "noise":
        seed[0] = (seed[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return seed[0] / 0x3FFFFFFF - 1
    return math.sin(2 * math.pi * x) * 0.7 + math.sin(4 * math.pi * x) * 0.2


def note_into(buf, start, length, note, kind, volume):
    f = freq(note)
    first = int(start * RATE)
    count = int(length * RATE)
    attack = max(1, int(0.01 * RATE))
    seed = [note * 7919 + 1]
    for i in range(count):
        j = first + i
        if j >= len(buf):
            break
        env = min(1.0, i / attack) * (1 - i / count) ** 1.5
        buf[j] += wave_at(kind, f * i / RATE, seed) * env * volume


def write(name, buf):
    peak = max(1e-6, max(abs(v) for v in buf))
    scale = min(1.0, 0.9 / peak)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in buf))


def track(root, bpm, tune, kind, bars):
    beat = 60.0 / bpm
    steps = len(tune) * bars
    buf = [0.0] * int(steps * beat / 2 * RATE)
    # The tune in eighth notes, a bass on each bar's beats, the root chord under it.
    for s in range(steps):
        step = tune[s % len(tune)] + (12 if (s // len(tune)) % 2 else 0)
        note_into(buf, s * beat / 2, beat / 2 * 0.95, root + 12 + step, kind, 0.35)
    for b in range(steps // 2):
        bass = root - 12 + (0 if (b // 4) % 2 == 0 else 5)
        note_into(buf, b * beat, beat * 0.9, bass, "soft", 0.45)
    return buf


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (root, bpm, tune, kind, bars) in TRACKS.items():
        write(name, track(root, bpm, tune, kind, bars))
    for name, notes in SOUNDS.items():
        end = max(s + l for s, l, _, _ in notes)
        buf = [0.0] * int(end * RATE + 1)
        for s, l, n, k in notes:
            note_into(buf, s, l, n, k, 0.6)
        write(name, buf)


if __name__ == "__main__":
    main()
