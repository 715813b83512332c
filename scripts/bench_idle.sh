#!/usr/bin/env bash
# CPU use of programs idling at a key wait in a real window (under Xvfb).
#   scripts/bench_idle.sh [BIN_DIR] [SECONDS]
# frandle idles at its main-menu prompt; bench-window redraws a cursor dot on
# every key query, as the typed-number field does.  Target: below 1 % of a core.
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=${1:-$ROOT/build/bin}
SECS=${2:-10}
. "$ROOT/tests/smoke/x_session.sh"
start_session bench_idle

HZ=$(getconf CLK_TCK)
for prog in frandle:Frandle bench-window:Bench; do
  exe=${prog%%:*} title=${prog#*:}
  "$BIN/$exe" </dev/null >"$WORK/$exe.log" 2>&1 &
  APP_PID=$!
  if [ -z "$(find_window "$title")" ]; then echo "$exe: no window"; exit 1; fi
  sleep 2  # start-up and first frames done
  t0=$(cpu_ticks "$APP_PID")
  sleep "$SECS"
  t1=$(cpu_ticks "$APP_PID")
  python3 -c "import sys; t=int(sys.argv[1]); print(f'{sys.argv[2]}: {t} ticks in {sys.argv[3]} s = {100*t/int(sys.argv[4])/int(sys.argv[3]):.2f} % of one core')" \
    "$((t1 - t0))" "$exe" "$SECS" "$HZ"
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
done
