#!/usr/bin/env python3
"""The game itself, started on content that a player's tidying has left links in, and ended by a signal as it starts.

Two links to "." in a folder of layouts made the start walk it for ever, its memory growing, with no window: the
signals that end a game were only counted, to be answered by a frame that never came. Now the start passes over such
links by name and opens its window; and a signal that comes while the start checks the content ends it at once,
having written nothing.

The game finds its content and its bake beside the build folder that holds it, so a copy of the program is put in a
folder of its own, beside a copy of the content.

Usage: start_signals.py GAME SOURCE_FOLDER
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GAME, SOURCE = sys.argv[1], sys.argv[2]
# Far beyond what the start takes, even on a busy machine.
START_SECONDS = 60
ENDS_SECONDS = 10
# Tries at catching the start in its check before giving up: each is a fresh start.
TRIES = 40


class Display:
    """A display of its own."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x1400x24", "-nolisten",
                                        "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()

    def close(self):
        self.server.kill()
        self.server.wait()


def make_game(folder):
    """The program in <folder>/build/bin, its bake beside it, and a copy of the content with two links to "."."""
    build = os.path.join(folder, "build")
    os.makedirs(os.path.join(build, "bin"))
    game = os.path.join(build, "bin", "gorvenne")
    shutil.copy2(GAME, game)
    os.symlink(os.path.join(os.path.dirname(os.path.realpath(GAME)), "..", "baked"), os.path.join(build, "baked"))
    content = os.path.join(folder, "content")
    shutil.copytree(os.path.join(SOURCE, "content"), content, ignore=lambda where, names: [
        name for name in names if where == os.path.join(SOURCE, "content") and name == "art"])
    for name in ("a", "b"):
        os.symlink(".", os.path.join(content, "ui", name))
    return game


def launch(game, data, display):
    return subprocess.Popen([game, "--data-dir", data], env=dict(os.environ, DISPLAY=display.name),
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def reads_the_game(pid, folder):
    """Whether the process holds a file of the content or the bake open: it is in the start's check."""
    try:
        for fd in os.listdir(f"/proc/{pid}/fd"):
            try:
                target = os.readlink(f"/proc/{pid}/fd/{fd}")
            except OSError:
                continue
            if target.startswith(os.path.join(folder, "content") + "/") or "/baked/" in target:
                return True
    except OSError:
        pass
    return False


def start_passes_over_links(game, folder, display):
    data = os.path.join(folder, "links-data")
    process = launch(game, data, display)
    log = os.path.join(data, "gorvenne.log")
    deadline = time.monotonic() + START_SECONDS
    lines = ""
    while time.monotonic() < deadline and process.poll() is None:
        if os.path.exists(log):
            with open(log, errors="replace") as file:
                lines = file.read()
            if "checked in" in lines:
                break
        time.sleep(0.05)
    if "checked in" not in lines:
        process.kill()
        process.wait()
        return f"the start had not ended after {START_SECONDS} s"
    if "/ui/a leads back into" not in lines or "/ui/b leads back into" not in lines:
        process.kill()
        process.wait()
        return f"the log does not name the links passed over: {lines}"
    process.send_signal(signal.SIGTERM)
    try:
        status = process.wait(ENDS_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return f"a termination after the start did not end the game within {ENDS_SECONDS} s"
    if status != 0:
        return f"the game ended with status {status} after a termination: {process.stderr.read()}"
    return None


def signal_during_check(game, folder, display, number):
    """None if the signal, sent while the start reads the content or the bake, ended it at once and wrote nothing."""
    for attempt in range(TRIES):
        data = os.path.join(folder, f"data-{number}-{attempt}")
        process = launch(game, data, display)
        caught = False
        while process.poll() is None and not os.path.exists(data):
            if reads_the_game(process.pid, folder):
                process.send_signal(signal.SIGSTOP)
                caught = not os.path.exists(data)
                break
        if not caught:
            process.kill()
            process.wait()
            continue
        process.send_signal(number)
        process.send_signal(signal.SIGCONT)
        try:
            status = process.wait(ENDS_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            return f"{signal.Signals(number).name} during the start did not end it within {ENDS_SECONDS} s"
        if status != -number:
            return f"{signal.Signals(number).name} during the start ended it with status {status}, not at once"
        if os.path.exists(data):
            return f"{signal.Signals(number).name} during the start left {sorted(os.listdir(data))} in the data folder"
        return None
    return f"the start was never caught reading its files in {TRIES} tries"


def main():
    if not shutil.which("Xvfb"):
        print("there is no Xvfb")
        return 77
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        game = make_game(folder)
        display = Display()
        try:
            if failure := start_passes_over_links(game, folder, display):
                failures.append(failure)
            for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                if failure := signal_during_check(game, folder, display, number):
                    failures.append(failure)
        finally:
            display.close()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
