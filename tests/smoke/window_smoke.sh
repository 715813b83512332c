#!/usr/bin/env bash
# The real window under Xvfb: each program starts, shows its screen, takes
# keys, survives a resize (drawn again at the new size, letterboxed), and
# ends within a few seconds of its window being closed.
#
#   window_smoke.sh BIN_DIR [PROGRAM...]
#
# Needs Xvfb, xdotool, import (imagemagick), python3 and a C compiler with
# the X11 headers (scripts/setup.sh).  Exits 77 (skipped) when one is missing.
#
# Each program has a row in PROGRAMS: its window title, the keys to send
# (xdotool key names, "-" for none) and the check run on the screenshot
# taken after them.  Keys are separated by commas.  A check gets the program name, the screenshot (PPM)
# and the window geometry; later lessons add rows or checks of their own.
set -u

BIN=${1:?usage: window_smoke.sh BIN_DIR [PROGRAM...]}
shift
ONLY=("$@")
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
. "$HERE/x_session.sh"

# program  title    keys   check
PROGRAMS=(
  "belmora Belmora 1,Return,1,Return check_menu_then_lesson"
  "cadrisk Cadrisk 1,Return,1,Return check_menu_then_lesson"
  "esquell Esquell 1,Return,3,Return,4,5,Return,x,Right,Right,Right,Right,Right,Right,Right,Right,Right check_fold"
  "frandle Frandle 1,Return,1,Return check_menu_then_lesson"
)

for tool in Xvfb xdotool import python3 cc; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window smoke: skipped, $tool is not installed (scripts/setup.sh)"
    exit 77
  fi
done

INK="0 0 0 0 0 0"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/window_smoke.XXXXXX")
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  stop_xvfb
  if [ "${KEEP_SHOTS:-0}" = 1 ]; then echo "screenshots kept in $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

FAILURES=0
fail() {
  echo "FAIL: $*"
  FAILURES=$((FAILURES + 1))
}

if ! cc -O1 -o "$WORK/close_window" "$HERE/close_window.c" -lX11 2>"$WORK/cc.log"; then
  cat "$WORK/cc.log"
  echo "window smoke: skipped, cannot build the close helper (libx11-dev)"
  exit 77
fi

# --- the X server -----------------------------------------------------------
if ! start_xvfb; then
  echo "FAIL: no X server could be started"
  exit 1
fi

# --- helpers ----------------------------------------------------------------
running() { kill -0 "$APP_PID" 2>/dev/null; }

# Sets GX GY GW GH to the window's place and size on the screen.
geometry() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  GX=$X GY=$Y GW=$WIDTH GH=$HEIGHT
}

# shoot WINDOW NAME: a root screenshot; sets INK to "count lx1 ly1 lx2 ly2 band".
shoot() {
  geometry "$1"
  import -window root -depth 8 "$WORK/$2.ppm" 2>>"$WORK/import.log" || return 1
  INK=$(python3 "$HERE/ink.py" "$WORK/$2.ppm" "$GX" "$GY" "$GW" "$GH") || INK="0 0 0 0 0 0"
}

# shoot_until WINDOW NAME TEST: shoots until TEST (run on $INK) holds or 5 s pass.
shoot_until() {
  local i
  for i in $(seq 25); do
    if shoot "$1" "$2" && $3; then return 0; fi
    sleep 0.2
  done
  return 1
}

has_ink() { set -- $INK; [ "$1" -gt 200 ]; }

# Same ink box in layout units (within the rounding of the smaller scale)
# and nothing in the letterbox bands: drawn again at the new size.
same_layout() {
  set -- $INK
  [ "$1" -gt 200 ] && [ "$6" -eq 0 ] || return 1
  python3 -c '
import sys
ref, now = (list(map(int, s.split())) for s in sys.argv[1:3])
scale = min(int(sys.argv[3]) / 1440, int(sys.argv[4]) / 900)
tol = 3 + 1.5 / scale
sys.exit(0 if all(abs(a - b) <= tol for a, b in zip(ref[1:5], now[1:5])) else 1)
' "$REF" "$INK" "$GW" "$GH"
}

# The program's screen is there: ink where a title or menu stands.
check_title() {
  local prog=$1
  set -- $INK
  [ "$1" -gt 200 ] || { fail "$prog: screen is blank ($INK)"; return; }
  [ "$2" -ge 0 ] && [ "$4" -le 1440 ] && [ "$3" -ge 0 ] && [ "$5" -le 900 ] ||
    fail "$prog: ink outside the layout ($INK)"
}

panel_share() { python3 "$HERE/panel.py" "$1" "$GX" "$GY" "$GW" "$GH"; }

