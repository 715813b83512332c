#!/usr/bin/env bash
# The real window under Xvfb: each program starts, shows its screen, takes
# keys, survives resizes (drawn again at the new size, letterboxed), shows the
# very screen again after each of BURSTS bursts of resizes that end at its
# first size, and ends with status 0 and no X error when its window is closed:
# asked to close (WM_DELETE_WINDOW, as a window manager's close button) or
# destroyed by another client (xdotool windowclose), at the main menu and at
# a key wait in a lesson.
#
#   window_smoke.sh BIN_DIR [PROGRAM...]
#
# Every program runs with hold_wakeup.so preloaded: SDL's wakeup of its own
# window is held back until the window has been destroyed, the losing order
# of a close that a busy machine gives now and then.  Every wait is for a
# condition, bounded by WAIT seconds (60 unless set) by the clock, so the test
# holds on a loaded machine and a step that fails ends in its bound.
#
# Needs Xvfb, xdotool, python3 and a C compiler with the X11 headers
# (scripts/setup.sh).  Exits 77 (skipped) when one is missing.
#
# Each program has a row in PROGRAMS: its window title, the keys that open a
# lesson from the main menu (xdotool key names, separated by commas) and the
# check that the lesson is on the screen, run on each screenshot taken after
# them until it holds.  A check gets the program name and the screenshot
# (PPM, the window alone); the window's size is in GW GH, what look.py saw in
# INK, PANEL and SHARES.  It sets WHY when it does not hold.
set -u

BIN=${1:?usage: window_smoke.sh BIN_DIR [PROGRAM...]}
shift
ONLY=("$@")
HERE=$(cd "$(dirname "$0")" && pwd)
WAIT=${WAIT:-60}
X_WAIT=$WAIT
BURSTS=${BURSTS:-20}
# shellcheck source=x_session.sh
. "$HERE/x_session.sh"

# program  title    keys   check
PROGRAMS=(
  "belmora Belmora 1,Return,1,Return lesson_shown"
  "cadrisk Cadrisk 1,Return,1,Return lesson_shown"
  "esquell Esquell 1,Return,3,Return,4,5,Return,x,Right,Right,Right,Right,Right,Right,Right,Right,Right folded"
  "frandle Frandle 1,Return,1,Return lesson_shown"
)

for tool in Xvfb xdotool python3 cc; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window smoke: skipped, $tool is not installed (scripts/setup.sh)"
    exit 77
  fi
done

INK="0 0 0 0 0 0"
PANEL=0
SHARES="0 0"
WHY=""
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

if ! cc -O1 -o "$WORK/close_window" "$HERE/close_window.c" -lX11 2>"$WORK/cc.log" ||
   ! cc -O2 -o "$WORK/window_pixels" "$HERE/window_pixels.c" -lX11 2>>"$WORK/cc.log" ||
   ! cc -O1 -shared -fPIC -o "$WORK/hold_wakeup.so" "$HERE/hold_wakeup.c" -ldl -lX11 2>>"$WORK/cc.log"; then
  cat "$WORK/cc.log"
  echo "window smoke: skipped, cannot build the X helpers (libx11-dev)"
  exit 77
fi

# --- the X server -----------------------------------------------------------
if ! start_xvfb; then
  echo "FAIL: no X server could be started"
  exit 1
fi

# --- helpers ----------------------------------------------------------------
running() { kill -0 "$APP_PID" 2>/dev/null; }

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds or SECONDS
# have passed by the clock (a try may itself take long on a busy machine).
wait_until() {
  local end=$((SECONDS + $1))
  shift
  while :; do
    "$@" && return 0
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

# Sets GW GH to the window's size.
geometry() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  GW=$WIDTH GH=$HEIGHT
}

# Esquell's folded triangle (colour 5) and its trails.
FOLD_COLOURS="194,24,91 27,94,32"

# shoot WINDOW NAME: a screenshot of the window, $WORK/NAME.ppm, and its
# size; sets INK to "count lx1 ly1 lx2 ly2 band", PANEL to the menu panel's
# share and SHARES to those of FOLD_COLOURS.
shoot() {
  local look
  geometry "$1"
  "$WORK/window_pixels" "$1" grab "$WORK/$2.ppm" 2>>"$WORK/grab.log" || return 1
  # shellcheck disable=SC2086
  look=$(python3 "$HERE/look.py" "$WORK/$2.ppm" $FOLD_COLOURS) || return 1
  set -- $look
  INK="$1 $2 $3 $4 $5 $6" PANEL=$7
  shift 7
  SHARES="$*"
}

