#!/usr/bin/env python3
"""Replays key scripts on the headless platform and compares what every
screen shows with its stored reference.

    check_screens.py LESSON_SHOTS KEYS...            compare (fails on a difference)
    check_screens.py LESSON_SHOTS --write KEYS...    write the references again

A script's program is the part of its name before the first "_"; a line
"# time HH:MM:SS" in it fixes the clock (10:20:30 otherwise).

The reference of tests/keys/NAME.keys is NAME.screens next to this file, plain
UTF-8: per screen a header line naming the key that led to it, then the
screen's display-list lines that can be seen, each indented by two spaces:

    screen 001  start-up
      ...
    screen 012  key 11 "{Enter}" (2nd on line 5): 1{Enter}
      text 60 120 colour=0 face="ゴシック" size=16 ...

Screen N is written as the N-th key is about to be delivered, so key N-1 led
to it.  The headers start with a letter and the operations with a space, so
git names the screen of every change in its hunk headers (@@ ... @@ screen 012
...) without any set-up.

What can be seen: an operation is left out when all it can paint lies wholly
outside the 1440x900 layout (the measuring passes of the text routines draw
far below it), as the retained scene leaves it out.  Where an op can paint is
taken generously from its line (see reach()), so nothing that could show is
ever left out; an op whose place cannot be read is kept.
"""
import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TIME = "10:20:30"
# lesson-shots takes well under a second on the longest script (a few tenths
# under the sanitizers); this only catches a program that never ends.  Above
# the headless platform's own 20 s stop (its message names the screen) and
# below CTest's 60 s.
TIMEOUT_S = 40

LAYOUT_W, LAYOUT_H = 1440, 900
# One logical unit beyond every reach, for rounding to device pixels and the
# flattening of arcs.
PAD = 1.0

NAMED_KEYS = ("Enter", "Backspace", "Left", "Right", "Up", "Down", "Clear")

_NUM = r"(\S+)"
_QUOTED = r'"((?:[^"\\]|\\.)*)"'
_TEXT = re.compile(rf"text {_NUM} {_NUM} colour=\S+ face={_QUOTED} size={_NUM} bold=\S+ italic=\S+ "
                   rf"factors=(-?\d+),(-?\d+) {_QUOTED}$")
_TWO_POINTS = re.compile(rf"(?:line|box) {_NUM} {_NUM} {_NUM} {_NUM} .*\bwidth=(\d+)$")
_CIRCLE = re.compile(rf"circle {_NUM} {_NUM} {_NUM} .*\bwidth=(\d+)$")
_CONNECT = re.compile(r"connect .*\bwidth=(\d+) points=\d+((?: \S+,\S+)*)$")


def _rect(x1, y1, x2, y2, grow):
    r = (x1 - grow, y1 - grow, x2 + grow, y2 + grow)
    return r if all(math.isfinite(v) for v in r) else None


def reach(line):
    """The rectangle (x1, y1, x2, y2) an op can paint into, in logical units,
    or None when the line gives no place (a clear, or an unreadable line).

    Strokes: the op's points and half the pen beyond them (round caps and
    joins); a circle as the whole circle, whatever part of it is drawn.
    Text: its n characters, each in a cell of at most one em square from the
    anchor (the top-left corner of the first glyph), grown by one em on every
    side; em = size x the larger factor.  The canvas scales every face to at
    most that em across and down, and its glyphs' ink reaches at most about
    0.3 em past their cells on any side, so one em is ample.  PAD is added to
    all of it.
    """
    try:
        m = _TEXT.match(line)
        if m:
            x, y, size = float(m[1]), float(m[2]), float(m[4])
            em = abs(size) * max(abs(int(m[5])), abs(int(m[6])))
            n = len(re.sub(r"\\x[0-9a-fA-F]{2}|\\.", "c", m[7]))
            return _rect(x - em, y - em, x + (n + 1) * em, y + 2 * em, PAD)
        m = _TWO_POINTS.match(line)
        if m:
            x1, y1, x2, y2 = (float(v) for v in m.groups()[:4])
            h = max(int(m[5]), 1) / 2
            return _rect(min(x1, x2), min(y1, y2), max(x1, x2), max(y1, y2), h + PAD)
        m = _CIRCLE.match(line)
        if m:
            cx, cy, r = float(m[1]), float(m[2]), abs(float(m[3]))
            h = max(int(m[4]), 1) / 2
            return _rect(cx - r, cy - r, cx + r, cy + r, h + PAD)
        m = _CONNECT.match(line)
        if m and m[2]:
            pts = [tuple(float(v) for v in p.split(",")) for p in m[2].split()]
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            h = max(int(m[1]), 1) / 2
            return _rect(min(xs), min(ys), max(xs), max(ys), h + PAD)
    except ValueError:
        pass
    return None


