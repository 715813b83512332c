#!/usr/bin/env bash
# Time from a key press to the frame that answers it on every screen of the
# lessons, in a real window under Xvfb.  Every key script under tests/keys is
# played into its program (the script name up to its first "_"), one key at a
# time, each once the previous frame is out; after every key the window is
# made smaller and then 1440x900 again, and the redraw back at full size is
# timed as "full redraw after a resize".  A program with no key script is
# started on its own: its first screen is timed on resizes only.
#
#   scripts/bench_screens.sh [BIN_DIR] [--no-resize] [--raw FILE] [KEYS ...]
#
# Times come from the program's own log (GEOMETRY_LESSONS_TRACE): from the key
# taken from the window, or the new size, to the frame presented.  Reported
# per program as p50 / p99 / max with the slowest screen named as
# SCRIPT screen NNN, the number lesson-shots gives that screen.  --raw writes
# one line per measurement (kind, program, script, screen, ms).
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=$ROOT/build/bin
RESIZE=1
RAW=""
SCRIPTS=()
while [ $# -gt 0 ]; do
  case $1 in
    --no-resize) RESIZE=0 ;;
    --raw) RAW=$2; shift ;;
    *.keys) SCRIPTS+=("$1") ;;
    *) BIN=$1 ;;
  esac
  shift