# shoot_until WINDOW NAME TEST [ARGS...]: shoots until TEST holds on the
# screenshot (TEST ARGS... $WORK/NAME.ppm) or WAIT seconds pass.
shoot_until() {
  local wid=$1 name=$2
  shift 2
  shot_holds() { shoot "$wid" "$name" && "$@" "$WORK/$name.ppm"; }
  wait_until "$WAIT" shot_holds "$@"
}

has_ink() { set -- $INK; [ "$1" -gt 200 ] || { WHY="blank ($INK)"; return 1; }; }

# Same ink box in layout units (within the rounding of the smaller scale)
# and nothing in the letterbox bands: drawn again at the new size.
same_layout() {
  WHY="was $REF, now $INK"
  set -- $INK
  [ "$1" -gt 200 ] && [ "$6" -eq 0 ] || return 1
  awk -v ref="$REF" -v now="$INK" -v w="$GW" -v h="$GH" 'BEGIN {
    split(ref, r); split(now, n)
    scale = w / 1440 < h / 900 ? w / 1440 : h / 900
    tol = 3 + 1.5 / scale
    for (i = 2; i <= 5; ++i) if (r[i] - n[i] > tol || n[i] - r[i] > tol) exit 1
  }'
}

# at_least A B / below A B: compares two decimal numbers.
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 >= b + 0) }'; }
below() { ! at_least "$1" "$2"; }

# The program's screen is there: ink, all of it where the layout is.
ink_in_layout() {
  has_ink || return 1
  set -- $INK
  [ "$2" -ge 0 ] && [ "$4" -le 1440 ] && [ "$3" -ge 0 ] && [ "$5" -le 900 ] || { WHY="ink outside the layout ($INK)"; return 1; }
}

# The main menu: its panel and the title.
menu_shown() {
  ink_in_layout || return 1
  at_least "$PANEL" 0.05 || { WHY="no menu panel (share $PANEL)"; return 1; }
}

# The keys opened a lesson: the panel is gone and the lesson's figures and
# text are there.
lesson_shown() {
  below "$PANEL" 0.005 || { WHY="still on the menu (panel share $PANEL)"; return 1; }
  ink_in_layout
}

# Esquell: from the menu into the reflection lesson, axis 45, and nine
# presses of the real right-arrow key: the copy, drawn in colour 3 until it
# moves, now stands folded onto DEF in colour 5, with the green trails.
folded() {
  local fold trail
  read -r fold trail <<<"$SHARES"
  at_least "$fold" 0.002 && at_least "$trail" 0.0005 ||
    { WHY="the triangle was not folded (colour 5 share $fold, trail share $trail)"; return 1; }
  ink_in_layout
}

# ends_within SECONDS: true when the program has ended in time.
ends_within() { wait_until "$1" eval '! running'; }

# presents_since N: the program has presented a frame since its log had N.
presents() { grep -c '^present ' "$WORK/$PROG.err"; }
presents_since() { [ "$(presents)" -gt "$1" ]; }

# same_as_before: the window shows $WORK/PROG-before.ppm, pixel for pixel;
# sets DIFF to "count x1 y1 x2 y2" of the pixels that differ.
same_as_before() { DIFF=$("$WORK/window_pixels" "$WID" same "$WORK/$PROG-before.ppm" 2>>"$WORK/grab.log"); }

# Two screenshots in a row the same, the first kept as
# $WORK/PROG-before.ppm: nothing left to draw.
settled() {
  [ -e "$WORK/$PROG-before.ppm" ] && same_as_before && return 0
  "$WORK/window_pixels" "$WID" grab "$WORK/$PROG-before.ppm" 2>>"$WORK/grab.log"
  return 1
}

# start PROGRAM TITLE: starts it (hold_wakeup preloaded, frames traced) and
# waits for its main menu; sets APP_PID and WID.  False when that fails.
start() {
  PROG=$1
  LD_PRELOAD="$WORK/hold_wakeup.so" GEOMETRY_LESSONS_TRACE=1 "$BIN/$1" </dev/null >"$WORK/$1.out" 2>"$WORK/$1.err" &
  APP_PID=$!
  WID=$(find_window "$2" "$APP_PID")
  if [ -z "$WID" ]; then
    fail "$1: no window titled $2 appeared"
    grep -v '^[a-z]* [0-9]*$' "$WORK/$1.err"
    stop_program
    return 1
  fi
  if ! shoot_until "$WID" "$1-start" menu_shown "$1"; then
    fail "$1: no main menu at start: $WHY"
    stop_program
    return 1
  fi
}

