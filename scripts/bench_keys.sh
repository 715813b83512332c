#!/usr/bin/env bash
# Time from a key press to the frame that answers it, in a real window under
# Xvfb.  bench-window answers every key by filling the work area with text
# one character at a time (the fullest kind of screen) and logs, with
# GEOMETRY_LESSONS_TRACE set, when it took each key and presented each frame.
#   scripts/bench_keys.sh [BIN_DIR] [PRESSES]
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=${1:-$ROOT/build/bin}
PRESSES=${2:-30}
. "$ROOT/tests/smoke/x_session.sh"
start_session bench_keys

GEOMETRY_LESSONS_TRACE=1 "$BIN/bench-window" </dev/null 2>"$WORK/trace.log" &
APP_PID=$!
wid=$(find_window Bench)
[ -n "$wid" ] || { echo "bench-window: no window"; exit 1; }
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 1
: >"$WORK/sent.log"
for _ in $(seq "$PRESSES"); do
  echo "sent $(date +%s%6N)" >>"$WORK/sent.log"
  xdotool key a
  sleep 0.25
done
sleep 0.5
python3 - "$WORK/sent.log" "$WORK/trace.log" <<'PY'
import statistics, sys
sent = [int(l.split()[1]) for l in open(sys.argv[1])]
events = [(l.split()[0], int(l.split()[1])) for l in open(sys.argv[2]) if l[:4] in ("key ", "pres")]
whole, inner = [], []
for i, t in enumerate(sent):
    nxt = sent[i + 1] if i + 1 < len(sent) else 1 << 62
    keys = [e for k, e in events if k == "key" and t <= e < nxt]
    if not keys:
        continue
    frames = [e for k, e in events if k == "present" and keys[0] <= e < nxt]
    if frames:
        whole.append((frames[0] - t) / 1000)
        inner.append((frames[0] - keys[0]) / 1000)
if not whole:
    sys.exit("no key was answered by a frame")
def show(name, v):
    print(f"{name}: median {statistics.median(v):.1f} ms, max {max(v):.1f} ms over {len(v)} presses")
show("xdotool start to frame presented", whole)
show("key taken from the window to frame presented", inner)
PY