def visible(line):
    """False only for an op that lies wholly outside the layout."""
    r = reach(line)
    if r is None:
        return True
    x1, y1, x2, y2 = r
    return x1 < LAYOUT_W and x2 > 0 and y1 < LAYOUT_H and y2 > 0


def parse_keys(text):
    """The keys of a key script as lesson-shots reads them: a list of
    (line number, line, key, place of the key on its line from 1), the key as
    written ("a", "{Enter}")."""
    keys = []
    for no, line in enumerate(text.split("\n"), 1):
        if line.endswith("\r"):
            line = line[:-1]
        if not line or line[0] == "#":
            continue
        i, place = 0, 0
        while i < len(line):
            place += 1
            if line[i] == "{":
                close = line.find("}", i)
                name = line[i + 1:close] if close >= 0 else ""
                if name not in NAMED_KEYS:
                    raise ValueError(f"line {no}: unknown key {{{name}}}")
                keys.append((no, line, "{" + name + "}", place))
                i = close + 1
            else:
                keys.append((no, line, line[i], place))
                i += 1
    return keys


def read_keys(keys_path):
    # Raw newlines: a lone CR is a key to lesson-shots, not a line break.
    with open(keys_path, encoding="utf-8", newline="") as f:
        return parse_keys(f.read())


