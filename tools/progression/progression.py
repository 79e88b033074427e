#!/usr/bin/env python3
"""The progression run over many seeds: runs build/progression_run once per seed and policy,
side by side, merges their CSV, prints the figures of the balance targets and draws the plot
(stage reached against game time, one line per seed and policy).

    python3 tools/progression/progression.py [--hours 3] [--seeds 1-10] [--jobs 5]
                                             [--csv FILE] [--png FILE] [--build DIR]
    python3 tools/progression/progression.py --from-csv FILE [--png FILE]

The plot needs Debian's python3-matplotlib (apt-get install python3-matplotlib); without it
the table and the CSV are still written.
"""

import argparse
import csv
import io
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
MODES = range(1, 9)


def run_one(binary, hours, seed, policy, tmp):
    path = os.path.join(tmp, f"run_{seed}_{policy}.csv")
    out = subprocess.run([binary, "--hours", str(hours), "--seeds", str(seed), "--policy", policy, "--csv", path],
                         check=True, capture_output=True, text=True).stdout
    with open(path, encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    os.remove(path)
    return seed, policy, out, rows


def stage_index(row):
    return (int(row["chapter"]) - 1) * 10 + int(row["stage"])


def minute_reached(rows, chapter, stage):
    goal = (chapter - 1) * 10 + stage
    for r in rows:
        if r["event"] == "stage" and stage_index(r) >= goal:
            return float(r["minute"])
    return None


def longest_stay(rows, last_chapter):
    """The longest stay on one stage from 1-1 to the end of `last_chapter` (None when the run
    never left it)."""
    start, longest = 0.0, 0.0
    for r in rows:
        if r["event"] != "stage":
            continue
        longest = max(longest, float(r["minute"]) - start)
        start = float(r["minute"])
        if stage_index(r) > last_chapter * 10:
            return longest
    return None


def chapter1_field_deaths_per_10(rows):
    end = minute_reached(rows, 2, 1)
    last = None
    for r in rows:
        if end is not None and float(r["minute"]) > end:
            break
        last = r
    if last is None:
        return 0.0
    minutes = end if end is not None else float(last["minute"])
    return int(last["field_deaths"]) * 10.0 / max(minutes, 1e-9)


def first_runs(rows):
    """Each mode's first run: the level it was entered at, its outcome and payout."""
    first = {}
    deepest = {}
    for r in rows:
        if r["event"] != "mode":
            continue
        m = int(r["mode"])
        if m not in first:
            first[m] = r
        if r["outcome"] == "clear":
            deepest.setdefault(m, []).append((int(r["level"]), int(r["mode_stage"])))
    return first, deepest


def fmt(x, width=6):
    return f"{x:{width}.1f}" if x is not None else " " * (width - 1) + "-"


def report(runs, hours):
    seeds = sorted({s for s, _ in runs})
    print(f"\nProgression run: {len(seeds)} seeds, {hours} game hours each (minutes of game time)\n")
    print("seed policy  1-2(boss) 1-5    2-1(ch1) 3-1    4-1    stay<=3-10 deaths/10min(ch1) level  reached  deaths f/b")
    for seed in seeds:
        for policy in ("spend", "save"):
            rows = runs.get((seed, policy))
            if rows is None:
                continue
            end = rows[-1]
            stay = longest_stay(rows, 3)
            print(f"{seed:4d} {policy:6s} {fmt(minute_reached(rows, 1, 2), 9)} {fmt(minute_reached(rows, 1, 5))} "
                  f"{fmt(minute_reached(rows, 2, 1), 8)} {fmt(minute_reached(rows, 3, 1))} {fmt(minute_reached(rows, 4, 1))} "
                  f"{fmt(stay, 10)} {chapter1_field_deaths_per_10(rows):17.2f} {int(end['level']):6d}  "
                  f"{end['chapter']}-{end['stage']:<5s} {end['field_deaths']}/{end['boss_deaths']}")
    print("\nEach mode's first run (level entered, outcome, gold paid) and the deepest stage won by level, spending player:")
    wins = {m: 0 for m in MODES}
    tried = {m: 0 for m in MODES}
    gold = {m: [] for m in MODES}
    for seed in seeds:
        rows = runs.get((seed, "spend"))
        if rows is None:
            continue
        first, deepest = first_runs(rows)
        parts = []
        for m in MODES:
            r = first.get(m)
            if r is None:
                parts.append(f"{m}: -")
                continue
            tried[m] += 1
            if r["outcome"] == "clear":
                wins[m] += 1
                gold[m].append(int(r["payout_gold"]))
            best = deepest.get(m, [])
            tail = f" best {best[-1][1]}@L{best[-1][0]}" if best else ""
            parts.append(f"{m}: L{r['level']} {r['outcome']} {r['payout_gold']}g{tail}")
        print(f"  seed {seed:2d}  " + " | ".join(parts))

    print("\nTargets")
    save_runs = [runs[(s, "save")] for s in seeds if (s, "save") in runs]
    spend_runs = [runs[(s, "spend")] for s in seeds if (s, "spend") in runs]

    def count(items, ok):
        return f"{sum(1 for x in items if ok(x))} of {len(items)}"

    print("  first boss beaten within 5 min, spending nothing: " +
          count(save_runs, lambda r: (minute_reached(r, 1, 2) or 1e9) <= 5))
    print("  stage 1-5 within 60 min, spending nothing:        " +
          count(save_runs, lambda r: (minute_reached(r, 1, 5) or 1e9) <= 60))
    print("  chapter 1 cleared within 60 min, spending:        " +
          count(spend_runs, lambda r: (minute_reached(r, 2, 1) or 1e9) <= 60))
    print("  no stay over 20 min from 1-1 to 3-10, spending:   " +
          count(spend_runs, lambda r: longest_stay(r, 3) is not None and longest_stay(r, 3) <= 20))
    print("  <= 1 field death per 10 min in chapter 1, spending: " +
          count(spend_runs, lambda r: chapter1_field_deaths_per_10(r) <= 1))
    for m in MODES:
        mean = sum(gold[m]) // len(gold[m]) if gold[m] else 0
        print(f"  mode {m} stage 1 won at its unlock level: {wins[m]} of {tried[m]} (mean payout {mean} gold)")


def plot(runs, png):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        system = "/usr/bin/python3"
        if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system):
            # Debian's matplotlib belongs to Debian's interpreter: draw with that one.
            merged = png + ".csv"
            write_csv(runs, merged)
            subprocess.run([system, os.path.abspath(__file__), "--from-csv", merged, "--png", png, "--plot-only"],
                           check=True)
            os.remove(merged)
            return
        print("(no plot: python3-matplotlib is not installed)", file=sys.stderr)
        return
    fig, ax = plt.subplots(figsize=(10, 6), dpi=100)
    colours = {"spend": "tab:red", "save": "tab:blue"}
    for (seed, policy), rows in sorted(runs.items()):
        xs, ys = [0.0], [1]
        for r in rows:
            if r["event"] == "stage":
                xs += [float(r["minute"])] * 2
                ys += [ys[-1], stage_index(r)]
        xs.append(float(rows[-1]["minute"]))
        ys.append(ys[-1])
        ax.plot(xs, ys, color=colours[policy], alpha=0.55, linewidth=1.2,
                label=f"{policy} (seeds)" if seed == min(s for s, p in runs if p == policy) else None)
    ax.set_xlabel("game minutes from a new record")
    ax.set_ylabel("hunting-ground stage reached (chapter x 10 + stage)")
    ax.set_title("Emberhunt progression: stage reached against game time")
    ax.grid(True, alpha=0.3)
    ax.legend(loc="upper left")
    fig.tight_layout()
    fig.savefig(png)
    print(f"wrote {png}")


