#!/usr/bin/env python3
"""Damages a save on every page and in many shapes, plays the real game on each, and tells what came back.

From a profile script (tests/scenarios/profiles/late-game.inc, say), the save is made with a start and a quit (or a
kill, with --kill). For each case a copy of that data folder is damaged: one page scribbled on, zeroed, or the file cut
at it, and then the shapes a player's tools can leave: an emptied file, no table, no profile, a value of another kind,
a view or renamed columns in place of the table, triggers that take what is written. `drive` then starts the game on
it, plays the --play steps and quits, and starts and quits once more.

Made with --kill, the save has the log of its last writes (its -wal) beside it, and the cases take in the log too: the
save removed or emptied beside it, and each frame of the log scribbled on, zeroed, its page alone scribbled on, or the
log cut at it. Each of these is started and quit twice, without other steps. The save must then hold what the whole log
held, or what it held up to one of its commits where the game's log says what could not be replayed, and some file of
the folder must still hold the damaged log as it was. With the save removed or emptied, the log must be replayed whole.
--before steps give the log more to hold: --kill --before tests/scenarios/saves/won-battle.steps --only log.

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

With --ledger, the save is made by claiming the first total-pay tier, paying for a gem pack through the test store and
killing the game, after the --before steps, which take the mid-game player through the stall opening that hides the
lobby's gift buttons; the last good copy is then the one from before the claim and the payment, as a kill before the
game could make it again leaves it; the log is then folded into the save, as the database does every thousand pages, and each leaf
page of the save is zeroed in turn. Each case is started and quit twice and judged by the ledger: no tier claimable
again whose gold is held, none marked claimed without its gold, no paid order without its goods (or still open, to be
delivered), no currency above what the undamaged run holds, and the damaged save still in the folder.

    tools/saves/sweep.py tests/scenarios/profiles/late-game.inc --ledger
    tools/saves/sweep.py tests/scenarios/profiles/mid-game.inc --ledger --before tests/scenarios/saves/first-opening.steps

With --folder-length, every data folder that the game plays in has a path of that many bytes, in folders within
folders: longer than the database takes a path (520), or nearly as long as the system takes one (3900).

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


def placed(folder, length):
    """The folder, moved to a path of `length` bytes in folders within folders beside it; where it is without a length.
    Damage is done before, where the database can open the file by its path."""
    if not length:
        return folder
    path = folder + "-long"
    while len(os.fsencode(path)) < length:
        left = length - len(os.fsencode(path))
        # Each name takes its separator too, and none is left shorter than one byte.
        name = min(200, left - 1)
        if left - (name + 1) == 1:
            name -= 1
        path = os.path.join(path, "d" * name)
    os.makedirs(os.path.dirname(path))
    os.rename(folder, path)
    return path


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


# The log of the save's last writes (its -wal), as a kill leaves it: 32 bytes of header, then frames of a 24-byte header
# and a page each; a frame whose header gives the database's size ends a commit.

LOG_HEADER, FRAME_HEADER = 32, 24


def log_frames(log):
    """The log's page size and its frames, each as (offset, whether it ends a commit)."""
    with open(log, "rb") as f:
        data = f.read()
    size = int.from_bytes(data[8:12], "big")
    count = (len(data) - LOG_HEADER) // (FRAME_HEADER + size)
    frames = []
    for frame in range(count):
        at = LOG_HEADER + frame * (FRAME_HEADER + size)
        frames.append((at, int.from_bytes(data[at + 4:at + 8], "big") != 0))
    return size, frames


def on_log(change):
    return lambda file: change(file + "-wal")


def overwrite_frame(frame, byte, whole=True):
    def damage(log):
        size, frames = log_frames(log)
        at = frames[frame - 1][0] + (0 if whole else FRAME_HEADER)
        with open(log, "r+b") as f:
            f.seek(at)
            f.write(bytes([byte]) * (size + (FRAME_HEADER if whole else 0)))

    return on_log(damage)


def cut_log_at(frame):
    return on_log(lambda log: os.truncate(log, log_frames(log)[1][frame - 1][0]))


def log_cases(save):
    if not os.path.exists(save + "-wal"):
        return []
    cases = [("save removed beside its log", os.remove), ("save emptied beside its log",
                                                           lambda file: open(file, "w").close())]
    for frame in range(1, len(log_frames(save + "-wal")[1]) + 1):
        cases += [(f"log frame {frame} scribbled", overwrite_frame(frame, 0x5A)),
                  (f"log frame {frame} zeroed", overwrite_frame(frame, 0)),
                  (f"log page of frame {frame} scribbled", overwrite_frame(frame, 0x5A, whole=False)),
                  (f"log cut at frame {frame}", cut_log_at(frame))]
    return cases


