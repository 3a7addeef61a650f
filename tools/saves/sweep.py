#!/usr/bin/env python3
"""Damages a save on every page and in many shapes, plays the real game on each, and tells what came back.

From a profile script (tests/scenarios/profiles/late-game.inc, say), the save is made with a start and a quit (or a
kill, with --kill). For each case a copy of that data folder is damaged: one page scribbled on, zeroed, or the file cut
at it, and then the shapes a player's tools can leave: an emptied file, no table, no profile, a value of another kind,
a view or renamed columns in place of the table, triggers that take what is written. `drive` then starts the game on
it, plays the --play steps and quits, and starts and quits once more.

A case is whole when the save then holds the profile and the preferences of an undamaged run that played the same, and
the last good copy holds all that it held before the damage. It may instead come back as the copy held it, when what
the game stored after the copy was made is gone with the damage, or as a new player's where the log says so. Anything
else is a fault: a profile or an entry lost, in the save or in the copy, a failed start, or a log that names a file
that is not there, or says nothing of a profile that it could not bring back.

    tools/saves/sweep.py tests/scenarios/profiles/late-game.inc --play tests/scenarios/saves/won-battle.steps

With --copy, each case damages the last good copy as well, in each of the ways that it damages the save's pages
(and emptied): the two damages together. A case is then whole also when the profile comes back as the damaged copy's
pages still hold it, or the log says that nothing holds one; and the damaged copy must still be in the folder, as it
was, under some name: nothing may overwrite it.

    tools/saves/sweep.py tests/scenarios/profiles/late-game.inc --copy --play tests/scenarios/saves/won-battle.steps

It needs a built drive (build/bin/drive, or --drive), and ends non-zero when a case is a fault.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def run_drive(drive, folder, lines):
    """Plays the lines on the data folder; its status, its output, and what the game logged meanwhile."""
    script = folder + ".drive"
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    log = os.path.join(folder, "gorvenne.log")
    before = os.path.getsize(log) if os.path.exists(log) else 0
    try:
        done = subprocess.run([drive, "--data-dir", folder, script], capture_output=True, text=True, timeout=600)
        status, output = done.returncode, done.stdout + done.stderr
    except subprocess.TimeoutExpired:
        status, output = "a timeout", ""
    logged = ""
    if os.path.exists(log):
        with open(log, errors="replace") as f:
            f.seek(before if os.path.getsize(log) >= before else 0)
            logged = f.read()
    return status, output, logged


def read_preferences(file):
    """The main table of a save, by key, as text; None when it cannot be read."""
    if not os.path.exists(file):
        return None
    # Read from a copy, so that reading leaves nothing in the data folder for the game to find.
    with tempfile.TemporaryDirectory() as scratch:
        for suffix in ("", "-wal"):
            if os.path.exists(file + suffix):
                shutil.copyfile(file + suffix, os.path.join(scratch, "save" + suffix))
        try:
            connection = sqlite3.connect(os.path.join(scratch, "save"))
            rows = connection.execute("SELECT key, CAST(value AS TEXT) FROM preferences").fetchall()
            connection.close()
            return dict(rows)
        except sqlite3.Error:
            return None


def profile_in(preferences):
    try:
        profile = json.loads((preferences or {}).get("userprofile") or "")
        return profile if isinstance(profile, dict) else None
    except ValueError:
        return None


def lacking(expected, found):
    """The keys of `expected` that `found` lacks or holds otherwise."""
    found = found or {}
    return [key for key in expected or {} if found.get(key) != expected[key]]


# The kinds of damage.


def page_size(file):
    with open(file, "rb") as f:
        header = f.read(18)
    size = header[16] << 8 | header[17]
    return 65536 if size == 1 else size


def overwrite(page, byte):
    def damage(file):
        size = page_size(file)
        with open(file, "r+b") as f:
            f.seek((page - 1) * size)
            f.write(bytes([byte]) * size)

    return damage


def cut_at(page):
    return lambda file: os.truncate(file, (page - 1) * page_size(file))


def sql(statements):
    def damage(file):
        connection = sqlite3.connect(file)
        connection.executescript(statements)
        connection.close()

    return damage


def fresh_database(file):
    os.remove(file)
    connection = sqlite3.connect(file)
    connection.execute("PRAGMA journal_mode = WAL")
    connection.execute("CREATE TABLE other (a)")
    connection.close()


def set_profile(value):
    return sql(f"UPDATE preferences SET value = {value} WHERE key = 'userprofile'")


SHAPES = {
    "emptied": lambda file: open(file, "w").close(),
    "an empty database": fresh_database,
    "every row deleted": sql("DELETE FROM preferences"),
    "table dropped": sql("DROP TABLE preferences"),
    "profile deleted": sql("DELETE FROM preferences WHERE key = 'userprofile'"),
    "profile NULL": set_profile("NULL"),
    "profile 12345": set_profile("12345"),
    "profile '12345'": set_profile("'12345'"),
    "profile ''": set_profile("''"),
    "profile 'null'": set_profile("'null'"),
    "profile '{}'": set_profile("'{}'"),
    "profile a blob": set_profile("CAST(value AS BLOB)"),
    "profile cut in half": set_profile("substr(value, 1, length(value) / 2)"),
    "profile of one key": set_profile("'{\"xplevel\":\"45\"}'"),
    "a level made a word": set_profile("json_set(value, '$.xplevel', 'abc')"),
    "gold made a list": set_profile("json_set(value, '$.gold', json('[1,2]'))"),
    "heroes made null": set_profile("json_set(value, '$.heroProgress', json('null'))"),
    "a view": sql("ALTER TABLE preferences RENAME TO kept; CREATE VIEW preferences AS SELECT * FROM kept"),
    "key renamed": sql("ALTER TABLE preferences RENAME COLUMN key TO name"),
    "value renamed": sql("ALTER TABLE preferences RENAME COLUMN value TO text"),
    "table renamed": sql("ALTER TABLE preferences RENAME TO kept"),
    "table in capitals": sql("ALTER TABLE preferences RENAME TO kept; ALTER TABLE kept RENAME TO PREFERENCES"),
    "trigger taking what is written": sql("CREATE TRIGGER takes AFTER INSERT ON preferences "
                                          "BEGIN DELETE FROM preferences WHERE key = new.key; END"),
    "trigger ignoring writes": sql("CREATE TRIGGER takes BEFORE INSERT ON preferences BEGIN SELECT RAISE(IGNORE); END"),
    "trigger taking the others": sql("CREATE TRIGGER takes AFTER INSERT ON preferences WHEN new.key = 'userprofile' "
                                     "BEGIN DELETE FROM preferences WHERE key <> 'userprofile'; END"),
    "trigger taking the profile": sql("CREATE TRIGGER takes AFTER INSERT ON preferences "
                                      "WHEN new.key <> 'userprofile' "
                                      "BEGIN DELETE FROM preferences WHERE key = 'userprofile'; END"),
}


def page_damages(file):
    pages = os.path.getsize(file) // page_size(file)
    cases = []
    for page in range(1, pages + 1):
        cases += [(f"page {page} scribbled", overwrite(page, 0x5A)), (f"page {page} zeroed", overwrite(page, 0)),
                  (f"cut at page {page}", cut_at(page))]
    return pages, cases


def cases_for(save):
    pages, cases = page_damages(save)
    return pages, cases + list(SHAPES.items())


def copy_cases_for(copy):
    """The damages of the last good copy: as the save's pages, and emptied."""
    return page_damages(copy)[1] + [("emptied", SHAPES["emptied"])]


