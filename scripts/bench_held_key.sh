#!/usr/bin/env bash
# A held Enter at a sub-menu, in a real window under Xvfb: idle CPU and
# resident memory of frandle at its section-1 sub-menu before and after
# PRESSES Enters (a held key repeats about 30 times a second).  They should
# come out as they were.
#   scripts/bench_held_key.sh [BIN_DIR] [PRESSES] [SECONDS]
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=${1:-$ROOT/build/bin}
PRESSES=${2:-3000}
SECS=${3:-10}
. "$ROOT/tests/smoke/x_session.sh"
start_session bench_held_key

HZ=$(getconf CLK_TCK)
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
# idle_cpu: per cent of one core over SECS seconds.
idle_cpu() {
  local t0 t1
  t0=$(cpu_ticks "$APP_PID")
  sleep "$SECS"
  t1=$(cpu_ticks "$APP_PID")
  python3 -c "import sys; print(f'{100*int(sys.argv[1])/int(sys.argv[2])/int(sys.argv[3]):.2f}')" "$((t1 - t0))" "$HZ" "$SECS"
}
# settle: waits (up to 120 s) until the program has worked off the keys sent.
settle() {
  local a b
  for _ in $(seq 120); do
    a=$(cpu_ticks "$APP_PID"); sleep 1; b=$(cpu_ticks "$APP_PID")
    [ $((b - a)) -le $((HZ / 20)) ] && return 0
  done
}

"$BIN/frandle" </dev/null >"$WORK/frandle.log" 2>&1 &
APP_PID=$!
wid=$(find_window Frandle)
[ -n "$wid" ] || { echo "frandle: no window"; exit 1; }
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 2
xdotool type --delay 50 1
xdotool key Return
settle
before_cpu=$(idle_cpu); before_rss=$(rss_kb "$APP_PID")
start=$(date +%s.%N)
# In chunks, so that no command line grows too long.
left=$PRESSES
while [ "$left" -gt 0 ]; do
  n=$((left < 500 ? left : 500))
  # shellcheck disable=SC2046
  xdotool key --delay 8 $(yes Return | head -n "$n")
  left=$((left - n))
done
settle
took=$(python3 -c "import sys, time; print(f'{time.time() - float(sys.argv[1]):.1f}')" "$start")
after_cpu=$(idle_cpu); after_rss=$(rss_kb "$APP_PID")
echo "frandle at its section-1 sub-menu, idle over $SECS s:"
echo "  before $PRESSES Enters: $before_cpu % of one core, $((before_rss / 1024)) MB resident"
echo "  after  $PRESSES Enters: $after_cpu % of one core, $((after_rss / 1024)) MB resident (sent and worked off in $took s)"