def commit_states(base):
    """The main table as each commit of the log left it, from none of them to all."""
    save = os.path.join(base, "preferences.db")
    if not os.path.exists(save + "-wal"):
        return []
    _, frames = log_frames(save + "-wal")
    ends = [0] + [at for at, ends_commit in frames if ends_commit]
    states = []
    with tempfile.TemporaryDirectory() as scratch:
        with open(save + "-wal", "rb") as f:
            log = f.read()
        size = log_frames(save + "-wal")[0]
        for end in ends:
            shutil.copyfile(save, os.path.join(scratch, "state.db"))
            length = end + FRAME_HEADER + size if end else LOG_HEADER
            with open(os.path.join(scratch, "state.db-wal"), "wb") as f:
                f.write(log[:length])
            states.append(read_preferences(os.path.join(scratch, "state.db")) or {})
    return states


def page_damages(file):
    pages = os.path.getsize(file) // page_size(file)
    cases = []
    for page in range(1, pages + 1):
        cases += [(f"page {page} scribbled", overwrite(page, 0x5A)), (f"page {page} zeroed", overwrite(page, 0)),
                  (f"cut at page {page}", cut_at(page))]
    return pages, cases


def cases_for(save):
    pages, cases = page_damages(save)
    return pages, cases + list(SHAPES.items()) + log_cases(save)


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


def files_holding(folder, data):
    """The files of the folder that hold these bytes."""
    held = []
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path) and os.path.getsize(path) == len(data):
            with open(path, "rb") as f:
                if f.read() == data:
                    held.append(name)
    return held