# The menu (its panel) was on the first screen, and the keys opened a
# lesson: the panel is gone and the lesson's figures and text are there.
check_menu_then_lesson() {
  local prog=$1 shot=$2 start before after
  start="$WORK/$prog-start.ppm"
  before=$(panel_share "$start")
  after=$(panel_share "$shot")
  python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) > 0.05 else 1)' "$before" ||
    fail "$prog: no menu panel on the first screen (share $before)"
  python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) < 0.005 else 1)' "$after" ||
    fail "$prog: still on the menu after the keys (panel share $after)"
  check_title "$prog"
}

# share_of SHOT R G B: the share of a window's pixels in that colour.
share_of() {
  python3 -c '
import sys
sys.path.insert(0, sys.argv[1])
from ink import read_ppm
path, wx, wy, ww, wh, r0, g0, b0 = sys.argv[2], *map(int, sys.argv[3:10])
width, height, px = read_ppm(path)
hits = total = 0
for y in range(max(wy, 0), min(wy + wh, height)):
    row = px[(y * width) * 3:(y * width + width) * 3]
    for x in range(max(wx, 0), min(wx + ww, width)):
        total += 1
        r, g, b = row[x * 3], row[x * 3 + 1], row[x * 3 + 2]
        hits += abs(r - r0) + abs(g - g0) + abs(b - b0) < 30
print(f"{hits / max(total, 1):.5f}")
' "$HERE" "$1" "$GX" "$GY" "$GW" "$GH" "$2" "$3" "$4"
}

# Esquell: from the menu into the reflection lesson, axis 45, and nine
# presses of the real right-arrow key: the copy, drawn in colour 3 until it
# moves, now stands folded onto DEF in colour 5, with the green trails.
check_fold() {
  local prog=$1 shot=$2 start folded trail
  start="$WORK/$prog-start.ppm"
  python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) > 0.05 else 1)' "$(panel_share "$start")" ||
    fail "$prog: no menu panel on the first screen"
  folded=$(share_of "$shot" 194 24 91)
  trail=$(share_of "$shot" 27 94 32)
  python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) > 0.002 and float(sys.argv[2]) > 0.0005 else 1)' \
    "$folded" "$trail" || fail "$prog: the triangle was not folded (colour 5 share $folded, trail share $trail)"
  check_title "$prog"
}

# ends_within PID SECONDS: true when the process has ended in time.
ends_within() {
  local i
  for i in $(seq $(($2 * 10))); do
    running || return 0
    sleep 0.1
  done
  return 1
}

# --- one program ------------------------------------------------------------
smoke() {
  local prog=$1 title=$2 keys=$3 check=$4
  echo "--- $prog"
  if [ ! -x "$BIN/$prog" ]; then
    fail "$prog: $BIN/$prog not built"
    return
  fi
  "$BIN/$prog" </dev/null >"$WORK/$prog.out" 2>&1 &
  APP_PID=$!
  local wid
  wid=$(find_window "$title")
  if [ -z "$wid" ]; then
    fail "$prog: no window titled $title appeared"
    cat "$WORK/$prog.out"
    kill "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
    return
  fi
  shoot_until "$wid" "$prog-start" has_ink || fail "$prog: nothing drawn at start ($INK)"

  xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
  if [ "$keys" != "-" ]; then
    local k
    for k in ${keys//,/ }; do
      xdotool key --delay 50 "$k"
    done
  fi
  sleep 0.5
  running || { fail "$prog: ended after the keys"; APP_PID=""; return; }
  shoot "$wid" "$prog-keys" || fail "$prog: screenshot failed"
  "$check" "$prog" "$WORK/$prog-keys.ppm" "$GX" "$GY" "$GW" "$GH"
  REF=$INK

  # Narrower and wider than the layout, so both letterbox directions occur.
  local size
  for size in "900 800" "1500 700" "1440 900"; do
    # shellcheck disable=SC2086
    xdotool windowsize "$wid" $size
    if ! shoot_until "$wid" "$prog-${size// /x}" same_layout; then
      fail "$prog: screen at ${size// /x} is not the same layout (was $REF, now $INK)"
    fi
    running || { fail "$prog: ended on a resize"; APP_PID=""; return; }
  done

  "$WORK/close_window" "$wid" || fail "$prog: could not ask the window to close"
  if ends_within "$APP_PID" 5; then
    wait "$APP_PID"
    local status=$?
    [ "$status" -eq 0 ] || fail "$prog: ended with status $status on close"
  else
    fail "$prog: still running 5 s after its window was closed"
    kill "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
  fi
  APP_PID=""
  echo "$prog: ok"
}

for row in "${PROGRAMS[@]}"; do
  # shellcheck disable=SC2086
  set -- $row
  if [ ${#ONLY[@]} -gt 0 ] && [[ " ${ONLY[*]} " != *" $1 "* ]]; then continue; fi
  smoke "$1" "$2" "$3" "$4"
done

if [ "$FAILURES" -gt 0 ]; then
  echo "window smoke: $FAILURES failure(s)"
  exit 1
fi
echo "window smoke: ok"
