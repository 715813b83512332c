#!/usr/bin/env python3
"""Replays key scripts on the headless platform and compares every screen's
display list with its stored reference.

    check_screens.py LESSON_SHOTS KEYS...            compare (fails on a difference)
    check_screens.py LESSON_SHOTS --write KEYS...    write the references again

A script's program is the part of its name before the first "_"; a line
"# time HH:MM:SS" in it fixes the clock (10:20:30 otherwise).  References live
next to this file: NAME.sums (a line per screen: number, operations, digest;
its diff shows which screens changed) and NAME.lists.gz (the display lists).
"""
import gzip
import hashlib
import io
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TIME = "10:20:30"


def script_settings(keys_path):
    name = os.path.basename(keys_path)
    if name.endswith(".keys"):
        name = name[: -len(".keys")]
    program = name.split("_", 1)[0]
    time = DEFAULT_TIME
    with open(keys_path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"#\s*time\s+(\d\d:\d\d:\d\d)\s*$", line)
            if m:
                time = m.group(1)
    return name, program, time


def replay(lesson_shots, keys_path, program, time):
    """The display list of every screen, in order."""
    with tempfile.TemporaryDirectory(prefix="screens_") as out:
        r = subprocess.run([lesson_shots, program, keys_path, out, "--time", time, "--lists-only"],
                           stdin=subprocess.DEVNULL, capture_output=True, text=True)
        if r.returncode != 0:
            raise RuntimeError(f"lesson-shots ended with status {r.returncode}: {r.stderr.strip()}")
        if "warning" in r.stderr:
            raise RuntimeError(f"lesson-shots: {r.stderr.strip()}")
        files = sorted(f for f in os.listdir(out) if re.fullmatch(r"\d{3,}\.txt", f))
        screens = []
        for f in files:
            with open(os.path.join(out, f), encoding="utf-8") as fh:
                screens.append(fh.read())
        return screens


def digest(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:16]


def sums_text(screens):
    return "".join(f"{i:03d} {len(s.splitlines()):5d} {digest(s)}\n" for i, s in enumerate(screens, 1))


def pack(screens):
    body = "".join(f"=== {i:03d}\n{s}" for i, s in enumerate(screens, 1))
    buf = io.BytesIO()
    # mtime 0: unchanged screens give unchanged bytes, so git sees no change.
    with gzip.GzipFile(fileobj=buf, mode="wb", compresslevel=9, mtime=0) as gz:
        gz.write(body.encode("utf-8"))
    return buf.getvalue()


def unpack(data):
    body = gzip.decompress(data).decode("utf-8")
    screens = []
    for part in re.split(r"^=== \d{3,}\n", body, flags=re.M)[1:]:
        screens.append(part)
    return screens


def first_difference(expected, actual):
    a, b = expected.splitlines(), actual.splitlines()
    for k in range(max(len(a), len(b))):
        ea = a[k] if k < len(a) else "(no more operations)"
        ab = b[k] if k < len(b) else "(no more operations)"
        if ea != ab:
            return k + 1, ea, ab
    return None


def check(name, screens, refs_dir):
    sums_path = os.path.join(refs_dir, name + ".sums")
    lists_path = os.path.join(refs_dir, name + ".lists.gz")
    if not os.path.exists(sums_path) or not os.path.exists(lists_path):
        return [f"{name}: no stored references ({name}.sums, {name}.lists.gz); "
                f"write them with scripts/write_screen_references.sh"]
    with open(lists_path, "rb") as f:
        stored = unpack(f.read())
    with open(sums_path, encoding="utf-8") as f:
        if f.read() != sums_text(stored):
            return [f"{name}: {name}.sums does not match {name}.lists.gz; write the references again"]
    problems = []
    for i in range(max(len(stored), len(screens))):
        if i >= len(stored):
            problems.append(f"{name}: screen {i + 1:03d} is new (the reference has {len(stored)} screens)")
            break
        if i >= len(screens):
            problems.append(f"{name}: screen {i + 1:03d} is missing (the replay gave {len(screens)} screens)")
            break
        d = first_difference(stored[i], screens[i])
        if d:
            op, exp, got = d
            problems.append(f"{name}: screen {i + 1:03d}, operation {op} differs\n"
                            f"    reference: {exp}\n    now:       {got}")
    return problems


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    lesson_shots = argv[1]
    write = argv[2] == "--write"
    scripts = argv[3:] if write else argv[2:]
    refs_dir = HERE
    failed = False
    for keys in scripts:
        name, program, time = script_settings(keys)
        try:
            screens = replay(lesson_shots, keys, program, time)
        except RuntimeError as e:
            print(f"{name}: {e}", file=sys.stderr)
            failed = True
            continue
        if write:
            with open(os.path.join(refs_dir, name + ".lists.gz"), "wb") as f:
                f.write(pack(screens))
            with open(os.path.join(refs_dir, name + ".sums"), "w", encoding="utf-8") as f:
                f.write(sums_text(screens))
            print(f"{name}: {len(screens)} screens written")
            continue
        problems = check(name, screens, refs_dir)
        if problems:
            failed = True
            # Show the first few; one changed screen often shifts the rest.
            for p in problems[:5]:
                print(p, file=sys.stderr)
            if len(problems) > 5:
                print(f"{name}: {len(problems) - 5} more screens differ", file=sys.stderr)
        else:
            print(f"{name}: {len(screens)} screens as stored")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