def play_log_case(drive, base, work, number, name, damage, control, states, length):
    """A case of damage to the log, or to the save beside it, played with a start and a quit, twice: the save then holds
    what the whole log did, or what the log held up to some commit where the start told what it could not replay."""
    folder = os.path.join(work, f"{number:03}-" + re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-"))
    shutil.copytree(base, folder)
    before = Run(folder)
    damage(os.path.join(folder, "preferences.db"))
    with open(os.path.join(folder, "preferences.db-wal"), "rb") as f:
        damaged_log = f.read()
    folder = placed(folder, length)
    faults, outcome = [], "whole"
    # The keys that a start and a quit change on their own, in the profile and beside it, are not the log's to keep.
    moved = {key for key in control.preferences if control.preferences.get(key) != states[-1].get(key)}
    own = {key for key in control.profile or {} if (control.profile or {}).get(key) != profile_in(states[-1]).get(key)}
    for start in range(2):
        status, output, logged = run_drive(drive, folder, ["start", "quit"])
        after = Run(folder)
        if status != 0:
            faults.append(f"start {start + 1} failed with {status}: {output.strip().splitlines()[-1:]}")
        if start == 0:
            told = "the log of its last writes" in logged
            steady = lambda preferences: {k: v for k, v in preferences.items() if k not in moved | {"userprofile"}}
            steady_profile = lambda profile: {k: v for k, v in (profile or {}).items() if k not in own}
            matches = [commit for commit, state in enumerate(states)
                       if not lacking(steady(state), after.preferences)
                       and not lacking(steady_profile(profile_in(state)), after.profile)]
            if lacking(control.profile, after.profile) or lacking(steady(control.preferences), after.preferences):
                if name.startswith("save"):
                    faults.append("the log beside the save was not replayed whole: "
                                  f"{', '.join(lacking(control.profile, after.profile)[:8])}")
                elif not matches:
                    faults.append("the save holds neither what the log held nor what any of its commits did: "
                                  f"{', '.join(lacking(control.profile, after.profile)[:8])}")
                elif not told:
                    faults.append(f"the save holds what commit {matches[-1]} of {len(states) - 1} left, untold")
                else:
                    outcome = f"as commit {matches[-1]} of {len(states) - 1} left it, told"
            if not files_holding(folder, damaged_log):
                faults.append("the log is gone")
            if "preferences.db.last-good is unreadable" in logged:
                faults.append("the log calls the undamaged copy unreadable")
            for named in re.findall(r"(/\S+?\.damaged(?:-\d+)?)\b", logged):
                if not os.path.exists(named):
                    faults.append(f"the log names {os.path.basename(named)}, which is not there")
        if gone := sorted(set(before.copy) - set(after.copy)):
            faults.append(f"after start {start + 1} the copy lacks {', '.join(gone[:8])}")
    return name, faults, outcome


def play_case(drive, base, work, number, name, damage, plays, controls, copy_controls, length, copy_damage=None):
    args_kill = bool(copy_controls)
    folder = os.path.join(work, f"{number:04}-" + re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-"))
    shutil.copytree(base, folder)
    before = Run(folder)
    damage(os.path.join(folder, "preferences.db"))
    copy = os.path.join(folder, "preferences.db.last-good")
    damaged_copy, copy_whole = None, True
    if copy_damage:
        copy_damage(copy)
        damaged_copy, copy_whole = file_bytes(copy), reads_whole(copy)
    folder = placed(folder, length)
    faults, outcome, copy_told, named_damage = [], "whole", False, set()
    for number, (steps, control) in enumerate(zip(plays, controls)):
        status, output, logged = run_drive(drive, folder, steps)
        after = Run(folder)
        if number == 0:
            damage_told = "is unreadable (" in logged or "cannot be written (" in logged
            copy_told = "preferences.db.last-good is unreadable" in logged
            if copy_told and damaged_copy is None:
                faults.append("the log calls the undamaged copy unreadable")
            # The copy's profile, which cannot be read whole, beside a save that held none: what reads of it plays.
            in_part = "for the game to read what it can of that one" in logged and \
                "The stored profile is damaged (it cannot be read" in logged
            new_player = "no last good copy holds one" in logged or (
                copy_told and "but no \"userprofile\" that can be used" in logged)
            # Values that could be read in neither file, named in the log.
            named_damage = {key.strip() for found in re.findall(r"The stored profile is damaged \(([^)]*)\)", logged)
                            for key in found.split(",")}
            held = profile_in(before.copy) or {}
            differing = lacking(control.profile, after.profile)
            if after.profile and differing and all(after.profile.get(k) == held.get(k) for k in differing):
                outcome = "as the copy held it"
            elif after.profile and differing and copy_controls and not lacking(copy_controls[0].profile,
                                                                               after.profile):
                outcome = "as the copy held it, played on"
            elif new_player and lacking(control.profile, after.profile):
                outcome = "a new player's, told"
            elif in_part and lacking(control.profile, after.profile):
                outcome = "read in part from the copy's profile, told"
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
            # After a kill, an entry stored since the copy was made is gone with a damage that reached it, where the log
            # names the damage: nothing else held it.
            if args_kill and damage_told:
                lost = [key for key in lost if key in before.copy]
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
        played_on = copy_controls and not lacking(copy_controls[number].profile, now)
        if lacking(held, now) and lacking(control.profile, now) and not played_on:
            faults.append(f"after start {number + 1} the copy's profile lacks {', '.join(lacking(held, now)[:8])}")
    return name, faults, outcome


# The ledger: what a paid order and a claimed tier leave, judged against the state before them and the undamaged run.

LEDGER_SETUP = ["profile isGetFirstDouble True", "profile totalPay 30", "start", "quit", "start"]
# The game makes its copy again once a paid order's goods are stored; killed before it could, the copy is the one from
# before the claim and the payment, which is the harder case: both were stored after the copy that the mend goes back to.
LEDGER_STEPS = ["quit", "save copy before-the-claim.db", "start",
                f"include {os.path.join(ROOT, 'tests/scenarios/saves/claimed-tier.steps')}", "back", "approach gems02",
                "native pay ok", "order gems02", "wait 3", "expect goods gems02 1", "kill",
                "copy from before-the-claim.db"]
TIER_KEY = "otheruserprofileTotalPayReWardData"


def fold_log(folder):
    """The log of the last writes folded into the save, as the database does every thousand pages."""
    connection = sqlite3.connect(os.path.join(folder, "preferences.db"))
    connection.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    connection.close()


def leaf_pages(file):
    """The pages of the save that are leaves of a table or an index, from 1."""
    size = page_size(file)
    data = file_bytes(file)
    return [page for page in range(1, len(data) // size + 1)
            if data[(page - 1) * size + (100 if page == 1 else 0)] in (0x0A, 0x0D)]


class Ledger:
    """What the player holds of what a payment and a claim move."""

    def __init__(self, preferences):
        profile = profile_in(preferences) or {}
        number = lambda key: int(profile.get(key) or 0)
        self.gold, self.gems, self.paid = number("gold"), number("gems"), number("totalPay")
        try:
            self.tier = json.loads(preferences.get(TIER_KEY) or "{}").get("1", "0")
        except ValueError:
            self.tier = "?"

    def __str__(self):
        return f"gold {self.gold}, gems {self.gems}, totalPay {self.paid}, tier 1 {self.tier}"


def open_orders(folder):
    """The orders still to be delivered: those that the store holds open, and those that the record of delivered orders
    names and the profile does not hold, which the game delivers again once the lobby is idle."""
    with tempfile.TemporaryDirectory() as scratch:
        for suffix in ("", "-wal"):
            if os.path.exists(os.path.join(folder, "preferences.db" + suffix)):
                shutil.copyfile(os.path.join(folder, "preferences.db" + suffix), os.path.join(scratch, "s" + suffix))
        connection = sqlite3.connect(os.path.join(scratch, "s"))
        count = 0
        try:
            count += connection.execute("SELECT count(*) FROM side_orders").fetchone()[0]
        except sqlite3.Error:
            pass
        try:
            held = connection.execute("SELECT value FROM preferences WHERE key = 'paid_orders'").fetchone()
            held = set(str(held[0]).split()) if held else set()
            count += sum(str(key) not in held for key, in connection.execute("SELECT key FROM player_delivered"))
        except sqlite3.Error:
            pass
        connection.close()
        return count


def ledger_faults(found, orders, before, undamaged):
    """What the ledger of a case breaks: `before` is the copy's state, from before the payment and the claim."""
    faults = []
    reward = undamaged.gold - before.gold
    if found.tier != "2" and found.gold >= before.gold + reward:
        faults.append(f"tier 1 can be claimed again with its {reward} gold held")
    if found.tier == "2" and found.gold < before.gold + reward:
        faults.append("tier 1 is marked claimed without its gold")
    if found.paid < undamaged.paid and orders == 0:
        faults.append("the paid order has neither its goods nor an open order")
    for name in ("gold", "gems", "paid"):
        if getattr(found, name) > getattr(undamaged, name):
            faults.append(f"{name} {getattr(found, name)} is above the undamaged run's {getattr(undamaged, name)}")
    return faults


def play_ledger_case(drive, base, work, page, before, undamaged, length):
    folder = os.path.join(work, f"leaf-{page:03}")
    shutil.copytree(base, folder)
    overwrite(page, 0)(os.path.join(folder, "preferences.db"))
    damaged = file_bytes(os.path.join(folder, "preferences.db"))
    folder = placed(folder, length)
    faults = []
    for start in range(2):
        status, output, _ = run_drive(drive, folder, ["start", "wait 3", "quit"])
        if status != 0:
            faults.append(f"start {start + 1} failed with {status}: {output.strip().splitlines()[-1:]}")
    found = Ledger(Run(folder).preferences)
    faults += ledger_faults(found, open_orders(folder), before, undamaged)
    if not files_holding(folder, damaged):
        faults.append("the damaged save is gone")
    return f"leaf page {page} zeroed", faults, str(found)


def sweep_ledger(args, includes, length):
    work = args.keep or tempfile.mkdtemp(prefix="sweep-")
    os.makedirs(work, exist_ok=bool(not args.keep))
    base = os.path.join(work, "base")
    os.makedirs(base)
    made = placed(base, length)
    status, output, _ = run_drive(args.drive, made,
                                  [*includes([args.profile]), *LEDGER_SETUP, *includes(args.before), *LEDGER_STEPS])
    if status != 0:
        sys.exit(f"cannot make the save:\n{output}")
    # Folded in and damaged where the database can open the file by its path.
    if made != base:
        os.rename(made, base)
    before = Ledger(read_preferences(os.path.join(base, "preferences.db.last-good")) or {})
    fold_log(base)
    control = os.path.join(work, "undamaged")
    shutil.copytree(base, control)
    control = placed(control, length)
    for _ in range(2):
        status, output, _ = run_drive(args.drive, control, ["start", "wait 3", "quit"])
        if status != 0:
            sys.exit(f"the undamaged save cannot be played:\n{output}")
    undamaged = Ledger(Run(control).preferences)
    if faults := ledger_faults(undamaged, open_orders(control), before, undamaged):
        sys.exit(f"the undamaged run breaks the ledger: {'; '.join(faults)}")
    pages = leaf_pages(os.path.join(base, "preferences.db"))
    print(f"{args.profile}: before the payment and the claim {before}; after them {undamaged}; {len(pages)} leaf pages")
    faulty = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(play_ledger_case, args.drive, base, work, page, before, undamaged, length)
                   for page in pages]
        for future in futures:
            name, faults, found = future.result()
            faulty += bool(faults)
            print(f"FAULT {name}: {'; '.join(faults)} ({found})" if faults else f"{name}: {found}")
    print(f"{len(pages) - faulty} of {len(pages)} cases keep the ledger")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faulty else 0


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
    parser.add_argument("--ledger", action="store_true",
                        help="pay for an order and claim a tier, kill, fold the log in, and zero each leaf page")
    parser.add_argument("--folder-length", type=int, default=0,
                        help="play in data folders whose paths are this many bytes long")
    args = parser.parse_args()
    length = args.folder_length

    includes = lambda files: [f"include {os.path.abspath(file)}" for file in files]
    if args.ledger:
        return sweep_ledger(args, includes, length)
    plays = [["start", *includes(args.play), "quit"], ["start", "quit"]]
    work = args.keep or tempfile.mkdtemp(prefix="sweep-")
    os.makedirs(work, exist_ok=bool(not args.keep))
    base = os.path.join(work, "base")
    os.makedirs(base)
    base = placed(base, length)
    status, output, _ = run_drive(args.drive, base, [*includes([args.profile]), "start", *includes(args.before),
                                                     "kill" if args.kill else "quit"])
    if status != 0:
        sys.exit(f"cannot make the save:\n{output}")
    save = os.path.join(base, "preferences.db")
    pages, cases = cases_for(save)
    if args.copy:
        # The log's cases damage no page of the save, and are played as they are.
        cases = [(f"{name}, the copy {copy_name}", damage, copy_damage) for name, damage in cases if "log" not in name
                 for copy_name, copy_damage in copy_cases_for(save + ".last-good")] + [
                     (name, damage, None) for name, damage in cases if "log" in name]
    else:
        cases = [(name, damage, None) for name, damage in cases]
    if args.only:
        cases = [case for case in cases if args.only in case[0]]

    # What a start and a quit give on the save and its log undamaged, and what each commit of the log held.
    log_control_folder = os.path.join(work, "undamaged-log")
    shutil.copytree(base, log_control_folder)
    log_control_folder = placed(log_control_folder, length)
    log_control = None
    if os.path.exists(save + "-wal"):
        status, output, _ = run_drive(args.drive, log_control_folder, ["start", "quit"])
        if status != 0:
            sys.exit(f"the undamaged save cannot be played:\n{output}")
        log_control = Run(log_control_folder)
    states = commit_states(base)

    # What the same steps give on the save undamaged.
    control_folder = os.path.join(work, "undamaged")
    shutil.copytree(base, control_folder)
    control_folder = placed(control_folder, length)
    controls = []
    for steps in plays:
        status, output, _ = run_drive(args.drive, control_folder, steps)
        if status != 0:
            sys.exit(f"the undamaged save cannot be played:\n{output}")
        controls.append(Run(control_folder))

    # After a kill the copy is older than the save, which holds what the start stored since: what the same steps give
    # on the copy's state is what a case taken from the copy comes back as.
    copy_controls = []
    if args.kill:
        copy_folder = os.path.join(work, "from-the-copy")
        shutil.copytree(base, copy_folder)
        copy_folder = placed(copy_folder, length)
        for suffix in ("-wal", "-shm"):
            if os.path.exists(os.path.join(copy_folder, "preferences.db" + suffix)):
                os.remove(os.path.join(copy_folder, "preferences.db" + suffix))
        shutil.copyfile(os.path.join(copy_folder, "preferences.db.last-good"),
                        os.path.join(copy_folder, "preferences.db"))
        for steps in plays:
            status, output, _ = run_drive(args.drive, copy_folder, steps)
            if status != 0:
                sys.exit(f"the copy cannot be played:\n{output}")
            copy_controls.append(Run(copy_folder))

    wal = " and its -wal" if os.path.exists(save + "-wal") else ""
    print(f"{args.profile}: {pages} pages of {page_size(save)} bytes{wal}, {len(cases)} cases")
    faulty = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(play_log_case, args.drive, base, work, number, name, damage, log_control, states,
                               length)
                   if "log" in name else
                   pool.submit(play_case, args.drive, base, work, number, name, damage, plays, controls, copy_controls,
                               length, copy_damage)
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
