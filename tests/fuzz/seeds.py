#!/usr/bin/env python3
"""Makes the fuzz targets' seeds: the shipped content, the bake, and saves that drive makes by playing.

    seeds.py --source ROOT --baked BAKED --drive DRIVE --out DIR

Each target's seeds go to DIR/<target>/, in the form that its source describes.
"""
import argparse
import json
import shutil
import sqlite3
import struct
import subprocess
import tempfile
import zlib
from pathlib import Path

LAYOUT_FOLDERS = ("scenes", "prefabs", "ui", "Gorvenne", "OsvarinSDK")


class Seeds:
    def __init__(self, out):
        self.out = out
        self.counts = {}

    def add(self, target, data, name=None):
        folder = self.out / target
        folder.mkdir(parents=True, exist_ok=True)
        number = self.counts.get(target, 0)
        self.counts[target] = number + 1
        if isinstance(data, str):
            data = data.encode()
        (folder / (name or f"{number:04}")).write_bytes(data)


def named(relative, data):
    return relative.encode() + b"\n" + data


def content_seeds(seeds, content):
    for file in sorted(content.rglob("*")):
        relative = file.relative_to(content).as_posix()
        if not file.is_file():
            continue
        if relative.startswith("data/") and file.suffix in (".csv", ".json"):
            seeds.add("Tables", named(relative, file.read_bytes()))
        elif relative.startswith("text/") and file.suffix == ".json":
            seeds.add("Texts", named(relative, file.read_bytes()))
        elif relative.split("/")[0] in LAYOUT_FOLDERS and file.suffix == ".xml":
            seeds.add("Layouts", named(relative, file.read_bytes()))
        if file.suffix == ".json" and file.stat().st_size <= 64 << 10:
            seeds.add("Json", file.read_bytes())


def publisher_seeds(seeds, content):
    """The goods list shipped with the game, each of its lists alone as a reply, and the other replies and answers."""
    goods = json.loads((content / "Gorvenne/config/queryGameGoods.json").read_text())
    seeds.add("PublisherReplies", json.dumps(goods, ensure_ascii=False))
    for listed in goods:
        seeds.add("PublisherReplies", json.dumps(dict(listed, code=200), ensure_ascii=False))
    for reply in ({"code": 200, "data": {"AgeAppropriate": 2, "gameConfig": {
                      "serverVersoin": 5, "isOpenVideo": "0", "trackNum": "100", "isbn": "978",
                      "ad_track_log": False, "isOpenPay_ios": 1, "isOpenPay": 0}}},
                  {"code": 200, "data": {"authenticationStatus": 1}},
                  {"Board/0.png": "iVBORw0KGgo=", "text/English.json": "{}"}):
        seeds.add("PublisherReplies", json.dumps(reply))
    seeds.add("PayData", json.dumps([{"action_id": 101, "payid_jd": "jd01", "payid_wo": "wo01", "payid_ai": "ai01",
                                      "productName": "gems", "currency": "CNY", "productDesc": "60 gems",
                                      "count": 60, "price": 6, "value": [{"key": "gems", "value": 60}]},
                                     {"action_id": 3, "value": [{"key": "hero", "value": 2, "isNum": False}]}]))
    # The answers that the desktop's stand-in for the native side sends.
    for code, flag, action, order in ((100, 1, 101, 7), (100, 0, 101, None), (100, 2, -1, 8), (2200, 1, -1, None)):
        answer = {"code": code, "flag": flag, "action_id": action}
        if order is not None:
            answer["order_id"] = order
        seeds.add("PayData", json.dumps(answer))
    defaults = {"isAudit": True, "isOpenVideo": True, "isShowRate": True, "isVerified": False, "rate_index": 3,
                "rate_interval": 3, "isOpenPay": 0, "isProtocol": -1, "AgeAppropriate": -1, "trackNum": -1,
                "channel": "", "isbn": "", "apiUrl": "", "documentUrl": ""}
    seeds.add("NativeOverrides", json.dumps(defaults))
    seeds.add("NativeOverrides", json.dumps({"isOpenPay": 1, "channel": "shop", "apiUrl": "http://127.0.0.1:1"}))


def remote_text_seeds(seeds, content):
    """Remote texts as the game's own of some keys, in English and in a language of another script."""
    for language in ("English", "Japanese", "Russian"):
        texts = json.loads((content / "text" / f"{language}.json").read_text())
        keys = sorted(texts)
        for start in range(0, len(keys), 40):
            seeds.add("RemoteTexts", json.dumps({key: texts[key] for key in keys[start:start + 40]},
                                                ensure_ascii=False))


def unquoted(text):
    """A value as a drive script writes it within double quotes."""
    out, i = bytearray(), 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            if nxt == "x":
                out.append(int(text[i + 2:i + 4], 16))
                i += 4
                continue
            out += {"n": b"\n", '"': b'"', "\\": b"\\"}.get(nxt, nxt.encode())
            i += 2
            continue
        out += c.encode()
        i += 1
    return bytes(out)