# open_lesson KEYS CHECK: types the keys and waits for the lesson's screen.
open_lesson() {
  timeout "$WAIT" xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
  local k
  for k in ${1//,/ }; do
    xdotool key --delay 50 "$k"
  done
  if ! shoot_until "$WID" "$PROG-keys" "$2" "$PROG"; then
    fail "$PROG: no lesson after the keys $1: $WHY"
    return 1
  fi
}

stop_program() {
  kill "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

# close_by HOW WHERE: closes the window (delete: WM_DELETE_WINDOW; destroy:
# another client destroys it) and expects the program to end with status 0
# and no X error on stderr.
close_by() {
  local how=$1 where=$2 status
  if [ "$how" = delete ]; then
    "$WORK/close_window" "$WID" || fail "$PROG: could not ask the window to close"
  else
    xdotool windowclose "$WID" || fail "$PROG: could not destroy the window"
  fi
  if ends_within "$WAIT"; then
    wait "$APP_PID"
    status=$?
    [ "$status" -eq 0 ] || fail "$PROG: ended with status $status on close ($how, $where)"
    grep -q 'cannot be preloaded' "$WORK/$PROG.err" && fail "$PROG: hold_wakeup.so was not preloaded"
    if grep -q 'X Error' "$WORK/$PROG.err"; then
      fail "$PROG: an X error on close ($how, $where):"
      grep -v '^[a-z]* [0-9]*$' "$WORK/$PROG.err" | sed 's/^/    /'
    fi
  else
    fail "$PROG: still running $WAIT s after its window was closed ($how, $where)"
    kill "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
  fi
  APP_PID=""
}

# --- one program ------------------------------------------------------------
resizes() {
  local size
  REF=$INK
  # Narrower and wider than the layout, so both letterbox directions occur.
  for size in "900 800" "1500 700" "$GW $GH"; do
    # shellcheck disable=SC2086
    xdotool windowsize "$WID" $size
    if ! shoot_until "$WID" "$PROG-${size// /x}" same_layout; then
      fail "$PROG: screen at ${size// /x} is not the same layout ($WHY)"
    fi
    running || { fail "$PROG: ended on a resize"; return 1; }
  done
}

# Bursts of resizes sent back to back, as a window manager's animation sends
# them, ending at the first size: each must show the screen before it again,
# pixel for pixel (the same scene drawn at the same size), once a frame has
# been presented after it.  The first burst that does not ends the bursts.
bursts() {
  local i n w=$GW h=$GH
  rm -f "$WORK/$PROG-before.ppm"
  if ! wait_until "$WAIT" settled; then
    fail "$PROG: the screen did not settle before the bursts"
    return
  fi
  for i in $(seq "$BURSTS"); do
    n=$(presents)
    xdotool windowsize "$WID" 900 800 windowsize "$WID" 1500 700 windowsize "$WID" "$w" "$h"
    if ! wait_until "$WAIT" presents_since "$n"; then
      fail "$PROG: no frame presented after burst $i of $BURSTS"
      return
    fi
    if ! wait_until "$WAIT" same_as_before; then
      fail "$PROG: burst $i of $BURSTS: the screen is not the one before it ($DIFF: pixels differing, their box)"
      return
    fi
  done
  echo "$PROG: $BURSTS bursts of resizes, the same screen after each"
}

smoke() {
  local prog=$1 title=$2 keys=$3 check=$4
  echo "--- $prog"
  if [ ! -x "$BIN/$prog" ]; then
    fail "$prog: $BIN/$prog not built"
    return
  fi
  local before=$FAILURES
  # The lesson, its resizes and bursts, closed at its key wait.
  if start "$prog" "$title"; then
    if open_lesson "$keys" "$check" && resizes; then
      bursts
      close_by delete "a key wait in a lesson"
    else
      stop_program
    fi
  fi
  # The other closes.
  start "$prog" "$title" && close_by delete "the main menu"
  start "$prog" "$title" && close_by destroy "the main menu"
  if start "$prog" "$title"; then
    if open_lesson "$keys" "$check"; then close_by destroy "a key wait in a lesson"; else stop_program; fi
  fi
  [ "$FAILURES" -eq "$before" ] && echo "$prog: ok"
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