def _ordinal(n):
    return f"{n}" + ("th" if 10 <= n % 100 <= 20 else {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th"))


def screen_label(number, keys, script=""):
    """What led to screen `number` (from 1): start-up, or key number-1 and
    its line (of `script`, when named)."""
    if number == 1:
        return "start-up"
    k = number - 1
    if k > len(keys):
        return f"key {k} (the script has {len(keys)})"
    no, line, key, place = keys[k - 1]
    of = f" of {script}" if script else ""
    return f'key {k} "{key}" ({_ordinal(place)} on line {no}{of}): {line}'


def header(number, keys):
    return f"screen {number:03d}  {screen_label(number, keys)}"


def format_screens(screens, keys):
    """The reference text of a replay: screens are lists of display lines."""
    out = []
    for i, ops in enumerate(screens, 1):
        out.append(header(i, keys) + "\n")
        out.extend(f"  {op}\n" for op in ops)
    return "".join(out)


def parse_screens(text):
    """A reference text back into [(header, [(file line, op), ...]), ...]."""
    screens = []
    lines = text.split("\n")
    if lines[-1] == "":
        lines.pop()
    for no, line in enumerate(lines, 1):
        if line.startswith("  ") and screens:
            screens[-1][1].append((no, line[2:]))
        elif line.startswith("screen "):
            screens.append((line, []))
        else:
            raise ValueError(f"line {no}: neither a screen header nor an operation")
    return screens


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


def _stderr_block(text):
    text = text.strip()
    return "\n".join("    " + line for line in text.splitlines()) if text else "    (nothing on stderr)"


def replay(lesson_shots, keys_path, program, time, timeout=TIMEOUT_S):
    """The visible display lines of every screen, in order."""
    with tempfile.TemporaryDirectory(prefix="screens_") as out:
        cmd = [lesson_shots, program, keys_path, out, "--time", time, "--lists-only"]
        try:
            r = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, encoding="utf-8",
                               errors="replace", timeout=timeout)
        except subprocess.TimeoutExpired as e:
            err = e.stderr.decode("utf-8", "replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
            raise RuntimeError(f"lesson-shots did not end within {timeout} s and was stopped; "
                               f"its stderr:\n{_stderr_block(err)}")
        if r.returncode != 0:
            raise RuntimeError(f"lesson-shots ended with status {r.returncode}; its stderr:\n"
                               f"{_stderr_block(r.stderr)}")
        if "warning" in r.stderr:
            raise RuntimeError(f"lesson-shots warned:\n{_stderr_block(r.stderr)}")
        files = sorted(f for f in os.listdir(out) if re.fullmatch(r"\d{3,}\.txt", f))
        screens = []
        for f in files:
            with open(os.path.join(out, f), encoding="utf-8") as fh:
                screens.append([line for line in fh.read().split("\n") if line and visible(line)])
        return screens


def compare(name, stored, screens, keys):
    """Problems found, one message per screen that differs."""
    ref_file, script = name + ".screens", name + ".keys"
    problems = []
    for i in range(max(len(stored), len(screens))):
        number = i + 1
        if i >= len(stored):
            problems.append(f"{name}: screen {number:03d} is new (the reference has {len(stored)} screens), "
                            f"after {screen_label(number, keys, script)}")
            break
        if i >= len(screens):
            problems.append(f"{name}: screen {number:03d} is missing (the replay gave {len(screens)} screens), "
                            f"after {screen_label(number, keys, script)}")
            break
        ref_ops, now_ops = stored[i][1], screens[i]
        for k in range(max(len(ref_ops), len(now_ops))):
            ref = ref_ops[k][1] if k < len(ref_ops) else "(no more operations)"
            now = now_ops[k] if k < len(now_ops) else "(no more operations)"
            if ref != now:
                where = f"{ref_file} line {ref_ops[k][0]}" if k < len(ref_ops) else f"end of the screen in {ref_file}"
                problems.append(f"{name}: screen {number:03d} differs at visible operation {k + 1} ({where})\n"
                                f"    after {screen_label(number, keys, script)}\n"
                                f"    reference: {ref}\n"
                                f"    now:       {now}")
                break
    if not problems:
        for i, (head, _) in enumerate(stored):
            if head != header(i + 1, keys):
                problems.append(f"{name}: the screens are as stored, but {name}.keys changed since they were "
                                f"written (reference '{head}', now '{header(i + 1, keys)}'); "
                                f"write the references again")
                break
    return problems


def check(name, screens, keys, refs_dir):
    path = os.path.join(refs_dir, name + ".screens")
    if not os.path.exists(path):
        return [f"{name}: no stored reference {name}.screens; write it with scripts/write_screen_references.sh"]
    with open(path, encoding="utf-8") as f:
        try:
            stored = parse_screens(f.read())
        except ValueError as e:
            return [f"{name}: {name}.screens {e}; write the references again"]
    return compare(name, stored, screens, keys)


def write(name, screens, keys, refs_dir):
    with open(os.path.join(refs_dir, name + ".screens"), "w", encoding="utf-8", newline="\n") as f:
        f.write(format_screens(screens, keys))


def main(argv, refs_dir=HERE):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    lesson_shots = argv[1]
    writing = argv[2] == "--write"
    scripts = argv[3:] if writing else argv[2:]
    failed = False
    for keys_path in scripts:
        name, program, time = script_settings(keys_path)
        try:
            screens = replay(lesson_shots, keys_path, program, time)
            keys = read_keys(keys_path)
        except (RuntimeError, ValueError) as e:
            print(f"{name} ({program}, {keys_path}): {e}", file=sys.stderr)
            failed = True
            continue
        if writing:
            write(name, screens, keys, refs_dir)
            print(f"{name}: {len(screens)} screens written")
            continue
        problems = check(name, screens, keys, refs_dir)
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