def remote_setting_seeds(seeds, source):
    """What the scenarios write as remote settings."""
    for script in sorted((source / "tests/scenarios").rglob("*.drive")):
        for line in script.read_text().splitlines():
            prefix = 'data write remote-settings.json "'
            if line.startswith(prefix) and line.endswith('"'):
                seeds.add("RemoteSettings", unquoted(line[len(prefix):-1]))
    # Every balance value that the remote settings may replace, at its own value, at nothing and past any bound.
    values = {}
    for line in (source / "src/data/TuningValues.inc").read_text().splitlines():
        if not line.startswith("REMOTE"):
            continue
        macro, arguments = line.split("(", 1)
        fields = [field.strip() for field in arguments.rsplit(")", 1)[0].split(",")]
        key = fields[0] if macro == "REMOTE_AS" else fields[1]
        try:
            values[key] = float(fields[-1].rstrip("f"))
        except ValueError:
            values[key] = fields[-1].strip('"')
    seeds.add("RemoteSettings", json.dumps(values))
    for extreme in (0, -1, 1e12):
        seeds.add("RemoteSettings", json.dumps({key: extreme for key in values}))
    # Numbers near the end of a double and past it, which the JSON reader takes as damage rather than as infinity.
    for extreme in ("1e300", "-1e300", "1e400", "-1e400", "1e-400"):
        seeds.add("RemoteSettings", "{" + ", ".join(f'"{key}": {extreme}' for key in values) + "}")


def profile_lines(script, keys):
    for line in script.read_text().splitlines():
        words = line.split(maxsplit=2)
        if len(words) >= 2 and words[0] == "include":
            profile_lines(script.parent / words[1], keys)
        elif len(words) == 3 and words[0] == "profile":
            value = words[2]
            keys[words[1]] = unquoted(value[1:-1]).decode() if value.startswith('"') else value


