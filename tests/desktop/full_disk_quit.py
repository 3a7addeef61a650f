#!/usr/bin/env python3
"""The game itself, in a window of its own, quit in each way a player ends it while the disk under its save is full.

Each way waits for room with the banner that says the game cannot be saved; room given within the wait stores what was
played, and a wait that runs out says in the log what was lost and leaves the save as it was. The disk is a small
one of its own, which needs root, or a mount namespace that the user may make; where neither can be had, the test is
skipped.

Usage: full_disk_quit.py GAME SHOTS_FOLDER
"""

import ctypes
import errno
import os
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import zlib

GAME, SHOTS = sys.argv[1], sys.argv[2]
SKIP = 77
DISK_SIZE = "4m"
SIZE = (640, 1136)
# As the application waits for room before it closes anyway. It counts them in frames, which a busy machine draws
# more slowly.
UNSAVED_QUIT_SECONDS = 3.5
# The next frame stores what waited, and the game closes.
ENDS_AFTER_ROOM = 2.0
# The ways that leave a window to show the banner in.
VISIBLE = ("close", signal.SIGTERM, signal.SIGINT, signal.SIGHUP)
# The banner's colour when it tells of a fault.
BANNER = (221, 68, 68)


def in_own_namespace():
    """Root may mount the disk; anyone else tries again as root of a user and mount namespace of its own."""
    if os.geteuid() == 0:
        return
    if os.environ.get("FULL_DISK_QUIT_UNSHARED"):
        print("cannot mount a disk here, even in a namespace of its own")
        sys.exit(SKIP)
    env = dict(os.environ, FULL_DISK_QUIT_UNSHARED="1")
    try:
        status = subprocess.call(["unshare", "--user", "--map-root-user", "--mount", sys.executable] + sys.argv,
                                 env=env)
    except OSError as error:
        print(f"cannot make a namespace to mount a disk in: {error}")
        sys.exit(SKIP)
    sys.exit(status)