done
ALL=0
[ ${#SCRIPTS[@]} -gt 0 ] || { SCRIPTS=("$ROOT"/tests/keys/*.keys); ALL=1; }
. "$ROOT/tests/smoke/x_session.sh"
start_session bench_screens

python3 - "$ROOT" "$BIN" "$WORK" "$RESIZE" "$RAW" "$ALL" "${SCRIPTS[@]}" <<'PY'
import math, os, re, subprocess, sys, time

ROOT, BIN, WORK, RESIZE, RAW = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == "1", sys.argv[5]
ALL, SCRIPTS = sys.argv[6] == "1", sys.argv[7:]
# A program is a main() in programs/.
PROGRAMS = sorted(f[: -len("_main.cpp")] for f in os.listdir(os.path.join(ROOT, "programs")) if f.endswith("_main.cpp"))
NAMED = {"Enter": "Return", "Backspace": "BackSpace", "Left": "Left", "Right": "Right",
         "Up": "Up", "Down": "Down", "Clear": "Delete"}
CHARS = {".": "period", "/": "slash", "-": "minus", "+": "plus", " ": "space", ",": "comma"}
QUIET = 0.06     # s without a new log line once the frame is out: screen done
NO_FRAME = 1.0   # s to wait for a frame that may not come

def keys_of(path):
    keys = []
    for line in open(path, encoding="utf-8").read().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        i = 0
        while i < len(line):
            if line[i] == "{":
                j = line.index("}", i)
                keys.append(NAMED[line[i + 1:j]])
                i = j + 1
            else:
                c = line[i]
                keys.append(CHARS.get(c, c))
                i += 1
    return keys

class Log:
    """The program's trace, read as it grows: (event, microseconds)."""
    def __init__(self, path):
        self.f = open(path, "a+")
        self.f.seek(0)
        self.events = []
    def poll(self):
        for line in self.f.readlines():
            p = line.split()
            if len(p) == 2 and p[1].isdigit():
                self.events.append((p[0], int(p[1])))
    def wait_frame(self, start, cause):
        """ms from the first `cause` event at or after index start to the next
        present, once the program has gone quiet; None when no frame came."""
        t_end = time.time() + NO_FRAME
        got, last_len, last_change = None, len(self.events), time.time()
        while True:
            self.poll()
            now = time.time()
            if len(self.events) != last_len:
                last_len, last_change = len(self.events), now
            if got is None:
                ev = self.events[start:]
                c = next((i for i, (k, _) in enumerate(ev) if k == cause), None)
                if c is not None:
                    p = next((t for k, t in ev[c:] if k == "present"), None)
                    if p is not None:
                        got = (p - ev[c][1]) / 1000
            if got is not None and now - last_change >= QUIET:
                return got
            if got is None and now > t_end:
                return None
            time.sleep(0.003)

def xdo(*args):
    subprocess.run(["xdotool", *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

def start(prog, tag):
    log_path = os.path.join(WORK, f"{tag}.log")
    open(log_path, "w").close()
    env = dict(os.environ, GEOMETRY_LESSONS_TRACE="1")
    t0 = time.time()
    proc = subprocess.Popen([os.path.join(BIN, prog)], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=open(log_path, "w"), env=env)
    log = Log(log_path)
    r = subprocess.run(["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                        f"^{prog.capitalize()}$"], capture_output=True, text=True)
    wid = r.stdout.split()[0] if r.stdout.split() else None
    startup = None
    while wid and time.time() - t0 < 10:
        log.poll()
        p = next((t for k, t in log.events if k == "present"), None)
        if p is not None:
            startup = (p / 1e6 - t0) * 1000
            break
        time.sleep(0.003)
    if wid:
        xdo("windowfocus", "--sync", wid)
        log.wait_frame(len(log.events), "present")  # settles
    return proc, log, wid, startup

def stop(proc):
    if proc.poll() is None:
        proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()

def redraw(log, wid):
    """The full redraw at 1440x900 after the window was smaller."""
    for size, take in (("1200 750", False), ("1440 900", True)):
        n = len(log.events)
        xdo("windowsize", wid, *size.split())
        ms = log.wait_frame(n, "resize")
        if take:
            return ms

press = {p: [] for p in PROGRAMS}
resize = {p: [] for p in PROGRAMS}
startup = {p: [] for p in PROGRAMS}
raw = []
def note(kind, prog, script, screen, ms):
    {"press": press, "resize": resize}[kind][prog].append((ms, f"{script} screen {screen:03d}"))
    raw.append(f"{kind} {prog} {script} {screen} {ms:.3f}")

for path in SCRIPTS:
    script = os.path.basename(path)
    prog = script.split("_", 1)[0]
    if prog not in press:
        press[prog], resize[prog], startup[prog] = [], [], []
    keys = keys_of(path)
    proc, log, wid, st = start(prog, script)
    if not wid:
        print(f"{script}: no window"); stop(proc); continue
    if st is not None:
        startup[prog].append(st)
    if RESIZE:
        ms = redraw(log, wid)
        if ms is not None:
            note("resize", prog, script, 1, ms)
    missed = 0
    for i, k in enumerate(keys, 1):
        if proc.poll() is not None:
            break
        n = len(log.events)
        xdo("key", k)
        ms = log.wait_frame(n, "key")
        if ms is None:
            missed += proc.poll() is None  # the last key may end the program
            continue
        note("press", prog, script, i + 1, ms)
        if RESIZE and proc.poll() is None:
            ms = redraw(log, wid)
            if ms is not None:
                note("resize", prog, script, i + 1, ms)
    if missed:
        print(f"{script}: {missed} of {len(keys)} keys answered by no frame")
    stop(proc)

# Programs without a key script: their first screen.
for prog in PROGRAMS if ALL else []:
    if press[prog] or resize[prog] or not os.path.exists(os.path.join(BIN, prog)):
        continue
    proc, log, wid, st = start(prog, prog)
    if st is not None:
        startup[prog].append(st)
    for _ in range(10 if (wid and RESIZE) else 0):
        ms = redraw(log, wid)
        if ms is not None:
            note("resize", prog, "(first screen)", 1, ms)
    stop(proc)

def pct(v, q):
    s = sorted(v)
    return s[max(0, math.ceil(q * len(s)) - 1)]

def show(name, v):
    if not v:
        return f"{name}: -"
    ms = [m for m, _ in v]
    worst = max(v)
    return (f"{name} p50 {pct(ms, .5):.1f} / p99 {pct(ms, .99):.1f} / max {worst[0]:.1f} ms"
            f" ({len(v)}, slowest {worst[1]})")

print("key press to presented frame; full redraw at 1440x900 after a resize")
for prog in sorted(press):
    if not (press[prog] or resize[prog]):
        continue
    st = startup[prog]
    print(f"{prog}: start to first frame {sorted(st)[len(st) // 2]:.0f} ms" if st else f"{prog}: not run")
    print("  " + show("press ", press[prog]))
    print("  " + show("resize", resize[prog]))
if RAW:
    with open(RAW, "w") as f:
        f.write("\n".join(raw) + "\n")
PY