def write_csv(runs, path):
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = None
        for (seed, policy), rows in sorted(runs.items()):
            for r in rows:
                if w is None:
                    w = csv.DictWriter(f, fieldnames=list(r.keys()))
                    w.writeheader()
                w.writerow(r)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--hours", type=float, default=3)
    ap.add_argument("--seeds", default="1-10")
    ap.add_argument("--jobs", type=int, default=5)
    ap.add_argument("--csv", default=None)
    ap.add_argument("--png", default=None)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--policies", default="spend,save")
    ap.add_argument("--from-csv", default=None, help="report and plot a merged CSV of an earlier run")
    ap.add_argument("--plot-only", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args()
    if args.from_csv:
        runs = {}
        with open(args.from_csv, encoding="utf-8") as f:
            for r in csv.DictReader(f):
                runs.setdefault((int(r["seed"]), r["policy"]), []).append(r)
        if not args.plot_only:
            report(runs, args.hours)
        if args.png:
            plot(runs, args.png)
        return
    a, _, b = args.seeds.partition("-")
    seeds = range(int(a), int(b or a) + 1)
    binary = os.path.join(args.build, "progression_run")
    tmp = os.path.join(args.build, "progression_tmp")
    os.makedirs(tmp, exist_ok=True)
    jobs = [(s, p) for s in seeds for p in args.policies.split(",")]
    runs, texts = {}, {}
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for seed, policy, out, rows in pool.map(lambda j: run_one(binary, args.hours, j[0], j[1], tmp), jobs):
            runs[(seed, policy)] = rows
            texts[(seed, policy)] = out
    for key in sorted(texts):
        sys.stdout.write(texts[key])
    report(runs, args.hours)
    if args.csv:
        write_csv(runs, args.csv)
    if args.png:
        plot(runs, args.png)


if __name__ == "__main__":
    main()