class Display:
    """A display of its own, whose screen Xvfb keeps as a file that a picture can be taken from at any time."""

    def __init__(self, folder):
        self.screens = os.path.join(folder, "screens")
        os.mkdir(self.screens)
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "800x1400x24", "-nolisten", "tcp", "-fbdir",
             self.screens], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()

    def close(self):
        self.server.kill()
        self.server.wait()

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env=dict(os.environ, DISPLAY=self.name), capture_output=True,
                              text=True, timeout=40).stdout

    def shot(self):
        """The screen as it is now, kept as Xvfb keeps it."""
        with open(os.path.join(self.screens, "Xvfb_screen0"), "rb") as file:
            return file.read()

    @staticmethod
    def pixels(data):
        """A shot as rows of (red, green, blue)."""
        header = struct.unpack(">25I", data[:100])
        header_size, width, height, bits, line, colours = header[0], header[4], header[5], header[11], header[12], \
            header[19]
        assert bits == 32, f"a screen of {bits} bits a pixel"
        start = header_size + colours * 12
        return [[(data[at + 2], data[at + 1], data[at])
                 for at in range(start + y * line, start + y * line + width * 4, 4)] for y in range(height)]

    def send_close(self, window):
        """What the window manager sends when the player presses the window's close button or Alt+F4."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 12)]

        display = x11.XOpenDisplay(self.name.encode())
        assert display, "cannot open the display"
        message = ClientMessage(type=33, window=window, format=32,
                                message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
        message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(message))
        x11.XFlush(display)
        x11.XCloseDisplay(display)


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(value for pixel in row for value in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def stored(folder):
    """Every table of the save, as the game would read it, from a copy of its files taken at this moment."""
    with tempfile.TemporaryDirectory() as copy:
        for name in ("preferences.db", "preferences.db-wal"):
            if os.path.exists(os.path.join(folder, name)):
                shutil.copy(os.path.join(folder, name), copy)
        if not os.path.exists(os.path.join(copy, "preferences.db")):
            return {}
        database = sqlite3.connect(os.path.join(copy, "preferences.db"))
        try:
            tables = [row[0] for row in database.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
            return {table: sorted(database.execute(f'SELECT * FROM "{table}"')) for table in tables}
        finally:
            database.close()


def online_stamp(folder):
    """When the game last counted the time played, in milliseconds; it counts it as it quits, too."""
    for key, value in stored(folder).get("preferences", []):
        if key.endswith("nowTimeOnline"):
            return int(value)
    return None


def fill(folder):
    filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        while os.write(filler, bytes(4096)) > 0:
            pass
    except OSError as error:
        assert error.errno == errno.ENOSPC, error
    finally:
        os.close(filler)


def play(way, room, name):
    """Plays until the save is made, fills the disk, ends the game `way` and gives room back after `room` seconds, if
    any. Returns what was seen."""
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "data")
        os.mkdir(data)
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={DISK_SIZE}", "tmpfs", data], check=True)
        display = Display(folder)
        game = None
        try:
            with open(os.path.join(folder, "errors"), "w") as errors:
                game = subprocess.Popen([GAME, "--data-dir", data, "--size", f"{SIZE[0]}x{SIZE[1]}"], stderr=errors,
                                        stdin=subprocess.DEVNULL, env=dict(os.environ, DISPLAY=display.name))
            window = display.xdotool("search", "--sync", "--limit", "1", "--name", "^Gorvenne$").strip()
            assert window, "the game's window never showed"
            deadline = time.monotonic() + 60
            while online_stamp(data) is None:
                assert time.monotonic() < deadline and game.poll() is None, \
                    f"the game did not come as far as saving: {game.poll()}, {os.listdir(data)}"
                time.sleep(0.2)
            # The first scenes are drawn.
            time.sleep(1)
            geometry = display.xdotool("getwindowgeometry", window)
            left, top = (int(n) for n in geometry.split("Position: ")[1].split(" ")[0].split(","))
            fill(data)
            before = stored(data)
            before_stamp = online_stamp(data)

            if way == "minimised":
                # As the window is when minimised: SDL is told that it is hidden, and the game stops drawing.
                display.xdotool("windowunmap", window)
                time.sleep(0.5)
            closed = time.monotonic()
            closed_ms = int(time.time() * 1000)
            if way == "close":
                display.send_close(int(window))
            elif way == "destroyed":
                # Taken away by another program, as xdotool's windowclose does.
                display.xdotool("windowclose", window)
            elif way == "display lost":
                display.close()
            else:
                game.send_signal(signal.SIGTERM if way == "minimised" else way)
            time.sleep(1.5)
            running = game.poll() is None
            shot = display.shot() if way in VISIBLE else None
            if room is not None:
                time.sleep(max(0, room - 1.5))
                os.remove(os.path.join(data, "filler"))
                freed = time.monotonic()
            try:
                status = game.wait(timeout=30)
            except subprocess.TimeoutExpired:
                status = "still running after 30 s"
            ended = time.monotonic()
            waited = ended - closed
            banner = None
            if shot:
                rows = [row[left:left + SIZE[0]] for row in Display.pixels(shot)[top:top + SIZE[1]]]
                write_png(os.path.join(SHOTS, f"{name}.png"), rows)
                banner = banner_pixels(rows)
            with open(os.path.join(data, "gorvenne.log"), errors="replace") as log:
                lines = log.read().splitlines()
            with open(os.path.join(folder, "errors"), errors="replace") as errors:
                standard_error = errors.read()
            return {
                "errors": standard_error, "status": status, "waited": waited, "running": running, "after_room": ended - freed
                if room is not None else None, "banner": banner, "before": before,
                "after": stored(data), "before_stamp": before_stamp, "after_stamp": online_stamp(data),
                "closed_ms": closed_ms, "log": lines, "files": sorted(os.listdir(data))
            }
        finally:
            if game and game.poll() is None:
                game.kill()
                game.wait()
            display.close()
            subprocess.run(["umount", "--lazy", data])


def banner_pixels(rows):
    """How much of the screen's top fifth has the colour of a banner that tells of a fault."""
    top = rows[:len(rows) // 5]
    return sum(1 for row in top for pixel in row if all(abs(a - b) <= 6 for a, b in zip(pixel, BANNER)))


def main():
    in_own_namespace()
    os.makedirs(SHOTS, exist_ok=True)
    failures = []

    def check(case, condition, what, seen):
        print(f"{'ok' if condition else 'FAILED'}: {case}: {what} ({seen})")
        if not condition:
            failures.append(case)

    # Each way the game is ended, with room given back within the wait; some also where it never comes. The close
    # button is also Alt+F4 and the window manager's close, which send the window the same message.
    cases = [("close button", "close", 1.5), ("termination", signal.SIGTERM, 1.5), ("interrupt", signal.SIGINT, 2),
             ("hang-up", signal.SIGHUP, 2), ("termination while minimised", "minimised", 2),
             ("window destroyed", "destroyed", 1.5), ("display lost", "display lost", 2),
             ("close button, no room", "close", None), ("termination, no room", signal.SIGTERM, None),
             ("display lost, no room", "display lost", None)]
    for case, way, room in cases:
        seen = play(way, room, case.replace(" ", "-").replace(",", ""))
        print(f"{case}: ended after {seen['waited']:.2f} s with status {seen['status']}")
        check(case, seen["status"] == 0, "ends as the game ends", f"{seen['status']}: {seen['errors']}")
        check(case, seen["running"], "still runs 1.5 s after it was asked to quit", seen["running"])
        if seen["banner"] is not None:
            check(case, seen["banner"] > 2000, "shows the banner that it cannot save", f"{seen['banner']} pixels")
        check(case, seen["before"] and seen["after"], "the save is there before and after", seen["files"])
        if room is not None:
            check(case, seen["after_room"] < ENDS_AFTER_ROOM, "ends soon after there is room",
                  f"{seen['after_room']:.2f} s")
            check(case, (seen["after_stamp"] or 0) >= seen["closed_ms"],
                  "stores the time played up to the quit, counted after the disk was full",
                  f"{seen['before_stamp']} before, {seen['after_stamp']} after, quit at {seen['closed_ms']}")
            check(case, not any("closed before the preferences could be stored" in line for line in seen["log"]),
                  "logs no loss", seen["log"][-2:])
        else:
            check(case, UNSAVED_QUIT_SECONDS - 0.2 <= seen["waited"] <= UNSAVED_QUIT_SECONDS * 3,
                  f"waits {UNSAVED_QUIT_SECONDS} s of play for room", f"{seen['waited']:.2f} s")
            check(case, seen["after"] == seen["before"], "leaves the save as it was", seen["after_stamp"])
            check(case, any("closed before the preferences could be stored" in line for line in seen["log"][-3:]),
                  "says in the log what was lost", seen["log"][-2:])

    passed = len(cases) - len(set(failures))
    print(f"{passed} passed, {len(set(failures))} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
