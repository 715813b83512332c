#!/usr/bin/env bash
# Closes at a key wait, counted.  Each run starts a program in a real window
# (under Xvfb), types keys that open a lesson, waits until the lesson waits
# for a key, closes the window and takes the exit status; the programs take
# turns.
#   scripts/bench_closes.sh [BIN_DIR] [RUNS] [--how delete|destroy] [--load]
# delete (default) asks the window to close by WM_DELETE_WINDOW, as a window
# manager's close button does; destroy has another client destroy it
# (xdotool windowclose).  --load keeps four busy processes a core running for
# the whole measurement and ends them with it.
# Prints each close that did not end with status 0 and no X error, and the
# count; exits 1 when there was one.
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=$ROOT/build/bin
RUNS=200
HOW=delete
LOAD=0
while [ $# -gt 0 ]; do
  case $1 in
    --how) HOW=$2; shift ;;
    --load) LOAD=1 ;;
    [0-9]*) RUNS=$1 ;;
    *) BIN=$1 ;;
  esac
  shift
done
. "$ROOT/tests/smoke/x_session.sh"
start_session bench_closes
LOAD_PIDS=()
end_all() {
  [ ${#LOAD_PIDS[@]} -gt 0 ] && kill "${LOAD_PIDS[@]}" 2>/dev/null
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  stop_xvfb
  rm -rf "$WORK"
}
trap end_all EXIT
cc -O1 -o "$WORK/close_window" "$ROOT/tests/smoke/close_window.c" -lX11 || exit 1
if [ "$LOAD" = 1 ]; then
  for _ in $(seq $((4 * $(nproc)))); do
    sh -c 'while :; do :; done' &
    LOAD_PIDS+=($!)
  done
fi

PROGRAMS=(belmora:Belmora cadrisk:Cadrisk esquell:Esquell frandle:Frandle)
KEYS=(1 Return 1 Return)
# waits_for_key: the trace shows every key taken and a frame presented after
# the last, so the lesson is at its key wait.
waits_for_key() {
  awk -v keys=${#KEYS[@]} '$1 == "key" { k++; p = 0 } $1 == "present" && k >= keys { p = 1 }
    END { exit !p }' "$WORK/err"
}
until_true() {
  local end=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.05
  done
}

ok=0
t0=$SECONDS
for i in $(seq "$RUNS"); do
  entry=${PROGRAMS[$(((i - 1) % ${#PROGRAMS[@]}))]}
  exe=${entry%%:*} title=${entry#*:}
  GEOMETRY_LESSONS_TRACE=1 "$BIN/$exe" </dev/null >/dev/null 2>"$WORK/err" &
  APP_PID=$!
  wid=$(find_window "$title" "$APP_PID")
  if [ -z "$wid" ]; then
    echo "run $i ($exe): no window"
  else
    timeout 60 xdotool windowfocus --sync "$wid" 2>/dev/null
    for k in "${KEYS[@]}"; do xdotool key --delay 20 "$k"; done
    until_true waits_for_key || echo "run $i ($exe): the lesson's key wait was not reached"
    if [ "$HOW" = destroy ]; then xdotool windowclose "$wid"; else "$WORK/close_window" "$wid"; fi
  fi
  if ! until_true eval '! kill -0 "$APP_PID" 2>/dev/null'; then
    echo "run $i ($exe): still running 60 s after the close"
    kill "$APP_PID"
  fi
  wait "$APP_PID"
  status=$?
  APP_PID=""
  if [ "$status" -eq 0 ] && ! grep -q 'X Error' "$WORK/err"; then
    ok=$((ok + 1))
  else
    echo "run $i ($exe): status $status"
    grep -v '^[a-z]* [0-9]*$' "$WORK/err" | sed 's/^/    /'
  fi
done
echo "$ok of $RUNS closes ($HOW, at a lesson's key wait$([ "$LOAD" = 1 ] && echo ", four busy processes a core")) ended with status 0 and no X error, in $((SECONDS - t0)) s"
[ "$ok" -eq "$RUNS" ]