def reads_whole(file):
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copyfile(file, os.path.join(scratch, "copy"))
        try:
            connection = sqlite3.connect(os.path.join(scratch, "copy"))
            whole = connection.execute("PRAGMA quick_check").fetchone()[0] == "ok" and os.path.getsize(file) > 0
            connection.execute("SELECT key, value FROM preferences").fetchall()
            connection.close()
            return whole
        except sqlite3.Error:
            return False


def file_bytes(file):
    with open(file, "rb") as f:
        return f.read()


# A case.


class Run:
    """What a data folder holds after some steps."""

    def __init__(self, folder):
        self.preferences = read_preferences(os.path.join(folder, "preferences.db")) or {}
        self.profile = profile_in(self.preferences)
        self.copy = read_preferences(os.path.join(folder, "preferences.db.last-good")) or {}


def play_case(drive, base, work, number, name, damage, plays, controls, copy_damage=None):
    folder = os.path.join(work, f"{number:04}-" + re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-"))
    shutil.copytree(base, folder)
    before = Run(folder)
    damage(os.path.join(folder, "preferences.db"))
    copy = os.path.join(folder, "preferences.db.last-good")
    damaged_copy, copy_whole = None, True
    if copy_damage:
        copy_damage(copy)
        damaged_copy, copy_whole = file_bytes(copy), reads_whole(copy)
    faults, outcome, copy_told, named_damage = [], "whole", False, set()
    for number, (steps, control) in enumerate(zip(plays, controls)):
        status, output, logged = run_drive(drive, folder, steps)
        after = Run(folder)
        if number == 0:
            copy_told = "preferences.db.last-good is unreadable" in logged
            new_player = "no last good copy holds one" in logged or (
                copy_told and "but no \"userprofile\" that can be used" in logged)
            # Values that could be read in neither file, named in the log.
            named_damage = {key.strip() for found in re.findall(r"The stored profile is damaged \(([^)]*)\)", logged)
                            for key in found.split(",")}
            held = profile_in(before.copy) or {}
            differing = lacking(control.profile, after.profile)
            if after.profile and differing and all(after.profile.get(k) == held.get(k) for k in differing):
                outcome = "as the copy held it"
            elif new_player and lacking(control.profile, after.profile):
                outcome = "a new player's, told"
            if "\"userprofile\" among them" in logged:
                outcome += ", the profile taken from the copy"
            for named in re.findall(r"(/\S+?\.damaged(?:-\d+)?)\b", logged):
                if not os.path.exists(named):
                    faults.append(f"the log names {os.path.basename(named)}, which is not there")
        told = not outcome.startswith("whole")
        if status != 0 and not outcome.startswith("a new player's"):
            faults.append(f"start {number + 1} failed with {status}: {output.strip().splitlines()[-1:]}")
        if not told:
            lost = lacking(control.profile, after.profile)
            if lost and damaged_copy is not None and set(lost) <= named_damage:
                outcome += f", {', '.join(lost)} damaged in both files, told" if number == 0 else ""
            elif lost:
                faults.append(f"after start {number + 1} the profile lacks {len(lost)} keys: {', '.join(lost[:8])}")
            others = {k: v for k, v in control.preferences.items() if k != "userprofile"}
            lost = lacking(others, after.preferences)
            # Entries that neither damaged file could give, where the log names the copy that lost them.
            if lost and damaged_copy is not None and copy_told:
                outcome += f", {len(lost)} other entries lost with both files, told" if number == 0 else ""
            elif lost:
                faults.append(f"after start {number + 1} the save lacks {', '.join(lost[:8])}")
        if damaged_copy is not None and (not copy_whole or told):
            kept = [f for f in os.listdir(folder) if f.startswith("preferences.db.last-good")
                    and os.path.isfile(os.path.join(folder, f)) and file_bytes(os.path.join(folder, f)) == damaged_copy]
            if not kept:
                faults.append(f"after start {number + 1} the damaged copy is no longer in the folder as it was")
        if damaged_copy is not None:
            # The damaged copy gives way to a copy of the save once the save is read whole.
            if number == len(plays) - 1 and not outcome.startswith("a new player's"):
                if differing := lacking(after.profile, profile_in(after.copy)):
                    faults.append(f"at the end the copy's profile lacks {', '.join(differing[:8])} of the save's")
            continue
        if gone := sorted(set(before.copy) - set(after.copy)):
            faults.append(f"after start {number + 1} the copy lacks {', '.join(gone[:8])}")
        held, now = profile_in(before.copy), profile_in(after.copy)
        if lacking(held, now) and lacking(control.profile, now):
            faults.append(f"after start {number + 1} the copy's profile lacks {', '.join(lacking(held, now)[:8])}")
    return name, faults, outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("profile", help="a profile script, as tests/scenarios/profiles/late-game.inc")
    parser.add_argument("--drive", default=os.path.join(ROOT, "build/bin/drive"))
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--before", action="append", default=[], help="steps played before the save is damaged")
    parser.add_argument("--kill", action="store_true", help="kill the game after them instead of quitting")
    parser.add_argument("--play", action="append", default=[], help="steps played after the damaged start")
    parser.add_argument("--copy", action="store_true", help="damage the last good copy too, in every way, each case")
    parser.add_argument("--only", help="only the cases whose name holds this text")
    parser.add_argument("--keep", help="keep every case's data folder in this folder, which must not exist")
    args = parser.parse_args()

    includes = lambda files: [f"include {os.path.abspath(file)}" for file in files]
    plays = [["start", *includes(args.play), "quit"], ["start", "quit"]]
    work = args.keep or tempfile.mkdtemp(prefix="sweep-")
    os.makedirs(work, exist_ok=bool(not args.keep))
    base = os.path.join(work, "base")
    os.makedirs(base)
    status, output, _ = run_drive(args.drive, base, [*includes([args.profile]), "start", *includes(args.before),
                                                     "kill" if args.kill else "quit"])
    if status != 0:
        sys.exit(f"cannot make the save:\n{output}")
    save = os.path.join(base, "preferences.db")
    pages, cases = cases_for(save)
    if args.copy:
        cases = [(f"{name}, the copy {copy_name}", damage, copy_damage) for name, damage in cases
                 for copy_name, copy_damage in copy_cases_for(save + ".last-good")]
    else:
        cases = [(name, damage, None) for name, damage in cases]
    if args.only:
        cases = [case for case in cases if args.only in case[0]]

    # What the same steps give on the save undamaged.
    control_folder = os.path.join(work, "undamaged")
    shutil.copytree(base, control_folder)
    controls = []
    for steps in plays:
        status, output, _ = run_drive(args.drive, control_folder, steps)
        if status != 0:
            sys.exit(f"the undamaged save cannot be played:\n{output}")
        controls.append(Run(control_folder))

    wal = " and its -wal" if os.path.exists(save + "-wal") else ""
    print(f"{args.profile}: {pages} pages of {page_size(save)} bytes{wal}, {len(cases)} cases")
    faulty = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(play_case, args.drive, base, work, number, name, damage, plays, controls, copy_damage)
                   for number, (name, damage, copy_damage) in enumerate(cases)]
        for future in futures:
            name, faults, outcome = future.result()
            faulty += bool(faults)
            print(f"FAULT {name}: {'; '.join(faults)}" if faults else f"{name}: {outcome}")
    print(f"{len(cases) - faulty} of {len(cases)} cases came back whole or as told")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faulty else 0


if __name__ == "__main__":
    sys.exit(main())
