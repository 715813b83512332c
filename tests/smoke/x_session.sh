# Sourced by the window smoke test and the measurements in scripts/: a
# private Xvfb server and a few window helpers.  Needs WORK (a scratch dir).

XVFB_PID=""

# How long a wait for the server or a window may take: generous, for a
# loaded machine; a wait ends as soon as its condition holds.
X_WAIT=${X_WAIT:-60}

# Starts Xvfb on the first free display number and exports DISPLAY.  The
# server never resets: one that resets when its last client leaves refuses
# a program that connects just then ("SDL_Init: x11 not available").
start_xvfb() {
  local n end
  for n in $(seq 90 190); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 </dev/null &
    XVFB_PID=$!
    end=$((SECONDS + X_WAIT))
    while [ "$SECONDS" -le "$end" ]; do
      if [ -e "/tmp/.X11-unix/X$n" ] && DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1; then
        export DISPLAY=":$n"
        export SDL_VIDEODRIVER=x11
        unset WAYLAND_DISPLAY
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  done
  cat "$WORK/xvfb.log" 2>/dev/null
  return 1
}

stop_xvfb() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  fi
}

# find_window TITLE [PID]: prints the id of the visible window titled TITLE,
# waiting up to X_WAIT seconds, or until process PID has ended; prints
# nothing when none appears.
find_window() {
  local end=$((SECONDS + X_WAIT)) wid
  while [ "$SECONDS" -le "$end" ]; do
    wid=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    if [ -n "$wid" ]; then echo "$wid"; return 0; fi
    if [ -n "${2:-}" ] && ! kill -0 "$2" 2>/dev/null; then return 1; fi
    sleep 0.1
  done
  return 1
}

# cpu_ticks PID: user + system time of a process so far, in clock ticks.
cpu_ticks() {
  # Fields after the command name, which is in parentheses and may hold blanks.
  local rest
  rest=$(sed 's/^.*) //' "/proc/$1/stat") || return 1
  # shellcheck disable=SC2086
  set -- $rest
  echo $((${12} + ${13}))
}

# For the measurement scripts: a scratch dir, Xvfb, and a trap that ends the
# program in APP_PID and the server on exit.
start_session() {
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  APP_PID=""
  trap '[ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null; stop_xvfb; rm -rf "$WORK"' EXIT
  start_xvfb || { echo "no X server"; exit 1; }
}
