#!/usr/bin/env python3
"""Removes each layout that the code loads by name under the running game, and lets the monkey play on it.

The names are those that the sources write as Layout::Named<"..."> or load as a popup, LoadPopup<Popups::...>, which
live in UI/Popups/. For each of them and each seed, `drive` starts the game on a profile script, removes the layout's
file from the game's own copy of its content while the game runs, and plays `monkey N` on. The game read every layout
at its start, so a run fails only if it lost something or lost its way.

With --fails, the layout is not removed but made to fail wherever it is built next (drive's `layout fails`), as a
screen that cannot be built would: a run then fails if the player is trapped, a fault other than that screen's is
logged, or something is charged without its goods. Where nothing can be shown without the layout, as without the
lobby, the game may close instead, with the box that names it.

    tools/content/layout-sweep.py tests/scenarios/profiles/late-game.inc --seeds 1 2 3 --inputs 3000
    tools/content/layout-sweep.py tests/scenarios/profiles/late-game.inc --fails --seeds 3 4 5

It needs a built drive (build/bin/drive, or --drive), prints one line for each failed run and a count for each seed,
and ends non-zero when a run failed.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def named_layouts():
    """The resource paths of every layout that the code loads by name, sorted."""
    named = set()
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            named.update(re.findall(r'Named<"([^"]+)">', text))
            named.update("UI/Popups/" + popup for popup in re.findall(r"LoadPopup<(?:Enums::)?Popups::(\w+)>", text))
    return sorted(named, key=str.lower)


def file_of(content, path):
    """The file under content/ that a resource path names, whose letter case may differ."""
    folder = content
    steps = path.split("/")
    for index, step in enumerate(steps):
        wanted = step.lower() + (".xml" if index == len(steps) - 1 else "")
        found = [entry for entry in sorted(os.listdir(folder)) if entry.lower() == wanted]
        if not found:
            raise SystemExit(f"no file for {path} under {content}")
        folder = os.path.join(folder, found[0])
    return os.path.relpath(folder, content)


# The game's own copy of its content is made before the start by taking away a source of the bake, which the game never
# reads: a copy made while the game runs on the shipped content would change nothing that it reads.
COPY = "content remove sound/jingles/VictoryJingle.abc"


def closed_without(layout, output):
    """The game closed with its box for want of a scene, which the box tells in the player's language."""
    return layout.startswith("Scenes/") and any("the game has quit, saying: " in line for line in output)


def run(drive, profile, layout, seed, inputs, fails):
    change = f"layout fails {layout}" if fails else f"content remove {layout}"
    script = f"include {os.path.abspath(profile)}\n{COPY}\nstart\n{change}\nmonkey {inputs}\n"
    # In a folder of its own, where a run that loses its way leaves its picture.
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([drive, "--seed", str(seed)], input=script, text=True, capture_output=True, cwd=folder)
    output = (done.stdout + done.stderr).strip().splitlines()
    status = 0 if fails and done.returncode != 0 and closed_without(layout, output) else done.returncode
    return layout, seed, status, output


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("profile", help="a profile script, from the project's root")
    parser.add_argument("--drive", default=os.path.join(ROOT, "build/bin/drive"))
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--inputs", type=int, default=3000)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--content", default=os.path.join(ROOT, "content"),
                        help="the content folder that --drive plays, to find the files' names")
    parser.add_argument("--fails", action="store_true", help="make each layout fail to build, in place of removing it")
    args = parser.parse_args()

    # A failing build is named by its resource path, a removal by its file.
    layouts = named_layouts() if args.fails else [file_of(args.content, path) for path in named_layouts()]
    mode = "failing to build" if args.fails else "removed"
    print(f"{len(layouts)} layouts {mode}, seeds {' '.join(map(str, args.seeds))}, monkey {args.inputs}", flush=True)
    failed = {seed: [] for seed in args.seeds}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(run, args.drive, args.profile, layout, seed, args.inputs, args.fails)
                for seed in args.seeds for layout in layouts]
        for future in concurrent.futures.as_completed(runs):
            layout, seed, status, output = future.result()
            if status != 0:
                failed[seed].append(layout)
                reason = next((line for line in reversed(output) if line.strip()), "no output")
                print(f"seed {seed}, {layout}: status {status}: {reason}", flush=True)
    for seed in args.seeds:
        print(f"seed {seed}: {len(failed[seed])} of {len(layouts)} failed: {' '.join(sorted(failed[seed]))}")
    return 1 if any(failed.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