def profile_seeds(seeds, source):
    for script in sorted((source / "tests/scenarios/profiles").glob("*.inc")):
        keys = {}
        profile_lines(script, keys)
        if keys:
            seeds.add("Profile", json.dumps(keys, ensure_ascii=False))
    # A profile whose counts lie near the end of a double and past it.
    for extreme in ("1e300", "1e400", "-1e400"):
        seeds.add("Profile", f'{{"gold": {extreme}, "gems": {extreme}, "level": {extreme}, "xp": [{extreme}]}}')


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, colour, depth, interlaced=False, palette=None):
    """A small picture of each form that a PNG file can take, whose rows the decoder must bring to one."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    row_bytes = (width * channels * depth + 7) // 8
    raw = b"".join(bytes([y % 5]) + bytes((x * 37 + y * 11) % 256 for x in range(row_bytes)) for y in range(height))
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0,
                                                                  1 if interlaced else 0))
    if colour == 3:
        out += chunk(b"PLTE", palette or bytes(range(48)))
        out += chunk(b"tRNS", bytes([128, 255]))
    return out + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def baked_seeds(seeds, baked):
    for folder in ("art", "sound"):
        seeds.add("BakeRecord", (baked / folder / "record.tsv").read_bytes())
    index = (baked / "art/index.tsv").read_bytes()
    seeds.add("ArtIndex", index)
    # Each atlas alone, with the end that counts its lines, reads in a fraction of the time of the whole.
    lines = index.decode().splitlines()
    atlases = [[]]
    for line in lines[:-1]:
        if line.startswith("atlas\t") and atlases[-1]:
            atlases.append([])
        atlases[-1].append(line)
    for atlas in atlases:
        seeds.add("ArtIndex", "".join(line + "\n" for line in atlas) + f"end\t{len(atlas)}\n")

    pages = sorted((baked / "art").rglob("*.png"), key=lambda page: page.stat().st_size)
    for page in pages[:3]:
        seeds.add("Pages", page.read_bytes())
    for colour, depths in ((0, (1, 2, 4, 8, 16)), (2, (8, 16)), (3, (1, 2, 4, 8)), (4, (8, 16)), (6, (8, 16))):
        for depth in depths:
            for interlaced in (False, True):
                seeds.add("Pages", png(13, 7, colour, depth, interlaced))

    clips = sorted((baked / "sound").glob("*.flac"), key=lambda clip: clip.stat().st_size)
    for clip in clips[:6]:
        seeds.add("Clips", clip.read_bytes())

    index = (baked / "sound/index.tsv").read_bytes()
    seeds.add("SoundIndex", index)
    held = [line for line in index.decode().splitlines() if (baked / "sound" / line.split("\t")[0]).stat().st_size
            <= 8 << 10]
    seeds.add("SoundIndex", "".join(line + "\n" for line in held))


def save_seeds(seeds, source, drive):
    """The save of a late-game player after a battle, closed, and as a kill during the next leaves it."""
    with tempfile.TemporaryDirectory(prefix="gorvenne-seeds-") as scratch:
        scratch = Path(scratch)
        script = scratch / "play.drive"
        profiles = source / "tests/scenarios/profiles"
        steps = source / "tests/scenarios/saves/won-battle.steps"
        script.write_text(f"include {profiles}/late-game.inc\nstart\ninclude {steps}\nquit\n"
                          f"start\ninclude {steps}\nkill\n")
        data = scratch / "data"
        subprocess.run([str(drive), "--data-dir", str(data), str(script)], check=True, stdout=subprocess.DEVNULL)
        # Read before anything opens the save, which would fold the log into it.
        wal, shm = data / "preferences.db-wal", data / "preferences.db-shm"
        if wal.exists():
            index = shm.read_bytes() if shm.exists() else b""
            seeds.add("WriteAheadLog", struct.pack("<I", len(index)) + index + wal.read_bytes())
            seeds.add("WriteAheadLog", struct.pack("<I", 0) + wal.read_bytes()[:32 + 2 * (24 + 4096)])
        for name in ("preferences.db", "preferences.db.last-good"):
            if (data / name).exists():
                seeds.add("SavePages", (data / name).read_bytes())
        data_folder_seeds(seeds, data)
        paid_and_freed_seeds(seeds, data / "preferences.db.last-good", scratch)
        copy = scratch / "copy.db"
        shutil.copy(data / "preferences.db.last-good", copy)
        with sqlite3.connect(copy) as database:
            for (text,) in database.execute("SELECT value FROM preferences WHERE key = 'userprofile'"):
                seeds.add("Profile", text)
            for (text,) in database.execute(
                    "SELECT value FROM preferences WHERE key IN ('allKey', 'osvarin_OrderBO')"):
                seeds.add("PublisherStorage", text)
    seeds.add("PublisherStorage", json.dumps([{"orderId": "1", "name": "gems", "action_id": 101, "state": "buy"},
                                              {"orderId": "2", "name": "gold", "action_id": 102, "state": "give"}]))
    seeds.add("PublisherStorage", json.dumps({"GorvenneKey_Gold": "int", "sound": "bool", "volume": "float",
                                              "name": "string"}))


def paid_and_freed_seeds(seeds, save, scratch):
    """The save with delivered paid orders in the player's record of them and their keys in the profile's side; then
    with many pages freed, which the file keeps on its list of free pages until they are used again."""
    paid = scratch / "paid.db"
    shutil.copy(save, paid)
    with sqlite3.connect(paid) as database:
        database.execute("CREATE TABLE IF NOT EXISTS player_delivered (key TEXT PRIMARY KEY, value)")
        database.executemany("INSERT OR REPLACE INTO player_delivered VALUES (?, ?)",
                             [(f"order-{number}", str(101 + number)) for number in range(3)])
        database.execute("INSERT OR REPLACE INTO preferences VALUES ('paid_orders', ?)",
                         (json.dumps(["order-0", "order-1"]),))
    seeds.add("SavePages", paid.read_bytes())
    with sqlite3.connect(paid) as database:
        database.execute("PRAGMA auto_vacuum = NONE")
        database.execute("CREATE TABLE player_scratch (key TEXT PRIMARY KEY, value)")
        database.executemany("INSERT INTO player_scratch VALUES (?, ?)",
                             [(str(number), "x" * 3000) for number in range(40)])
        database.commit()
        database.execute("DROP TABLE player_scratch")
        database.execute("DELETE FROM player_delivered WHERE key = 'order-2'")
        database.commit()
        free = database.execute("PRAGMA freelist_count").fetchone()[0]
    assert free > 0, "the save kept no free pages"
    freed = paid.read_bytes()
    seeds.add("SavePages", freed)
    seeds.add("DataFolder", b"".join(struct.pack("<I", 0) for _ in range(3)) + freed)
    seeds.add("DataFolder", struct.pack("<I", len(freed)) + freed + struct.pack("<I", 0) * 2 + freed)


def data_folder_seeds(seeds, data):
    """The save, its log, the log's index and its copy as a kill left them, and with each of them missing."""
    def read(name):
        return (data / name).read_bytes() if (data / name).exists() else b""

    files = [read(name) for name in ("preferences.db", "preferences.db-wal", "preferences.db-shm",
                                     "preferences.db.last-good")]
    for missing in (None, 0, 1, 3):
        kept = [b"" if number == missing else file for number, file in enumerate(files)]
        seeds.add("DataFolder", b"".join(struct.pack("<I", len(file)) + file for file in kept[:3]) + kept[3])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--baked", type=Path, required=True)
    parser.add_argument("--drive", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()
    shutil.rmtree(args.out, ignore_errors=True)
    args.source = args.source.resolve()
    seeds = Seeds(args.out)
    content = args.source / "content"
    content_seeds(seeds, content)
    remote_text_seeds(seeds, content)
    publisher_seeds(seeds, content)
    remote_setting_seeds(seeds, args.source)
    profile_seeds(seeds, args.source)
    baked_seeds(seeds, args.baked)
    save_seeds(seeds, args.source, args.drive)
    # The one JSON reader meets every text that its callers are given.
    for target in ("Profile", "RemoteSettings", "RemoteTexts", "PublisherReplies", "PayData", "NativeOverrides",
                   "PublisherStorage"):
        for seed in sorted((args.out / target).iterdir()):
            seeds.add("Json", seed.read_bytes())
    print(", ".join(f"{target} {count}" for target, count in sorted(seeds.counts.items())))


if __name__ == "__main__":
    main()
